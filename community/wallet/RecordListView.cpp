/*
 * Carries a record list from its request to its rows. Awake attaches the paged list, Start sends
 * the request through the subclass and notes the panel's starting offset, and BuildRecords later
 * returns to that offset and builds the rows. Subclasses supply the request and a fill function
 * that can use FillRow and RowLabel.
 */
#include "community/wallet/RecordListView.h"

#include "app/kit/TipsControl.h"
#include "engine/ui/UILabel.h"

namespace wallet {
namespace {

// Taller screens spread the rows a little more than their height grows.
constexpr float kTallSpread = 1.05f;

}  // namespace

std::pair<std::string, std::string> RecordListView::SplitTime(const std::string& addtime) {
    const std::size_t blank = addtime.find(' ');
    if (blank == std::string::npos)
        return {addtime, ""};
    // "Mon 10:20" has its blank at 3 and gives "Mon" and "10:20"; further blanks stay in the time.
    return {addtime.substr(0, blank), addtime.substr(blank + 1)};
}

engine::Vector3 RecordListView::RowPosition(std::size_t i) const {
    // At a yRatio of 1.2 the factor is 1.26, so row 0 moves from y 480 to 604.8. The interval is
    // not scaled, which puts row 2 at 604.8 - 360 = 244.8.
    const float scale = yRatio > 1 ? yRatio * kTallSpread : 1.f;
    return startPosition * scale + recordInterval * static_cast<float>(i);
}

void RecordListView::Awake() {
    records.Attach(*this, recordParent.get(), recordItem, recordItem);
}

void RecordListView::Start() {
    ResizeUI();
    if (RequestRecords())
        if (TipsControl* tips = TipsControl::Instance.get())
            tips->ShowDataLoading();
    if (recordPanel)
        recordBasePos = recordPanel->clipOffset();
    ClearRecords();
}

void RecordListView::Update() {
    KeyControl();
}

void RecordListView::BuildRecords(std::size_t size, const PagedList::Fill& fill) {
    // The parent's position and the clip offset go back together; resetting only one would leave
    // the new rows shifted against the visible area.
    if (recordParent)
        recordParent->transform().SetLocalPosition(engine::Vector3::zero());
    if (recordPanel)
        recordPanel->SetClipOffset(recordBasePos);
    // Only the start carries the scale, and the plain interval is added per row, which matches
    // RowPosition for every i.
    records.BuildEachFrame(size, fill, PagedList::Placement{RowPosition(0), recordInterval});
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideDataLoading();
}

engine::UILabel* RecordListView::RowLabel(engine::GameObject& row, const std::string& name) {
    engine::Transform* child = row.transform().Find(name);
    return child ? child->gameObject().GetComponent<engine::UILabel>() : nullptr;
}

// A label the row lacks is skipped, and the others are still set.
void RecordListView::FillRow(engine::GameObject& row, const std::string& addtime, const std::string& money) {
    const auto [date, time] = SplitTime(addtime);
    if (engine::UILabel* label = RowLabel(row, "DateLabel"))
        label->SetText(date);
    if (engine::UILabel* label = RowLabel(row, "TimeLabel"))
        label->SetText(time);
    if (engine::UILabel* label = RowLabel(row, "MoneyLabel"))
        label->SetText(money);
}

}  // namespace wallet
