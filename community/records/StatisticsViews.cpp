// The design data of the statistics summary (the totals and a row per machine), of the
// per-machine view (the period tabs, the bar list with its detail panel, the total panel and the
// share control) and of one bar.

#include <array>

#include "app/kit/GenericButtons.h"
#include "app/views/AppTemplates.h"
#include "app/views/ViewParts.h"
#include "community/records/DeviceStatisticsControl.h"
#include "community/records/RecordsScenes.h"
#include "community/records/StatisticsControl.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

namespace community {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Label = engine::Ref<engine::UILabel>;

// Height of a bar's track and of the sprite that fills it; BuildBar adds 80 for the background
// behind them.
constexpr int kBarHeight = 300;
constexpr int kBarListWidth = 1000;
// Leaves 30 above and 30 below a bar's background, which is 300 + 80 = 380 high.
constexpr int kBarListHeight = 440;

// A figure with its caption under it; the figure's label.
engine::UILabel& Figure(Transform& parent, const std::string& name, const Vector3& position,
                        const std::string& caption) {
    // Reads "0" until the view sets a text. The given position lies between the two texts, with
    // the value 25 above it and the caption 50 below. Only the value's label is returned, so a
    // caller that wants to change the caption later cannot use this helper.
    engine::UILabel& value =
        ViewParts::Text(parent, name, position + Vector3(0, 25, 0), "0", 320, FontSizes::kTitle);
    ViewParts::Text(parent, name + "Caption", position + Vector3(0, -50, 0), caption, 320, FontSizes::kSmall);
    return value;
}

// --- Summary -------------------------------------------------------------------------------

GameObject& BuildSummary(Transform* parent) {
    GameObject& root = GameObject::Create(StatisticsControl::kTemplate, parent);
    auto& view = root.AddComponent<StatisticsControl>();
    // Names the view that ShowDeviceStatistics opens. It is the same constant under which the
    // per-machine view is registered below, so the two cannot drift apart.
    view.deviceStatisticsView = DeviceStatisticsControl::kTemplate;
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "运动数据");

    GameObject& totals = ViewBuilder::Node("Totals", content, Vector3(0, 640, 0));
    ViewBuilder::Sprite(totals, "panel_bg", 1000, 260, 1);
    // The two totals stand 250 to either side of the centre; at 320 wide they cover -410 to -90
    // and 90 to 410, inside the panel's 1000.
    view.totalTimeLabel = &Figure(totals.transform(), "TotalTimeLabel", Vector3(-250, 0, 0), "总时长(分钟)");
    view.totalCalorieLabel =
        &Figure(totals.transform(), "TotalCalorieLabel", Vector3(250, 0, 0), "总消耗(千卡)");

    // Ties a row to its machine type and to the labels it fills. The pointers to members let one
    // loop wire every row. A further machine needs an entry here, two labels in StatisticsControl
    // and a ShowMachine call in SetStatisticsView.
    struct Machine {
        const char* name;
        const char* caption;
        AppGlobal::DeviceType type;
        Label StatisticsControl::*time;
        Label StatisticsControl::*distance;
    };
    const std::array<Machine, 4> machines{{
        {"RowingRow", "划船", AppGlobal::DeviceType::Rowing, &StatisticsControl::rowingTimeLabel,
         &StatisticsControl::rowingDistanceLabel},
        {"BicycleRow", "骑行", AppGlobal::DeviceType::Bicycle, &StatisticsControl::bicycleTimeLabel,
         &StatisticsControl::bicycleDistanceLabel},
        {"SkiRow", "滑雪", AppGlobal::DeviceType::SkiMachine, &StatisticsControl::skiTimeLabel,
         &StatisticsControl::skiDistanceLabel},
        {"TreadmillRow", "跑步", AppGlobal::DeviceType::Treadmill, &StatisticsControl::treadmillTimeLabel,
         &StatisticsControl::treadmillDistanceLabel},
    }};
    // The row centres step down by 230: 330, 100, -130 and -360. All of them stay below the totals
    // panel, whose lower edge is at 640 - 130 = 510.
    float y = 330;
    for (const Machine& machine : machines) {
        GameObject& row = ViewParts::EntryRow(content, machine.name, y, machine.caption, nullptr, 200);
        // The button hands this type to ShowDeviceStatistics on a tap; left unset, every row would
        // open the rowing statistics.
        row.AddComponent<DeviceStatisticsButton>().deviceType = machine.type;
        // Writes the view's own label field for this machine, the one SetStatisticsView fills. The
        // node names repeat from row to row, so the fields, not the names, tell the labels apart.
        view.*machine.time = &Figure(row.transform(), "TimeLabel", Vector3(-30, 0, 0), "分钟");
        view.*machine.distance = &Figure(row.transform(), "DistanceLabel", Vector3(290, 0, 0), "公里");
        y -= 230;
    }
    return root;
}

