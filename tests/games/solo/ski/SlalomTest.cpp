// The alpine slalom on its own slope: the opening, the speed build-up by the clock, gates and
// score items with the score display, steering, clips, the finish with the result panel, the
// keys, and the skier without a plug-in, without a machine and with the simulated ski machine.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/anim/Animation.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/HostBridge.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UISprite.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/ski/GSSJGlobal.h"
#include "games/solo/ski/GSSJPlayerControl.h"
#include "games/solo/ski/GSSJStageControl.h"
#include "games/solo/ski/GSSJTriggers.h"
#include "games/solo/ski/GSSJVertical_ter.h"
#include "games/solo/ski/SlalomContent.h"
#include "tests/games/solo/ski/SkiTest.h"

namespace {

using gamekit::CommonGlobal;
using ski::GSSJGlobal;
using ski::GSSJPlayerControl;
using ski::GSSJStageControl;
using namespace ski::slalom;

// Each test starts in the application scene and enters the slalom by itself, so it can first
// change the plug-in or the machine. Player() and Stage() look their component up on each call; a
// reference kept from one scene must not be used after another Enter().
class SlalomTest : public SkiTest {
protected:
    void SetUp() override {
        SkiTest::SetUp();
        StartApp();
    }

    static GSSJPlayerControl& Player() { return Get<GSSJPlayerControl>("Player"); }
    static GSSJStageControl& Stage() { return Get<GSSJStageControl>("StageControl"); }

