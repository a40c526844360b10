// The rowing game stage in its three variants, with the simulated rowing machine and the engine
// stepped at 60 frames a second: the set-up, the opening's timings, the figures and their formats,
// the result once (and only once, after a pause), the connection banner, F12, leaving through the
// page button, and the city row's milestones.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "games/common/CommonGlobal.h"
#include "games/common/StageEndFlags.h"
#include "games/solo/cityrow/BGStageControl.h"
#include "games/solo/dragonboat/BLZGlobal.h"
#include "games/solo/dragonboat/BLZStageControl.h"
#include "games/solo/shark/BSGlobal.h"
#include "games/solo/shark/BSStageControl.h"
#include "tests/games/solo/common/SoloTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using gamekit::CommonGlobal;

// The objects and labels a stage is wired with, all hidden at first.
struct StageParts {
    // The whole set is built for every variant, though each wires just its own share: the shark
    // game takes smallCamera, result, success and fail, the dragon boat rank and result, the city
    // row txBGL.
    Ref<GameObject> ready, go, readyGoBg, audios, bleConncet, smallCamera, rank, result, success, fail, txBGL;
    Ref<engine::UILabel> labelTime, labelDistance, labelSPM, labelCalories, labelBPM;
    // Held as the base type; tests that need the city row's own fields cast it, which is valid
    // only after that variant was started.
    Ref<gamekit::RowingStage> stage;
};

// One instance shared by the scene builder, the variants' functions and the tests. Its references
// belong to the scene StartStage built last, so nothing taken from it should be kept across
// another StartStage.
StageParts& Parts() {
    static StageParts parts;
    return parts;
}

// Describes what differs between the three stages, so that one test body can run over all of them.
// A new stage that behaves alike needs just another entry in Variants().
struct Variant {
    const char* name;
    const char* event;
    // Points at the static flag of the variant's own class, so a test can both read it and set it
    // in advance.
    bool* isOver;
    bool showsResult;
    // Adds the component and wires the parts special to the variant. It returns the base type,
    // through which StartStage then wires the common parts.
    std::function<gamekit::RowingStage&(GameObject&)> add;
    // Shown when the opening ends besides the sounds.
    std::function<Ref<GameObject>()> openingShows;
    // The variant's own state, as its set-up leaves it.
    std::function<bool()> ownStateReset;
};

// The order is part of the contract, because tests pick entries by position: 0 is the shark game,
// 1 the dragon boat and 2 the city row.
std::vector<Variant> Variants() {
    return {
        {"BS", "鲨口脱险", &shark::BSStageControl::isOver, true,
         [](GameObject& object) -> gamekit::RowingStage& {
             // The parts are read from Parts() when the function runs, so StartStage has to create
             // the objects before it calls this.
             auto& stage = object.AddComponent<shark::BSStageControl>();
             stage.smallCamera = Parts().smallCamera;
             stage.result = Parts().result;
             stage.success = Parts().success;
             stage.fail = Parts().fail;
             return stage;
         },
         [] { return Parts().smallCamera; }, [] { return !shark::BSGlobal::isWin; }},
        {"BLZ", "龙舟竞技", &dragonboat::BLZStageControl::isOver, true,
         [](GameObject& object) -> gamekit::RowingStage& {
             auto& stage = object.AddComponent<dragonboat::BLZStageControl>();
             stage.rank = Parts().rank;
             stage.result = Parts().result;
             return stage;
         },
         [] { return Parts().rank; },
         [] { return dragonboat::BLZGlobal::playerDistance == std::array<float, 3>{}; }},
        {"BG", "城市风光", &cityrow::BGStageControl::isOver, false,
         [](GameObject& object) -> gamekit::RowingStage& {
             auto& stage = object.AddComponent<cityrow::BGStageControl>();
             stage.txBGL = Parts().txBGL;
             return stage;
         },
         [] { return Ref<GameObject>(); },
         [] {
             // The cast holds because this function belongs to the city row's entry and is called
             // after that entry's stage was started.
             const auto& stage = static_cast<const cityrow::BGStageControl&>(*Parts().stage);
             return stage.count == 0 && stage.lastCount == 0;
         }},
    };
}

