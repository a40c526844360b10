// The design data of the ranking: the machine choice with its panel, the period tabs, the user's
// own line, the clipped scrolling list with its row template, and the tab bar.

#include <array>

#include "app/views/FunctionTabs.h"
#include "app/views/ViewParts.h"
#include "community/records/RankControl.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace community {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr int kListWidth = 1000;
constexpr int kListHeight = 1100;
// With the default row interval of 200, this height leaves a gap of 20 between two rows.
constexpr int kRowHeight = 180;

void BuildMachineChoice(RankControl& view, Transform& content) {
    GameObject& show = ViewBuilder::Node("RankShowDeviceButton", content, Vector3(330, 880, 0));
    ViewBuilder::Sprite(show, "button_device", 340, 100, 3);
    ViewBuilder::TouchArea(show);
    show.AddComponent<RankShowDeviceButton>();
    // Begins empty; RankControl::Start fills it through SelectDeviceType.
    view.rankDeviceLabel =
        &ViewParts::Text(show.transform(), "RankDeviceLabel", Vector3::zero(), "", 320, FontSizes::kBody);

    GameObject& panel = ViewBuilder::Node("DevicePanel", content, Vector3(330, 570, 0));
    // A panel of its own, drawn (and touched) above the list's rows.
    panel.AddComponent<engine::UIPanel>().SetDepth(5);
    ViewBuilder::Sprite(panel, "panel_bg", 360, 520, 20);
    // These captions match the ones in MachineName, so the label shows the same words as the
    // button that was pressed. Change both together.
    const std::array<std::pair<AppGlobal::DeviceType, const char*>, 4> machines{{
        {AppGlobal::DeviceType::Rowing, "划船器"},
        {AppGlobal::DeviceType::Bicycle, "动感单车"},
        {AppGlobal::DeviceType::SkiMachine, "滑雪机"},
        {AppGlobal::DeviceType::Treadmill, "跑步机"},
    }};
    // The centres fall at 185, 62, -61 and -184. With a height of 110 each, the four buttons reach
    // from 240 to -239 and so fit the panel's 520, which spans 260 to -260.
    float y = 185;
    for (const auto& [type, name] : machines) {
        GameObject& button = ViewBuilder::Node(std::string("Device") + AppGlobal::DeviceTypeName(type),
                                               panel.transform(), Vector3(0, y, 0));
        // Depths rise from the background's 20 through the button's 21 to the caption's 22, so
        // each part is drawn over the one behind it.
        ViewBuilder::Sprite(button, "item_bg", 320, 110, 21);
        ViewBuilder::TouchArea(button);
        button.AddComponent<RankDeviceButton>().deviceType = type;
        ViewParts::Text(button.transform(), "Label", Vector3::zero(), name, 300, FontSizes::kBody)
            .SetDepth(22);
        y -= 123;
    }
    // The panel starts closed, and RankShowDeviceButton toggles it.
    panel.SetActive(false);
    view.deivcePanel = &panel;
}

void BuildDateTabs(RankControl& view, Transform& content) {
    // The order matters beyond the layout: RankControl::Start selects the first tab, so the
    // ranking opens on Today.
    const std::array<std::pair<RankDateType, const char*>, 3> tabs{{
        {RankDateType::Today, "今日"},
        {RankDateType::Week, "本周"},
        {RankDateType::Total, "总榜"},
    }};
    // The tabs stand at -320, 0 and 320; at 300 wide they leave gaps of 20.
    float x = -320;
    for (const auto& [type, caption] : tabs) {
        GameObject& tab = ViewBuilder::Node(std::string("DateTab") + caption, content, Vector3(x, 740, 0));
        ViewBuilder::Sprite(tab, "tab_date", 300, 100, 3);
        ViewBuilder::TouchArea(tab);
        ViewParts::Text(tab.transform(), "Label", Vector3::zero(), caption, 280, FontSizes::kBody);
        GameObject& active = ViewBuilder::Node("Active", tab.transform(), Vector3(0, -46, 0));
        ViewBuilder::Sprite(active, "tab_line", 160, 8, 4);
        // Stays hidden until RankDateButton::UpdateSelectStatus shows it for the selected tab.
        active.SetActive(false);
        auto& button = tab.AddComponent<RankDateButton>();
        button.dateType = type;
        button.activeObj = &active;
        button.changeColor = true;
        button.changeSize = true;
        view.rankDateButtons.emplace_back(&button);
        x += 320;
    }
}

