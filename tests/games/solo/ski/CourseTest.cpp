// The ski course: its entry pause, the wait for the machine, the countdown, the laps with their
// progress bar and end point, the nodes and rolls, the speed effect, the keyboard mode, the result
// with its buttons and keys, the guards for scene data, and the screen adaptation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "device/KelvoGlobal.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UISprite.h"
#include "games/solo/ski/CourseContent.h"
#include "games/solo/ski/SKICountDown.h"
#include "games/solo/ski/SKIEndPoint.h"
#include "games/solo/ski/SKIGlobal.h"
#include "games/solo/ski/SKIManControl.h"
#include "games/solo/ski/SKIResizeUI.h"
#include "games/solo/ski/SKIStageControl.h"
#include "tests/games/solo/ski/SkiTest.h"

namespace {

using ski::SKIGlobal;
using ski::SKIManControl;

// A scene with an empty builder: a test that enters it works only with the objects it creates
// itself, so it can leave out or replace parts of the real course.
constexpr const char* kBlankScene = "SkiTestBlankScene";

class CourseTest : public SkiTest {
protected:
    void SetUp() override {
        SkiTest::SetUp();
        engine::SceneManager::Register(kBlankScene, [] {});
        StartApp();
    }

    // Man and CountDown look their object up on every call. A reference kept from an earlier call
    // belongs to the scene of that time and must not be used after another Enter.
    static SKIManControl& Man() { return Get<SKIManControl>("Player"); }
    static ski::SKICountDown& CountDown() { return Get<ski::SKICountDown>("UI Root/Design/CountDown"); }

