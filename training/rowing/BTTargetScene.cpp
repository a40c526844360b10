// The target-training scene "BoatTargetTrainingScene": the scene controller, the step sequencer,
// the voice clips and the music, the run screen with the lane and the live figures, and the
// scene's back-end client. The overlays are built in BTTargetOverlays.cpp, the result panel in
// BTTargetResultView.cpp.

#include <array>
#include <string>

#include "app/kit/ViewBuilder.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Renderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIRoot.h"
#include "training/rowing/BTBackKey.h"
#include "training/rowing/BTRunButtons.h"
#include "training/rowing/BTRunViews.h"
#include "training/rowing/BTScenesBuild.h"
#include "training/rowing/BTTargetPlayerControl.h"
#include "training/rowing/BTTargetViews.h"
#include "training/rowing/BTTargetVoiceControl.h"
#include "training/rowing/BTViewParts.h"

namespace rowing::views {
namespace {

using engine::Vector3;
using Parts = BTViewParts;

// Slot count and spacing define the strip: six marks 150 apart span 750 from the first centre to
// the last.
constexpr int kLaneSlots = 6;
constexpr float kLaneSlotStep = 150;
constexpr float kMusicSeconds = 180;

// A sound to register: its clip name and its length in seconds. For the voices the name is also
// that of the game object.
struct Clip {
    const char* name;
    float seconds;
};
// The position in this array is the index in BTTargetVoiceControl::voice, so reordering the clips
// changes which one is heard at which moment.
constexpr std::array<Clip, 4> kVoiceClips{
    {{"bt_voice_start", 3}, {"bt_voice_relax1", 2}, {"bt_voice_relax2", 2}, {"bt_voice_end", 3}}};

// Creates a sound as an object that is switched off. It is silent until something activates it, as
// StartTraining does with the music after the count-in. A null parent puts the object at the top
// level of the scene.
engine::GameObject& SoundObject(const std::string& name, engine::Transform* parent, const Clip& clip,
                                bool loop) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(engine::AudioClip::Register(clip.name, clip.seconds));
    source.SetLoop(loop);
    object.SetActive(false);
    return object;
}

// Comes first among the builders: the music switch dereferences scene.music and the result summary
// copies it. The stage must exist already, as it gets the music here.
void Voices(TargetScene& scene) {
    engine::GameObject& object = engine::GameObject::Create("Voice");
    auto& voices = object.AddComponent<BTTargetVoiceControl>();
    for (std::size_t i = 0; i < kVoiceClips.size(); ++i)
        voices.voice[i] = &SoundObject(kVoiceClips[i].name, &object.transform(), kVoiceClips[i], false);
    scene.music = &SoundObject("Music", nullptr, {"bt_music", kMusicSeconds}, true);
    scene.stage->audios = scene.music;
}

// The step's bar between its two ends, and the hint of the running group.
void StepBar(engine::Transform& main, BTNewTargetPlayerControl& sequencer) {
    // The bar is 640 wide around the middle and so ends at x = -320 and 320. The end labels, 180
    // wide at -430 and 430, begin 20 further out.
    Parts::Label(main, "TotalCaption", "训练时长", Vector3(0, 890, 0), 400, Parts::kSmall);
    sequencer.labelTotalTime =
        &Parts::Label(main, "LabelTotalTime", "00:00", Vector3(0, 820, 0), 400, Parts::kTitle);
    sequencer.pStart = &Parts::Label(main, "PStart", "", Vector3(-430, 710, 0), 180, Parts::kSmall);
    sequencer.progressFront = &Parts::Bar(main, "ProgressFront", Vector3(0, 710, 0), 640);
    sequencer.pEnd = &Parts::Label(main, "PEnd", "", Vector3(430, 710, 0), 180, Parts::kSmall);
    sequencer.labelHint = &Parts::Label(main, "LabelHint", "", Vector3(0, 630, 0), 1000);
}

// The lane: its surface, the endless strip of marks, the boat with its wake and ripple.
void Lane(engine::Transform& main, TargetScene& scene) {
    engine::GameObject& lane = ViewBuilder::Node("Lane", main, Vector3(0, 130, 0));
    engine::GameObject& surface = ViewBuilder::Node("Surface", lane.transform());
    ViewBuilder::Sprite(surface, "lane", 560, 860, 1);
    surface.AddComponent<engine::Renderer>();
    BTNewTargetPlayerControl& sequencer = *scene.sequencer;
    sequencer.pre = &surface;
    sequencer.txRoad = &lane.AddComponent<engine::ParticleSystem>();

    // Despite the similar names, this component just moves the marks, while
    // BTNewTargetPlayerControl is the step sequencer. The two share the lane object but no data
    // here.
    auto& strip = lane.AddComponent<BTTargetPlayerControl>();
    // Places the marks evenly around the lane's centre, from the top down: 150 * 5 / 2 = 375 for
    // the first, then 225, 75, -75, -225 and -375. As each slot slides towards the next, the marks
    // move down past the boat and the boat seems to go up. The last one would have to cross the
    // whole lane back to 375, which is why the strip hides it meanwhile.
    for (int i = 0; i < kLaneSlots; ++i) {
        engine::GameObject& mark =
            ViewBuilder::Node("Mark" + std::to_string(i), lane.transform(),
                              Vector3(0,
                                      kLaneSlotStep * (static_cast<float>(kLaneSlots) - 1) / 2 -
                                          kLaneSlotStep * static_cast<float>(i),
                                      0));
        ViewBuilder::Sprite(mark, "lane_mark", 24, 90, 2);
        // Must follow the order from top to bottom, since the strip takes the next element as the
        // next place.
        strip.rectangle.emplace_back(&mark);
    }

    engine::GameObject& effect = ViewBuilder::Node("LaneEffect", lane.transform());
    // The sprite order runs from the glow at 0 over surface 1, marks 2 and ripple 3 to the boat at
    // 4. The glow is 40 larger than the surface both ways, so a rim of 20 shows around it.
    ViewBuilder::Sprite(effect, "lane_glow", 600, 900, 0);
    // Off until the stage switches it on at the end of the count-in; SetBleControl then passes it
    // on together with the link banner.
    effect.SetActive(false);
    scene.stage->tx = &effect;
    engine::GameObject& ripple = ViewBuilder::Node("Ripple", lane.transform(), Vector3(0, -380, 0));
    ViewBuilder::Sprite(ripple, "ripple", 260, 110, 3);
    ripple.SetActive(false);
    sequencer.txBoWen = &ripple;
    // With a height of 300 around y = -220 the boat reaches down to -370, so the ripple at -380
    // lies at its stern.
    engine::GameObject& boat = ViewBuilder::Node("Boat", lane.transform(), Vector3(0, -220, 0));
    ViewBuilder::Sprite(boat, "boat", 150, 300, 4);
    sequencer.player = &boat.AddComponent<engine::ParticleSystem>();
}

// The live figures of the machine, in two rows, with the heart icon and its warning.
void LiveFigures(engine::Transform& main, BTTargetStageControl& stage) {
    stage.labelSpeed = &Parts::Figure(main, "Pace", "配速/500米", Vector3(-390, -450, 0));
    stage.labelSPM = &Parts::Figure(main, "SPM", "桨频(次/分)", Vector3(-130, -450, 0));
    stage.labelForce = &Parts::Figure(main, "Force", "拉力", Vector3(130, -450, 0));
    stage.labelCount = &Parts::Figure(main, "Count", "桨数", Vector3(390, -450, 0));
    stage.labelCalories = &Parts::Figure(main, "Calories", "卡路里", Vector3(-300, -620, 0));
    stage.heart.labelHeart = &Parts::Figure(main, "Heart", "心率", Vector3(0, -620, 0));
    stage.heart.labelSpo = &Parts::Figure(main, "Spo", "血氧", Vector3(300, -620, 0));
    // SetData passes the same sprite name to ShowHeart; change both together.
    stage.heart.spriteHeart =
        &ViewBuilder::Sprite(ViewBuilder::Node("SpriteHeart", main, Vector3(-110, -570, 0)), "wu", 48, 48, 4);
    stage.heart.spriteOverHeart = &BTRunViews::HeartWarning(main, Vector3(0, -730, 0));
}

// The button bar: pause, the music switch, the hint and the end.
void Buttons(TargetScene& scene) {
    engine::GameObject& bar = ViewBuilder::Node("UIButtons", scene.sequencer->pannelMain->transform());
    scene.sequencer->UIButtons = &bar;
    constexpr float y = -860;
    auto& pause = Parts::Button(bar.transform(), "PauseButton", "暂停", Vector3(-390, y, 0), 230)
                      .AddComponent<BTButtonPause>();
    pause.showUI = {scene.pauseDialog};
    // The stage keeps the switch as turnOn and activates it along with the music once the count-in
    // is over.
    scene.stage->turnOn = &BTRunViews::MusicSwitch(bar.transform(), Vector3(-130, y, 0), *scene.music);
    Parts::Button(bar.transform(), "HintButton", "说明", Vector3(130, y, 0), 230)
        .AddComponent<BTButtonShowHit>()
        .hit = scene.hintPanel;
    Parts::Button(bar.transform(), "EndButton", "结束", Vector3(390, y, 0), 230)
        .AddComponent<BTButtonOver>()
        .showUI = {scene.endDialog};
}

}  // namespace