// --- Per-machine view ----------------------------------------------------------------------

void BuildTabs(DeviceStatisticsControl& view, Transform& content) {
    // The order of the entries is both the order of the tabs from left to right and their order in
    // rankDateButtons.
    const std::array<std::pair<StatisticsDateType, const char*>, 4> tabs{{
        {StatisticsDateType::Day, "日"},
        {StatisticsDateType::Week, "周"},
        {StatisticsDateType::Month, "月"},
        {StatisticsDateType::Total, "总"},
    }};
    // Four tabs 250 apart, centred on 0: -375, -125, 125 and 375. Each is 230 wide, which leaves
    // 20 between neighbours.
    float x = -375;
    for (const auto& [type, caption] : tabs) {
        GameObject& tab = ViewBuilder::Node(std::string("DateTab") + caption, content, Vector3(x, 740, 0));
        ViewBuilder::Sprite(tab, "tab_date", 230, 100, 3);
        ViewBuilder::TouchArea(tab);
        ViewParts::Text(tab.transform(), "Label", Vector3::zero(), caption, 200, FontSizes::kBody);
        GameObject& active = ViewBuilder::Node("Active", tab.transform(), Vector3(0, -46, 0));
        ViewBuilder::Sprite(active, "tab_line", 120, 8, 4);
        // The line starts hidden, since no tab is selected yet;
        // StatisticsDateButton::UpdateSelectStatus switches it with the selection.
        active.SetActive(false);
        auto& button = tab.AddComponent<StatisticsDateButton>();
        // Passed to SelectDateType on a tap; the default is Day, so a tab without this line would
        // act as the day tab.
        button.dateType = type;
        button.activeObj = &active;
        button.changeColor = true;
        view.rankDateButtons.emplace_back(&button);
        x += 250;
    }
}

// The six figures of a panel: time, distance, calories, speed and count, each in a view of its
// own so that the machines without speed and count can hide them.
struct FigureViews {
    // Time and calories have no entry here because they sit directly on the panel and stay visible
    // for every machine. The callers copy these pointers straight into the view's fields.
    GameObject* distance;
    GameObject* speed;
    GameObject* count;
};