    // The course in the keyboard mode (F12), counted down and running, W pressed.
    static void RunByKeyboard() {
        Enter("SKIGameScene");
        // The keyboard mode stays from an earlier run; F12 would switch it off again.
        Press(SKIGlobal::keyControl ? engine::KeyCode::Space : engine::KeyCode::F12);
        // A failed ASSERT in a helper leaves only the helper; the calling test still goes on with
        // its next line.
        ASSERT_TRUE(SKIGlobal::keyControl);
        // W is pressed only once the countdown has set start, so the run begins with the skier
        // already driven at the keyboard speed.
        ASSERT_TRUE(engine::Loop::StepUntil([] { return SKIGlobal::start; }, 600));
        Press(engine::KeyCode::W);
    }
};

// The two steps bracket the pause: at 1.9 s the loading scene must still be there, at 2.1 s the
// course must be open.
TEST_F(CourseTest, TheEntryWaitsTwoSecondsThenOpensTheCourse) {
    Enter("SKILoadingScene");
    engine::Loop::StepFor(1.9f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "SKILoadingScene");
    engine::Loop::StepFor(0.2f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "SKIGameScene");
}

// Without a machine the countdown must not begin by itself. Binding one swaps the notice for the
// countdown within a single frame.
TEST_F(CourseTest, TheNoticeShowsUntilTheMachineIsConnected) {
    Enter("SKIGameScene");
    engine::Loop::StepFor(1);
    EXPECT_TRUE(Shown("UI Root/Design/WaitHint"));
    EXPECT_FALSE(Shown("UI Root/Design/CountDown"));
    EXPECT_FALSE(SKIGlobal::start);
    BindSkiMachine();
    Step();
    EXPECT_FALSE(Shown("UI Root/Design/WaitHint"));
    EXPECT_TRUE(Shown("UI Root/Design/CountDown"));
}

// Both keys start the countdown, but only F12 changes the keyboard mode. The flag is static and
// F12 flips it, so the test compares it with its value just before the key instead of expecting a
// fixed true or false.
TEST_F(CourseTest, SpaceOrF12StartsWithoutAMachine) {
    struct Case {
        engine::KeyCode key;
        bool keyboardMode;
    };
    for (const Case& c : std::vector<Case>{{engine::KeyCode::Space, false}, {engine::KeyCode::F12, true}}) {
        Enter("SKIGameScene");
        const bool keyControl = SKIGlobal::keyControl;
        Press(c.key);
        EXPECT_TRUE(Shown("UI Root/Design/CountDown"));
        EXPECT_EQ(SKIGlobal::keyControl != keyControl, c.keyboardMode);
        // The machine is still awaited without the keyboard mode; a keyboard run awaits nothing.
        engine::Loop::StepFor(0.5f);
        EXPECT_EQ(Shown("UI Root/Design/WaitHint"), !c.keyboardMode);
        // Even with the notice still showing after Space, the countdown runs to its end and the
        // course starts.
        EXPECT_TRUE(engine::Loop::StepUntil([] { return SKIGlobal::start; }, 600));
    }
}

TEST_F(CourseTest, TheCountdownDingsThriceThenGoesAndMovesItsPicturesAtElapsedSeconds) {
    Enter("SKIGameScene");
    // The key is set by hand with frames of exactly 0.1 s, because the curve checks below need to
    // know how much time has passed since the countdown appeared.
    engine::Input::SetKey(engine::KeyCode::Space, true);
    Step(0.1f);
    engine::Input::SetKey(engine::KeyCode::Space, false);
    Step(0.1f);  // released: the countdown shows, the first ding and the "3" swinging in
    ski::SKICountDown& countDown = CountDown();
    engine::AudioSource& source = *countDown.audioSource;
    // The first ding is already playing here, so it is entered by hand; the loop further down adds
    // only sounds that begin later.
    std::vector<std::string> sounds = {source.clip()->name()};
    bool wasPlaying = source.isPlaying();
    // CountDowns is indexed by the digit shown: 3 holds the "3", and 0 holds the "go".
    engine::Transform& three = countDown.CountDowns[3]->transform();
    ASSERT_TRUE(three.gameObject().activeSelf());
    float elapsed = 0;
    int frames = 1;
    // Frames of 0.1 s: the digit's x and z angle follow the curves at its elapsed seconds.
    for (; frames <= 9; ++frames) {
        EXPECT_NEAR(three.localPosition().x, countDown.moveCurve.Evaluate(elapsed) * 100, 0.01f) << elapsed;
        // DeltaAngle turns the angle into a signed one before comparing: a swing of -10 degrees
        // that reads as 350 still matches the curve's negative value.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(0, three.localEulerAngles().z),
                    countDown.angleCurve.Evaluate(elapsed) * 30, 0.01f)
            << elapsed;
        Step(0.1f);
        elapsed += 0.1f;
    }
    // The frame that showed the countdown and the nine stepped since make 10 × 0.1 s. The limit of
    // 6 s in the loop keeps a countdown that never ends from hanging the test.
    float sinceShown = 1.0f;
    float goElapsed = -1;
    while (!SKIGlobal::start && sinceShown < 6) {
        // goElapsed is -1 until the "go" is first seen. That frame counts as 0 s and each later
        // one adds 0.1 s, so the third frame is checked against the curve at 0.2 s.
        if (countDown.CountDowns[0]->activeSelf()) {
            // "go" scales along its curve by elapsed seconds (not by the share of its 1.5 s).
            goElapsed = goElapsed < 0 ? 0 : goElapsed + 0.1f;
            EXPECT_NEAR(countDown.CountDowns[0]->transform().localScale().x,
                        countDown.scaleCurve.Evaluate(goElapsed) * 100, 1e-3f)
                << goElapsed;
        }
        Step(0.1f);
        sinceShown += 0.1f;
        const bool playing = source.isPlaying();
        // A sound counts as new when the source was silent the frame before or its clip has
        // changed. The three dings share one clip name, so only the silence between them tells
        // them apart; "go" would be noticed by its name alone.
        if (playing && (!wasPlaying || source.clip()->name() != sounds.back()))
            sounds.push_back(source.clip()->name());
        wasPlaying = playing;
    }
    EXPECT_EQ(sounds, (std::vector<std::string>{"ding", "ding", "ding", "go"}));
    // 3 × 1 s and 1.5 s, each awaited: up to two frames more each.
    EXPECT_GE(sinceShown, 4.5f - 1e-3f);
    // Four waits with two extra frames of 0.1 s each give at most 4.5 + 0.8 = 5.3 s.
    EXPECT_LE(sinceShown, 4.5f + 4 * 0.2f + 1e-3f);
    EXPECT_TRUE(Shown("UI Root/Design/BGM"));
    for (const auto& picture : countDown.CountDowns) EXPECT_FALSE(picture->activeSelf());
}

