// The course choice scene: a vertical carousel of five course buttons, the middle one the chosen
// course, with the confirm and back buttons below.

#include <array>
#include <cstddef>

#include "app/kit/ViewBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "games/common/KitViewParts.h"
#include "games/common/SceneButtons.h"
#include "training/course/BCFingerSlider.h"
#include "training/course/BCSelectButtons.h"
#include "training/course/BCSelectClass.h"
#include "training/course/CourseScenes.h"

namespace course::screens {
namespace {

using engine::Vector3;

constexpr std::array<float, BCSelectClass::kButtons> kButtonY = {520, 300, 40, -220, -440};
constexpr std::array<float, BCSelectClass::kButtons> kButtonScale = {0.7f, 0.85f, 1.1f, 0.85f, 0.7f};
constexpr float kTurnShift = 120;  // how far a turn slides the buttons before they snap back

// Keys of the choice: up and down turn the carousel as a drag would, Return presses the confirm
// button and Escape the back button.
class BCSelectKeys : public engine::Component {
public:
    engine::Ref<engine::GameObject> confirm;
    engine::Ref<engine::GameObject> back;

protected:
    void Update() override {
        using engine::Input;
        using engine::KeyCode;
        const int last = BCSelectClass::kButtons - 1;
        if (Input::GetKeyDown(KeyCode::UpArrow)) {
            BCSelectClass::index = BCSelectClass::index >= last ? 0 : BCSelectClass::index + 1;
            BCSelectClass::isAdd = false;
        } else if (Input::GetKeyDown(KeyCode::DownArrow)) {
            BCSelectClass::index = BCSelectClass::index <= 0 ? last : BCSelectClass::index - 1;
            BCSelectClass::isAdd = true;
        } else if (Input::GetKeyDown(KeyCode::Return) && confirm) {
            engine::UIEventSystem::Click(*confirm);
        } else if (Input::GetKeyDown(KeyCode::Escape) && back) {
            engine::UIEventSystem::Click(*back);
        }
    }
};

void BuildCarousel(engine::GameObject& root, BCSelectClass& carousel) {
    for (std::size_t i = 0; i < BCSelectClass::kButtons; ++i) {
        const Vector3 rest(0, kButtonY[i], 0);
        const Vector3 scale = Vector3::one() * kButtonScale[i];
        engine::GameObject& button = gamekit::KitViewParts::Button(
            root.transform(), "Button" + std::to_string(i), carousel.className[i], rest, 640);
        button.transform().SetLocalScale(scale);
        carousel.btnObjs[i] = &button;
        carousel.posFrom[i] = rest;
        carousel.scaleFrom[i] = scale;
        // Towards an earlier course the buttons slide down, towards a later one up, each growing or
        // shrinking towards its neighbour's size.
        const std::size_t below = i + 1 < BCSelectClass::kButtons ? i + 1 : i;
        const std::size_t above = i > 0 ? i - 1 : i;
        carousel.posTo[i] = rest - Vector3(0, kTurnShift, 0);
        carousel.scaleTo[i] = Vector3::one() * kButtonScale[below];
        carousel.posTo1[i] = rest + Vector3(0, kTurnShift, 0);
        carousel.scaleTo1[i] = Vector3::one() * kButtonScale[above];
        if (i == BCSelectClass::kMiddle) {
            button.GetComponent<engine::UISprite>()->SetSpriteName("rumen3");
            continue;
        }
        auto& side = button.AddComponent<BCButtonSelectIndex>();
        side.isAdd = i < BCSelectClass::kMiddle;  // the buttons above show the earlier courses
        side.index = BCSelectClass::CourseOf(static_cast<int>(i), 0);
    }
}

}  // namespace

void BuildSelectScene() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    ViewBuilder::Sprite(root, "bc_select_bg", 1080, 1920, 0);
    gamekit::KitViewParts::Caption(root.transform(), "Title", "划船课程", Vector3(0, 800, 0));
    gamekit::KitViewParts::Caption(root.transform(), "Hint", "上下滑动选择课程", Vector3(0, 700, 0));

    engine::GameObject& carouselObject = ViewBuilder::Node("Carousel", root.transform());
    // The drag area behind the buttons: presses on it reach the drag detector's screen.
    ViewBuilder::Sprite(carouselObject, "", 1080, 1300, 0);
    auto& carousel = carouselObject.AddComponent<BCSelectClass>();
    carouselObject.AddComponent<BCFingerSlider>();
    BuildCarousel(carouselObject, carousel);

    engine::GameObject& confirm = gamekit::KitViewParts::Button(root.transform(), "ConfirmButton", "开始训练",
                                                                Vector3(0, -700, 0), 400);
    confirm.AddComponent<BCButtonSelect>().sceneName = CourseScenes::classScene;
    engine::GameObject& back =
        gamekit::KitViewParts::Button(root.transform(), "BackButton", "返回", Vector3(-380, 800, 0), 200);
    back.AddComponent<gamekit::CommonButtonBack>().sceneName = "AppScene";

    auto& keys = root.AddComponent<BCSelectKeys>();
    keys.confirm = &confirm;
    keys.back = &back;
}

}  // namespace course::screens
