/*
 * Keeps a ranking list in step with the chosen machine and period. The Select methods only store
 * the choice and adjust the look; Update compares it with the last values and asks for new data
 * through GetRankData. ShowRankPersonal then writes the user's own figures and restarts
 * CreateRankList, which turns ranklist into rows. That routine is started and stopped by its
 * registered name.
 */
#include "community/records/RankControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/AppControl.h"
#include "app/kit/LoadURLTexture.h"
#include "app/kit/TipsControl.h"
#include "app/views/QuitDialog.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIPanel.h"

namespace community {
namespace {

const char* DateTypeName(RankDateType type) {
    switch (type) {
        case RankDateType::Today:
            return "Today";
        case RankDateType::Week:
            return "Week";
        case RankDateType::Total:
            return "Total";
    }
    // Reached only by a value outside the enum.
    return "Today";
}

const char* MachineName(AppGlobal::DeviceType type) {
    switch (type) {
        case AppGlobal::DeviceType::Bicycle:
            return "动感单车";
        case AppGlobal::DeviceType::Rowing:
            return "划船器";
        case AppGlobal::DeviceType::SkiMachine:
            return "滑雪机";
        case AppGlobal::DeviceType::Treadmill:
            return "跑步机";
        case AppGlobal::DeviceType::None:
        case AppGlobal::DeviceType::More:
            break;
    }
    // None and More have no caption; SelectDeviceType leaves the label unchanged on null.
    return nullptr;
}

// Gives null when the child or its component is missing, so callers test the result. The name may
// be a path, as in "RankSprite/Place".
template <class Widget>
Widget* ChildWidget(engine::GameObject& row, const char* name) {
    engine::Transform* child = row.transform().Find(name);
    return child ? child->gameObject().GetComponent<Widget>() : nullptr;
}

// The default picture goes in first, so it stands while the user's own is loading and stays when
// the url is empty.
void ShowHead(engine::Component& owner, engine::UITexture* texture, const std::string& url) {
    const AppControl* control = AppControl::Instance.get();
    if (texture && control)
        texture->SetPicture(control->defaultHead);
    if (!url.empty())
        owner.StartRoutine(LoadURLTexture::IELoadImage(texture, url, true));
}

}  // namespace

void RankControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    table.Add("ShowDevicePanel", &RankControl::ShowDevicePanel);
    table.Add("HideDevicePanel", &RankControl::HideDevicePanel);
    table.Add("GetRankData", &RankControl::GetRankData);
    table.Add("CreateRankList", &RankControl::CreateRankList);
}

void RankControl::Awake() {
    if (!Instance)
        Instance.Set(this);
    // Unlike Instance above, this slot is set without asking whether it is already taken.
    CommunityViews::rank.Set(this);
}

void RankControl::Start() {
    ResizeUI();
    // Start sends the first request itself, so the last values are matched here to keep Update
    // from sending a second. This holds as long as the first tab's period equals the initial
    // dateType.
    lastDeviceType = deviceType;
    lastDateType = dateType;
    if (rankParent)
        rankStart_ = rankParent->transform().localPosition();
    if (auto* panel = rankParent ? rankParent->GetComponent<engine::UIPanel>() : nullptr)
        rankBasePos = panel->clipOffset();
    ranklist.clear();
    if (!rankDateButtons.empty() && rankDateButtons.front())
        SelectDateType(rankDateButtons.front()->dateType, rankDateButtons.front().get());
    SelectDeviceType(deviceType);
    DrawOwnLine();
    GetRankData();
}

void RankControl::Update() {
    KeyControl();
    if (deviceType == lastDeviceType && dateType == lastDateType)
        return;
    lastDeviceType = deviceType;
    lastDateType = dateType;
    // Rows still being made belong to the old choice, so their builder is stopped before the new
    // request goes out.
    StopRoutine("CreateRankList");
    GetRankData();
}

void RankControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::rank.Clear(this);
}

void RankControl::KeyControl() {
    QuitDialog::AskOnEscape(*this);
}

void RankControl::DrawOwnLine() {
    ShowHead(*this, myheadTexture.get(), AppGlobal::headurl);
    if (mynameLabel)
        mynameLabel->SetText(AppGlobal::username);
    if (mygenderSprite)
        mygenderSprite->SetSpriteName(AppGlobal::gender == "2" ? "nv" : "nan");
}

void RankControl::GetRankData() {
    AppPhp* php = AppPhp::Require("RankControl");
    // Leaves before the loading sign is shown, as no request would be under way.
    if (!php)
        return;
    StartRoutine(php->GetRankPersonal(AppGlobal::DeviceTypeName(deviceType), DateTypeName(dateType)));
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
}