// Four nodes on a square of side 10 make numbers that can be checked by hand: legs of 10, running
// sums of 10, 20, 30 and 40, the last including the leg back to node 0, and 80 for the two laps of
// a run.
TEST_F(CourseTest, TheLegsOfASquareCourseAndTheLapProgress) {
    Enter(kBlankScene);
    engine::GameObject& square = engine::GameObject::Create("Square");
    const std::vector<engine::Vector3> corners = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    for (std::size_t i = 0; i < corners.size(); ++i)
        engine::GameObject::Create("Cube" + std::to_string(i), &square.transform())
            .transform()
            .SetPosition(corners[i]);
    auto& stage = engine::GameObject::Create("Stage").AddComponent<ski::SKIStageControl>();
    stage.path = &square;
    engine::GameObject& skier = engine::GameObject::Create("Skier");
    auto& man = skier.AddComponent<SKIManControl>();
    man.checkPoints = &square;
    man.distanceCheckPoint = &square.transform().GetChild(0)->gameObject();
    // A factor of 0 for every level from 0 to 6 keeps the skier's own speed at 0, so only the
    // positions set below move him.
    man.speedTimes = {0, 0, 0, 0, 0, 0, 0};
    engine::GameObject& bar = engine::GameObject::Create("Bar");
    auto& fill = bar.AddComponent<engine::UISprite>();
    fill.SetType(engine::UISprite::Type::Filled);
    man.lineFront = &fill;
    Step();
    EXPECT_EQ(stage.pathNodeLength, 4);
    EXPECT_EQ(SKIGlobal::cubeDis, (std::vector<float>{10, 10, 10, 10}));
    EXPECT_EQ(SKIGlobal::cubePointDisAdd, (std::vector<float>{10, 20, 30, 40}));
    EXPECT_FLOAT_EQ(SKIGlobal::oneLineTotalDis, 40);
    EXPECT_FLOAT_EQ(SKIGlobal::totalDis, 80);

    // The skier walked round the square twice, half a unit a frame.
    SKIGlobal::start = true;
    const float step = 0.5f;
    // Each distance is turned into a place on the square. At 35 the lap distance is 35, the leg 3
    // and the way along it 5, so the skier stands halfway from corner 3 to corner 0 at (0, 0, 5),
    // and the bar should read 35 / 80 = 0.4375. Steps of 0.5 add up exactly in a float, so the sum
    // does not drift.
    for (float travelled = step; travelled <= 79.f; travelled += step) {
        const float lap = std::fmod(travelled, 40.f);
        const int leg = static_cast<int>(lap / 10);
        const float along = lap - 10.f * leg;
        const engine::Vector3 from = corners[static_cast<std::size_t>(leg)];
        const engine::Vector3 to = corners[static_cast<std::size_t>((leg + 1) % 4)];
        skier.transform().SetPosition(from + (to - from) * (along / 10));
        Step();
        EXPECT_NEAR(fill.fillAmount(), travelled / 80, 0.02f) << travelled;
    }
    // The walk stops at 79, one unit short of the full 80, so the skier is still on his second
    // lap.
    EXPECT_EQ(man.curLine, 2);
}