class RowingStageTest : public SoloTest {
protected:
    // The stage's scene: its widgets under a root, its objects, and the stage wired with them.
    void StartStage(const Variant& variant) {
        // The function is copied into the builder, which therefore does not depend on the variant
        // passed in.
        StartScene([add = variant.add] {
            GameObject& root = GameObject::Create("UI Root");
            root.AddComponent<engine::UIRoot>();
            StageParts& parts = Parts();
            // Clears the references of the previous scene first, so that no part can still point
            // to an object of a stage tested earlier.
            parts = StageParts{};
            auto object = [&](const char* name) {
                GameObject& made = GameObject::Create(name, &root.transform());
                // Everything starts hidden, so whatever a test later finds shown was switched on
                // by the stage.
                made.SetActive(false);
                return Ref<GameObject>(made);
            };
            // Labels, unlike the other parts, stay active, as the tests read their text and not
            // their visibility.
            auto label = [&](const char* name) {
                return Ref<engine::UILabel>(
                    GameObject::Create(name, &root.transform()).AddComponent<engine::UILabel>());
            };
            parts.ready = object("Ready");
            parts.go = object("Go");
            parts.readyGoBg = object("ReadyGoBg");
            parts.audios = object("Audios");
            parts.bleConncet = object("BleConnect");
            parts.smallCamera = object("SmallCamera");
            parts.rank = object("Rank");
            parts.result = object("Result");
            parts.success = object("Success");
            parts.fail = object("Fail");
            parts.txBGL = object("TxBGL");
            parts.labelTime = label("LabelTime");
            parts.labelDistance = label("LabelDistance");
            parts.labelSPM = label("LabelSPM");
            parts.labelCalories = label("LabelCalories");
            parts.labelBPM = label("LabelBPM");
            // The variant's own parts are wired inside add; the lines below add those all three
            // stages share.
            gamekit::RowingStage& stage = add(GameObject::Create("Stage"));
            stage.ready = parts.ready;
            stage.go = parts.go;
            stage.readyGoBg = parts.readyGoBg;
            stage.audios = parts.audios;
            stage.bleConncet = parts.bleConncet;
            stage.labelTime = parts.labelTime;
            stage.labelDistance = parts.labelDistance;
            stage.labelSPM = parts.labelSPM;
            stage.labelCalories = parts.labelCalories;
            stage.labelBPM = parts.labelBPM;
            parts.stage = &stage;
        });
    }
    // Through the opening: the game runs.
    static void PastOpening() { StepSeconds(2.6f); }

    // A null reference counts as hidden.
    static bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    // The order is time, distance, stroke rate, calories and heart rate; the expected lists in the
    // tests rely on it.
    static std::vector<std::string> Figures() {
        const StageParts& p = Parts();
        return {p.labelTime->text(), p.labelDistance->text(), p.labelSPM->text(), p.labelCalories->text(),
                p.labelBPM->text()};
    }
    // Sets the two flags that mark the end of a game but leaves isOver alone, since the stage is
    // expected to set that itself when it shows the result.
    static void EndGame() {
        CommonGlobal::start = false;
        CommonGlobal::over = true;
    }
};

TEST_F(RowingStageTest, TheSetUpNamesTheEventAndStartsFromNothing) {
    for (const Variant& v : Variants()) {
        // Every value is made wrong before the stage starts. Without this, the checks below would
        // pass on values that were at their defaults anyway, even if the set-up reset nothing.
        AppGlobal::sportEvent = "Single";
        CommonGlobal::start = CommonGlobal::over = CommonGlobal::pause = CommonGlobal::keyControl = true;
        KelvoGlobal::playerStatistics.Distance = 500;
        KelvoGlobal::rowingcount = 40;
        *v.isOver = true;
        // The states of both games are spoilt in each round, whichever variant runs; ownStateReset
        // then looks at that of the running variant.
        shark::BSGlobal::isWin = true;
        dragonboat::BLZGlobal::playerDistance = {1, 2, 3};
        StartStage(v);
        EXPECT_EQ(AppGlobal::sportEvent, v.event) << v.name;
        EXPECT_FALSE(CommonGlobal::start || CommonGlobal::over || CommonGlobal::pause ||
                     CommonGlobal::keyControl)
            << v.name;
        EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 0) << v.name;
        EXPECT_EQ(KelvoGlobal::rowingcount, 0) << v.name;
        EXPECT_FALSE(*v.isOver) << v.name;
        EXPECT_EQ(Figures(), (std::vector<std::string>{"00:00", "0", "0", "0", "0"})) << v.name;
        EXPECT_EQ(Parts().stage->gameTime, 0) << v.name;
        EXPECT_TRUE(v.ownStateReset()) << v.name;
    }
}

