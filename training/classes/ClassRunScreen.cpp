// The class scene of a family: the live screen of the class (ClassControl), the chart samplers,
// the start countdown, the music and voice clips, and the result.

#include <array>

#include "app/kit/ViewBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/charts/LineChart.h"
#include "engine/core/Input.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UIRoot.h"
#include "games/common/KeyShortcut.h"
#include "games/common/KitViewParts.h"
#include "games/common/ScreenParts.h"
#include "games/common/TimedSimpleEffects.h"
#include "training/classes/ClassControl.h"
#include "training/classes/ClassCountDown.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/ClassLineCharts.h"
#include "training/classes/ClassPhp.h"
#include "training/classes/ClassResult.h"
#include "training/classes/ClassRunButtons.h"
#include "training/classes/ClassScreens.h"
#include "training/classes/IndexedName.h"

namespace classes::screens {
namespace {

using engine::KeyCode;
using engine::Vector3;
using gamekit::ScreenParts;

// Shared by the time bar, the segment icons and the resistance labels, so that all three span the
// same width.
constexpr int kStripWidth = 1000;
// Taken off the width of each icon, which leaves this much space between neighbours.
constexpr int kIconGap = 12;
constexpr int kIconHeight = 110;
// The colour every resistance label is built with.
const engine::Color kComingSegment{0.75f, 0.75f, 0.75f, 1};
// The plain buttons of the scene, which stand out on its backdrop.
constexpr const char* kButtonSprite = "start_button";

// The voice clips of the scene; each plays while its object is active and shows its words.
struct Voices {
    // The position in the list is the class level, so the clips must be added in level order.
    gamekit::ObjectList start;  // by class level
    gamekit::ObjectList encouragement;
    engine::Ref<engine::GameObject> resistance;
    engine::Ref<engine::GameObject> speedLow;
    engine::Ref<engine::GameObject> heartHigh;
    engine::Ref<engine::GameObject> unfinished;
    engine::Ref<engine::GameObject> countDown;
};

// `seconds` is used twice: as the registered length of the sound and as the time its object stays
// active, so the words and the sound end together.
struct Clip {
    const char* name;
    float seconds;
    const char* words;
};

const std::array<Clip, 3> kEncouragements = {{
    {"ClassVoiceGuLi0", 3, "坚持住，你做得很好！"},
    {"ClassVoiceGuLi1", 3, "继续保持，加油！"},
    {"ClassVoiceGuLi2", 3, "节奏很棒，再接再厉！"},
}};
constexpr Clip kResistanceClip{"ClassVoiceResistance", 2, "阻力已调整"};
constexpr Clip kSpeedLowClip{"ClassVoiceSpeedLow", 3, "速度偏低，请加快速度"};
constexpr Clip kHeartHighClip{"ClassVoiceHeartHigh", 3, "心率偏高，请适当放慢"};
constexpr Clip kUnfinishedClip{"ClassVoiceUnfinish", 3, "课程未完成，下次继续加油"};
constexpr Clip kCountDownClip{"ClassVoiceCountDown", 4, "课程即将开始，请做好准备"};
// The start clips have no Clip entry, because their words contain the class name and are put
// together in VoiceClips; only their length is fixed here.
constexpr float kStartClipSeconds = 6;
constexpr float kMusicSeconds = 240;

engine::AudioSource& Music(engine::Transform& ui) {
    engine::GameObject& object = engine::GameObject::Create("ClassMusic", &ui);
    auto& music = object.AddComponent<engine::AudioSource>();
    music.SetClip(engine::AudioClip::Register("ClassMusic", kMusicSeconds));
    // Looped, because 240 s of music is far shorter than a class, which can last over an hour.
    music.SetLoop(true);
    // The music must wait for the class: it is built silent and inactive, and ClassButtonAudio
    // activates and plays it once the class has started.
    music.SetPlayOnAwake(false);
    object.SetActive(false);
    return music;
}

// Builds one clip as an object that does its whole work by being activated: it carries the sound,
// the words on their backdrop, the timer that ends it and the component that lowers the music
// meanwhile. Whoever wants the clip only has to activate the object.
engine::GameObject& VoiceClip(engine::Transform& voices, const std::string& clip, float seconds,
                              const std::string& words, engine::AudioSource& music) {
    engine::GameObject& object = engine::GameObject::Create(clip, &voices);
    object.AddComponent<engine::AudioSource>().SetClip(engine::AudioClip::Register(clip, seconds));
    // The clip keeps a reference to the music, so the music source has to exist before any clip is
    // built.
    object.AddComponent<ClassBgmVoice>().bgm = &music;
    object.AddComponent<gamekit::CommonTimedInactive>().duration = seconds;
    ScreenParts::Box(object.transform(), "Backdrop", "subtitle_bg", Vector3::zero(), 900, 90, 1);
    ScreenParts::Text(object.transform(), "Words", words, Vector3::zero(), 880, 48);
    // Inactive from the start, or every clip of the scene would show its words at once.
    object.SetActive(false);
    return object;
}

engine::GameObject& VoiceClip(engine::Transform& voices, const Clip& clip, engine::AudioSource& music) {
    return VoiceClip(voices, clip.name, clip.seconds, clip.words, music);
}

template <class Family>
Voices VoiceClips(engine::Transform& ui, engine::AudioSource& music) {
    // Over the live screen, between the figures and the charts.
    engine::GameObject& holder =
        gamekit::KitViewParts::Overlay("Voices", &ui, gamekit::KitViewParts::kPanelDepth + 2);
    // The backdrop is 90 high, so around -125 it covers -170 to -80 and ends where the chart tabs
    // begin, whose top edge is at -210 + 40 = -170.
    holder.transform().SetLocalPosition(Vector3(0, -125, 0));
    engine::Transform& voices = holder.transform();
    Voices clips;
    // Builds a start clip for every level, not just the chosen one, so that the list can be
    // indexed by level.
    for (int level = 0; level < ClassTables::kLevels; ++level)
        clips.start.push_back(&VoiceClip(voices, "ClassVoiceStart" + std::to_string(level), kStartClipSeconds,
                                         "欢迎参加" +
                                             ClassGlobal<Family>::className[static_cast<std::size_t>(level)] +
                                             "，准备好后点击开始",
                                         music));
    for (const Clip& clip : kEncouragements) clips.encouragement.push_back(&VoiceClip(voices, clip, music));
    clips.resistance = &VoiceClip(voices, kResistanceClip, music);
    clips.speedLow = &VoiceClip(voices, kSpeedLowClip, music);
    clips.heartHigh = &VoiceClip(voices, kHeartHighClip, music);
    clips.unfinished = &VoiceClip(voices, kUnfinishedClip, music);
    clips.countDown = &VoiceClip(voices, kCountDownClip, music);
    return clips;
}

template <class Family>
void TopBar(engine::Transform& table, ClassControl<Family>& control, engine::AudioSource& music,
            const Voices& voices, int level) {
    auto& back = ScreenParts::Button(table, "BackButton", "返回 (Esc)", Vector3(-390, 860, 0), 260, 110,
                                     KeyCode::Escape, kButtonSprite)
                     .AddComponent<ClassButtonBack>();
    back.sceneName = Family::kSelectScene;
    // Needed only by this back button: it can be clicked in mid-class, when ClassButtonBack plays
    // the clip before it leaves.
    back.voiceUnfinish = voices.unfinished;
    engine::UISprite& title = ScreenParts::Box(table, "ClassTitle", "chu1", Vector3(0, 860, 0), 460, 110);
    ScreenParts::Text(title.transform(), "Name",
                      ClassGlobal<Family>::className[static_cast<std::size_t>(level)], Vector3::zero(), 440,
                      ScreenParts::kCaptionSize);
    // The control gets the title's box; the class name is a child of it and follows it when it is
    // moved or hidden.
    control.classTitle = &title;
    auto& audio = ScreenParts::Button(table, "AudioButton", "音乐 (M)", Vector3(390, 860, 0), 260, 110,
                                      KeyCode::M, "yinyue")
                      .AddComponent<ClassButtonAudio>();
    audio.bgm = &music;
}

template <class Family>
void Clock(engine::Transform& table, ClassControl<Family>& control) {
    control.labelTime = &ScreenParts::Figure(table, "ClassTime", "课程时间", Vector3(-270, 712, 0), 480);
    control.labelTime->SetText("00:00");
    control.labelTimeCurrent =
        &ScreenParts::Figure(table, "SegmentTime", "本段剩余", Vector3(270, 712, 0), 480);
    ScreenParts::Box(table, "TimeBack", "bar_bg", Vector3(0, 590, 0), kStripWidth, 24);
    // Lies exactly over the back bar, one layer higher, with the same position and size. It is
    // filled horizontally and starts at 0, so only the back bar is visible until the control
    // raises the fill amount.
    engine::UISprite& front =
        ScreenParts::Box(table, "TimeFront", "time_front", Vector3(0, 590, 0), kStripWidth, 24, 2);
    front.SetType(engine::UISprite::Type::Filled);
    front.SetFillDirection(engine::UISprite::FillDirection::Horizontal);
    front.SetFillAmount(0);
    control.spriteTimeFront = &front;
}

// Gives the centre of cell `index` when the strip is split into `count` equal cells around x 0.
// With 4 cells each is 250 wide, so index 0 lies at -500 + 125 = -375 and index 3 at 375. `count`
// must be above 0.
float IconX(int index, int count) {
    const float width = static_cast<float>(kStripWidth) / static_cast<float>(count);
    return -static_cast<float>(kStripWidth) / 2 + width * (static_cast<float>(index) + 0.5f);
}

// The strip of one class level: an icon per segment with the segment's target speed.
engine::GameObject& SpeedStrip(engine::Transform& table, const std::vector<float>& speeds, int level) {
    engine::GameObject& strip =
        ViewBuilder::Node(IndexedName("SpeedTable", level), table, Vector3(0, 450, 0));
    const int count = static_cast<int>(speeds.size());
    // With 4 segments an icon is 1000 / 4 - 12 = 238 wide. The speeds of a level must not be
    // empty, since their count is the divisor.
    const int width = kStripWidth / count - kIconGap;
    for (int i = 0; i < count; ++i) {
        engine::UISprite& icon = ScreenParts::Box(strip.transform(), IndexedName("Sprite", i), "segment_bg",
                                                  Vector3(IconX(i, count), 0, 0), width, kIconHeight);
        engine::UISprite& front = ScreenParts::Box(icon.transform(), "SpriteFront", "segment_front",
                                                   Vector3::zero(), width, kIconHeight, 2);
        // The front covers its icon and fills vertically. It starts empty and inactive, so a strip
        // first shows only the plain icons.
        front.SetType(engine::UISprite::Type::Filled);
        front.SetFillDirection(engine::UISprite::FillDirection::Vertical);
        front.SetFillAmount(0);
        front.gameObject().SetActive(false);
        // Layer 4 keeps the number readable above the front on layer 2. The speed is shown without
        // decimals, so 24.0 reads "24".
        ScreenParts::Text(icon.transform(), "Target",
                          engine::text::Fixed(speeds[static_cast<std::size_t>(i)], 0), Vector3::zero(), width,
                          ScreenParts::kBodySize, 4);
    }
    // Each level's strip lies in the same place, so all of them are built hidden and only one
    // should be shown at a time.
    strip.SetActive(false);
    return strip;
}

template <class Family>
void Segments(engine::Transform& table, ClassControl<Family>& control, int level) {
    using Global = ClassGlobal<Family>;
    ScreenParts::Text(table, "SegmentsCaption", "各段目标速度 (km/h) 与阻力", Vector3(0, 535, 0), 1000);
    // Adds the strips in level order, which makes the index in `speedTable` the class level.
    for (int each = 0; each < ClassTables::kLevels; ++each)
        control.speedTable.push_back(
            &SpeedStrip(table, Global::classSpeed[static_cast<std::size_t>(each)], each));
    engine::GameObject& levels = ViewBuilder::Node("ResistanceTable", table, Vector3(0, 350, 0));
    // Unlike the speed strips, the resistance row is built for the chosen level alone, so its
    // number of labels is that level's number of segments.
    const int count = static_cast<int>(Global::classResistance[static_cast<std::size_t>(level)].size());
    // The labels use the same IconX as the icons, so with equal counts each one stands under its
    // own segment. They are built without text and in the grey of a coming segment.
    for (int i = 0; i < count; ++i)
        ScreenParts::Text(levels.transform(), IndexedName("Label", i), "", Vector3(IconX(i, count), 0, 0),
                          kStripWidth / count, ScreenParts::kBodySize)
            .SetColor(kComingSegment);
    levels.SetActive(false);
    // The list therefore holds a single entry whatever the level is; it must not be indexed by
    // level as `speedTable` is.
    control.resistanceTable.push_back(&levels);
}

// The cell that shows cadence or heart rate, switched by a click on it.
template <class Family>
void CadenceOrHeart(engine::Transform& table, ClassControl<Family>& control, const Vector3& position) {
    engine::GameObject& cell = ViewBuilder::Node("ChangeButton", table, position);
    auto& sprite = ViewBuilder::Sprite(cell, "yundong", 320, 190, 2);
    ViewBuilder::TouchArea(cell);
    // The C key stands in for a click on the cell, as the hint below it tells the rider.
    cell.AddComponent<gamekit::KeyShortcut>().key = KeyCode::C;
    // Both captions share one position, as do the two values further down, so ClassButtonChange
    // has to hide one of each pair whenever it shows the other.
    engine::GameObject& rpmCaption =
        ScreenParts::Text(cell.transform(), "LabelRPM", "踏频 rpm", Vector3(0, 35, 0), 300).gameObject();
    engine::GameObject& heartCaption =
        ScreenParts::Text(cell.transform(), "LabelHeart", "心率 bpm", Vector3(0, 35, 0), 300).gameObject();
    // Each value sits in a node of its own, apart from its caption, because ClassButtonChange
    // switches the caption at every enabling but the cadence node only on a click.
    engine::GameObject& rpm = ViewBuilder::Node("TableRPM", cell.transform());
    control.labelTaPin =
        &ScreenParts::Text(rpm.transform(), "Value", "0", Vector3(0, -35, 0), 300, ScreenParts::kFigureSize);
    engine::GameObject& heart = ViewBuilder::Node("TableHeart", cell.transform());
    control.labelHeart = &ScreenParts::Text(heart.transform(), "Value", "0", Vector3(0, -35, 0), 300,
                                            ScreenParts::kFigureSize);
    ScreenParts::Text(table, "ChangeHint", "点击切换 (C)", position + Vector3(0, -120, 0), 320,
                      ScreenParts::kSmallSize);
    auto& change = cell.AddComponent<ClassButtonChange>();
    change.itemTab = &sprite;
    change.labelRPM = &rpmCaption;
    change.tableRPM = &rpm;
    change.labelHeart = &heartCaption;
    change.tableHeart = &heart;
}

// The live figures, shown when the class starts.
template <class Family>
engine::GameObject& LiveTable(engine::Transform& table, ClassControl<Family>& control) {
    engine::GameObject& live = ViewBuilder::Node("LiveTable", table);
    engine::Transform& cells = live.transform();
    control.labelTargetSpeed =
        &ScreenParts::Figure(cells, "TargetSpeed", "目标速度 km/h", Vector3(-340, 200, 0), 320);
    control.labelRealSpeed =
        &ScreenParts::Figure(cells, "RealSpeed", "当前速度 km/h", Vector3(0, 200, 0), 320);
    // The mark sits inside the right edge of the speed figure: that figure is 320 wide around 0
    // and ends at 160, and the mark covers 122 to 158.
    control.spriteGetTarget = &ScreenParts::Box(cells, "GetTarget", "weida", Vector3(140, 165, 0), 36, 36, 4);
    control.labelResistance = &ScreenParts::Figure(cells, "Resistance", "阻力", Vector3(340, 200, 0), 320);
    control.labelDistance = &ScreenParts::Figure(cells, "Distance", "距离 km", Vector3(-340, -10, 0), 320);
    control.labelCalories = &ScreenParts::Figure(cells, "Calories", "卡路里 kcal", Vector3(0, -10, 0), 320);
    // Placed under the live table, so that the cell becomes active with it and its OnEnable then
    // resets it to cadence.
    CadenceOrHeart(cells, control, Vector3(340, -10, 0));
    live.SetActive(false);
    return live;
}

// Hands the parts of one built panel to ChartArea: the panel for the tabs to switch, the chart and
// the label for the sampler to write. The pointers refer to objects of the scene, not to copies.
struct ChartPanel {
    engine::GameObject* panel;
    engine::LineChart* chart;
    engine::UILabel* label;
};

ChartPanel LiveChartPanel(engine::Transform& area, const std::string& name, const std::string& caption) {
    // Both panels are put at the same place, so only one of them may be active at a time.
    engine::GameObject& panel = ViewBuilder::Node(name, area, Vector3(0, -480, 0));
    ScreenParts::Text(panel.transform(), "Caption", caption, Vector3(-250, 190, 0), 400);
    engine::UILabel& label =
        ScreenParts::Text(panel.transform(), "LabelData", "0", Vector3(250, 190, 0), 400, 48);
    engine::GameObject& chart = ViewBuilder::Node("Chart", panel.transform(), Vector3(0, -50, 0));
    ViewBuilder::Sprite(chart, "chart_bg", 1000, 380, 2);
    return {&panel, &chart.AddComponent<engine::LineChart>(), &label};
}

// The chart tabs and their two panels, shown when the class starts. The samplers that draw into the
// charts stay active while a panel is hidden.
template <class Family>
engine::GameObject& ChartArea(engine::Transform& table, engine::Transform& ui, engine::GameObject& backdrop) {
    engine::GameObject& area = ViewBuilder::Node("ChartArea", table);
    const ChartPanel power = LiveChartPanel(area.transform(), "PowerPanel", "当前功率");
    const ChartPanel heart = LiveChartPanel(area.transform(), "HeartPanel", "最高心率");
    // Power is the tab shown first. The tab buttons below are built to match, with "tab_power" as
    // the selected sprite and "tab_heart1" as the unselected one; changing the first tab means
    // changing all of these together.
    heart.panel->SetActive(false);
    const std::array<const char*, 2> names = {"tab_power", "tab_heart"};
    const std::array<const char*, 2> captions = {"功率 (←)", "心率 (→)"};
    const std::array<KeyCode, 2> keys = {KeyCode::LeftArrow, KeyCode::RightArrow};
    // The tabs are made in one loop and wired in a second, because each needs the sprites of all
    // of them and the later ones do not exist while the first is being made.
    std::vector<ClassButtonTab*> tabs;
    for (int i = 0; i < 2; ++i)
        tabs.push_back(&ScreenParts::Button(area.transform(), IndexedName("Tab", i), captions[i],
                                            Vector3(i == 0 ? -250.f : 250.f, -210, 0), 440, 80, keys[i],
                                            i == 0 ? "tab_power" : "tab_heart1")
                            .AddComponent<ClassButtonTab>());
    for (int i = 0; i < 2; ++i) {
        ClassButtonTab& tab = *tabs[static_cast<std::size_t>(i)];
        for (ClassButtonTab* each : tabs)
            tab.tabs.push_back(each->gameObject().GetComponent<engine::UISprite>());
        // Panels, names and sprites must keep the same order, since ClassButtonTab uses one index
        // for all three: 0 is power, 1 is heart rate.
        tab.tables = {power.panel, heart.panel};
        tab.names = {names[0], names[1]};
        tab.index = i;
    }
    // The parent is `ui` and not `area`: as a child of the area or of a panel, a sampler would
    // become inactive with it and miss samples.
    auto& heartSampler =
        engine::GameObject::Create("HeartSampler", &ui).AddComponent<ClassHeartLineChart<Family>>();
    heartSampler.chart = heart.chart;
    heartSampler.labelData = heart.label;
    heartSampler.fullScreens = {&backdrop};
    auto& powerSampler =
        engine::GameObject::Create("PowerSampler", &ui).AddComponent<ClassPowerLineChart<Family>>();
    powerSampler.chart = power.chart;
    powerSampler.labelData = power.label;
    powerSampler.fullScreens = {&backdrop};
    // The area stays hidden until the class starts; the samplers outside it are not affected.
    area.SetActive(false);
    return area;
}

engine::GameObject& CountDown(engine::Transform& ui, engine::GameObject& liveTable,
                              engine::GameObject& chartArea, const Voices& voices) {
    engine::GameObject& overlay =
        gamekit::KitViewParts::Overlay("CountDown", &ui, gamekit::KitViewParts::kPanelDepth);
    auto& countDown = overlay.AddComponent<ClassCountDown>();
    // This is the clip of the countdown itself. The welcome clips in `voices.start` go to the
    // control instead.
    countDown.startVoice = voices.countDown;
    // The outer ring is 520 wide and the inner one 430, one layer higher. Their rotation values,
    // 90 and -120, have opposite signs, so they turn against each other at different speeds.
    for (int i = 0; i < 2; ++i) {
        engine::UISprite& ring =
            ScreenParts::Box(overlay.transform(), IndexedName("Ring", i), i == 0 ? "ring1" : "quan1",
                             Vector3::zero(), 520 - 90 * i, 520 - 90 * i, 1 + i);
        ring.gameObject().AddComponent<gamekit::CommonTimedRotate>().z = i == 0 ? 90.f : -120.f;
        ring.gameObject().SetActive(false);
        countDown.ring.push_back(&ring.gameObject());
    }
    // The index in `labelNumber` is the number shown, with the start word at 0, so counting down
    // means walking the list from 3 to 0.
    for (int number = 0; number <= 3; ++number) {
        engine::UILabel& label =
            ScreenParts::Text(overlay.transform(), IndexedName("Number", number),
                              number == 0 ? "开始" : std::to_string(number), Vector3::zero(), 600, 200, 5);
        label.gameObject().SetActive(false);
        countDown.labelNumber.push_back(&label.gameObject());
    }
    // `speedTable` receives the whole table of live figures and `rpmTable` the chart area. Both
    // were built inactive, and through these references the countdown can show them when the class
    // starts.
    countDown.speedTable = &liveTable;
    countDown.rpmTable = &chartArea;
    // Activated by ClassButtonStart, so the countdown does not begin when the scene loads.
    overlay.SetActive(false);
    return overlay;
}

void StartControls(engine::Transform& table, engine::GameObject& countDown) {
    // The pause button has the same position and size as the start button and is built hidden. A
    // click on start shows it and hides the start button, so the two are not visible together. Its
    // first sprite, "zanting", matches `isPause` being false.
    engine::GameObject& pause = ScreenParts::Button(table, "PauseButton", "暂停 / 继续 (空格)",
                                                    Vector3(0, -840, 0), 520, 110, KeyCode::Space, "zanting");
    pause.AddComponent<ClassButtonPause>();
    pause.SetActive(false);
    auto& start = ScreenParts::Button(table, "StartButton", "开始 (Enter)", Vector3(0, -840, 0), 520, 110,
                                      KeyCode::Return, kButtonSprite)
                      .AddComponent<ClassButtonStart>();
    start.countDown = &countDown;
    start.btnPause = &pause;
}

// The figures of the end, above the result panel.
template <class Family>
engine::GameObject& ResultTable(engine::Transform& ui, ClassControl<Family>& control) {
    engine::GameObject& table = ViewBuilder::Node("ResultTable", ui);
    ScreenParts::Text(table.transform(), "Title", "课程完成", Vector3(0, 870, 0), 800,
                      ScreenParts::kCaptionSize);
    // The control keeps these labels and can fill them while the table is still hidden.
    control.labelDis =
        &ScreenParts::Figure(table.transform(), "Distance", "距离", Vector3(-340, 740, 0), 320);
    control.labelTim = &ScreenParts::Figure(table.transform(), "Time", "时长", Vector3(0, 740, 0), 320);
    control.labelCal =
        &ScreenParts::Figure(table.transform(), "Calories", "卡路里 kcal", Vector3(340, 740, 0), 320);
    control.labelPow =
        &ScreenParts::Figure(table.transform(), "Power", "平均功率 W", Vector3(-200, 560, 0), 380);
    control.labelHea =
        &ScreenParts::Figure(table.transform(), "Heart", "平均心率 bpm", Vector3(200, 560, 0), 380);
    table.SetActive(false);
    return table;
}

template <class Family>
engine::GameObject& ResultPanel(engine::Transform& ui) {
    engine::GameObject& panel = ViewBuilder::Node("PannelResult", ui);
    engine::GameObject& backdrop = Backdrop(panel.transform(), "result_bg");
    auto& result = panel.AddComponent<ClassResult<Family>>();
    // The backdrop is registered here because the panel's FitScreen, called from its Update, works
    // on the objects in this list.
    result.fullScreens = {&backdrop};
    CurvesArea(panel.transform(), result, -60);
    engine::GameObject& back =
        ScreenParts::Button(panel.transform(), "BackButton", "返回 (Esc)", Vector3(0, -830, 0), 520, 110,
                            KeyCode::Escape, kButtonSprite);
    // No unfinished clip is wired here: by now the class is over, and ClassButtonBack leaves at
    // once without playing one.
    back.AddComponent<ClassButtonBack>().sceneName = Family::kSelectScene;
    // Hidden until ClassResult::ShowButton activates it, which gives the uploads their head start.
    back.SetActive(false);
    result.backButton = &back;
    // Activating this panel is what starts the result: OnEnable draws the curves and sets the
    // timers for the save and the button.
    panel.SetActive(false);
    return panel;
}

}  // namespace

// Builds the scene for the class chosen before it was loaded, from the bottom up: first what
// others refer to, then the parts that hold those references. Nearly everything that belongs to a
// later stage is built inactive, and the stages hand over by activation: the start button shows
// the countdown, the countdown the live figures and charts, and the control the result.
template <class Family>
void ClassScene() {
    // Read once and used for the title and the resistance row, so another class needs the scene to
    // be loaded again.
    const int level = ClassGlobal<Family>::ChosenLevel();
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    engine::Transform& ui = root.transform();
    engine::GameObject& backdrop = Backdrop(ui, "class_bg");
    // The client must be in the scene for the result to be saved: ClassResult finds it through
    // `Instance` and otherwise only logs an error.
    engine::GameObject::Create(std::string(Family::kName) + "Php", &ui).AddComponent<ClassPhp<Family>>();
    // Music first, then the voices, which lower it, then the controls, which refer to both.
    engine::AudioSource& music = Music(ui);
    const Voices voices = VoiceClips<Family>(ui, music);

    auto& control = engine::GameObject::Create(std::string(Family::kName) + "Control", &ui)
                        .AddComponent<ClassControl<Family>>();
    // The control receives the clips by reference to their objects, so it can play one by
    // activating it.
    control.voiceHintStart = voices.start;
    control.voiceGuLi = voices.encouragement;
    control.resistanceVoiceHint = voices.resistance;
    control.speedLowVoiceHint = voices.speedLow;
    control.heartHighVoiceHint = voices.heartHigh;

    engine::GameObject& table = ViewBuilder::Node("GameTable", ui);
    TopBar(table.transform(), control, music, voices, level);
    Clock(table.transform(), control);
    Segments(table.transform(), control, level);
    // The live table and the charts come before the countdown, and the countdown before the start
    // button, because each later one stores a reference to the earlier.
    engine::GameObject& live = LiveTable(table.transform(), control);
    engine::GameObject& charts = ChartArea<Family>(table.transform(), ui, backdrop);
    engine::GameObject& countDown = CountDown(ui, live, charts, voices);
    StartControls(table.transform(), countDown);
    // The running screen and the two parts of the end are separate branches under the root, so the
    // control can hide one and show the others without touching the music, the voices or the
    // client.
    control.gameTable = &table;
    control.resultTable = &ResultTable(ui, control);
    control.pannelResult = &ResultPanel<Family>(ui);
}

// The template is defined only here, so each family's scene must be instantiated explicitly for
// other files to link to it.
template void ClassScene<BikeFamily>();
template void ClassScene<SkiFamily>();

}  // namespace classes::screens