// The end point's curLine starts at -1 and the crossing at the start brings it to 0. The second
// crossing closes lap one, and the third closes lap two and ends the run with curLine at 2.
TEST_F(CourseTest, TwoLapsEndAtTheThirdCrossingOfTheEndPoint) {
    RunByKeyboard();
    auto& end = Get<ski::SKIEndPoint>("EndPoint");
    std::vector<int> crossings;
    std::vector<int> nodes = {Man().index};
    ASSERT_TRUE(engine::Loop::StepUntil(
        [&] {
            // Both lists take a value only when it differs from the last one, so they hold the
            // order of changes and not one entry for each frame.
            if (crossings.empty() || crossings.back() != end.curLine)
                crossings.push_back(end.curLine);
            if (nodes.back() != Man().index)
                nodes.push_back(Man().index);
            return SKIGlobal::over;
        },
        120 * 30, 1.f / 30));
    EXPECT_EQ(crossings, (std::vector<int>{-1, 0, 1, 2}));
    EXPECT_FALSE(SKIGlobal::start);
    // The nodes in turn, 20 wrapping to 0.
    ASSERT_GE(nodes.size(), 23u);
    // The course has 21 nodes, 0 to 20. At least 23 entries mean 22 changes, one more than a whole
    // lap, so the wrap from 20 to 0 is among those checked.
    for (std::size_t i = 1; i < nodes.size(); ++i) EXPECT_EQ(nodes[i], (nodes[i - 1] + 1) % 21) << i;
    EXPECT_NEAR(Get<engine::UISprite>("UI Root/Design/Display/LineBack/Front").fillAmount(), 1.f, 0.05f);
    Step();
    EXPECT_TRUE(Shown("UI Root/Design/Result"));
    EXPECT_TRUE(Shown("UI Root/Design/EndMusic"));
    EXPECT_FLOAT_EQ(Get<engine::AudioSource>("UI Root/Design/BGM").volume(), 0.3f);
    EXPECT_EQ(Man().moveSpeed, 0.f);
    // The position is taken after the end and compared exactly a second later: a finished skier
    // must not glide on at all.
    const engine::Vector3 stopped = Object("Player").transform().position();
    engine::Loop::StepFor(1);
    EXPECT_EQ(Object("Player").transform().position().x, stopped.x);
}

TEST_F(CourseTest, ARollComesAfterSixToNineNodesAndLastsOnePointNineSeconds) {
    for (unsigned seed : {1u, 2u, 3u, 7u, 11u, 42u}) {
        // Seeding comes before the scene is entered, so the number of nodes drawn for the first
        // roll is the same each time for a given seed. Six seeds try several draws.
        engine::Random::InitState(seed);
        RunByKeyboard();
        SKIManControl& man = Man();
        const int due = man.curCount;
        EXPECT_GE(due, 6) << seed;
        EXPECT_LE(due, 9) << seed;
        int passed = 0;
        int lastIndex = man.index;
        ASSERT_TRUE(engine::Loop::StepUntil(
            [&] {
                // Nodes are counted by changes of index. With a draw of 7, isRoll must be false at
                // nodes one to six passed and true in the very frame the seventh is passed.
                if (man.index != lastIndex) {
                    ++passed;
                    lastIndex = man.index;
                    EXPECT_EQ(man.isRoll, passed == due) << seed << " after " << passed;
                }
                return man.isRoll;
            },
            60 * 30, 1.f / 30))
            << seed;
        EXPECT_EQ(passed, due) << seed;
        // The skier's own node counter is back at 0 once the roll begins, ready to count towards
        // the next one.
        EXPECT_EQ(man.count, 0) << seed;
        EXPECT_TRUE(Shown("Player/RollSound")) << seed;
        float rolling = 0;
        while (man.isRoll && rolling < 3) {
            Step(0.05f);
            rolling += 0.05f;
            // The last step of the loop ends the roll and may already show another clip, so the
            // roll clip is expected only while isRoll still holds.
            if (man.isRoll) {
                EXPECT_TRUE(Get<engine::Animation>("Player/Model").IsPlaying("move_fast_roll2")) << seed;
            }
        }
        // 1.9 s is 38 frames of 0.05 s; the tolerance leaves room for one frame more or less.
        EXPECT_NEAR(rolling, 1.9f, 0.06f) << seed;
        EXPECT_FALSE(Shown("Player/RollSound")) << seed;
    }
}