TEST_F(RowingStageTest, TheOpeningShowsReadyAndGoAndThenRunsTheGame) {
    struct Moment {
        // The rows lie 0.1 seconds before and after 0.5, 1.5 and 2.5 seconds, so each change is
        // caught between two neighbouring rows without depending on the exact frame.
        float at;  // seconds after the scene started
        bool backdrop, ready, go, started;
    };
    const std::vector<Moment> moments = {
        {0.4f, false, false, false, false}, {0.6f, true, true, false, false},
        {1.4f, true, true, false, false},   {1.6f, true, false, true, false},
        {2.4f, true, false, true, false},   {2.6f, false, false, false, true},
    };
    for (const Variant& v : Variants()) {
        StartStage(v);
        // The time starts at one frame, not at zero, so the first wait is 0.4 - 0.0167 = 0.383
        // seconds. The later waits are the differences between rows, such as 0.6 - 0.4 = 0.2.
        float now = 1.f / 60.f;
        for (const Moment& m : moments) {
            StepSeconds(m.at - now);
            now = m.at;
            const std::string what = std::string(v.name) + " at " + std::to_string(m.at);
            EXPECT_EQ(Shown(Parts().readyGoBg), m.backdrop) << what;
            EXPECT_EQ(Shown(Parts().ready), m.ready) << what;
            EXPECT_EQ(Shown(Parts().go), m.go) << what;
            EXPECT_EQ(CommonGlobal::start, m.started) << what;
            EXPECT_EQ(Shown(Parts().audios), m.started) << what;
            // The city row gives an empty reference here, as it has nothing further to show, and
            // so skips this check.
            if (const Ref<GameObject> extra = v.openingShows()) {
                EXPECT_EQ(Shown(extra), m.started) << what;
            }
        }
    }
}

TEST_F(RowingStageTest, StrokesRowedDuringTheOpeningCountForNothing) {
    ASSERT_TRUE(ConnectRowingMachine());
    plugin->rowing().SetStrokeRate(30);
    StartStage(Variants()[0]);
    StepSeconds(2.4f);
    EXPECT_GT(KelvoGlobal::rowingcount, 0);  // the machine counts its strokes meanwhile
    EXPECT_EQ(Parts().stage->gameTime, 0);
    // Crosses the start of the game, at which the strokes counted so far must be dropped.
    StepSeconds(0.2f);
    ASSERT_TRUE(CommonGlobal::start);
    EXPECT_LT(KelvoGlobal::playerStatistics.Distance, 1.f);
    // At 30 strokes a minute one stroke takes 2 seconds, so the fraction of a second since the
    // start has room for one at most.
    EXPECT_LE(KelvoGlobal::rowingcount, 1);
    EXPECT_LT(Parts().stage->gameTime, 0.2f);
}

TEST_F(RowingStageTest, TheFiguresShowTheMachinesValues) {
    ASSERT_TRUE(ConnectRowingMachine());
    plugin->rowing().SetPullForce(0);  // strokes that move nothing, so the distance stays as set
    plugin->rowing().SetCaloriesPerStroke(31);
    plugin->rowing().SetHeartRate(128);
    plugin->rowing().SetSensorState(2);
    StartStage(Variants()[1]);
    PastOpening();
    plugin->rowing().Stroke();
    KelvoGlobal::playerStatistics.Distance = 12.9f;
    // This is 5999.5 seconds. One frame later it is still below 6000 and must read 99:59, so the
    // time is cut off and not rounded, just as 12.9 metres read 12.
    Parts().stage->gameTime = 100 * 60 - 0.5f;
    Step();
    EXPECT_EQ(Figures(), (std::vector<std::string>{"99:59", "12", "0", "31", "128"}));
    plugin->rowing().SetStrokeRate(24);
    // Another half second takes the clock to about 6000.02 seconds. The minutes then grow to three
    // digits instead of turning into hours.
    StepSeconds(0.5f);
    EXPECT_EQ(Parts().labelTime->text(), "100:00");
    EXPECT_EQ(Parts().labelSPM->text(), "24");
    // A sensor state of 1 leaves the heart rate as it was shown; 0 shows it again.
    plugin->rowing().SetHeartRate(140);
    plugin->rowing().SetSensorState(1);
    Step();
    EXPECT_EQ(Parts().labelBPM->text(), "128");
    plugin->rowing().SetSensorState(0);
    Step();
    EXPECT_EQ(Parts().labelBPM->text(), "140");
}

