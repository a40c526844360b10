// The record panels of the menu scene: the list of stored runs a page at a time, and the detail of
// one run over it.

#include <string>
#include <vector>

#include "app/kit/ViewBuilder.h"
#include "games/common/SceneButtons.h"
#include "training/rowing/BTMenuViews.h"
#include "training/rowing/BTTargetRecord.h"
#include "training/rowing/BTTargetRecordDetail.h"
#include "training/rowing/BTViewParts.h"

namespace rowing::views {
namespace {

using engine::Vector3;
using Parts = BTViewParts;

// The rows go down from y 540 in steps of 120, so the fifth sits at 60 and clears the page buttons
// at -120.
constexpr int kRecordRows = 5;
// From y 480 in steps of 110 the fifth group sits at 40, above the totals row at -110; a sixth
// would land at -70 and run into the totals.
constexpr int kDetailRows = 5;
constexpr float kTitleY = 820;
constexpr float kBottomButtonsY = -760;

// Parts::Row gets these names for the cells, and the cells are found again by the same strings, so
// a renamed column must change at its lookups too.
const std::vector<std::string> kRecordColumns{"LabelId", "LabelItem", "LabelDate"};
const std::vector<float> kRecordX{-380, -60, 290};
const std::vector<std::string> kGroupColumns{"LabelIndex", "LabelTime", "LabelDistance", "LabelCalories",
                                             "LabelSpeed"};
const std::vector<float> kGroupX{-400, -200, 0, 200, 400};
constexpr int kGroupColumnWidth = 190;

// Fills the cells in column order and stops at the shorter list, leaving the remaining cells as
// they were. The row must have been built with these column names, because the found cell and its
// label are used without a null check.
void SetRowTexts(engine::GameObject& row, const std::vector<std::string>& columns,
                 const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < columns.size() && i < texts.size(); ++i)
        row.transform().Find(columns[i])->gameObject().GetComponent<engine::UILabel>()->SetText(texts[i]);
}

// The button type decides which list is paged; isAdd gives the direction, false for back and true
// for forward.
template <class Button>
void PageButtons(engine::Transform& parent, float y) {
    Parts::Button(parent, "PreviousPage", "上一页", Vector3(-250, y, 0), 300).AddComponent<Button>().isAdd =
        false;
    Parts::Button(parent, "NextPage", "下一页", Vector3(250, y, 0), 300).AddComponent<Button>().isAdd = true;
}

}  // namespace

void RecordPanel(MenuPanels& panels) {
    engine::Transform& list = panels.records->transform();
    auto& records = panels.records->AddComponent<BTTargetRecord>();
    Parts::Label(list, "Title", "训练记录", Vector3(0, kTitleY, 0), 600, Parts::kTitle);
    SetRowTexts(Parts::Row(list, "Header", Vector3(0, 660, 0), 960, kRecordColumns, kRecordX, 300),
                kRecordColumns, {"序号", "训练名称", "日期"});
    for (int i = 0; i < kRecordRows; ++i) {
        engine::GameObject& row =
            Parts::Row(list, "Record" + std::to_string(i), Vector3(0, 540 - 120 * static_cast<float>(i), 0),
                       960, kRecordColumns, kRecordX, 300);
        // The training's name is data, not fixed text of the view, so markup is off in its cell
        // and such characters appear as they are.
        row.transform()
            .Find("LabelItem")
            ->gameObject()
            .GetComponent<engine::UILabel>()
            ->SetMarkupEnabled(false);
        ViewBuilder::TouchArea(row);
        auto& open = row.AddComponent<BTButtonRecordDetail>();
        // The row's place on the page, 0 to 4, not the id of a stored run. It matches the row's
        // index in records.records because the rows are appended in loop order.
        open.id = i;
        open.showUI = {panels.detail};
        row.SetActive(false);
        records.records.emplace_back(&row);
    }
    // Placed at y 300, the height of the third row (540 - 2 * 120), so it is meant to appear
    // instead of the rows, not with them.
    records.labelNoData = &Parts::Label(list, "LabelNoData", "暂无训练记录", Vector3(0, 300, 0), 800);
    records.labelNoData->gameObject().SetActive(false);
    PageButtons<BTButtonRecordPageChange>(list, -120);

    engine::GameObject& back = Parts::Button(list, "BackButton", "返回", Vector3(0, kBottomButtonsY, 0), 360);
    auto& toMenu = back.AddComponent<gamekit::CommonButtonToPage>();
    toMenu.showUI = {panels.main, panels.mainButtons};
    toMenu.hideUI = {panels.records};
    panels.backButtons.emplace_back(&back);
}

void RecordDetailPanel(MenuPanels& panels) {
    engine::Transform& page = panels.detail->transform();
    auto& detail = panels.detail->AddComponent<BTTargetRecordDetail>();
    detail.labelTitle = &Parts::Label(page, "LabelTitle", "", Vector3(0, kTitleY, 0), 1000, Parts::kTitle);
    detail.labelTitle->SetMarkupEnabled(false);
    detail.labelDate = &Parts::Label(page, "LabelDate", "", Vector3(0, 720, 0), 600);
    SetRowTexts(
        Parts::Row(page, "Header", Vector3(0, 600, 0), 1000, kGroupColumns, kGroupX, kGroupColumnWidth),
        kGroupColumns, {"组", "时间", "距离", "卡路里", "速度"});
    for (int i = 0; i < kDetailRows; ++i) {
        engine::GameObject& row =
            Parts::Row(page, "Group" + std::to_string(i), Vector3(0, 480 - 110 * static_cast<float>(i), 0),
                       1000, kGroupColumns, kGroupX, kGroupColumnWidth);
        row.SetActive(false);
        detail.results.rows.emplace_back(&row);
    }
    engine::GameObject& totals =
        Parts::Row(page, "Totals", Vector3(0, -110, 0), 1000, kGroupColumns, kGroupX, kGroupColumnWidth);
    // One text for five columns: this fills LabelIndex and leaves the other four cells for the
    // labels handed to detail.results below.
    SetRowTexts(totals, kGroupColumns, {"合计"});
    auto total = [&](const char* column) {
        return totals.transform().Find(column)->gameObject().GetComponent<engine::UILabel>();
    };
    detail.results.labelTotalTime = total("LabelTime");
    detail.results.labelTotalDistance = total("LabelDistance");
    detail.results.labelTotalCalories = total("LabelCalories");
    detail.results.labelTotalSpeed = total("LabelSpeed");
    Parts::Label(page, "Units", "距离：米　速度：米/秒　时间：分:秒", Vector3(0, -220, 0), 1000,
                 Parts::kSmall);
    PageButtons<BTButtonRecordDetailPageChange>(page, -360);

    engine::GameObject& back = Parts::Button(page, "BackButton", "返回", Vector3(0, kBottomButtonsY, 0), 360);
    // The rows open the detail without hiding the list under it, so going back has nothing to show
    // again.
    back.AddComponent<gamekit::CommonButtonToPage>().hideUI = {panels.detail};
    panels.backButtons.emplace_back(&back);
}

}  // namespace rowing::views