TEST_F(CourseTest, TheFKeyRollsAndThenTheClipFromBeforeComesBack) {
    RunByKeyboard();
    // D stays down from before the roll until after the last check, so the skier has a clip other
    // than the straight one to come back to.
    engine::Input::SetKey(engine::KeyCode::D, true);
    Step();
    SKIManControl& man = Man();
    ASSERT_EQ(man.myAnimation, SKIManControl::kRight);
    engine::Input::SetKey(engine::KeyCode::F, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::F, false);
    Step();
    ASSERT_TRUE(man.isRoll);
    // While the roll plays, myLastAnimation keeps the clip to restore, and myAnimation gets it
    // back when the roll ends.
    EXPECT_EQ(man.myLastAnimation, SKIManControl::kRight);
    float rolling = 0;
    while (man.isRoll && rolling < 3) {
        Step(0.05f);
        rolling += 0.05f;
    }
    EXPECT_NEAR(rolling, 1.9f, 0.06f);
    // The frame the roll ends shows the clip from before it.
    EXPECT_EQ(man.myAnimation, SKIManControl::kRight);
    EXPECT_TRUE(Get<engine::Animation>("Player/Model").IsPlaying("right"));
    engine::Input::SetKey(engine::KeyCode::D, false);
}

// Here the speed comes from the bound machine: its cadence gives a level in playerSpeed, and the
// skier moves at 70 times that level's factor in speedTimes. Cadence 0 must bring level 0, which
// stops him and takes the effect away, and rowing on must bring both back.
TEST_F(CourseTest, LevelZeroStopsTheSkierAndRemovesTheSpeedEffect) {
    BindSkiMachine();
    plugin->ski().SetCadence(60);
    Enter("SKIGameScene");
    ASSERT_TRUE(engine::Loop::StepUntil([] { return SKIGlobal::start; }, 600));
    engine::Loop::StepFor(3);
    SKIManControl& man = Man();
    ASSERT_GT(KelvoGlobal::playerSpeed, 0);
    EXPECT_FLOAT_EQ(man.moveSpeed, 70 * man.speedTimes[static_cast<std::size_t>(KelvoGlobal::playerSpeed)]);
    ASSERT_NE(man.speedEffect(), nullptr);
    EXPECT_EQ(man.speedEffect()->name(), "sudu(Clone)");
    EXPECT_EQ(man.speedEffect()->transform().parent(), &Object("Player").transform());
    EXPECT_TRUE(Get<engine::Animation>("Player/Model").IsPlaying("move_fast") ||
                Get<engine::Animation>("Player/Model").IsPlaying("left") ||
                Get<engine::Animation>("Player/Model").IsPlaying("right"));
    plugin->ski().SetCadence(0);
    ASSERT_TRUE(engine::Loop::StepUntil([] { return KelvoGlobal::playerSpeed == 0; }, 600));
    // The level has only just changed; one more frame makes sure the skier has acted on it,
    // whichever of the two steps first.
    Step();
    EXPECT_EQ(man.moveSpeed, 0.f);
    EXPECT_FALSE(man.isMove);
    EXPECT_EQ(Text("UI Root/Design/Display/LabelSpeed"), "0.0km/h");
    // The effect is looked for among the player's children, which shows that the object itself has
    // gone and not merely that the skier dropped his pointer to it.
    EXPECT_EQ(Object("Player").transform().Find("sudu(Clone)"), nullptr);
    plugin->ski().SetCadence(60);
    ASSERT_TRUE(engine::Loop::StepUntil([] { return KelvoGlobal::playerSpeed > 0; }, 600));
    Step();
    EXPECT_TRUE(man.isMove);
    EXPECT_NE(Object("Player").transform().Find("sudu(Clone)"), nullptr);
}

TEST_F(CourseTest, WAndSDriveTheSkierInTheKeyboardMode) {
    RunByKeyboard();
    SKIManControl& man = Man();
    EXPECT_FLOAT_EQ(man.moveSpeed, 14);
    EXPECT_NE(man.speedEffect(), nullptr);
    const float x = Object("Player").transform().position().x;
    engine::Loop::StepFor(1);
    // A second at speed 14 must carry the skier more than 10 units along x, which shows that W
    // really moves him and does not just set a number.
    EXPECT_GT(Object("Player").transform().position().x, x + 10);
    Press(engine::KeyCode::S);
    EXPECT_EQ(man.moveSpeed, 0.f);
    // S stops the skier at once, but the speed he had is kept in lastSpeed.
    EXPECT_FLOAT_EQ(man.lastSpeed, 14);
    EXPECT_EQ(Object("Player").transform().Find("sudu(Clone)"), nullptr);
}

