/*
 * Builds the device views in code and registers each builder under its view's name. A builder
 * creates the root object, adds the control class, lets Frame add the common background, title and
 * back button, and then stores the widgets it makes in the control's fields. The control classes
 * find their parts only through those fields, so a widget left unassigned here is one the view
 * cannot update. The chart is a separate template without a frame or a control.
 */
#include "app/views/DeviceViews.h"

#include <string_view>

#include "app/kit/GenericButtons.h"
#include "app/kit/ViewBuilder.h"
#include "app/views/CalibrationControl.h"
#include "app/views/HealthControl.h"
#include "app/views/HeartRateControl.h"
#include "engine/charts/LineChart.h"
#include "engine/core/Templates.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The header spells the names as its own literals, so each is compared at compile time with the
// name its control class uses; a change on one side alone stops the build. The string_view is
// there to compare characters, since two plain char pointers would compare addresses.
static_assert(std::string_view(DeviceViews::calibrationView) == CalibrationControl::kTemplate, "view name");
static_assert(std::string_view(DeviceViews::calibrationExplainView) == CalibrationExplainControl::kTemplate,
              "view name");
static_assert(std::string_view(DeviceViews::heartRateView) == HeartRateControl::kTemplate, "view name");
static_assert(std::string_view(DeviceViews::heartRateTable) == HeartRateControl::kChartTemplate,
              "chart name");
static_assert(std::string_view(DeviceViews::healthView) == HealthControl::kTemplate, "view name");

// The background (stretched), the content (kept in aspect) with its title and a back button.
Transform& Frame(BaseView& view, const std::string& title) {
    // The background and the content are siblings, not parent and child, because they are fitted
    // to the screen in different ways: one may be stretched, while the other must keep its
    // proportions.
    GameObject& background = ViewBuilder::Node("Background", view.transform());
    ViewBuilder::Sprite(background, "view_bg", 1080, 1920, 0);
    // The view keeps these two transforms in separate lists, so a new part goes under content to
    // be laid out with the title and the back button.
    view.fullScreens.emplace_back(&background.transform());
    GameObject& content = ViewBuilder::Node("Content", view.transform());
    view.keepAspectXs.emplace_back(&content.transform());
    // The positions are measured from the centre of a 1080 by 1920 design, so y 860 puts the
    // title's centre 100 units below the top edge at 960.
    ViewBuilder::Label(ViewBuilder::Node("Title", content.transform(), Vector3(0, 860, 0)), title, 600, 100,
                       3, FontSizes::kTitle);
    GameObject& back = ViewBuilder::Node("BackButton", content.transform(), Vector3(-460, 860, 0));
    ViewBuilder::Sprite(back, "back", 100, 100, 3);
    ViewBuilder::TouchArea(back);
    // The click reaches the view through the method name "Back", so the view's method table has to
    // offer that name.
    back.AddComponent<BackButton>().events.Add(view, "Back");
    // Callers hang their own widgets on this node; placed on the view's root instead, they would
    // miss the aspect handling.
    return content.transform();
}

// The label starts with "0" so that a value shows before the view has written its first reading.
engine::UILabel& ValueLabel(Transform& content, const std::string& name, const Vector3& position) {
    return ViewBuilder::Label(ViewBuilder::Node(name, content, position), "0", 300, 100, 3,
                              FontSizes::kTitle);
}

GameObject& BuildCalibration(Transform* parent) {
    GameObject& root = GameObject::Create(CalibrationControl::kTemplate, parent);
    auto& view = root.AddComponent<CalibrationControl>();
    Transform& content = Frame(view, "校准");
    // The readings stand in two columns at x -250 and 250. Each caption below uses the same x and
    // a y 100 lower, so a value and its caption must be moved together.
    view.tempoLabel = &ValueLabel(content, "TempoLabel", Vector3(-250, 300, 0));
    view.pullforceLabel = &ValueLabel(content, "PullforceLabel", Vector3(250, 300, 0));
    ViewBuilder::Label(ViewBuilder::Node("TempoTitle", content, Vector3(-250, 200, 0)), "桨频", 300, 80, 3,
                       FontSizes::kCaption);
    ViewBuilder::Label(ViewBuilder::Node("PullforceTitle", content, Vector3(250, 200, 0)), "拉力", 300, 80, 3,
                       FontSizes::kCaption);
    GameObject& button = ViewBuilder::Node("CalibrationButton", content, Vector3(0, -300, 0));
    // The first picture is the button's own idle sprite constant, which keeps the built state in
    // step with the class that is added two steps later.
    ViewBuilder::Sprite(button, CalibrationButton::kIdleSprite, 400, 400, 3);
    ViewBuilder::TouchArea(button);
    view.calibrationButton = &button.AddComponent<CalibrationButton>();
    GameObject& explain = ViewBuilder::Node("ExplainButton", content, Vector3(400, 860, 0));
    ViewBuilder::Label(explain, "说明", 160, 80, 3, FontSizes::kCaption);
    // This button has a label but no sprite; the touch area is what lets the word itself be
    // tapped.
    ViewBuilder::TouchArea(explain);
    // The explanation is opened by template name, so it is built from its registered template and
    // not from here.
    explain.AddComponent<ChangeViewButton>().nextView = CalibrationExplainControl::kTemplate;
    return root;
}

