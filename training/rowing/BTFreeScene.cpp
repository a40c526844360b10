// The free rowing scene "BoatFreeTrainingScene": the user's name and photo, the music switch, the
// heart-rate level, the two dials and the stroke counter, the live figures, the start and end
// buttons, the exit dialog and the kit's result panel (which shows and uploads the workout).

#include <array>
#include <cmath>
#include <string>

#include "app/kit/ViewBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "games/common/CommonSetSportData.h"
#include "games/common/KitScenes.h"
#include "training/rowing/BTBackKey.h"
#include "training/rowing/BTFreeButtons.h"
#include "training/rowing/BTFreeStageControl.h"
#include "training/rowing/BTNewFreePlayerControl.h"
#include "training/rowing/BTRunButtons.h"
#include "training/rowing/BTRunViews.h"
#include "training/rowing/BTScenesBuild.h"
#include "training/rowing/BTViewParts.h"

namespace rowing {
namespace {

using engine::Vector3;
using Parts = BTViewParts;

// Thirteen numbers enclose twelve equal intervals, so a step of 5 labels the scale 0 to 60 and a
// step of 1 labels it 0 to 12.
constexpr int kDialNumbers = 13;
constexpr int kRingDownSide = 280;
constexpr int kRingInSide = 230;
constexpr float kNumberRadius = 200;
constexpr float kDialY = 250;
constexpr float kMusicSeconds = 180;

// The objects the builder functions share. BuildFreeScene fills the fields in step with its calls,
// and each builder reads them without a check, so a builder may run only after the fields it uses
// are set.
struct FreeScene {
    engine::Transform* ui = nullptr;
    engine::Transform* main = nullptr;
    BTFreeStageControl* stage = nullptr;
    engine::GameObject* music = nullptr;
    engine::GameObject* exitDialog = nullptr;
    engine::GameObject* result = nullptr;
};

void Header(FreeScene& scene) {
    engine::Transform& main = *scene.main;
    engine::GameObject& head = ViewBuilder::Node("HeadTexture", main, Vector3(-440, 850, 0));
    auto& texture = head.AddComponent<engine::UITexture>();
    texture.SetDimensions(130, 130);
    texture.SetDepth(3);
    // The photo stays hidden at build time; the controller's Init starts a load into this texture
    // only when the user has a photo address.
    head.SetActive(false);
    scene.stage->headTexture = &texture;
    scene.stage->username = &Parts::Label(main, "Username", "", Vector3(-120, 850, 0), 480, Parts::kCaption);
    // A user name is free text, so markup is switched off to show bracket codes such as [sub]
    // literally instead of applying them as the level labels do.
    scene.stage->username->SetMarkupEnabled(false);

    // SetAudios activates this switch together with the music, the first time the machine moves in
    // a started workout.
    scene.stage->turnOn = &BTRunViews::MusicSwitch(main, Vector3(380, 850, 0), *scene.music);
}

// The two buttons change only BTGlobal::freeBPMLevel. The labels are created empty and get their
// text from the controller's HeartStrongLevel, which notices the changed level on its next
// unpaused frame.
void HeartLevel(FreeScene& scene) {
    engine::Transform& main = *scene.main;
    Parts::Label(main, "LevelCaption", "心率区间", Vector3(-290, 720, 0), 400, Parts::kSmall);
    Parts::Button(main, "LevelDown", "－", Vector3(-460, 640, 0), 110, 100)
        .AddComponent<BTButtonFreeChangeLevel>()
        .isAdd = false;
    scene.stage->labelSportLevel =
        &Parts::Label(main, "LabelSportLevel", "", Vector3(-290, 640, 0), 220, Parts::kTitle);
    // This button needs no setting because isAdd is true by default.
    Parts::Button(main, "LevelUp", "＋", Vector3(-120, 640, 0), 110, 100)
        .AddComponent<BTButtonFreeChangeLevel>();
    scene.stage->labelHeartLevel =
        &Parts::Figure(main, "HeartLevel", "目标心率(次/分)", Vector3(260, 670, 0), 400);
}

// A dial: its rings, its needle, the numbers of its scale around it and its value in the middle.
void Dial(engine::Transform& main, BTDial& dial, const std::string& name, const std::string& caption, float x,
          float numberStep) {
    // All parts hang under this root, so their positions are relative to the dial's centre and x
    // alone places the whole dial.
    engine::GameObject& root = ViewBuilder::Node(name, main, Vector3(x, kDialY, 0));
    engine::UISprite& down = ViewBuilder::Sprite(ViewBuilder::Node("RingDown", root.transform()),
                                                 "dial_ring_down", kRingDownSide, kRingDownSide, 2);
    down.SetType(engine::UISprite::Type::Filled);
    down.SetFillAmount(0);
    engine::UISprite& in = ViewBuilder::Sprite(ViewBuilder::Node("RingIn", root.transform()), "dial_ring_in",
                                               kRingInSide, kRingInSide, 3);
    in.SetType(engine::UISprite::Type::Filled);
    // The inner ring starts at the margin rather than at 0, matching the initial ringInValue of
    // BTDial.
    in.SetFillAmount(BTDial::kRingMargin);
    dial.ringDown = &down;
    dial.ringIn = &in;
    // The needle object is an empty pivot in the dial's centre. The hand hangs 60 above it, half
    // of its own height of 120, so turning the pivot swings the hand around the centre.
    engine::GameObject& needle = ViewBuilder::Node("Point", root.transform());
    needle.transform().SetLocalEulerAngles(Vector3(0, 0, BTDial::kNeedleAngle));
    engine::UISprite& hand = ViewBuilder::Sprite(
        ViewBuilder::Node("Hand", needle.transform(), Vector3(0, 60, 0)), "dial_needle", 14, 120, 5);
    hand.SetColor(engine::Color(1.f, 0.6f, 0.2f, 1.f));
    dial.point = &needle;
    engine::GameObject& numbers = ViewBuilder::Node("Numbers", root.transform());
    dial.numbers = &numbers;
    // The names must keep the form "Label (i)", counted from 0, because BTDial::GetNumber finds
    // the labels by them. The numberStep used here only makes the printed texts; dial.numberStep,
    // which decides the labels that light up, has to hold the same step.
    for (int i = 0; i < kDialNumbers; ++i) {
        // Spreads the numbers over the needle's own range, so that each one sits where the needle
        // points for its value: i = 0 gives 139 degrees, i = 6 gives 0 and i = 12 gives -139.
        const float degrees =
            BTDial::kNeedleAngle - 2 * BTDial::kNeedleAngle * static_cast<float>(i) / (kDialNumbers - 1);
        const float radians = degrees * 3.14159265f / 180;
        // Angles count anticlockwise from straight up, as the needle's z rotation does, hence the
        // minus before the sine. Number 0 at 139 degrees lands at about (-131, -151), the lower
        // left, and number 6 at (0, 200), the top.
        Parts::Label(numbers.transform(), "Label (" + std::to_string(i) + ")",
                     std::to_string(static_cast<int>(static_cast<float>(i) * numberStep)),
                     Vector3(-kNumberRadius * std::sin(radians), kNumberRadius * std::cos(radians), 0), 80,
                     Parts::kSmall, 4);
    }
    dial.label = &Parts::Label(root.transform(), "Value", "0", Vector3(0, -30, 0), 240, Parts::kTitle, 6);
    Parts::Label(root.transform(), "Caption", caption, Vector3(0, -kNumberRadius - 50, 0), 400,
                 Parts::kSmall);
}

// Both dials are members of one BTNewFreePlayerControl, and Dial only fills in their widget
// references. The stroke counter's digit labels go to the same component.
void Dials(FreeScene& scene) {
    engine::GameObject& object = ViewBuilder::Node("Dials", *scene.main);
    auto& dials = object.AddComponent<BTNewFreePlayerControl>();
    Dial(*scene.main, dials.dialSPM, "DialSPM", "桨频(次/分)", -270, 5);
    Dial(*scene.main, dials.dialSpeed, "DialSpeed", "配速(分/500米)", 270, 1);
    Parts::Label(*scene.main, "CountCaption", "桨数", Vector3(0, -70, 0), 300, Parts::kSmall);
    // The array's size sets the number of digits. The offsets centre a row of four, with digits 0
    // to 3 at x = -165, -55, 55 and 165.
    for (std::size_t i = 0; i < dials.labelRowingCount.size(); ++i) {
        engine::GameObject& digit = ViewBuilder::Node("Digit" + std::to_string(i), *scene.main,
                                                      Vector3(-165 + 110 * static_cast<float>(i), -150, 0));
        ViewBuilder::Sprite(digit, "digit_bg", 96, 120, 2);
        dials.labelRowingCount[i] =
            &Parts::Label(digit.transform(), "Label", "0", Vector3::zero(), 90, Parts::kFigure);
    }
}

// Creates the widgets that the controller's SetData and heart display write to. Each one is handed
// over through a field of the stage, so the stage component has to exist before this runs.
void LiveFigures(FreeScene& scene) {
    engine::Transform& main = *scene.main;
    BTFreeStageControl& stage = *scene.stage;
    stage.labelForce = &Parts::Figure(main, "Force", "拉力", Vector3(-330, -300, 0), 300);
    engine::UISprite& bar = ViewBuilder::Sprite(
        ViewBuilder::Node("SpriteForce", main, Vector3(-330, -390, 0)), "force_bar", 280, 20, 3);
    // The bar shows force by its fill amount, which SetData sets to the pull force divided by
    // maxForce; a force of 50 with the default maximum of 100 fills half of it.
    bar.SetType(engine::UISprite::Type::Filled);
    bar.SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    bar.SetFillAmount(0);
    stage.spriteForce = &bar;
    stage.labelCalories = &Parts::Figure(main, "Calories", "卡路里", Vector3(0, -300, 0), 300);
    stage.labelTime = &Parts::Figure(main, "Time", "时间", Vector3(330, -300, 0), 300);
    // SetData writes the time only once the workout has started and the machine moves, so this
    // text stands until then.
    stage.labelTime->SetText("00:00");
    stage.labelDistance = &Parts::Figure(main, "Distance", "距离(米)", Vector3(-330, -500, 0), 300);
    stage.heart.labelHeart = &Parts::Figure(main, "Heart", "心率", Vector3(0, -500, 0), 300);
    stage.heart.labelSpo = &Parts::Figure(main, "Spo", "血氧", Vector3(330, -500, 0), 300);
    stage.heart.spriteHeart = &ViewBuilder::Sprite(
        ViewBuilder::Node("SpriteHeart", main, Vector3(-90, -450, 0)), "xin1", 48, 48, 4);
    stage.heart.spriteOverHeart = &BTRunViews::HeartWarning(main, Vector3(0, -610, 0));
}

// The two buttons share one position and take turns: a click on start shows the end button and
// hides start itself. The end button copies scene.exitDialog here, so ExitDialog must have run
// before.
void StartAndEnd(FreeScene& scene, BTButtonOver& finish) {
    engine::GameObject& end = Parts::Button(*scene.main, "EndButton", "结束", Vector3(0, -800, 0), 420);
    end.AddComponent<BTButtonFreeEnd>().exitDialog = scene.exitDialog;
    end.SetActive(false);
    // Once the result shows, the workout cannot be opened again.
    finish.hideUI.emplace_back(&end);
    Parts::Button(*scene.main, "StartButton", "开始", Vector3(0, -800, 0), 420)
        .AddComponent<BTButtonFreeStart>()
        .buttonEnd = &end;
}

// The exit dialog over the paused workout: go on, or end it and show its result (the returned
// button).
BTButtonOver& ExitDialog(FreeScene& scene) {
    // The dialog hangs directly under the UI root, and its name and that of its continue button
    // form a path the back key looks up in BuildFreeScene, so a rename has to be made in both
    // places.
    engine::GameObject& dialog = Parts::Overlay("ExitDialog", *scene.ui, 20, false);
    Parts::Backdrop("Backdrop", dialog.transform(), Vector3::zero(), Parts::kCanvasWidth,
                    Parts::kCanvasHeight, "dim");
    Parts::Backdrop("Frame", dialog.transform(), Vector3::zero(), 860, 500, "dialog_bg");
    Parts::Label(dialog.transform(), "Label", "是否结束训练?", Vector3(0, 130, 0), 780, Parts::kCaption);
    Parts::Button(dialog.transform(), "ContinueButton", "继续", Vector3(-200, -120, 0), 320)
        .AddComponent<BTButtonContinue>()
        .hideUI = {&dialog};
    auto& finish = Parts::Button(dialog.transform(), "OverButton", "结束", Vector3(200, -120, 0), 320)
                       .AddComponent<BTButtonOver>();
    // The result panel is taken from scene.result at this moment, so it must be instantiated
    // first.
    finish.showUI = {scene.result};
    // This assignment replaces the whole list, which is why StartAndEnd appends the end button
    // only afterwards.
    finish.hideUI = {&dialog};
    scene.exitDialog = &dialog;
    return finish;
}

}  // namespace

// Builds the scene from the shared objects outwards: the stage controller and the music first,
// then the main panel and the result panel, then the exit dialog, and last the sections that refer
// to them.
void BuildFreeScene() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    FreeScene scene;
    scene.ui = &root.transform();
    scene.stage = &engine::GameObject::Create("StageControl").AddComponent<BTFreeStageControl>();
    engine::GameObject& music = engine::GameObject::Create("Music");
    auto& source = music.AddComponent<engine::AudioSource>();
    source.SetClip(engine::AudioClip::Register("bt_music", kMusicSeconds));
    source.SetLoop(true);
    // The music object stays inactive after its source is set up, so nothing plays until SetAudios
    // activates it.
    music.SetActive(false);
    scene.music = &music;
    scene.stage->audios = &music;

