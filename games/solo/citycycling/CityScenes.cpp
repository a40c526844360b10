/*
 * Holds one builder for each kind of scene and registers them under their scene names, so that a
 * scene's objects are made when it is opened. Each builder calls Screen for a scaled root and puts
 * its widgets below it. The select scene links each city button to a course by index, and the
 * loading scene gets a controller with a percent label. The three city scenes share BuildCity,
 * which joins the world, the display and the race controller, and differ just in the course passed
 * to it.
 */
#include "games/solo/citycycling/CityScenes.h"

#include <string>

#include "app/kit/ResizeUI.h"
#include "app/kit/ViewBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Color.h"
#include "games/common/RowingScreenParts.h"
#include "games/solo/citycycling/CSButtons.h"
#include "games/solo/citycycling/CSEscapeKeys.h"
#include "games/solo/citycycling/CSGameControl.h"
#include "games/solo/citycycling/CSLoadingScene.h"
#include "games/solo/citycycling/CSSelectSceneControl.h"
#include "games/solo/citycycling/CityCourse.h"
#include "games/solo/citycycling/CityHud.h"
#include "games/solo/citycycling/CityWorld.h"

namespace citycycling {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using gamekit::RowingScreenParts;

constexpr float kCitySpacing = 460;
const Color kHintColor{0.8f, 0.85f, 0.9f};

// The scene's widgets under one node of the design size, which CSResizeUI scales to the window.
Transform& Screen() {
    GameObject& ui = RowingScreenParts::LandscapeRoot();
    GameObject& screen = ViewBuilder::Node("Screen", ui.transform());
    GameObject::Create("CSResizeUI").AddComponent<ResizeUI>().fullScreens.emplace_back(&screen.transform());
    return screen.transform();
}

// The select scene's buttons: their sprite, caption, and the looks of hover, press and selection.
template <class Button>
Button& SelectButton(Transform& row, const std::string& name, const std::string& sprite, const char* caption,
                     const Vector3& at, int width, int height) {
    GameObject& object = ViewBuilder::Node(name, row, at);
    ViewBuilder::Sprite(object, sprite, width, height, 2);
    ViewBuilder::TouchArea(object);
    // The label sits 40 above the lower edge: y is -220 on a city button 520 high and -90 on the
    // exit button 260 high.
    RowingScreenParts::Text(object.transform(), "Label", caption, Vector3(0, -height / 2.f + 40, 0),
                            width - 20, RowingScreenParts::kCaptionFontSize, 4);
    auto& button = object.AddComponent<Button>();
    button.changeColor = true;
    button.changeSprite = true;
    // The looks come from one base name: city_bj also uses city_bj_hover and city_bj_press, so a
    // new button needs all three sprites.
    button.initSpriteName = sprite;
    button.hoverSpriteName = sprite + "_hover";
    button.pressSpriteName = sprite + "_press";
    button.changeSize = true;
    button.changePosition = true;
    button.offset = Vector3(0, 20, 0);
    return button;
}

void BuildSelect() {
    Transform& screen = Screen();
    ViewBuilder::Sprite(screen.gameObject(), "cs_select_bg", 1920, 1080, 0);
    RowingScreenParts::Text(screen, "Title", "城市观光赛", Vector3(0, 410, 0), 1000,
                            RowingScreenParts::kCaptionFontSize + 10);
    auto& select = GameObject::Create("CSSelectSceneControl").AddComponent<CSSelectSceneControl>();
    select.gameObject().AddComponent<CSExit>().sceneName = CityScenes::menu;
    select.usernameLabel = &RowingScreenParts::Text(screen, "UsernameLabel", "", Vector3(700, 410, 0), 440);

    // The shift by half a spacing centres the four buttons: the cities land at x = -690, -230 and
    // 230, the exit at 690.
    GameObject& row = ViewBuilder::Node("Buttons", screen, Vector3(-kCitySpacing / 2, 40, 0));
    const auto& courses = CityCourses();
    static const std::array<const char*, 3> sprites{"city_bj", "city_qd", "city_sc"};
    // The index id ties together a city's course, sprite, button and scene name. The sprites array
    // has three entries, so a further course needs one more there.
    for (std::size_t id = 0; id < courses.size(); ++id) {
        auto& city = SelectButton<CSSelectSceneButton>(
            row.transform(), "City" + std::to_string(id + 1), sprites[id], courses[id].title,
            Vector3(kCitySpacing * (static_cast<float>(id) - 1), 0, 0), 420, 520);
        city.id = static_cast<int>(id);
        select.buttons.emplace_back(&city);
        select.gameSceneNames[id] = courses[id].scene;
    }
    auto& exit = SelectButton<CSExitButton>(row.transform(), "ExitButton", "cs_exit", "退出",
                                            Vector3(kCitySpacing * 2, 0, 0), 260, 260);
    exit.sceneName = CityScenes::menu;
    // Added last, so the exit has index 3 and the index of each city button equals its id.
    select.buttons.emplace_back(&exit);
    RowingScreenParts::Text(screen, "Hint", "← → 选择城市　回车开始　Esc 退出", Vector3(0, -420, 0), 1200, 36)
        .SetColor(kHintColor);
}

void BuildLoading() {
    Transform& screen = Screen();
    ViewBuilder::Sprite(screen.gameObject(), "cs_loading_bg", 1920, 1080, 0);
    auto& loading = GameObject::Create("CSLoadingScene").AddComponent<CSLoadingScene>();
    loading.sceneName = CityScenes::select;
    RowingScreenParts::Text(screen, "Caption", "加载中…", Vector3(0, 0, 0), 800,
                            RowingScreenParts::kCaptionFontSize);
    loading.percentLabel = &RowingScreenParts::Text(screen, "PercentLabel", "", Vector3(0, -100, 0), 400);
}

void BuildCity(const CityCourse& course) {
    // The controller is made first: its set-up runs before the riders', who take their names from it.
    GameObject& controller = GameObject::Create("CSGameControl");
    auto& control = controller.AddComponent<CSGameControl>();
    Transform& screen = Screen();
    // This is a local set of pointers; the riders stay in the scene after it goes out of scope.
    const CityWorld world = CityWorld::Build(course);
    CityHud::Build(screen, course.title);
    // The user is entry 0, and the computer riders follow as 1 to 3 in the order of their ids.
    control.playerControls.emplace_back(world.player);
    for (CSAIPlayerControl* computer : world.computers) control.playerControls.emplace_back(computer);
    controller.AddComponent<CSBack>();
}

}  // namespace

// The lambda for a city keeps a reference to its course and runs long after this loop. That works
// because CityCourses returns a static list; a reference into a temporary copy would dangle by
// then.
void Register() {
    engine::SceneManager::Register(CityScenes::select, &BuildSelect);
    engine::SceneManager::Register(CityScenes::loading, &BuildLoading);
    for (const CityCourse& course : CityCourses())
        engine::SceneManager::Register(course.scene, [&course] { BuildCity(course); });
}

}  // namespace citycycling