FigureViews BuildFigures(Transform& panel, engine::Ref<engine::UILabel>& time,
                         engine::Ref<engine::UILabel>& distance, engine::Ref<engine::UILabel>& calorie,
                         engine::Ref<engine::UILabel>& speedTitle, engine::Ref<engine::UILabel>& speed,
                         engine::Ref<engine::UILabel>& count, float top) {
    // Sets the caller's label references and returns the nodes that can be hidden, so the detail
    // and the total panel share one layout. The second row lies 190 under the first: with a top of
    // 90 it is at -100.
    time = &Figure(panel, "TimeLabel", Vector3(-330, top, 0), "时长(分钟)");
    // The figure hangs at the origin of a node of its own, so switching that node off hides the
    // value together with its caption, which nobody holds a reference to.
    GameObject& distanceView = ViewBuilder::Node("DistanceView", panel, Vector3(0, top, 0));
    distance = &Figure(distanceView.transform(), "DistanceLabel", Vector3::zero(), "距离(公里)");
    calorie = &Figure(panel, "CalorieLabel", Vector3(330, top, 0), "消耗(千卡)");
    GameObject& speedView = ViewBuilder::Node("SpeedView", panel, Vector3(-165, top - 190, 0));
    // Laid out by hand because the caption's label has to be handed out as well, and Figure
    // returns only the value. The offsets 25 and -50 repeat those of Figure; change them together,
    // or speed will no longer line up with the count beside it.
    speed =
        &ViewParts::Text(speedView.transform(), "SpeedLabel", Vector3(0, 25, 0), "0", 320, FontSizes::kTitle);
    speedTitle = &ViewParts::Text(speedView.transform(), "SpeedTitleLabel", Vector3(0, -50, 0), "", 320,
                                  FontSizes::kSmall);
    GameObject& countView = ViewBuilder::Node("CountView", panel, Vector3(165, top - 190, 0));
    count = &Figure(countView.transform(), "CountLabel", Vector3::zero(), "次数");
    return {&distanceView, &speedView, &countView};
}

void BuildDetailView(DeviceStatisticsControl& view, Transform& content) {
    // Holds the bar list and the figures under one node, so a single SetActive switches both.
    GameObject& detail = ViewBuilder::Node("DetailView", content, Vector3::zero());
    // Bars stand at the height of the start position (250) inside the list; the clip area is
    // centred on them.
    GameObject& list = ViewBuilder::Node("BarList", detail.transform(), Vector3(0, 150, 0));
    auto& panel = list.AddComponent<engine::UIPanel>();
    panel.SetClipping(engine::UIPanel::Clipping::SoftClip);
    // In the list's own coordinates the area spans y from 30 to 470. With the list at 150 that is
    // 180 to 620 in the content, just above the figure panel's upper edge at 170 and below the
    // tabs' lower edge at 690. Moving the list, the panel or the tabs means checking these numbers
    // again.
    panel.SetBaseClipRegion(Vector2(0, 250), Vector2(kBarListWidth, kBarListHeight));
    panel.SetDepth(1);
    list.AddComponent<engine::UIScrollView>().SetMovement(engine::UIScrollView::Movement::Horizontal);
    // No bar is made here; the list starts empty and this node is handed to the view as their
    // parent.
    view.itemParent = &list;

    GameObject& figures = ViewBuilder::Node("DetailPanel", detail.transform(), Vector3(0, -150, 0));
    ViewBuilder::Sprite(figures, "panel_bg", 1000, 640, 1);
    view.detailDateLabel = &ViewParts::Text(figures.transform(), "DetailDateLabel", Vector3(0, 250, 0), "",
                                            800, FontSizes::kTitle);
    const FigureViews views = BuildFigures(
        figures.transform(), view.detailTimeLabel, view.detailDistanceLabel, view.detailCalorieLabel,
        view.detailSpeedTitleLabel, view.detailSpeedLabel, view.detailCountLabel, 90);
    view.detailDistanceView = views.distance;
    view.detailSpeedView = views.speed;
    view.detailCountView = views.count;
    view.detailView = &detail;
}

void BuildTotalView(DeviceStatisticsControl& view, Transform& content) {
    GameObject& total = ViewBuilder::Node("TotalView", content, Vector3(0, 250, 0));
    ViewBuilder::Sprite(total, "panel_bg", 1000, 640, 1);
    ViewParts::Text(total.transform(), "Title", Vector3(0, 250, 0), "累计", 800, FontSizes::kTitle);
    const FigureViews views = BuildFigures(total.transform(), view.taotalTimeLabel, view.taotalDistanceLabel,
                                           view.taotalCalorieLabel, view.totalSpeedTitleLabel,
                                           view.taotalSpeedLabel, view.taotalCountLabel, 90);
    view.totalDistanceView = views.distance;
    view.totalSpeedView = views.speed;
    view.totalCountView = views.count;
    // The total panel overlaps the list and the figures of the detail view, so only one of the two
    // may show; the detail view is the one left on at the start.
    total.SetActive(false);
    view.totalView = &total;
}

