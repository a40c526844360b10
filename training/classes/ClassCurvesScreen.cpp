// The parts that the result panel and the record detail share: the rider, the curves behind their
// panel buttons, the bars, the ticks and the stretched backdrop.

#include "app/kit/ViewBuilder.h"
#include "engine/charts/LineChart.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/UITexture.h"
#include "games/common/ScreenParts.h"
#include "training/classes/ClassRunButtons.h"
#include "training/classes/ClassScreenFit.h"
#include "training/classes/ClassScreens.h"
#include "training/classes/IndexedName.h"

namespace classes::screens {
namespace {

using engine::Vector3;
using gamekit::ScreenParts;

constexpr int kChartWidth = 1000;
// Eleven ticks bound ten intervals, matching the panel's step of a tenth of the class. At 96 px
// apart they span 960 of the chart's 1000 px.
constexpr int kTicks = 11;
constexpr float kTickSpacing = 96;
constexpr int kTickSize = 30;
// 101 bars 15 px apart are wider than the phone's screen: the row is drawn narrower by this scale.
constexpr float kBarRowScale = 0.65f;
// Height at a full fill: a heart rate of 150 fills 0.75 of it, or 165 px.
constexpr int kBarHeight = 220;

// The zone colours, from the highest zone.
const std::array<engine::Color, ClassCurvesPanel::kZones> kZoneColours = {
    engine::Color(0.86f, 0.2f, 0.2f, 1), engine::Color(0.95f, 0.55f, 0.15f, 1),
    engine::Color(0.9f, 0.8f, 0.2f, 1), engine::Color(0.3f, 0.75f, 0.35f, 1),
    engine::Color(0.3f, 0.55f, 0.9f, 1)};

// A chart with the name of its curve in its top right corner.
engine::LineChart& Chart(engine::Transform& panel, const std::string& name, const std::string& curve, float y,
                         int height) {
    engine::GameObject& object = ViewBuilder::Node(name, panel, Vector3(0, y, 0));
    ViewBuilder::Sprite(object, "chart_bg", kChartWidth, height, 2);
    // Placed from the chart's centre: for a height of 600 this is 340 to the right and 265 up.
    ScreenParts::Text(object.transform(), "Curve", curve,
                      Vector3(kChartWidth / 2 - 160, static_cast<float>(height) / 2 - 35, 0), 300,
                      ScreenParts::kSmallSize, 4);
    return object.AddComponent<engine::LineChart>();
}

void Rider(engine::Transform& panel, ClassCurvesPanel& view, float y) {
    ScreenParts::Box(panel, "HeadFrame", "head_bg", Vector3(-400, y, 0), 150, 150);
    engine::GameObject& head = ViewBuilder::Node("HeadTexture", panel, Vector3(-400, y, 0));
    auto& texture = head.AddComponent<engine::UITexture>();
    // Ten pixels smaller than the frame at the same centre, which leaves a rim of 5 px on each
    // side.
    texture.SetDimensions(140, 140);
    texture.SetDepth(2);
    view.headTexture = &texture;
    view.labelName = &ScreenParts::Text(panel, "LabelName", "", Vector3(80, y + 30, 0), 700, 48);
    view.labelDateTime = &ScreenParts::Text(panel, "LabelDateTime", "", Vector3(80, y - 35, 0), 700);
}

// The two buttons that show the power panel or the heart-rate panel in place of the other.
void PanelButtons(engine::Transform& panel, engine::GameObject& powerPanel, engine::GameObject& heartPanel,
                  float y) {
    auto& power = ScreenParts::Button(panel, "PowerButton", "功率曲线 (←)", Vector3(-250, y, 0), 440, 90,
                                      engine::KeyCode::LeftArrow, "tab_power")
                      .AddComponent<ClassButtonHeart>();
    auto& heart = ScreenParts::Button(panel, "HeartButton", "心率曲线 (→)", Vector3(250, y, 0), 440, 90,
                                      engine::KeyCode::RightArrow, "tab_heart1")
                      .AddComponent<ClassButtonHeart>();
    // Each button points to the other, so both must exist before either is linked.
    power.btnHeart = &heart;
    // A button shows itself by nameShow and its partner by nameHide.
    power.nameShow = "tab_power";
    // The heart button is also created with this sprite, so its first look agrees with the power
    // panel being in front.
    power.nameHide = "tab_heart1";
    power.tableShow = &powerPanel;
    power.tableHide = &heartPanel;
    heart.btnHeart = &power;
    heart.nameShow = "tab_heart";
    heart.nameHide = "tab_power1";
    heart.tableShow = &heartPanel;
    heart.tableHide = &powerPanel;
    heart.isEnable = true;  // the power panel shows first
}

void Ticks(engine::Transform& panel, ClassCurvesPanel& view, float y) {
    engine::GameObject& row = ViewBuilder::Node("LabelXDate", panel, Vector3(0, y, 0));
    // The names must match those ShowTicks looks up. It starts at child 1, so the first tick gets
    // its text here and the others stay blank until then. The positions run from -480 to 480.
    for (int i = 0; i < kTicks; ++i)
        ScreenParts::Text(row.transform(), IndexedName("Label", i), i == 0 ? "00:00" : "",
                          Vector3(-kTickSpacing * 5 + kTickSpacing * static_cast<float>(i), 0, 0),
                          static_cast<int>(kTickSpacing), kTickSize);
    view.labelXDate = &row;
}

}  // namespace

// Makes the template that BuildBars copies for each heart-rate point; view.range carries the same
// name.
engine::GameObject& HeartBar(engine::Transform* parent) {
    engine::GameObject& bar = engine::GameObject::Create(kHeartBar, parent);
    auto& sprite = ViewBuilder::Sprite(bar, "heart_bar", 10, kBarHeight, 3);
    // With the pivot at the bottom, the bars stand on a common base line, and the vertical fill
    // below turns the fill amount into height.
    sprite.SetPivot(engine::Vector2(0.5f, 0));
    sprite.SetType(engine::UISprite::Type::Filled);
    sprite.SetFillDirection(engine::UISprite::FillDirection::Vertical);
    bar.SetActive(false);
    return bar;
}

engine::GameObject& Backdrop(engine::Transform& parent, const std::string& sprite) {
    engine::GameObject& backdrop = ViewBuilder::Node("Backdrop", parent);
    ViewBuilder::Sprite(backdrop, sprite, static_cast<int>(ClassScreenFit::kDesignWidth),
                        static_cast<int>(ClassScreenFit::kDesignHeight), 0);
    // Fit takes this as its third argument; the value is not used afterwards.
    engine::Vector2 fitted;
    ClassScreenFit::Fit({&backdrop},
                        engine::Vector2(ClassScreenFit::kDesignWidth, ClassScreenFit::kDesignHeight), fitted);
    return backdrop;
}

void CurvesArea(engine::Transform& panel, ClassCurvesPanel& view, float y) {
    Rider(panel, view, y + 330);
    engine::GameObject& powerPanel = ViewBuilder::Node("PowerPanel", panel, Vector3(0, y - 180, 0));
    view.powerChart = &Chart(powerPanel.transform(), "PowerChart", "功率 W", 0, 600);
    engine::GameObject& heartPanel = ViewBuilder::Node("HeartPanel", panel, Vector3(0, y - 180, 0));
    view.heartChart = &Chart(heartPanel.transform(), "HeartChart", "心率 bpm", 120, 360);
    // The row is centred by its start: 101 bars have 100 gaps of 15 px, 1500 px in all, which the
    // 0.65 scale narrows to 975, so it runs from -487 to 488. At -290 the bars reach up to -70,
    // just below the heart chart, whose lower edge is 120 - 180 = -60.
    engine::GameObject& bars =
        ViewBuilder::Node("RangeParent", heartPanel.transform(), Vector3(-487, -290, 0));
    // Only the width is scaled, so heights still show the heart rate. The bars are children of
    // this node, so their spacing shrinks with it, from 15 to 9.75 px.
    bars.transform().SetLocalScale(Vector3(kBarRowScale, 1, 1));
    view.rangeParent = &bars;
    view.range = kHeartBar;
    view.rangColor = kZoneColours;
    // Hidden so that the two panels, which share one position, do not overlap at first.
    heartPanel.SetActive(false);
    PanelButtons(panel, powerPanel, heartPanel, y + 190);
    // The tick row hangs on the outer panel, not on either curve's, so it stays in view when the
    // buttons switch panels. It lies 40 px below the power chart, whose lower edge is at y - 180 -
    // 300 = y - 480.
    Ticks(panel, view, y - 520);
}

}  // namespace classes::screens
