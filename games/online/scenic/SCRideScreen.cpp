// The ride's screen: the riding view (live values, rider list, chat, function buttons, charts and
// small map), the settings view and the report, laid out on a landscape screen of 1920 x 1080.

#include <string>

#include "app/kit/OrientationControl.h"
#include "app/kit/ViewBuilder.h"
#include "engine/charts/LineChart.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "games/common/TimedSimpleEffects.h"
#include "games/online/scenic/SCGameUIControl.h"
#include "games/online/scenic/SCRideButtons.h"
#include "games/online/scenic/SCRideParts.h"
#include "games/online/scenic/SCScenes.h"
#include "games/online/scenic/SCScreenButtons.h"

namespace scenic {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// FixedHeight scaling maps this height to the screen, so the positions and sizes below are in
// these units whatever the real resolution.
constexpr int kDesignHeight = 1080;  // landscape, 1920 wide
// At the speed below a line covers 8 * 300 = 2400 before it is destroyed, more than the 1920 width
// of the screen.
constexpr float kChatSeconds = 8;
constexpr float kChatSpeed = 300;  // pixels per second, right to left

// Builds a caption with an empty label 40 below it and returns that label, not the node, so that
// the caller can keep it for the screen to fill.
engine::UILabel& Value(Transform& parent, const std::string& name, const Vector3& at,
                       const std::string& caption) {
    GameObject& node = ViewBuilder::Node(name, parent, at);
    ViewBuilder::Label(ViewBuilder::Node("Caption", node.transform(), Vector3(0, 40, 0)), caption, 220, 50,
                       2);
    return ViewBuilder::Label(ViewBuilder::Node("Value", node.transform()), "", 220, 60, 2);
}

// A button drawn at `depth`, over whatever panel it lies on.
GameObject& Button(Transform& parent, const std::string& name, const Vector3& at, const std::string& caption,
                   int depth = 3) {
    // The caption is 20 narrower than the sprite (180 of 200) and lies one depth higher, so it
    // draws over the button. The caller adds the click component to the returned object.
    constexpr int kWidth = 200;
    GameObject& button = ViewBuilder::Node(name, parent, at);
    ViewBuilder::Sprite(button, "button", kWidth, 90, depth);
    ViewBuilder::TouchArea(button);
    ViewBuilder::Label(ViewBuilder::Node("Label", button.transform()), caption, kWidth - 20, 70, depth + 1);
    return button;
}

// One of a set of mutually exclusive switches: toggles with the same group number switch each
// other off. Its fixed depths 12 to 14 lie over the settings dialog's background at 10; on a panel
// with a higher depth it would be hidden.
engine::UIToggle& Toggle(Transform& parent, const std::string& name, const Vector3& at,
                         const std::string& caption, int group) {
    GameObject& node = ViewBuilder::Node(name, parent, at);
    ViewBuilder::Sprite(node, "toggle_bg", 160, 80, 12);
    ViewBuilder::TouchArea(node);
    auto& toggle = node.AddComponent<engine::UIToggle>();
    toggle.SetGroup(group);
    toggle.SetActiveWidget(
        &ViewBuilder::Sprite(ViewBuilder::Node("Mark", node.transform()), "toggle_on", 150, 70, 13));
    ViewBuilder::Label(ViewBuilder::Node("Label", node.transform()), caption, 140, 60, 14);
    return toggle;
}

// Lays out a caption with an on and an off toggle in one group. Each row needs a group number of
// its own, otherwise switching one setting would switch off the toggles of another.
SCGameUIControl::TogglePair TogglePairRow(SCGameUIControl& screen, Transform& parent, const std::string& name,
                                          float y, const std::string& caption, int group,
                                          const char* changed) {
    ViewBuilder::Label(ViewBuilder::Node(name + "Caption", parent, Vector3(-250, y, 0)), caption, 300, 70,
                       12);
    SCGameUIControl::TogglePair pair;
    pair.on = &Toggle(parent, name + "On", Vector3(0, y, 0), "开", group);
    pair.off = &Toggle(parent, name + "Off", Vector3(200, y, 0), "关", group);
    // Listening to one toggle is enough: since the two exclude each other, a switch either way
    // changes the state of this one. The handler is named by text, so a rename in the screen class
    // has to be repeated here.
    pair.on->onChange().Add(screen, changed);
    return pair;
}

// The columns stand 240 apart and are 220 wide, which leaves 20 between them. The labels start
// empty; the screen keeps pointers to them.
void BuildLiveValues(SCGameUIControl& screen, Transform& view) {
    screen.speedLabel = &Value(view, "Speed", Vector3(-800, 400, 0), "速度(km/h)");
    screen.distanceLabel = &Value(view, "Distance", Vector3(-560, 400, 0), "距离(km)");
    screen.timeLabel = &Value(view, "Time", Vector3(-320, 400, 0), "时间");
    screen.powerLabel = &Value(view, "Power", Vector3(-80, 400, 0), "功率");
    screen.heartrateLabel = &Value(view, "Heartrate", Vector3(160, 400, 0), "心率");
    GameObject& bar = ViewBuilder::Node("DistanceProgress", view, Vector3(-320, 320, 0));
    ViewBuilder::Sprite(bar, "progress_bg", 1000, 20, 1);
    auto& progress = bar.AddComponent<engine::UIProgressBar>();
    progress.SetForeground(
        &ViewBuilder::Sprite(ViewBuilder::Node("Fill", bar.transform()), "progress_fill", 1000, 20, 2));
    screen.distanceProgress = &progress;
}

void BuildRiderList(SCGameUIControl& screen, Transform& view) {
    GameObject& list = ViewBuilder::Node("RiderList", view, Vector3(-760, 100, 0));
    // A fixed set of kRows rows is built up front, and row i goes to slot i of useritems, which
    // must have room for them. Rows go down by 90 with a height of 80: row 2 sits at y = -180,
    // with 10 free between rows.
    for (int row = 0; row < SCGameUIControl::kRows; ++row) {
        GameObject& node = ViewBuilder::Node("UserItem" + std::to_string(row), list.transform(),
                                             Vector3(0, -90.f * static_cast<float>(row), 0));
        auto& item = node.AddComponent<SCUserItem>();
        item.bgSprite = &ViewBuilder::Sprite(node, item.otherSpriteName, 380, 80, 2);
        ViewBuilder::TouchArea(node);
        item.nameLabel = &ViewBuilder::Label(
            ViewBuilder::Node("Name", node.transform(), Vector3(-100, 15, 0)), "", 170, 40, 3);
        item.likeLabel = &ViewBuilder::Label(ViewBuilder::Node("Like", node.transform(), Vector3(130, 15, 0)),
                                             "", 100, 40, 3);
        item.powerLabel = &ViewBuilder::Label(
            ViewBuilder::Node("Power", node.transform(), Vector3(-100, -20, 0)), "", 170, 36, 3);
        item.distanceLabel = &ViewBuilder::Label(
            ViewBuilder::Node("Distance", node.transform(), Vector3(100, -20, 0)), "", 170, 36, 3);
        screen.useritems[static_cast<std::size_t>(row)] = &item;
    }
    ViewBuilder::Label(ViewBuilder::Node("OnlineCaption", list.transform(), Vector3(-60, 80, 0)), "骑行人数",
                       200, 50, 2);
    screen.onlineCountLabel = &ViewBuilder::Label(
        ViewBuilder::Node("OnlineCount", list.transform(), Vector3(100, 80, 0)), "0", 120, 50, 2);
}

void BuildChat(SCGameUIControl& screen, Transform& view) {
    screen.chatParent = &ViewBuilder::Node("ChatParent", view).transform();
    // Only the template's name is stored: RegisterScreenTemplates must have run before the first
    // line is created from it.
    screen.chatLabelTemplate = SCScenes::kChatLabelTemplate;
    GameObject& input = ViewBuilder::Node("ChatInput", view, Vector3(300, -470, 0));
    ViewBuilder::Sprite(input, "input_bg", 700, 80, 3);
    ViewBuilder::TouchArea(input);
    auto& field = input.AddComponent<engine::UIInput>();
    field.SetLabel(&ViewBuilder::Label(ViewBuilder::Node("Label", input.transform()), "", 680, 70, 4));
    field.SetDefaultText("说点什么...");
    field.SetCharacterLimit(100);
    Button(view, "SendMessageButton", Vector3(770, -470, 0), "发送")
        .AddComponent<SCSendMessageButton>()
        .input = &field;
}

void BuildSmallMap(SCGameUIControl& screen, Transform& view) {
    GameObject& map = ViewBuilder::Node("SmallMap", view, Vector3(740, 320, 0));
    // The map is drawn with the same kRideMapSize that SCPlayerControl passes when it places its
    // marker; a different size here would put the markers off their places on the picture.
    ViewBuilder::Sprite(map, "smallmap", SCGameUIControl::kRideMapSize, SCGameUIControl::kRideMapSize, 1);
    screen.smallmapParent = &map.transform();
    screen.smallmapMySprite = SCScenes::kMyMarkerTemplate;
    screen.smallmapOtherSprite = SCScenes::kOtherMarkerTemplate;
}

void BuildCharts(SCGameUIControl& screen, Transform& view) {
    GameObject& canvas = ViewBuilder::Node("ChartCanvas", view, Vector3(300, -150, 0));
    // Both charts hang under one canvas, so the pair can be shown or hidden through chartCanvas.
    // Their centres are 240 apart at a height of 220, leaving 20 between them.
    auto chart = [&](const char* name, float y) -> engine::LineChart& {
        GameObject& node = ViewBuilder::Node(name, canvas.transform(), Vector3(0, y, 0));
        ViewBuilder::Sprite(node, "chart_bg", 900, 220, 1);
        return node.AddComponent<engine::LineChart>();
    };
    screen.heartrateChart = &chart("HeartrateChart", 120);
    screen.powerChart = &chart("PowerChart", -120);
    screen.chartCanvas = &canvas;
}

// parts.camera is copied here once, so the world must be built before the screen; with a null
// camera the button's click does nothing.
void BuildFunctions(SCGameUIControl& screen, SCRideParts& parts, Transform& view, GameObject& settings) {
    GameObject& panel = ViewBuilder::Node("Functions", view, Vector3(780, 40, 0));
    Button(panel.transform(), "CameraButton", Vector3(0, 0, 0), "视角")
        .AddComponent<SCCamerModeButton>()
        .cameraFollow = parts.camera;
    // The click flips the dialog's active state, so a second press closes it again.
    Button(panel.transform(), "SettingsButton", Vector3(0, -100, 0), "设置")
        .AddComponent<SCActiveObjButton>()
        .obj = &settings;
    Button(panel.transform(), "ReportButton", Vector3(0, -200, 0), "成绩").AddComponent<SCShowReportButton>();
    Button(panel.transform(), "ExitButton", Vector3(0, -300, 0), "退出").AddComponent<SCExitButton>();
    screen.functions = &panel;
}

void BuildSettings(SCGameUIControl& screen, GameObject& view) {
    // Depth 10 and up puts the dialog over the riding view, whose widgets here stay at 6 or below;
    // the report starts at 20 and covers both. New widgets have to stay within their view's range.
    ViewBuilder::Sprite(view, "dialog_bg", 800, 700, 10);
    ViewBuilder::TouchArea(view);
    ViewBuilder::Label(ViewBuilder::Node("Title", view.transform(), Vector3(0, 280, 0)), "设置", 600, 80, 12);
    ViewBuilder::Label(ViewBuilder::Node("VolumeCaption", view.transform(), Vector3(-250, 170, 0)), "音量",
                       300, 70, 12);
    GameObject& slider = ViewBuilder::Node("VolumeSlider", view.transform(), Vector3(100, 170, 0));
    ViewBuilder::Sprite(slider, "progress_bg", 400, 30, 12);
    ViewBuilder::TouchArea(slider);
    auto& volume = slider.AddComponent<engine::UISlider>();
    volume.SetForeground(
        &ViewBuilder::Sprite(ViewBuilder::Node("Fill", slider.transform()), "progress_fill", 400, 30, 13));
    volume.onChange().Add(screen, "VolumeChanged");
    screen.volumeSlider = &volume;
    screen.chatToggle = TogglePairRow(screen, view.transform(), "Chat", 60, "弹幕", 1, "ChatToggleChanged");
    screen.heartrateToggle =
        TogglePairRow(screen, view.transform(), "Heartrate", -50, "心率图", 2, "HeartrateToggleChanged");
    screen.powerToggle =
        TogglePairRow(screen, view.transform(), "Power", -160, "功率图", 3, "PowerToggleChanged");
    // Depth 14 instead of the default 3, which would leave the button behind the dialog.
    Button(view.transform(), "ApplyButton", Vector3(0, -280, 0), "确定", 14).AddComponent<SCSettingButton>();
    screen.settingView = &view;
}

// Lays down the fixed captions and leaves the result labels empty; the pointers handed to the
// screen are the way to fill them later.
void BuildReport(SCGameUIControl& screen, GameObject& view) {
    ViewBuilder::Sprite(view, "dialog_bg", 1500, 900, 20);
    ViewBuilder::TouchArea(view);
    Transform& t = view.transform();
    ViewBuilder::Label(ViewBuilder::Node("Title", t, Vector3(0, 380, 0)), "骑行报告", 600, 80, 22);
    // The name serves twice: as it stands for the value's node, and with Caption appended for the
    // caption's. The lines are 80 apart at a height of 60.
    auto line = [&](const char* name, const char* caption, float y) -> engine::UILabel& {
        ViewBuilder::Label(ViewBuilder::Node(std::string(name) + "Caption", t, Vector3(-560, y, 0)), caption,
                           260, 60, 22);
        return ViewBuilder::Label(ViewBuilder::Node(name, t, Vector3(-300, y, 0)), "", 260, 60, 22);
    };
    screen.resultPowerLabel = &line("ResultPower", "平均功率", 260);
    screen.resultDistanceLabel = &line("ResultDistance", "距离", 180);
    screen.resultTimeLabel = &line("ResultTime", "时间", 100);
    screen.resultCalorieLabel = &line("ResultCalorie", "卡路里", 20);
    screen.resultLikeLabel = &line("ResultLike", "获赞", -60);
    screen.resultPercentLabel = &line("ResultPercent", "完成度", -140);
    screen.resultMyBestRankLabel = &line("ResultMyBestRank", "我的最佳排名", -220);
    screen.resultMyBestTimeLabel = &line("ResultMyBestTime", "我的最佳时间", -300);
    GameObject& head = ViewBuilder::Node("ResultBestHead", t, Vector3(560, 260, 0));
    auto& texture = head.AddComponent<engine::UITexture>();
    texture.SetDimensions(160, 160);
    texture.SetDepth(22);
    screen.resultBestHeadTexture = &texture;
    screen.resultBestNameLabel =
        &ViewBuilder::Label(ViewBuilder::Node("ResultBestName", t, Vector3(560, 140, 0)), "", 300, 60, 22);
    screen.resultBestTimeLabel =
        &ViewBuilder::Label(ViewBuilder::Node("ResultBestTime", t, Vector3(560, 70, 0)), "", 300, 60, 22);
    GameObject& map = ViewBuilder::Node("ResultSmallMap", t, Vector3(150, -60, 0));
    // 276 a side: marker positions on this map are to be scaled to that size.
    ViewBuilder::Sprite(map, "smallmap", 552 / 2, 552 / 2, 21);
    // This map has one marker, built in place rather than from a template, and drawn at depth 23
    // over the map's 21.
    screen.resultSmallmapSprite = &ViewBuilder::Node("MyMarker", map.transform());
    ViewBuilder::Sprite(*screen.resultSmallmapSprite, "ziji_point", 20, 20, 23);
    Button(t, "ReportExitButton", Vector3(560, -360, 0), "退出", 24).AddComponent<SCExitButton>();
    screen.endView = &view;
}

}  // namespace