GameObject& BuildDeviceView(Transform* parent) {
    GameObject& root = GameObject::Create(DeviceStatisticsControl::kTemplate, parent);
    auto& view = root.AddComponent<DeviceStatisticsControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    // The title stays empty here because one template serves every machine; the label is kept so
    // that the view can name the machine.
    view.devicetypeLabel = &ViewParts::TitleBar(view, content, "");
    // Needs the TitleBar call above to have made a child of this name, so the two lines must keep
    // their order.
    engine::Transform& bar = *content.Find("TitleBar");
    GameObject& share = ViewBuilder::Node("ShareButton", bar, Vector3(420, 0, 0));
    ViewBuilder::Sprite(share, "button_share", 180, 100, 3);
    ViewBuilder::TouchArea(share);
    ViewParts::Text(share.transform(), "Label", Vector3::zero(), "分享", 160, FontSizes::kBody);
    // The method is given as text, which the compiler does not check; renaming it in the view
    // means changing it here too.
    share.AddComponent<ShareButton>().events.Add(view, "Share");
    BuildTabs(view, content);
    BuildDetailView(view, content);
    BuildTotalView(view, content);
    return root;
}

GameObject& BuildBar(Transform* parent) {
    GameObject& object = GameObject::Create(DeviceStatisticsControl::kBarTemplate, parent);
    // The background reaches from -190 to 190. The track, 300 high and raised by 30, covers -120
    // to 180, which leaves the strip at the bottom for the date label at -160.
    ViewBuilder::Sprite(object, "bar_bg", 160, kBarHeight + 80, 2);
    ViewBuilder::TouchArea(object);
    object.AddComponent<engine::UIDragScrollView>();
    auto& bar = object.AddComponent<StatisticsDetailButton>();
    bar.changeColor = true;
    bar.changeSize = true;
    GameObject& fill = ViewBuilder::Node("Progress", object.transform(), Vector3(0, 30, 0));
    ViewBuilder::Sprite(fill, "bar_back", 60, kBarHeight, 3);
    auto& progress = fill.AddComponent<engine::UIProgressBar>();
    progress.SetFillDirection(engine::UIProgressBar::FillDirection::BottomToTop);
    // Same size as the track and one depth higher, so a full bar covers its track exactly.
    GameObject& foreground = ViewBuilder::Node("Foreground", fill.transform());
    engine::UISprite& filled = ViewBuilder::Sprite(foreground, "bar_fill", 60, kBarHeight, 4);
    // The sprite is filled in part rather than resized. Its vertical direction has to agree with
    // the bar's bottom-to-top direction above; a sideways bar would need both changed.
    filled.SetType(engine::UISprite::Type::Filled);
    filled.SetFillDirection(engine::UISprite::FillDirection::Vertical);
    progress.SetForeground(&filled);
    // Comes after SetForeground, so that there is already a sprite to empty. SetButtonInfo later
    // puts in the real value.
    progress.SetValue(0);
    bar.progressBar = &progress;
    bar.dateLabel =
        &ViewParts::Text(object.transform(), "DateLabel", Vector3(0, -160, 0), "", 160, FontSizes::kSmall);
    return object;
}

}  // namespace

void RegisterStatisticsTemplates() {
    // The string_view makes this a comparison of the characters; two plain pointers would be
    // compared by address. A renamed template then fails the build instead of going unnoticed
    // until the view is opened.
    static_assert(std::string_view(AppTemplates::statisticsView) == StatisticsControl::kTemplate,
                  "the statistics summary's template name");
    // Each builder is registered under the same constant that it gives its root object as a name.
    engine::Templates::Register(StatisticsControl::kTemplate, &BuildSummary);
    engine::Templates::Register(DeviceStatisticsControl::kTemplate, &BuildDeviceView);
    engine::Templates::Register(DeviceStatisticsControl::kBarTemplate, &BuildBar);
}

}  // namespace community