    // The slalom scene until its run has begun (the opening takes 2.5 s).
    static void EnterRunning() {
        // A failed ASSERT in a helper like this one leaves only the helper: the calling test is
        // marked as failed but goes on.
        Enter("GSSJGameScene");
        ASSERT_TRUE(engine::Loop::StepUntil([] { return CommonGlobal::start; }, 300));
    }
    // A gate across the middle lane at z, built into the running scene.
    static void PlaceGate(float z) {
        // The gate stands on the slope at x = 0. Its zone is raised by 1.5 and is 3 high, so it
        // reaches from the ground to 3 above it, and it is 1 deep along z. The box must be a
        // trigger for GSSJTriggerQiMen to be told of the skier passing through.
        engine::GameObject& gate = engine::GameObject::Create("TestGate");
        gate.transform().SetPosition(engine::Vector3(0, GroundHeight(z), z));
        engine::GameObject& zone = engine::GameObject::Create("Zone", &gate.transform());
        zone.transform().SetLocalPosition(engine::Vector3(0, 1.5f, 0));
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.SetSize(engine::Vector3(kGateWidth, 3, 1));
        box.SetIsTrigger(true);
        zone.AddComponent<ski::GSSJTriggerQiMen>();
    }
    // Running at level 6 by the digit key (the plug-in is there, the machine is not).
    static void EnterMoving() {
        EnterRunning();
        Press(engine::KeyCode::Alpha6);
    }
    // Gives false if the skier has not passed z within the given number of frames, so callers
    // assert the result instead of hanging on a skier who stands still.
    static bool StepUntilZ(float z, int frames = 3000) {
        return engine::Loop::StepUntil([z] { return Object("Player").transform().position().z > z; }, frames);
    }
    // Counts the loss labels hanging under CutScore, which the tests use as the number of gates
    // hit.
    static int CutLabels() { return Object("UI Root/CutScore").transform().childCount(); }
};

TEST_F(SlalomTest, TheOpeningShowsReadyThenGoThenStartsTheRun) {
    Enter("GSSJGameScene");
    EXPECT_EQ(AppGlobal::sportEvent, "滑雪—高山速降");
    struct Moment {
        float at;
        bool ready, go, start;
    };
    // The samples lie about 0.1 s to either side of the changes, so a frame of rounding does not
    // matter: Ready comes between 0.4 and 0.6 s, Go has replaced it by 1.6 s, and the run has
    // begun by 2.6 s.
    const std::vector<Moment> moments = {{0.4f, false, false, false},
                                         {0.6f, true, false, false},
                                         {1.6f, false, true, false},
                                         {2.6f, false, false, true}};
    // Enter() has already run the scene's first frame, so the clock starts at one frame. It is not
    // reset between the rows, whose times count from the scene's start.
    float elapsed = kFrame;
    for (const Moment& m : moments) {
        for (; elapsed < m.at; elapsed += kFrame) Step();
        EXPECT_EQ(Shown("UI Root/Ready"), m.ready) << m.at;
        EXPECT_EQ(Shown("UI Root/Go"), m.go) << m.at;
        // The background belongs to both signs and must go with the second one.
        EXPECT_EQ(Shown("UI Root/ReadyGoBg"), m.ready || m.go) << m.at;
        EXPECT_EQ(CommonGlobal::start, m.start) << m.at;
    }
    EXPECT_TRUE(Shown("UI Root/BGM"));
}

// A level lasts 2 s, which is 8 frames of 0.25 s, and adds 3 km/h. Frame 8 is therefore still
// level 1 and frame 9 is level 2; frame 41 reaches level 6, and the row at frame 60 shows that the
// level goes no higher.
TEST_F(SlalomTest, TheLevelFollowsTheClockAndCountsTheDistance) {
    EnterRunning();
    // Frames of a quarter second add up exactly.
    struct Case {
        int frames;  // running frames so far
        int level;
    };
    const std::vector<Case> cases = {{1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}, {40, 5}, {41, 6}, {60, 6}};
    int frames = 0;
    for (const Case& c : cases) {
        // frames carries over from row to row, so a row runs only the difference: from 17 to 40
        // that is 23 more frames.
        for (; frames < c.frames; ++frames) {
            Step(0.25f);
            // The counter goes up after the body, so frames + 1 is the number of frames already
            // run. Forty of them are 10 s, five full levels: 45 × 2 / 3.6 = 25 m.
            if (frames + 1 == 40) {
                EXPECT_NEAR(GSSJGlobal::distance, 25.f, 1e-3f);  // (3 + 6 + 9 + 12 + 15) × 2 s / 3.6
            }
        }
        EXPECT_FLOAT_EQ(GSSJGlobal::speed, 3.f * c.level) << c.frames;
    }
}

TEST_F(SlalomTest, AGateCostsFiftyAndStartsTheBuildUpAgain) {
    EnterMoving();
    ASSERT_TRUE(engine::Loop::StepUntil([] { return !Shown("Gate1"); }, 3000));
    EXPECT_EQ(GSSJGlobal::score, 100 - 50);  // the first item, then the gate
    EXPECT_FLOAT_EQ(GSSJGlobal::speed, 3);   // level 1
    // The gate sets the build-up clock to 1 s, not to 0. Since level 1 lasts until 2 s, half of it
    // is already spent and only one more second is needed for level 2.
    EXPECT_NEAR(Player().speedTime, 1.f, 0.05f);
    EXPECT_TRUE(Shown("Player/HitEffect"));
    // The middle lane's nodes passed on the way, tracked by name.
    GSSJPlayerControl& player = Player();
    EXPECT_EQ(player.index, 4);  // "Node (0)" to "Node (3)"; "Node (4)" stands at the gate
    ASSERT_TRUE(player.curNode);
    EXPECT_EQ(player.curNode->name(), "Node (4)");
    EXPECT_EQ(player.curNode->transform().parent()->gameObject().name(), "Lane1");
    // 1 + 0.9 = 1.9 s is still level 1; the next 0.2 s makes it 2.1 s, which is level 2.
    engine::Loop::StepFor(0.9f);
    EXPECT_FLOAT_EQ(GSSJGlobal::speed, 3);
    engine::Loop::StepFor(0.2f);
    EXPECT_FLOAT_EQ(GSSJGlobal::speed, 6);  // level 2 one second after the gate
    EXPECT_EQ(CutLabels(), 1);
}

TEST_F(SlalomTest, TwoGatesInARowCostFiftyEach) {
    EnterMoving();
    // The score is set by hand, and the 0.6 s outlast the label's half-second count-up, so the
    // label stands at 200 before the first gate is hit.
    GSSJGlobal::score = 200;
    engine::Loop::StepFor(0.6f);
    EXPECT_EQ(Text("UI Root/Display/LabelScore"), "200");
    PlaceGate(20);
    PlaceGate(30);
    // z = 32 lies behind both zones, which are 1 deep around 20 and 30. The exact score of 100
    // also depends on no score item standing before that point.
    ASSERT_TRUE(StepUntilZ(32));
    EXPECT_EQ(GSSJGlobal::score, 100);
    EXPECT_EQ(CutLabels(), 2);
    EXPECT_EQ(Text("UI Root/Display/LabelScore"), "200");  // a loss leaves the label alone
}

// From 30 a loss of 50 stops at 0 instead of going to -20, while the falling label still reads
// "-50". The display keeps 30, so the next gain shows whether the count-up starts from the real
// score or from the number last displayed.
TEST_F(SlalomTest, AGateBelowFiftyFloorsTheScoreAndTheNextGainCountsUpFromZero) {
    EnterMoving();
    GSSJGlobal::score = 30;
    engine::Loop::StepFor(0.6f);
    ASSERT_EQ(Text("UI Root/Display/LabelScore"), "30");
    PlaceGate(20);
    ASSERT_TRUE(StepUntilZ(22));
    EXPECT_EQ(GSSJGlobal::score, 0);
    EXPECT_EQ(CutLabels(), 1);
    engine::Transform& cut = *Object("UI Root/CutScore").transform().GetChild(0);
    EXPECT_EQ(cut.gameObject().GetComponent<engine::UILabel>()->text(), "-50");
    EXPECT_TRUE(cut.gameObject().activeSelf());
    EXPECT_LE(cut.localPosition().y, 150.f);  // placed at (0, 150, 0), falling since
    EXPECT_EQ(Text("UI Root/Display/LabelScore"), "30");
    // The first item: the count-up starts at the floored score.
    ASSERT_TRUE(engine::Loop::StepUntil([] { return GSSJGlobal::score == 100; }, 3000));
    // Read in the frame in which the score became 100. A count from 0 to 100 over 0.5 s gains
    // about 3.3 per frame, so the label is still below 10; a count from the displayed 30 would
    // fail here.
    const int first = std::stoi(Text("UI Root/Display/LabelScore"));
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 10);
    EXPECT_EQ(Stage().fromScore, 0);
    // One frame short of the half second, because the count-up was already running when the wait
    // above ended. The further Step() checks that the label stays at 100 and that scoreChange is
    // cleared.
    engine::Loop::StepFor(0.5f - kFrame);
    EXPECT_EQ(Text("UI Root/Display/LabelScore"), "100");
    Step();
    EXPECT_EQ(Text("UI Root/Display/LabelScore"), "100");
    EXPECT_FALSE(Stage().scoreChange);
}