// Registers recipes only; nothing is created until a template is asked for by name. It has to run
// before that first request.
void SCScenes::RegisterScreenTemplates() {
    engine::Templates::Register(SCScenes::kChatLabelTemplate, [](Transform* parent) -> GameObject& {
        GameObject& line = engine::GameObject::Create("ChatLabel", parent);
        // Markup is on, so codes inside the text are interpreted; text that should appear
        // literally has to be escaped by whoever sets it.
        ViewBuilder::Label(line, "", 900, 50, 6).SetMarkupEnabled(true);
        auto& move = line.AddComponent<SCAutoMove>();
        move.moveDirection = Vector3::left();
        move.moveSpeed = kChatSpeed;
        // The line removes itself; without this, lines that have left the screen would pile up
        // under their parent.
        line.AddComponent<gamekit::CommonTimedDestroy>().length = kChatSeconds;
        return line;
    });
    auto marker = [](const char* name, const char* sprite) {
        // Captures the sprite pointer by value. It stays valid after this function returns because
        // both calls below pass string literals.
        engine::Templates::Register(name, [sprite](Transform* parent) -> GameObject& {
            GameObject& dot = engine::GameObject::Create("Marker", parent);
            ViewBuilder::Sprite(dot, sprite, 14, 14, 3);
            return dot;
        });
    };
    marker(SCScenes::kMyMarkerTemplate, "ziji_point");
    marker(SCScenes::kOtherMarkerTemplate, "bieren_point");
}