// The workout's distance belongs to the machine and lives on over a repeat, while the course's
// clock starts again at 00:00. It is cleared only on the return to the application scene.
TEST_F(CourseTest, AgainKeepsTheDistanceAndTheKeyboardModeAndSpaceReturnsToTheApplication) {
    BindSkiMachine();
    plugin->ski().SetCadence(60);
    Enter("SKIGameScene");
    // 200 × 30 frames of 1/30 s allow 200 s of play for the two laps.
    ASSERT_TRUE(engine::Loop::StepUntil([] { return SKIGlobal::over; }, 200 * 30, 1.f / 30));
    Step();
    ASSERT_TRUE(Shown("UI Root/Design/Result"));
    const float metres = KelvoGlobal::playerStatistics.Distance;
    EXPECT_GT(metres, 0.f);
    EXPECT_EQ(Text("UI Root/Design/Result/LabelDis"), engine::text::Fixed(SKIGlobal::distance, 0) + "m");
    EXPECT_EQ(Text("UI Root/Design/Result/LabelTime"), Text("UI Root/Design/Display/TimeLabel"));
    ASSERT_TRUE(engine::UIEventSystem::Click(Object("UI Root/Design/Result/AgainButton")));
    Step();
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "SKIGameScene");
    EXPECT_FALSE(SKIGlobal::over);
    EXPECT_EQ(Text("UI Root/Design/Display/TimeLabel"), "00:00");
    ASSERT_TRUE(engine::Loop::StepUntil([] { return SKIGlobal::start; }, 600));
    Step();
    // Not an exact match: the cadence is still 60 while the new countdown runs, so the distance
    // may have grown since it was noted.
    EXPECT_GE(KelvoGlobal::playerStatistics.Distance, metres);
    EXPECT_EQ(Text("UI Root/Design/Display/LabelDistance"),
              engine::text::Fixed(KelvoGlobal::playerStatistics.Distance, 0) + "m");
    ASSERT_TRUE(engine::Loop::StepUntil([] { return SKIGlobal::over; }, 200 * 30, 1.f / 30));
    Press(engine::KeyCode::Space);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 0.f);  // the application scene resets the workout
}

TEST_F(CourseTest, AgainKeepsTheKeyboardMode) {
    RunByKeyboard();
    // Setting the two flags by hand brings up the result panel on the next frame without skiing
    // both laps.
    SKIGlobal::start = false;
    SKIGlobal::over = true;
    Step();
    ASSERT_TRUE(engine::UIEventSystem::Click(Object("UI Root/Design/Result/AgainButton")));
    Step();
    Step();
    EXPECT_TRUE(SKIGlobal::keyControl);
    EXPECT_FALSE(Shown("UI Root/Design/WaitHint") && Shown("UI Root/Design/CountDown"));
    // Space starts the countdown and leaves the mode alone; F12 would flip it off and W would no
    // longer be the test of a kept mode.
    Press(engine::KeyCode::Space);
    ASSERT_TRUE(engine::Loop::StepUntil([] { return SKIGlobal::start; }, 600));
    Press(engine::KeyCode::W);
    EXPECT_FLOAT_EQ(Man().moveSpeed, 14);  // still W and S
}

// The waits fall at different stages of a run; 6 s lies past the countdown's 4.5 s and its few
// extra frames.
TEST_F(CourseTest, EscapeLeavesAtAnyMoment) {
    struct Case {
        const char* what;
        float seconds;
    };
    for (const Case& c : std::vector<Case>{{"waiting", 0.5f}, {"counting down", 2.f}, {"running", 6.f}}) {
        Enter("SKIGameScene");
        Press(engine::KeyCode::F12);
        engine::Loop::StepFor(c.seconds);
        Press(engine::KeyCode::Escape);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene") << c.what;
    }
}