TEST_F(RowingStageTest, TheResultShowsOnceInTheFirstUnpausedFrameAfterTheEnd) {
    for (const Variant& v : Variants()) {
        // The city row has no result panel wired, so there is nothing to look for.
        if (!v.showsResult)
            continue;
        StartStage(v);
        PastOpening();
        // The pause comes before the end, so the game is over for a whole second while paused. In
        // that time the result, the flag and the sounds must not change; the first step without
        // the pause changes all three.
        CommonGlobal::pause = true;
        EndGame();
        StepSeconds(1.f);
        EXPECT_FALSE(Shown(Parts().result)) << v.name;
        EXPECT_FALSE(*v.isOver) << v.name;
        EXPECT_TRUE(Shown(Parts().audios)) << v.name;
        CommonGlobal::pause = false;
        Step();
        EXPECT_TRUE(Shown(Parts().result)) << v.name;
        EXPECT_TRUE(*v.isOver) << v.name;
        EXPECT_FALSE(Shown(Parts().audios)) << v.name;
        // Shown once: hiding it again stays hidden.
        Parts().result->SetActive(false);
        StepFrames(3);
        EXPECT_FALSE(Shown(Parts().result)) << v.name;
    }
}

TEST_F(RowingStageTest, TheSharkEscapesResultTellsAWinFromACatch) {
    struct Case {
        bool win;
        bool success, fail;
    };
    for (const Case& c : std::vector<Case>{{true, true, false}, {false, false, true}}) {
        StartStage(Variants()[0]);
        PastOpening();
        ASSERT_TRUE(Shown(Parts().smallCamera));
        // Has to be set after StartStage, whose set-up resets it to false, and before the step
        // that shows the result.
        shark::BSGlobal::isWin = c.win;
        EndGame();
        Step();
        EXPECT_EQ(Shown(Parts().success), c.success) << c.win;
        EXPECT_EQ(Shown(Parts().fail), c.fail) << c.win;
        EXPECT_FALSE(Shown(Parts().smallCamera)) << c.win;
        EXPECT_TRUE(Shown(Parts().result)) << c.win;
    }
    // The dragon-boat race keeps its rank panel at the result.
    StartStage(Variants()[1]);
    PastOpening();
    // Here the rank panel, shown since the opening ended, must stay beside the result, whereas the
    // shark game's small camera goes.
    EndGame();
    Step();
    EXPECT_TRUE(Shown(Parts().rank));
    EXPECT_TRUE(Shown(Parts().result));
}

TEST_F(RowingStageTest, ThePauseHoldsTheClockAndTheStatisticsButNotTheMachine) {
    ASSERT_TRUE(ConnectRowingMachine());
    StartStage(Variants()[2]);
    PastOpening();
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(30);
    StepSeconds(3.f);
    CommonGlobal::pause = true;
    // Snapshots taken right after pausing, with no frame in between, so the comparisons below can
    // ask for exact equality.
    const float clock = Parts().stage->gameTime;
    const float metres = KelvoGlobal::playerStatistics.Distance;
    const std::string shown = Parts().labelTime->text();
    const int strokes = KelvoGlobal::rowingcount;
    StepSeconds(3.f);
    EXPECT_EQ(Parts().stage->gameTime, clock);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, metres);
    EXPECT_EQ(Parts().labelTime->text(), shown);
    EXPECT_GT(KelvoGlobal::rowingcount, strokes);  // polled meanwhile
    // The link is lost during the pause, so the banner can only appear if the stage still checks
    // the connection then.
    plugin->link().LoseLink();
    Step();
    EXPECT_TRUE(Shown(Parts().bleConncet));  // the banner goes on while paused
    CommonGlobal::pause = false;
    // Connects again before the clock is checked, so the stage resumes with both the pause and the
    // lost link undone.
    ASSERT_TRUE(ConnectRowingMachine());
    StepSeconds(1.f);
    EXPECT_GT(Parts().stage->gameTime, clock);
}