void RankControl::SelectDeviceType(AppGlobal::DeviceType type) {
    deviceType = type;
    if (const char* name = MachineName(type); name && rankDeviceLabel)
        rankDeviceLabel->SetText(name);
    // Picking a machine also closes the panel it was picked from.
    HideDevicePanel();
}

void RankControl::SelectDateType(DateType type, KelvoButtonBase* button) {
    dateType = type;
    // The period is stored before this test; only the change of the buttons' look is skipped.
    if (button == currentButton.get())
        return;
    if (currentButton) {
        currentButton->isSelected = false;
        currentButton->UpdateSelectStatus();
    }
    currentButton = button;
    if (button) {
        button->isSelected = true;
        button->UpdateSelectStatus();
    }
}

void RankControl::ShowDevicePanel() {
    if (deivcePanel)
        deivcePanel->SetActive(!deivcePanel->activeSelf());
}

void RankControl::HideDevicePanel() {
    if (deivcePanel)
        deivcePanel->SetActive(false);
}

void RankControl::ShowRankPersonal(const std::string& myrank, const std::string& myvalue) {
    // Places in the list begin at 1, so a rank of "0" is shown as a dash.
    if (myrankLabel)
        myrankLabel->SetText(myrank == "0" ? "-" : myrank);
    if (myvalueLabel)
        myvalueLabel->SetText(myvalue);
    // A builder still at work is stopped first, so that two of them never fill the same list.
    StopRoutine("CreateRankList");
    StartRoutine("CreateRankList");
}

void RankControl::ClearRows() {
    if (!rankParent)
        return;
    for (engine::Transform* row : rankParent->transform().children()) engine::Destroy(&row->gameObject());
    // Undoes any scrolling, so the new list begins at its first row.
    rankParent->transform().SetLocalPosition(rankStart_);
    if (auto* panel = rankParent->GetComponent<engine::UIPanel>())
        panel->SetClipOffset(rankBasePos);
}

engine::Routine RankControl::CreateRankList() {
    ClearRows();
    // Up to a yRatio of 1 the first row keeps its place. A ratio of 1.2 gives 1.2 * 1.05 = 1.26
    // and moves the default height of 410 to 516.6.
    const float factor = yRatio > 1.f ? yRatio * 1.05f : 1.f;
    // The size is read again on each pass because ranklist may change between two frames.
    for (std::size_t i = 0; i < ranklist.size(); ++i) {
        if (!rankParent)
            co_return;
        engine::GameObject* row = engine::Templates::Instantiate(rankItem, &rankParent->transform());
        if (!row)
            co_return;
        // Only the start is scaled, not the interval: with a factor of 1 and the default values,
        // the rows stand at y = 410, 210, 10 and so on.
        row->transform().SetLocalPosition(startPosition * factor + rankInterval * static_cast<float>(i));
        row->transform().SetLocalScale(engine::Vector3::one());
        FillRow(*row, i);
        co_await engine::WaitForEndOfFrame();
    }
}

// The index must lie within ranklist; CreateRankList checks it in the same step, with no wait in
// between.
void RankControl::FillRow(engine::GameObject& row, std::size_t index) {
    const AppGlobal::RankPersonal& entry = ranklist[index];
    // Indexes 0 to 2 show the medal sprites "1" to "3"; index 3 shows the plain label "4" instead.
    // Both are filled in, and only one is active.
    const bool medal = index < 3;
    if (auto* sprite = ChildWidget<engine::UISprite>(row, "RankSprite")) {
        sprite->gameObject().SetActive(medal);
        sprite->SetSpriteName(std::to_string(index + 1));
    }
    if (auto* place = ChildWidget<engine::UILabel>(row, "RankSprite/Place"))
        place->SetText(std::to_string(index + 1));
    if (auto* label = ChildWidget<engine::UILabel>(row, "RankLabel")) {
        label->gameObject().SetActive(!medal);
        label->SetText(std::to_string(index + 1));
    }
    ShowHead(*this, ChildWidget<engine::UITexture>(row, "HeadTexture"), entry.headurl);
    if (auto* label = ChildWidget<engine::UILabel>(row, "NameLabel"))
        label->SetText(entry.username);
    if (auto* sprite = ChildWidget<engine::UISprite>(row, "GenderSprite"))
        sprite->SetSpriteName(entry.gender == "1" ? "nan" : "nv");
    if (auto* label = ChildWidget<engine::UILabel>(row, "ValueLabel"))
        label->SetText(entry.value);
}

}  // namespace community