// Yaw runs from 0 to 360, so a left turn goes down from 360: the stops are 330 and 30. Released at
// 40, the skier is at 15 after half a second, which is 50 degrees a second; close to straight, as
// at 3 or 357, the yaw jumps to 0 within a frame. A start beyond the stop, at 320, is held there
// and not pulled back to 330.
TEST_F(SlalomTest, SteeringTurnsWithinThirtyDegreesAndSwingsBackToStraight) {
    using engine::KeyCode;
    struct Case {
        const char* what;
        float startYaw;
        std::vector<KeyCode> held;
        float seconds;
        float yaw;  // after the seconds
        int clip;   // curAnimation then; -1: the speed's clip (1 to 6)
    };
    const std::vector<Case> cases = {
        {"A turns left to 330", 0, {KeyCode::A}, 1, 330, GSSJPlayerControl::Left},
        {"D turns right to 30", 0, {KeyCode::D}, 1, 30, GSSJPlayerControl::Right},
        {"A and D: left", 0, {KeyCode::A, KeyCode::D}, 1, 330, GSSJPlayerControl::Left},
        {"A held beyond the stop", 320, {KeyCode::A}, 0.5f, 320, GSSJPlayerControl::Left},
        {"released at 3: the snap", 3, {}, kFrame, 0, -1},
        {"released at 357: the snap", 357, {}, kFrame, 0, -1},
        {"released at 40: back", 40, {}, 0.5f, 15, -1},
        {"released at 40: then the snap", 40, {}, 1, 0, -1},
        {"released at 320: back", 320, {}, 0.5f, 345, -1},
    };
    for (const Case& c : cases) {
        // The scene is loaded again for each row, so no yaw or clip is left over from the row
        // before.
        EnterRunning();
        engine::Loop::StepFor(0.5f);  // a speed clip to come back to
        GSSJPlayerControl& player = Player();
        player.SetYaw(c.startYaw);
        for (KeyCode key : c.held) engine::Input::SetKey(key, true);
        engine::Loop::StepFor(c.seconds);
        // The key state belongs to Input and not to the scene, so a key left down would steer the
        // next row too.
        for (KeyCode key : c.held) engine::Input::SetKey(key, false);
        // Compared as an angle difference, because 359.9 and 0 are almost the same direction
        // although the numbers are far apart.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(player.Yaw(), c.yaw), 0.f, 1.f) << c.what;
        if (c.clip >= 0)
            EXPECT_EQ(player.curAnimation, c.clip) << c.what;
        else
            EXPECT_TRUE(player.curAnimation >= 1 && player.curAnimation <= 6)
                << c.what << " " << player.curAnimation;
    }
}