    engine::GameObject& main = Parts::Overlay("PannelMain", root.transform(), 0, true);
    Parts::Backdrop("Backdrop", main.transform(), Vector3::zero(), Parts::kCanvasWidth, Parts::kCanvasHeight,
                    "bg_rowing");
    scene.main = &main.transform();
    scene.result = engine::Templates::Instantiate(gamekit::KitTemplates::resultPanel, &root.transform());
    // Instantiate can return null, in which case the scene is built without a result panel to hand
    // the music to.
    if (scene.result)
        scene.result->GetComponent<gamekit::CommonSetSportData>()->audio = &music;
    BTButtonOver& finish = ExitDialog(scene);
    Header(scene);
    HeartLevel(scene);
    Dials(scene);
    LiveFigures(scene);
    StartAndEnd(scene, finish);

    scene.stage->bleConncet = &BTRunViews::LinkBanner(root.transform());
    // Front-most first; the end button opens the exit dialog.
    auto& back = root.AddComponent<BTBackKey>();
    // Each path is resolved from the UI root by object name. One that is not found, such as the
    // page button without a result panel, is left out and the others keep their order.
    for (const char* path :
         {"ExitDialog/ContinueButton", "CommonResultPanel/PageButton", "PannelMain/EndButton"})
        if (engine::Transform* button = root.transform().Find(path))
            back.buttons.emplace_back(&button->gameObject());
}

}  // namespace rowing