GameObject& BuildCalibrationExplain(Transform* parent) {
    GameObject& root = GameObject::Create(CalibrationExplainControl::kTemplate, parent);
    auto& view = root.AddComponent<CalibrationExplainControl>();
    Transform& content = Frame(view, "校准说明");
    ViewBuilder::Label(ViewBuilder::Node("Text", content),
                       "连接划船机后点击校准按钮，拉动拉杆，检查桨频和拉力读数。", 900, 600, 3,
                       FontSizes::kBody);
    return root;
}

GameObject& BuildHeartRate(Transform* parent) {
    GameObject& root = GameObject::Create(HeartRateControl::kTemplate, parent);
    auto& view = root.AddComponent<HeartRateControl>();
    Transform& content = Frame(view, "心率");
    GameObject& heart = ViewBuilder::Node("HeartSprite", content, Vector3(-150, 500, 0));
    ViewBuilder::Sprite(heart, "heart", 150, 150, 3);
    auto& beat = heart.AddComponent<engine::TweenScale>();
    // The heart grows to 1.2 times its size in x and y. At half a second each way, ping-pong gives
    // one full beat per second at this setting.
    beat.to = Vector3(1.2f, 1.2f, 1);
    beat.SetDuration(0.5f);
    beat.SetStyle(engine::UITweener::Style::PingPong);
    // The tween is built switched off, so the heart rests until the view, which gets the tween and
    // not the sprite, enables it.
    beat.SetEnabled(false);
    view.heartrateSprite = &beat;
    view.heartrateLabel = &ValueLabel(content, "HeartrateLabel", Vector3(100, 500, 0));
    return root;
}

GameObject& BuildHeartRateTable(Transform* parent) {
    // The chart has its own root and template name, so it can be created and removed apart from
    // the heart-rate view.
    GameObject& root = GameObject::Create(HeartRateControl::kChartTemplate, parent);
    GameObject& chart = ViewBuilder::Node("LineChart", root.transform(), Vector3(0, -100, 0));
    chart.AddComponent<engine::LineChart>();
    return root;
}

GameObject& BuildHealth(Transform* parent) {
    GameObject& root = GameObject::Create(HealthControl::kTemplate, parent);
    auto& view = root.AddComponent<HealthControl>();
    Transform& content = Frame(view, "健康数据");
    // These four share ValueLabel's 300 by 100 box, the evaluation text included, so a long
    // wording has to fit that width.
    view.levelLabel = &ValueLabel(content, "LevelLabel", Vector3(0, 500, 0));
    view.evaluateLabel = &ValueLabel(content, "EvaluateLabel", Vector3(0, 350, 0));
    view.weightLabel = &ValueLabel(content, "WeightLabel", Vector3(-250, 150, 0));
    view.bmiLabel = &ValueLabel(content, "BmiLabel", Vector3(250, 150, 0));
    // The five colours run from green through yellow, orange and red to dark red. Their order is
    // part of the data: inserting or swapping one shifts the colours after it.
    view.levelColors = {engine::Color(0.2f, 0.8f, 0.3f, 1), engine::Color(0.95f, 0.75f, 0.1f, 1),
                        engine::Color(0.95f, 0.5f, 0.1f, 1), engine::Color(0.9f, 0.25f, 0.1f, 1),
                        engine::Color(0.75f, 0.05f, 0.05f, 1)};
    return root;
}

}  // namespace

// Registering stores only the name and the builder; a view's objects are made when its template is
// instantiated. A new view needs a line here, a name in the header and a matching check above.
void DeviceViews::RegisterTemplates() {
    engine::Templates::Register(calibrationView, &BuildCalibration);
    engine::Templates::Register(calibrationExplainView, &BuildCalibrationExplain);
    engine::Templates::Register(heartRateView, &BuildHeartRate);
    engine::Templates::Register(heartRateTable, &BuildHeartRateTable);
    engine::Templates::Register(healthView, &BuildHealth);
}
