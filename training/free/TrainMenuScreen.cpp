// The bicycle's training menu: free cycling, the guided classes and the way back.

#include "app/kit/GenericButtons.h"
#include "app/kit/ViewBuilder.h"
#include "engine/core/Input.h"
#include "engine/ui/UIRoot.h"
#include "games/common/KitViewParts.h"
#include "games/common/ScreenParts.h"
#include "training/free/BikeTrainControl.h"
#include "training/free/FreeScreens.h"

namespace freetraining::screens {
namespace {

using engine::KeyCode;
using engine::Vector3;
using gamekit::ScreenParts;

// Makes one large menu button with a title and a smaller explanation under it. The method is bound
// by name, so the string must match a method that BikeTrainControl offers.
void Entry(engine::Transform& ui, BikeTrainControl& menu, const std::string& name, const std::string& caption,
           const std::string& note, float y, KeyCode key, const char* method) {
    engine::GameObject& button = ScreenParts::Button(ui, name, caption, Vector3(0, y, 0), 900, 300, key);
    // Relies on ScreenParts::Button naming its caption child "Label"; the result is used without a
    // check, so renaming that child breaks this menu. The title moves up by 45 to make room for
    // the note at -50.
    engine::GameObject& title = button.transform().Find("Label")->gameObject();
    title.transform().SetLocalPosition(Vector3(0, 45, 0));
    title.GetComponent<engine::UILabel>()->SetFontSize(ScreenParts::kCaptionSize);
    ScreenParts::Text(button.transform(), "Note", note, Vector3(0, -50, 0), 860, ScreenParts::kBodySize, 5);
    button.AddComponent<EventButton>().events.Add(menu, method);
}

// Covers the full 1080 × 1920 canvas and starts hidden; the menu's controller receives it as
// loadingObj.
engine::GameObject& LoadingOverlay(engine::Transform& ui) {
    engine::GameObject& overlay =
        gamekit::KitViewParts::Overlay("Loading", &ui, gamekit::KitViewParts::kDialogDepth);
    ViewBuilder::Sprite(overlay, "loading_bg", 1080, 1920, 1);
    ViewBuilder::TouchArea(overlay);  // nothing below answers while the scene loads
    ScreenParts::Text(overlay.transform(), "Label", "正在加载...", Vector3::zero(), 800,
                      ScreenParts::kCaptionSize);
    overlay.SetActive(false);
    return overlay;
}

}  // namespace

void TrainMenu() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    engine::Transform& ui = root.transform();
    ScreenParts::Box(ui, "Backdrop", "menu_backdrop", Vector3::zero(), 1080, 1920, 0);
    auto& menu = root.AddComponent<BikeTrainControl>();
    ScreenParts::Text(ui, "Title", "单车训练", Vector3(0, 780, 0), 800, ScreenParts::kCaptionSize);
    // The digit in the caption and the key are set separately and must be changed together. With a
    // height of 300, this entry spans y = 210 to 510 and the next -190 to 110, which leaves a gap
    // of 100.
    Entry(ui, menu, "FreeButton", "自由骑行 (1)", "不设目标，随心骑行", 360, KeyCode::Alpha1,
          "ToFreeCycling");
    Entry(ui, menu, "CourseButton", "课程训练 (2)", "跟随五套课程分段骑行", -40, KeyCode::Alpha2, "ToCourse");
    ScreenParts::Button(ui, "BackButton", "返回 (Esc)", Vector3(0, -760, 0), 520, 110, KeyCode::Escape)
        .AddComponent<EventButton>()
        .events.Add(menu, "Back");
    // Built last, after the controller exists, since this reference is the controller's only way
    // to the overlay given here.
    menu.loadingObj = &LoadingOverlay(ui);
}

}  // namespace freetraining::screens