void RunScreen(TargetScene& scene) {
    engine::Transform& main = scene.sequencer->pannelMain->transform();
    StepBar(main, *scene.sequencer);
    Lane(main, scene);
    LiveFigures(main, *scene.stage);
    Buttons(scene);
}

}  // namespace rowing::views

namespace rowing {

// Builds the whole scene in an order set by what the parts need from each other: stage and
// sequencer, then the sounds, the main panel, the dialogs, the run screen that refers to them, and
// the relax panel that refers to the run screen's buttons. The count-in needs just the stage and
// the UI root, the result panel also the music. Keep this order when adding a part.
void BuildTargetScene() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    // Carries pointers from one builder to the next and ends with this function; what must last is
    // kept by the components themselves.
    views::TargetScene scene;
    scene.ui = &root.transform();
    scene.stage = &engine::GameObject::Create("StageControl").AddComponent<BTTargetStageControl>();
    scene.sequencer = &engine::GameObject::Create("Sequencer").AddComponent<BTNewTargetPlayerControl>();
    views::Voices(scene);

    engine::GameObject& main = BTViewParts::Overlay("PannelMain", root.transform(), 0, true);
    BTViewParts::Backdrop("Backdrop", main.transform(), engine::Vector3::zero(), BTViewParts::kCanvasWidth,
                          BTViewParts::kCanvasHeight, "bg_rowing");
    // Set before RunScreen, which hangs all its parts below this panel.
    scene.sequencer->pannelMain = &main;
    views::RunDialogs(scene);
    views::RunScreen(scene);
    views::RelaxPanel(scene);
    views::CountIn(scene);
    views::ResultPanel(scene);
    BuildClient(root.transform());
    // Front-most first; the run screen's end button opens the end dialog.
    auto& back = root.AddComponent<BTBackKey>();
    // The paths are resolved at once and their results used directly, so all five buttons must
    // exist by now under exactly these names. With the end dialog open, its cancel button comes
    // before the run screen's end button.
    for (const char* path : {"HintPanel/CloseButton", "PauseDialog/ContinueButton", "EndDialog/CancelButton",
                             "PannelResult/BackButton", "PannelMain/UIButtons/EndButton"})
        back.buttons.emplace_back(&root.transform().Find(path)->gameObject());
}

}  // namespace rowing