// The texts begin empty. RankControl::DrawOwnLine fills in the head, name and gender at the start,
// while the rank and value wait for ShowRankPersonal.
void BuildOwnLine(RankControl& view, Transform& content) {
    GameObject& line = ViewBuilder::Node("MyRank", content, Vector3(0, 580, 0));
    ViewBuilder::Sprite(line, "panel_bg", kListWidth, 150, 2);
    view.myrankLabel =
        &ViewParts::Text(line.transform(), "MyRankLabel", Vector3(-420, 0, 0), "", 140, FontSizes::kTitle);
    view.myheadTexture = &ViewParts::Head(line.transform(), Vector3(-290, 0, 0), 110);
    view.mynameLabel = &ViewParts::EdgeLabel(line.transform(), "MyNameLabel", Vector3(-210, 0, 0), "", 330,
                                             FontSizes::kBody);
    // Names are the users' own text, so characters that look like markup are shown as they were
    // typed.
    view.mynameLabel->SetMarkupEnabled(false);
    GameObject& gender = ViewBuilder::Node("MyGenderSprite", line.transform(), Vector3(150, 0, 0));
    view.mygenderSprite = &ViewBuilder::Sprite(gender, "nan", 50, 50, 4);
    view.myvalueLabel = &ViewParts::EdgeLabel(line.transform(), "MyValueLabel", Vector3(370, 0, 0), "", 190,
                                              FontSizes::kBody, true);
    ViewParts::EdgeLabel(line.transform(), "Unit", Vector3(380, 0, 0), "km", 90, FontSizes::kSmall);
}

void BuildList(RankControl& view, Transform& content) {
    // The first row (at the start position's 410) stands right under the own line.
    GameObject& list = ViewBuilder::Node("RankList", content, Vector3(0, -20, 0));
    auto& panel = list.AddComponent<engine::UIPanel>();
    panel.SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is centred at -40 and 1100 high, so it runs from 510 down to -590. The first row,
    // centred at 410 and 180 high, ends at 500, just inside the upper edge.
    panel.SetBaseClipRegion(Vector2(0, -40), Vector2(kListWidth, kListHeight));
    // Lower than the machine panel's depth of 5, which lets that panel cover the rows when it is
    // open.
    panel.SetDepth(1);
    list.AddComponent<engine::UIScrollView>().SetMovement(engine::UIScrollView::Movement::Vertical);
    // RankControl uses this one object both as the parent of the rows and as the owner of the
    // UIPanel whose clip offset it saves and restores, so the two must stay on the same node.
    view.rankParent = &list;
}

GameObject& BuildView(Transform* parent) {
    GameObject& root = GameObject::Create(RankControl::kTemplate, parent);
    // The component comes first because the builders below store their widgets in its fields; a
    // widget that isn't stored there is skipped by RankControl's null tests.
    auto& view = root.AddComponent<RankControl>();
    Transform& content = ViewParts::Frame(view, "rank_bg");
    ViewParts::Text(content, "Title", Vector3(-200, 880, 0), "排行榜", 500, FontSizes::kTitle);
    BuildDateTabs(view, content);
    BuildOwnLine(view, content);
    BuildList(view, content);
    FunctionTabs::Build(content, FunctionButton::Function::Rank);
    BuildMachineChoice(view, content);
    return root;
}

// RankControl::FillRow finds the parts by their child names and passes over those it cannot find.
// Renaming one here without changing it there leaves that part of each row unfilled.
GameObject& BuildRow(Transform* parent) {
    GameObject& row = GameObject::Create(RankControl::kRowTemplate, parent);
    ViewBuilder::Sprite(row, "item_bg", kListWidth - 20, kRowHeight, 2);
    ViewBuilder::TouchArea(row);
    // Lets a drag that begins on a row scroll the list; it needs the touch area above to receive
    // the drag.
    row.AddComponent<engine::UIDragScrollView>();
    GameObject& medal = ViewBuilder::Node("RankSprite", row.transform(), Vector3(-420, 0, 0));
    ViewBuilder::Sprite(medal, "1", 90, 90, 3);
    // The medal carries its place, as its artwork would.
    ViewParts::Text(medal.transform(), "Place", Vector3::zero(), "", 90, FontSizes::kTitle);
    // Stands on the same spot as the medal, since FillRow shows just one of the two.
    ViewParts::Text(row.transform(), "RankLabel", Vector3(-420, 0, 0), "", 120, FontSizes::kTitle);
    ViewParts::Head(row.transform(), Vector3(-290, 0, 0), 120);
    // Markup is off for the same reason as in the user's own line.
    ViewParts::EdgeLabel(row.transform(), "NameLabel", Vector3(-210, 0, 0), "", 330, FontSizes::kBody)
        .SetMarkupEnabled(false);
    GameObject& gender = ViewBuilder::Node("GenderSprite", row.transform(), Vector3(150, 0, 0));
    ViewBuilder::Sprite(gender, "nv", 50, 50, 3);
    ViewParts::EdgeLabel(row.transform(), "ValueLabel", Vector3(370, 0, 0), "", 190, FontSizes::kBody, true);
    ViewParts::EdgeLabel(row.transform(), "Unit", Vector3(380, 0, 0), "km", 90, FontSizes::kSmall);
    return row;
}

}  // namespace

// Has to run before a ranking is created. CreateRankList also looks up its rows by template name
// and ends without making any if the row template is not found.
void RankControl::RegisterTemplates() {
    engine::Templates::Register(kTemplate, &BuildView);
    engine::Templates::Register(kRowTemplate, &BuildRow);
}

}  // namespace community
