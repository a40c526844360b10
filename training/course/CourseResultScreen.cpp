// The result panel of the course and its detail sheet.

#include <string>

#include "app/kit/ViewBuilder.h"
#include "engine/charts/SeriesGraph.h"
#include "games/common/CommonButtonWXShare.h"
#include "games/common/KitViewParts.h"
#include "games/common/SceneButtons.h"
#include "games/common/TimedTransformEffects.h"
#include "training/course/BCDetailDataControl.h"
#include "training/course/BCResultControl.h"
#include "training/course/BCTableControl.h"
#include "training/course/BCTimedAlpha.h"
#include "training/course/CourseScreenParts.h"

namespace course::screens {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using gamekit::KitViewParts;

// Also the number of ring sprites needed, bc_ring0 to bc_ring5, since the loop index forms their
// names.
constexpr int kPeriodSlots = 6;  // the row periods of the longest course
// Shared by the heart graph's x range and its series, so that the two change together.
constexpr int kHeartPoints = 400;
constexpr int kTextDepth = 6;

// Returns only the right-hand label, for a control to fill; the caption stays as built. The two
// labels stand 400 apart and are 380 wide, which keeps 20 between them.
engine::UILabel& Value(Transform& parent, const std::string& name, const std::string& caption, float y) {
    GameObject& row = ViewBuilder::Node(name, parent, Vector3(0, y, 0));
    Text(row.transform(), "Caption", caption, Vector3(-200, 0, 0), 380);
    return Text(row.transform(), "Value", "", Vector3(200, 0, 0), 380);
}

// The node is returned inactive, so a caller that wants it seen has to switch it on.
GameObject& Marker(Transform& parent, const std::string& name, const std::string& text, float y) {
    GameObject& marker = ViewBuilder::Node(name, parent, Vector3(0, y, 0));
    Text(marker.transform(), "Label", text, Vector3::zero(), 600, FontSizes::kTitle);
    marker.SetActive(false);
    return marker;
}

// A banner that fades in over its first second when it is shown.
GameObject& Banner(Transform& parent, const std::string& name, const std::string& text) {
    // Every banner gets the same height, 380, so two shown at once would cover each other.
    GameObject& banner = Marker(parent, name, text, 380);
    // Depth 2 keeps the backdrop behind the marker's label, which Text puts at kTextDepth.
    ViewBuilder::Sprite(banner, "bc_banner", 700, 110, 2);
    banner.AddComponent<BCTimedAlpha>().type = BCTimedAlpha::FadeIn;
    return banner;
}

// The width is fixed here at the bar's full length; as a horizontally filled sprite it shows a
// share through its fill, without being resized.
engine::UISprite& FilledBar(Transform& parent, const std::string& name, const Vector3& position, int width) {
    GameObject& bar = ViewBuilder::Node(name, parent, position);
    engine::UISprite& fill = ViewBuilder::Sprite(bar, "bar_fg", width, 24, 3);
    fill.SetType(engine::UISprite::Type::Filled);
    fill.SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    return fill;
}

// Fills the control's four per-period lists in one loop, so that entry i of range, ring, item and
// detail belongs to the same period. The entries are appended, so a second call on the same
// control would add a second set and break that match.
void BuildPeriodParts(Transform& sheet, BCDetailDataControl& detail) {
    GameObject& bars = ViewBuilder::Node("Bars", sheet, Vector3(-250, 420, 0));
    GameObject& pie = ViewBuilder::Node("Pie", sheet, Vector3(300, 420, 0));
    GameObject& rows = ViewBuilder::Node("Rows", sheet, Vector3(0, -420, 0));
    for (int i = 0; i < kPeriodSlots; ++i) {
        const std::string n = std::to_string(i);
        const auto step = static_cast<float>(i);
        // Bars 40 wide at steps of 80 run from x = -200 for the first to -200 + 80 * 5 = 200 for
        // the last, centred on their group.
        GameObject& bar =
            ViewBuilder::Node("Range" + n, bars.transform(), Vector3(-200 + 80 * step, -100, 0));
        GameObject& barSprite = ViewBuilder::Node("Sprite", bar.transform());
        // With the pivot at the middle of the lower edge the sprite stands on its parent node.
        // Scaling that node, which is what the list holds, moves the top and leaves the foot in
        // place.
        ViewBuilder::Sprite(barSprite, "bar_fg", 40, 150, 3).SetPivot(engine::Vector2(0.5f, 0));
        detail.range.emplace_back(&bar);

        GameObject& ringObject = ViewBuilder::Node("Ring" + n, pie.transform());
        // The rings share one centre, so each has a depth of its own, 3 to 8, which fixes the
        // order in which they overlap.
        engine::UISprite& ring = ViewBuilder::Sprite(ringObject, "bc_ring" + n, 240, 240, 3 + i);
        ring.SetType(engine::UISprite::Type::Filled);
        ring.SetFillDirection(engine::UISprite::FillDirection::Radial360);
        detail.ring.emplace_back(&ring);

        GameObject& score = ViewBuilder::Node("Item" + n, pie.transform(), Vector3(0, -180 - 45 * step, 0));
        Text(score.transform(), "Label", "", Vector3::zero(), 420, FontSizes::kSmall);
        detail.item.emplace_back(&score);

        GameObject& row = ViewBuilder::Node("Detail" + n, rows.transform(), Vector3(0, -50 * step, 0));
        // Only the row is handed to the control, so these node names are what tells its four
        // labels apart. The columns stand at -330, -110, 110 and 330.
        const std::array<const char*, 4> columns = {"LabelTime", "LabelDistance", "LabelSPM", "LabelPower"};
        for (std::size_t c = 0; c < columns.size(); ++c)
            Text(row.transform(), columns[c], "", Vector3(-330 + 220 * static_cast<float>(c), 0, 0), 200,
                 FontSizes::kSmall);
        detail.detail.emplace_back(&row);
    }
    // A single string whose spaces line it up with the four columns; moving a column means spacing
    // this text anew.
    Text(rows.transform(), "Header", "时间      距离（米）      桨频      拉力和", Vector3(0, 60, 0), 900,
         FontSizes::kSmall);
}

void BuildTotals(Transform& sheet, BCDetailDataControl& detail) {
    GameObject& time = ViewBuilder::Node("CourseTime", sheet, Vector3(0, 760, 0));
    // From the third digit on, 30 is added to make room for the colon: digit 1 sits at -90 + 60 =
    // -30, digit 2 at -90 + 120 + 30 = 60.
    for (std::size_t i = 0; i < detail.labelTime.size(); ++i)
        detail.labelTime[i] = &Text(time.transform(), "Digit" + std::to_string(i), "0",
                                    Vector3(-90 + 60 * static_cast<float>(i) + (i >= 2 ? 30.f : 0.f), 0, 0),
                                    60, FontSizes::kTitle);
    Text(time.transform(), "Colon", ":", Vector3(0, 0, 0), 30, FontSizes::kTitle);
    GameObject& totals = ViewBuilder::Node("Totals", sheet, Vector3(0, 120, 0));
    detail.labelDistance = &Value(totals.transform(), "Distance", "距离（公里）", 0);
    detail.labelCalories = &Value(totals.transform(), "Calories", "卡路里", -50);
    detail.labelSPM = &Value(totals.transform(), "SPM", "平均桨频", -100);
    detail.labelSpeed = &Value(totals.transform(), "Speed", "平均配速", -150);
    detail.labelSPMCount = &Value(totals.transform(), "Strokes", "总桨数", -200);
    detail.labelSecond = &Value(totals.transform(), "Second", "划行时间", -250);
    // Placed above the distance row, although it is built after the others.
    detail.labelFinish = &Value(totals.transform(), "Finish", "完成度", 50);
    GameObject& maxima = ViewBuilder::Node("Maxima", sheet, Vector3(0, -200, 0));
    // Each bar and the label to its right share a height, in steps of 45.
    detail.spritePower = &FilledBar(maxima.transform(), "Power", Vector3(0, 0, 0), 500);
    detail.labelPower =
        &Text(maxima.transform(), "PowerLabel", "", Vector3(380, 0, 0), 200, FontSizes::kSmall);
    detail.spriteAvgHeart = &FilledBar(maxima.transform(), "AvgHeart", Vector3(0, -45, 0), 500);
    detail.labelAvgHeart =
        &Text(maxima.transform(), "AvgHeartLabel", "", Vector3(380, -45, 0), 200, FontSizes::kSmall);
    detail.spriteRelaxTime = &FilledBar(maxima.transform(), "RelaxTime", Vector3(0, -90, 0), 500);
    detail.labelRelaxTime =
        &Text(maxima.transform(), "RelaxTimeLabel", "", Vector3(380, -90, 0), 200, FontSizes::kSmall);
    // These heights repeat those of the three bars above, so a bar that moves needs its caption
    // moved here too.
    for (const auto& [y, caption] :
         {std::pair{0.f, "拉力"}, std::pair{-45.f, "心率"}, std::pair{-90.f, "休息"}})
        Text(maxima.transform(), std::string("Caption") + caption, caption, Vector3(-380, y, 0), 160,
             FontSizes::kSmall);
}

// Builds the sheet with its control first, then lets the helpers fill the control's fields as they
// create the nodes. The sheet hangs under the root, not under the result panel, so hiding the
// panel does not hide it.
GameObject& BuildDetailSheet(Transform& root) {
    GameObject& sheet = KitViewParts::Overlay("DetailSheet", &root, KitViewParts::kDialogDepth);
    ViewBuilder::Sprite(sheet, "panel_bg", 1080, 1920, 1);
    ViewBuilder::TouchArea(sheet);
    auto& detail = sheet.AddComponent<BCDetailDataControl>();
    auto& slide = sheet.AddComponent<gamekit::CommonTimedFloat>();
    // The start comes from the detail control's own constant, so that both agree on where the
    // sheet waits beside the screen.
    slide.from = Vector3(BCDetailDataControl::kAsideX, 0, 0);
    slide.to = Vector3::zero();
    slide.duration = 0.3f;
    detail.labelTitle = &Text(sheet.transform(), "Title", "", Vector3(0, 870, 0), 1000, FontSizes::kTitle);
    BuildTotals(sheet.transform(), detail);
    BuildPeriodParts(sheet.transform(), detail);

    GameObject& heart = ViewBuilder::Node("HeartTable", sheet.transform(), Vector3(0, 620, 0));
    auto& graph = heart.AddComponent<engine::SeriesGraph>();
    graph.SetXRange(0, kHeartPoints);
    // A fixed scale, so the curves of different runs can be compared by height.
    graph.SetYRange(40, 240);
    graph.AddSeries("heart", kHeartPoints);
    heart.AddComponent<BCTableControl>().series = &graph;
    detail.labelHeartXEnd =
        &Text(heart.transform(), "XEnd", "", Vector3(460, -80, 0), 160, FontSizes::kSmall);
    // The end label is a child of this node, so graph and label appear and vanish together.
    heart.SetActive(false);
    detail.heartTable = &heart;

    GameObject& close = KitViewParts::Button(sheet.transform(), "CloseButton", "关闭", Vector3(0, -860, 0));
    auto& closeButton = close.AddComponent<gamekit::CommonButtonBack>();
    closeButton.times = gamekit::CommonButtonBack::SwitchOnly;
    // Only the sheet is listed, so the result panel keeps its state when the sheet closes.
    closeButton.hideUI = {&sheet};
    sheet.SetActive(false);
    return sheet;
}

}  // namespace