// SetAnimation() is called directly with no frame in between, so the player's own update cannot
// replace the code under test.
TEST_F(SlalomTest, EachClipCodePlaysItsClipAtItsSpeed) {
    struct Case {
        int code;
        const char* clip;
        float speed;  // 1: the clip's own
    };
    const std::vector<Case> cases = {
        {0, "idle", 1},
        {1, "move_fast", 0.8f},
        {2, "move_fast", 0.85f},
        {3, "move_fast", 0.9f},
        {4, "move_fast", 0.95f},
        {5, "move_fast", 1},
        {6, "move_fast", 1.1f},
        {7, "move_fast_left", 1},
        {8, "move_fast_right", 1},
        {9, "c_to_l", 0.35f},
        {10, "left", 1},
        {11, "c_to_r", 0.35f},
        {12, "right", 1},
        {13, "move_fast_roll2", 1},
        {99, "idle", 1},
    };
    Enter("GSSJGameScene");
    GSSJPlayerControl& player = Player();
    engine::Animation& body = Get<engine::Animation>("Player/Model");
    for (const Case& c : cases) {
        // -7 is not a clip code, so SetAnimation() sees a change, and afterwards it shows whether
        // lastAnimation was written: codes 0 to 6 are recorded, while the higher ones, the unknown
        // 99 included, leave -7 in place.
        player.lastAnimation = -7;
        player.curAnimation = c.code;
        player.SetAnimation();
        EXPECT_TRUE(body.IsPlaying(c.clip)) << c.code;
        EXPECT_FLOAT_EQ(body[c.clip]->speed(), c.speed) << c.code;
        EXPECT_EQ(player.lastAnimation, c.code <= 6 ? c.code : -7) << c.code;
        // Codes 1 to 6 share the clip "move_fast", so its speed is put back to 1 to keep one case
        // from leaking into the next.
        body[c.clip]->SetSpeed(1);
    }
}