TEST_F(RowingStageTest, TheBannerShowsWhileNoMachineIsConnected) {
    for (const Variant& v : Variants()) {
        StartStage(v);
        Step();
        EXPECT_TRUE(Shown(Parts().bleConncet)) << v.name;
        ASSERT_TRUE(ConnectRowingMachine()) << v.name;
        // No step is needed here: the connecting helper must already have run the frames in which
        // the stage hides the banner.
        EXPECT_FALSE(Shown(Parts().bleConncet)) << v.name;
        // Besides bringing the banner back, this leaves the machine disconnected, which the first
        // check of the next variant needs.
        plugin->link().LoseLink();
        Step();
        EXPECT_TRUE(Shown(Parts().bleConncet)) << v.name;
        // A scene being left (or showing its result) shows no banner.
        *v.isOver = true;
        Step();
        EXPECT_FALSE(Shown(Parts().bleConncet)) << v.name;
    }
}

TEST_F(RowingStageTest, EachReleaseOfF12SwitchesKeyboardControl) {
    StartStage(Variants()[2]);
    // The key is set by hand, not with PressKey, so that the frame of the press and the frame of
    // the release can be checked apart.
    engine::Input::SetKey(engine::KeyCode::F12, true);
    Step();
    EXPECT_FALSE(CommonGlobal::keyControl);  // on the release, not the press
    engine::Input::SetKey(engine::KeyCode::F12, false);
    Step();
    EXPECT_TRUE(CommonGlobal::keyControl);
    CommonGlobal::pause = true;  // also while paused
    // PressKey covers press and release together, so one call switches the control back off.
    PressKey(engine::KeyCode::F12);
    EXPECT_FALSE(CommonGlobal::keyControl);
}

TEST_F(RowingStageTest, LeavingThroughThePageButtonShowsNoResultAndNoBanner) {
    for (const Variant& v : Variants()) {
        StartStage(v);
        PastOpening();
        Step();
        ASSERT_TRUE(Shown(Parts().bleConncet)) << v.name;
        // Sets isOver through the shared flags before the game ends. The stage then takes its end
        // as already dealt with, so EndGame below must bring up no result, and the banner shown
        // until now must go.
        gamekit::StageEndFlags::SetAll();  // what the page button does before it loads the hall
        EXPECT_TRUE(*v.isOver) << v.name;
        EndGame();
        Step();
        EXPECT_FALSE(Shown(Parts().result)) << v.name;
        EXPECT_FALSE(Shown(Parts().bleConncet)) << v.name;
    }
}

TEST_F(RowingStageTest, TheCityRowShowsAMilestoneAbove200MetresEach) {
    StartStage(Variants()[2]);
    PastOpening();
    // Entry 2 is the city row, so the cast matches the component that was added.
    auto& stage = static_cast<cityrow::BGStageControl&>(*Parts().stage);
    struct Milestone {
        float metres;
        int count;
        bool effect;
    };
    // The count carries over between rows. From 1, a distance of 950 is above 400, 600 and 800, so
    // three calls raise it to 2, 3 and 4; the next mark at 1000 is not reached, and the fourth
    // call shows nothing.
    for (const Milestone& s : std::vector<Milestone>{{200, 0, false},
                                                     {200.5f, 1, true},
                                                     {400, 1, false},
                                                     {950, 2, true},
                                                     {950, 3, true},
                                                     {950, 4, true},
                                                     {950, 4, false}}) {
        // The effect is hidden before each call, so that one left on by the row before is not
        // taken for a new one.
        Parts().txBGL->SetActive(false);
        KelvoGlobal::playerStatistics.Distance = s.metres;
        // Called directly instead of through a frame, so each row stands for exactly one call.
        stage.SetTX();
        EXPECT_EQ(stage.count, s.count) << s.metres;
        EXPECT_EQ(stage.lastCount, s.count) << s.metres;
        EXPECT_EQ(Shown(Parts().txBGL), s.effect) << s.metres;
    }
}

}  // namespace