// Needs parts.camera from BuildWorld and sets parts.screen. The controller goes onto the root
// first, because the part builders store their widgets in it.
void SCScenes::BuildScreen(SCRideParts& parts) {
    engine::GameObject::Create("OrientationControl").AddComponent<OrientationControl>().orientation =
        engine::ScreenOrientation::LandscapeLeft;
    GameObject& root = GameObject::Create("UI Root");
    auto& uiRoot = root.AddComponent<engine::UIRoot>();
    uiRoot.SetScaling(engine::UIRoot::Scaling::FixedHeight);
    uiRoot.SetManualHeight(kDesignHeight);
    auto& screen = root.AddComponent<SCGameUIControl>();
    parts.screen = &screen;
    GameObject& view = ViewBuilder::Node("GameView", root.transform());
    BuildLiveValues(screen, view.transform());
    BuildRiderList(screen, view.transform());
    BuildChat(screen, view.transform());
    BuildSmallMap(screen, view.transform());
    BuildCharts(screen, view.transform());
    screen.gameView = &view;
    GameObject& settings = ViewBuilder::Node("SettingView", root.transform());
    BuildSettings(screen, settings);
    // Comes after the settings node is made, since the settings button keeps a pointer to it.
    BuildFunctions(screen, parts, view.transform(), settings);
    BuildReport(screen, ViewBuilder::Node("EndView", root.transform()));
}

}  // namespace scenic