TEST_F(SlalomTest, AfterTheFinishTheSkierRollsAndTheResultRowsAppearInTurn) {
    EnterRunning();
    engine::Loop::StepFor(1);
    // The same pair of flags that the real finish leaves, set by hand so that the times below can
    // be counted from a known frame.
    CommonGlobal::start = false;
    CommonGlobal::over = true;
    Step();
    GSSJPlayerControl& player = Player();
    EXPECT_EQ(player.moveSpeed, 0.f);
    EXPECT_EQ(player.curAnimation, GSSJPlayerControl::Roll);
    EXPECT_TRUE(Get<engine::Animation>("Player/Model").IsPlaying("move_fast_roll2"));
    EXPECT_TRUE(Shown("UI Root/GameOver"));
    EXPECT_FALSE(Shown("UI Root/BGM"));
    const engine::Vector3 stopped = Object("Player").transform().position();
    // The roll lasts 2 s: at 1.9 s it still plays, at 2.1 s the skier is idle. He has not moved
    // along z in that time.
    engine::Loop::StepFor(1.9f);
    EXPECT_EQ(player.curAnimation, GSSJPlayerControl::Roll);
    engine::Loop::StepFor(0.2f);
    EXPECT_EQ(player.curAnimation, GSSJPlayerControl::Idle);
    EXPECT_NEAR(Object("Player").transform().position().z, stopped.z, 1e-3f);
    EXPECT_FALSE(Shown("UI Root/PannelResult"));
    // The panel 4 s after the finish; its rows 0.5 s after the panel, then one every 0.3 s, then
    // the end music: the moment each first shows, counted from the finish.
    const std::vector<std::string> parts = {"", "/Row0", "/Row1", "/Row2", "/Row3", "/Row4", "/EndBgm"};
    // Each time builds on the one before: 4 + 0.5 = 4.5 for the first row, then 0.3 more for each
    // row up to 5.7, and 6 for the music.
    const std::vector<float> due = {4, 4.5f, 4.8f, 5.1f, 5.4f, 5.7f, 6};
    // -1 marks a part not seen yet. Only the first sighting is stored, and a part that never shows
    // keeps -1 and fails the comparison below.
    std::vector<float> shownAt(parts.size(), -1);
    // Goes on from the 2.1 s already run above and stops at 6.5 s, half a second after the last
    // part is due.
    for (float elapsed = 2.1f + kFrame; elapsed < 6.5f; elapsed += kFrame) {
        Step();
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (shownAt[i] < 0 && Shown("UI Root/PannelResult" + parts[i]))
                shownAt[i] = elapsed;
    }
    // A wait can end only on a frame, and the parts wait one after another, so the delay can grow
    // by a frame per part. The panel gets 1.5 frames (0.025 s), while Row4, at index 5, gets 6.5
    // frames (about 0.108 s).
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_NEAR(shownAt[i], due[i], (1.5f + static_cast<float>(i)) * kFrame) << parts[i];
    // The run was ended after one second, before anything was passed, so the count in the text is
    // 0.
    EXPECT_EQ(Text("UI Root/PannelResult/Row4/Value"), "穿过0个障碍");
}

// The position is compared over half a second of pause, and Escape is then pressed with the pause
// still set: the key must be read even while the skier is frozen.
TEST_F(SlalomTest, EscapeLeavesForTheApplicationAlsoWhilePaused) {
    EnterMoving();
    engine::Loop::StepFor(0.5f);
    CommonGlobal::pause = true;
    const float z = Object("Player").transform().position().z;
    engine::Loop::StepFor(0.5f);
    EXPECT_NEAR(Object("Player").transform().position().z, z, 1e-3f);  // the pause freezes the skier
    Press(engine::KeyCode::Escape);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
}

TEST_F(SlalomTest, WithoutAPlugInTheSpeedStillBuildsUp) {
    // Both calls come before the scene is entered, so the slalom starts without a bridge and with
    // the device state at its defaults, in which connect is true.
    engine::HostBridge::Uninstall();
    KelvoDeviceAndroid::ResetToDefaults();
    EnterRunning();
    engine::Loop::StepFor(3);
    GSSJPlayerControl& player = Player();
    EXPECT_TRUE(KelvoGlobal::connect);
    // Three seconds at 2 s a level give level 2. With no device speed the bar and the distance
    // stay at 0, although the skier moves and the seconds are counted.
    EXPECT_EQ(player.speedLevel, 2);
    EXPECT_FLOAT_EQ(player.moveSpeed, 3 * player.speedTimes[2]);
    EXPECT_GT(Object("Player").transform().position().z, 10.f);
    EXPECT_FLOAT_EQ(Get<engine::UISprite>("UI Root/Display/SpeedBar/Front").fillAmount(), 0.f);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 0.f);
    EXPECT_GT(KelvoGlobal::playerStatistics.Second, 2.9f);
}