TEST_F(CourseTest, TheExitButtonLoadsTheApplicationScene) {
    RunByKeyboard();
    SKIGlobal::start = false;
    SKIGlobal::over = true;
    Step();
    ASSERT_TRUE(engine::UIEventSystem::Click(Object("UI Root/Design/Result/ExitButton")));
    Step();
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
}

// The stage has no path and the skier has no nodes, and his speed table ends at level 1. Each gap
// must leave him standing with his heading and the bar unchanged, instead of reading past the end
// of a list.
TEST_F(CourseTest, ScenesWithoutTheirDataStayStill) {
    Enter(kBlankScene);
    // The skier steps before the stage, whose machine read would set the level back to 0.
    engine::GameObject& skier = engine::GameObject::Create("Skier");
    skier.transform().SetEulerAngles(engine::Vector3(0, 40, 0));
    auto& man = skier.AddComponent<SKIManControl>();
    auto& stage = engine::GameObject::Create("Stage").AddComponent<ski::SKIStageControl>();
    man.speedTimes = {0, 0.1f};  // levels 2 to 6 missing
    engine::GameObject& bar = engine::GameObject::Create("Bar");
    auto& fill = bar.AddComponent<engine::UISprite>();
    // Starting the bar at 0 makes the later check tell whether a run without nodes has written any
    // progress to it.
    fill.SetFillAmount(0);
    man.lineFront = &fill;
    Step();
    EXPECT_EQ(stage.pathNodeLength, 0);
    EXPECT_TRUE(SKIGlobal::cubePointDisAdd.empty());
    SKIGlobal::start = true;
    KelvoGlobal::playerSpeed = 4;  // as a machine read would leave it
    // Cleared here so that the count at the end covers only the ten frames below, in which the
    // missing factor is met again and again but must be logged once.
    log().Clear();
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        // The stage's machine read puts the level back to 0 in each frame, so it is set again for
        // the skier's next step.
        KelvoGlobal::playerSpeed = 4;
    }
    EXPECT_EQ(man.moveSpeed, 0.f);
    EXPECT_EQ(fill.fillAmount(), 0.f);
    EXPECT_NEAR(skier.transform().eulerAngles().y, 40.f, 1e-3f);  // no node: the heading stays
    const auto& lines = log().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogLine& line) {
                                return line.tag == "ski" &&
                                       line.text.find("speedTimes has no factor for level 4") !=
                                           std::string::npos;
                            }),
              1);
}

// The expected scale is the width divided by 1920: 1280 gives 2/3 and 2560 gives 4/3. The last
// size keeps the height at 1080, so a scale taken from the height would come out as 1 and fail.
// Depth is never scaled.
TEST_F(CourseTest, TheUniformListScalesByTheScreenWidthAtEverySize) {
    Enter(kBlankScene);
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    panel.transform().SetLocalPosition(engine::Vector3(5, 6, 0));
    engine::GameObject& backdrop = engine::GameObject::Create("Backdrop");
    auto& resize = engine::GameObject::Create("Resize").AddComponent<ski::SKIResizeUI>();
    resize.keepAspectXs = {&panel.transform()};
    resize.fullScreens = {&backdrop.transform()};
    resize.firstPanels = {&panel.transform()};
    struct Case {
        int width, height;
        float uniform;
    };
    for (const Case& c : std::vector<Case>{{1920, 1080, 1.f}, {1280, 720, 2.f / 3}, {2560, 1080, 4.f / 3}}) {
        engine::Screen::SetResolution(c.width, c.height);
        Step();
        const engine::Vector3 scale = panel.transform().localScale();
        EXPECT_NEAR(scale.x, c.uniform, 1e-5f) << c.width;
        EXPECT_NEAR(scale.y, c.uniform, 1e-5f) << c.width;
        EXPECT_EQ(scale.z, 1.f) << c.width;
    }
    // One entry after three sizes: the panel's place is recorded once, as it was before any
    // scaling.
    EXPECT_EQ(resize.firstPanelPositions, (std::vector<engine::Vector3>{{5, 6, 0}}));
}

}  // namespace