// The box is 20 higher than the font size, room for one line: size 30 gives a height of 50. The
// fixed depth lies above the backdrops, which use 1 and 2.
engine::UILabel& Text(Transform& parent, const std::string& name, const std::string& text,
                      const Vector3& position, int width, int fontSize) {
    return ViewBuilder::Label(ViewBuilder::Node(name, parent, position), text, width, fontSize + 20,
                              kTextDepth, fontSize);
}

// Creates the nodes and stores them in the result control, which is then the one to reveal them.
// Only the panel is returned; the sheet is reached through the detail button.
GameObject& BuildResultPanel(Transform& root) {
    GameObject& panel = KitViewParts::Overlay("ResultPanel", &root, KitViewParts::kPanelDepth);
    ViewBuilder::Sprite(panel, "panel_bg", KitViewParts::kPanelWidth, 1300, 1);
    ViewBuilder::TouchArea(panel);
    auto& result = panel.AddComponent<BCResultControl>();
    // Trophy and fail share the height 500 as the two banners share 380, so the layout has room
    // for one of each pair at a time.
    result.txJiangBei = &Marker(panel.transform(), "Trophy", "恭喜你", 500);
    result.fail = &Marker(panel.transform(), "Fail", "再接再厉", 500);
    result.finishObj = &Banner(panel.transform(), "Finished", "课程完成");
    result.unfinishObj = &Banner(panel.transform(), "Unfinished", "课程未完成");
    GameObject& data = ViewBuilder::Node("Data", panel.transform());
    result.labelTime = &Value(data.transform(), "Time", "划行时间", 220);
    result.labelDistance = &Value(data.transform(), "Distance", "距离", 140);
    result.labelCalories = &Value(data.transform(), "Calories", "卡路里", 60);
    result.labelSPM = &Value(data.transform(), "SPM", "平均桨频", -20);
    result.labelHeart = &Value(data.transform(), "Heart", "心率", -100);
    result.labelFinishProgress = &Value(data.transform(), "Finish", "完成度", -180);
    // One switch on the group hides all six rows, and dataObj brings them back together.
    data.SetActive(false);
    result.dataObj = &data;

    // Built before the detail button, whose showUI list needs the sheet to exist.
    GameObject& sheet = BuildDetailSheet(root);
    GameObject& detailButton =
        KitViewParts::Button(panel.transform(), "DetailButton", "详细数据", Vector3(0, -340, 0), 300);
    auto& open = detailButton.AddComponent<gamekit::CommonButtonBack>();
    open.times = gamekit::CommonButtonBack::SwitchOnly;
    open.showUI = {&sheet};
    // Hidden separately from the figures, so the button can appear at a moment of its own.
    detailButton.SetActive(false);
    result.btnDetail = &detailButton;

    KitViewParts::Button(panel.transform(), "AgainButton", "再来一次", Vector3(-310, -520, 0))
        .AddComponent<gamekit::CommonButtonAgain>();
    KitViewParts::Button(panel.transform(), "ShareButton", "分享", Vector3(0, -520, 0))
        .AddComponent<gamekit::CommonButtonWXShare>();
    KitViewParts::Button(panel.transform(), "PageButton", "返回首页", Vector3(310, -520, 0))
        .AddComponent<gamekit::CommonButtonToPage>()
        .id = 1;
    // The markers, banners, figures and detail button have their own inactive state, so activating
    // the panel shows just the backdrop and the lower three buttons until the control switches on
    // the rest.
    panel.SetActive(false);
    return panel;
}

}  // namespace course::screens