TEST_F(SlalomTest, WithThePlugInButNoMachineTheDigitsSetTheSpeed) {
    EnterRunning();
    ASSERT_FALSE(KelvoGlobal::connect);
    GSSJPlayerControl& player = Player();
    // With the plug-in present but nothing connected, the clock does not move the skier: he stands
    // still until a digit is pressed.
    EXPECT_EQ(player.moveSpeed, 0.f);
    struct Case {
        engine::KeyCode key;
        int level;
    };
    // The order goes up, down to a standstill and up again, so a level that could only rise would
    // fail. The digit is the index into speedTimes, and 3 times that entry is the speed.
    for (const Case& c : std::vector<Case>{{engine::KeyCode::Alpha3, 3},
                                           {engine::KeyCode::Alpha6, 6},
                                           {engine::KeyCode::Alpha0, 0},
                                           {engine::KeyCode::Alpha1, 1}}) {
        Press(c.key);
        EXPECT_EQ(player.speedLevel, c.level);
        EXPECT_FLOAT_EQ(player.moveSpeed, 3 * player.speedTimes[static_cast<std::size_t>(c.level)]);
    }
    engine::Loop::StepFor(1);
    EXPECT_EQ(player.speedLevel, 1);  // the speed stays without a key
    EXPECT_FLOAT_EQ(player.lastSpeed, 3 * player.speedTimes[1]);
}

TEST_F(SlalomTest, WithTheMachineTheSpeedBarAndTheStatisticsFollowThePedals) {
    BindSkiMachine();
    plugin->ski().SetCadence(60);
    EnterRunning();
    // Four seconds is where level 2 ends; a longer run would reach level 3 and break the last
    // check of this test.
    engine::Loop::StepFor(4);
    // A press a second: 16 km/h.
    EXPECT_NEAR(KelvoGlobal::playerDeviceSpeed, 16.f, 0.5f);
    // The bar is full at 30 km/h, so 16 km/h fills about 0.53 of it.
    EXPECT_NEAR(Get<engine::UISprite>("UI Root/Display/SpeedBar/Front").fillAmount(),
                KelvoGlobal::playerDeviceSpeed / 30, 1e-4f);
    EXPECT_GT(KelvoGlobal::playerStatistics.Distance, 0.f);
    EXPECT_GT(KelvoGlobal::playerStatistics.Calories, 0.f);
    // The clock's level, not the machine's, drives the skier.
    EXPECT_EQ(Player().speedLevel, 2);
}

TEST_F(SlalomTest, AGroundAlignerTurnsATenthOfTheWayAFrame) {
    Enter("GSSJGameScene");
    engine::GameObject& probe = engine::GameObject::Create("Probe");
    // Placed 2 above the slope and upright, so its first angle to the ground's normal is the
    // slope's own angle, atan(kDrop).
    probe.transform().SetPosition(engine::Vector3(0, GroundHeight(300) + 2, 300));
    probe.AddComponent<ski::GSSJVertical_ter>();
    // The ground falls by kDrop for each unit of z, so its normal leans forward: (0, 1, kDrop)
    // before it is scaled to length 1.
    const engine::Vector3 normal = engine::Vector3(0, 1, kDrop).normalized();
    float angle = engine::Vector3::Angle(probe.transform().up(), normal);
    ASSERT_NEAR(angle, std::atan(kDrop) * engine::Mathf::Rad2Deg, 0.05f);
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        const float now = engine::Vector3::Angle(probe.transform().up(), normal);
        // Each frame is measured against the one before, since a tenth of the remaining angle goes
        // each time: after three frames 0.9 × 0.9 × 0.9 = 0.729 of the first angle is left.
        EXPECT_NEAR(now, angle * 0.9f, 0.02f) << frame;
        angle = now;
    }
}

}  // namespace
