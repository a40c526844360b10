// The bumper boats in the match's pool (fixed masses and drag): steering and pushing from the
// machine, the bow's half second, rams and being rammed, the computer boats' choice of target, the
// border pushes, the combo and the drop-in.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "games/solo/bumperboats/PPCPlayerControl.h"
#include "standins/plugin/SimKeys.h"
#include "tests/games/solo/bumperboats/BumperTest.h"

namespace {

using bumperboats::PPCGlobal;
using engine::Vector3;

// Boat 0 is the user's and boats 1 to 3 are the computer's. The tests set up a contact in two
// parts, first whom a bow holds and then which hulls or borders touch, because the hold decides
// who scores from the touch.
class BumperBoatsTest : public BumperTest {
protected:
    // The match running with the computer boats idle and the boats far apart.
    void QuietMatch() {
        // Starting again also clears the scores, so tests can call this once per case. The
        // computer boats are stilled before the boats are spread, so that none of them steers back
        // into a contact.
        StartMatch();
        HoldComputersStill();
        Spread();
    }
    // The angle is in degrees and wraps round at 360, so differences have to be taken with
    // DeltaAngle.
    static float Yaw(const PPCBasePlayer& boat) { return boat.transform().eulerAngles().y; }
    // The id serves directly as the index and is not checked, so it has to be that of a boat in
    // the match.
    static int Score(int playerid) { return PPCGlobal::gameScores[static_cast<std::size_t>(playerid)]; }
};

// Up turns the boat left and down turns it right, 30 degrees in a second. With both held the
// result is that of up alone, not zero.
TEST_F(BumperBoatsTest, TheMachinesKeysTurnTheUsersBoatUpWinningOverDown) {
    ASSERT_TRUE(ConnectRowingMachine());
    struct Case {
        bool up;
        bool down;
        float degrees;  // after one second
    };
    for (const Case& c :
         std::vector<Case>{{true, false, -30}, {false, true, 30}, {true, true, -30}, {false, false, 0}}) {
        QuietMatch();
        Place(Boat(0), {0, 0, 0}, 90);
        if (c.up)
            plugin->keys().Press(standins::SimKey::Up);
        if (c.down)
            plugin->keys().Press(standins::SimKey::Down);
        // Lets the key press reach the boat before the starting angle is read, so that the second
        // measured is one of steady turning.
        StepFrames(2);
        const float from = Yaw(Boat(0));
        StepSeconds(1);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(from, Yaw(Boat(0))), c.degrees, 1.f) << c.up << c.down;
        // Pressed keys stay down until cleared and would carry over into the next case.
        plugin->keys().Clear();
    }
}

// At yaw 0 forward is +z, so the push has to show in z while x stays near zero. The first two
// seconds make sure that the boat does not drift by itself.
TEST_F(BumperBoatsTest, WithoutRowingTheUsersBoatGetsNoPushAndRowingPushesItForward) {
    ASSERT_TRUE(ConnectRowingMachine());
    QuietMatch();
    Place(Boat(0), {0, 0, 0}, 0);
    StepSeconds(2);
    EXPECT_LT(Boat(0).transform().position().magnitude(), 0.01f);
    EXPECT_EQ(Boat(0).moveSpeed, 0);
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(24);
    StepSeconds(4);
    EXPECT_GT(Boat(0).moveSpeed, 1);
    EXPECT_GT(Boat(0).transform().position().z, 3);
    EXPECT_LT(std::abs(Boat(0).transform().position().x), 0.5f);
}

TEST_F(BumperBoatsTest, ABowHoldsABoatForHalfASecondAfterItLeaves) {
    struct Case {
        float after;
        int userScore;
        int rivalScore;
    };
    for (const Case& c : std::vector<Case>{{0.4f, 10, 0}, {0.6f, 0, 0}}) {
        QuietMatch();
        // Gives the rival something to lose, so that the 10 taken for being rammed can be seen.
        Game().AddScore(1, 20);
        // The rival across the user's bow, clear of its hull; then away.
        Place(Boat(0), {0, 0, 0}, 0);
        Place(Boat(1), {0, 0, 5.5f}, 90);
        // The bow's trigger needs a few physics steps to take the boat that was placed in front of
        // it.
        StepFrames(3);
        ASSERT_EQ(Boat(0).forwardTrigger->hitPlayer.get(), &Boat(1).gameObject());
        Place(Boat(1), {20, 0, 12}, 0);
        // Stops two frames short of the time under test, which leaves them for the contact that
        // follows: for 0.4 seconds, 22 frames instead of 24. At 0.4 the hold still counts and the
        // user scores; at 0.6 it has lapsed and the touch brings nothing, the user's score staying
        // at zero.
        StepSeconds(c.after - 2.f / 60);
        TouchSideBySide(Boat(0), Boat(1));
        EXPECT_EQ(Score(0), c.userScore) << c.after;
        EXPECT_EQ(Score(1), c.rivalScore + 10) << c.after;  // rammed: 20 − 10
    }
}

// When both bows hold, both boats count as ramming and neither loses points: each gets 10, with a
// sound and an effect for each ram.
TEST_F(BumperBoatsTest, TwoBowsHoldingEachOtherBothScoreTheRam) {
    QuietMatch();
    HoldAtBow(Boat(0), Boat(2));
    HoldAtBow(Boat(2), Boat(0));
    TouchSideBySide(Boat(0), Boat(2));
    EXPECT_EQ(Score(0), 10);
    EXPECT_EQ(Score(2), 10);
    EXPECT_EQ(Sounds("Hit"), 2);
    EXPECT_EQ(Children("PPCEffectControl", "PPCPengZhuang"), 2);
    // A long contact scores once.
    Place(Boat(0), {0, 0, 0}, 0);
    Place(Boat(2), {2.3f, 0, 0}, 0);
    HoldAtBow(Boat(0), Boat(2));
    StepFrames(2);
    const int once = Score(0);
    // The hold is renewed so that it cannot be the lapse of half a second that prevents another
    // score; only the lasting contact does.
    HoldAtBow(Boat(0), Boat(2));
    StepFrames(20);
    EXPECT_EQ(Score(0), once);
}

// After its own ram the boat drops its target and waits out waitLength, here 3 seconds: none at
// 2.8, a new one by 3.1. Being rammed skips the wait.
TEST_F(BumperBoatsTest, AComputerBoatChoosesAgainThreeSecondsAfterARamAndAtOnceWhenRammed) {
    QuietMatch();
    auto& computer = Computer(1);
    computer.waitLength = 3;
    computer.target = &Boat(3).transform();
    HoldAtBow(computer, Boat(3));
    TouchSideBySide(computer, Boat(3));
    EXPECT_EQ(Score(1), 10);
    EXPECT_EQ(computer.target.get(), nullptr);
    StepSeconds(2.8f);
    EXPECT_EQ(computer.target.get(), nullptr);
    StepSeconds(0.3f);
    EXPECT_NE(computer.target.get(), nullptr);
    EXPECT_GE(computer.randomSpeed, 1);
    EXPECT_LE(computer.randomSpeed, 7.1f);

    // The boat has just chosen a target, so it is stilled again before the second half sets up the
    // opposite case.
    HoldComputersStill();
    computer.waitLength = 3;
    computer.target = &Boat(3).transform();
    HoldAtBow(Boat(3), computer);
    Place(Boat(3), {0, 0, 0}, 0);
    Place(computer, {2.3f, 0, 0}, 0);
    StepFrames(4);  // rammed; the next physics step chooses
    EXPECT_NE(computer.target.get(), nullptr);
    // A wait of 3 seconds was set, yet a target is there after four frames and the wait stands at
    // zero.
    EXPECT_EQ(computer.waitTime, 0);
}

// The pusher remembers its last victim in lastHitPlayer, and pushing that boat again brings
// nothing while the memory lasts. It is cleared when the bow's trigger takes a boat, which
// HoldAtBow by itself does not bring about.
TEST_F(BumperBoatsTest, ABorderPushScoresOnceUntilThePushersBowNextTakesABoat) {
    QuietMatch();
    HoldAtBow(Boat(0), Boat(1));
    TouchBorder(Boat(1));
    EXPECT_EQ(Score(0), 100);
    EXPECT_EQ(Boat(0).lastHitPlayer.get(), &Boat(1).gameObject());
    EXPECT_EQ(Sounds("HitBorder"), 1);
    EXPECT_EQ(Children("UIEffects", "PPCNiceEffect"), 1);
    StepSeconds(1.5f);  // the drop-in ends
    // The same victim again, still held: nothing more.
    HoldAtBow(Boat(0), Boat(1));
    TouchBorder(Boat(1));
    EXPECT_EQ(Score(0), 100);
    StepSeconds(1.5f);
    // The bow takes a boat: the next push scores again.
    Spread();
    Place(Boat(0), {0, 0, 0}, 0);
    // A boat other than the victim is put in front of the bow, which shows that the memory is
    // cleared by the taking and not by the victim's return.
    Place(Boat(3), {0, 0, 5.5f}, 90);
    StepFrames(3);
    EXPECT_EQ(Boat(0).lastHitPlayer.get(), nullptr);
    Spread();
    HoldAtBow(Boat(0), Boat(1));
    TouchBorder(Boat(1));
    EXPECT_EQ(Score(0), 200);
}

// A push pays 100 to each boat that holds the victim. The cheer needs both the user among the
// pushers and a computer boat as the victim, and it comes once even with two pushers.
TEST_F(BumperBoatsTest, TwoPushersBothScoreAndOnlyTheUserPushingAComputerBoatIsCheered) {
    struct Case {
        const char* name;
        int victim;
        std::vector<int> pushers;
        bool cheered;
    };
    for (const Case& c : std::vector<Case>{{"two on a computer boat", 2, {0, 1}, true},
                                           {"computers on the user", 0, {1, 3}, false},
                                           {"a computer on a computer", 3, {2}, false}}) {
        QuietMatch();
        // The holds have to be in place before the border is touched, as that is when the pushers
        // are paid.
        for (int pusher : c.pushers) HoldAtBow(Boat(pusher), Boat(c.victim));
        TouchBorder(Boat(c.victim));
        for (int pusher : c.pushers) EXPECT_EQ(Score(pusher), 100) << c.name << " " << pusher;
        EXPECT_EQ(Sounds("HitBorder"), c.cheered ? 1 : 0) << c.name;
        EXPECT_EQ(Children("UIEffects", "PPCNiceEffect"), c.cheered ? 1 : 0) << c.name;
        // The user's boat stays where the border left it; a computer boat drops in.
        EXPECT_EQ(Boat(c.victim).body->isKinematic(), c.victim != 0) << c.name;
    }
}

// The combo counts the user's rams and goes back to zero both on being rammed and on reaching
// five, so the celebration comes with the fifth ram of an unbroken run.
TEST_F(BumperBoatsTest, EveryFifthRamInARowIsCelebratedAndBeingRammedStartsAgain) {
    QuietMatch();
    auto ram = [] {
        HoldAtBow(Boat(0), Boat(1));
        TouchSideBySide(Boat(0), Boat(1));
    };
    for (int i = 0; i < 4; ++i) ram();
    EXPECT_EQ(PPCGlobal::combo, 4);
    EXPECT_EQ(Sounds("ContinueHit"), 0);
    // With nobody at the user's bow the same touch counts against the user, which breaks the run
    // at four.
    Boat(0).forwardTrigger->hitPlayer = nullptr;
    TouchSideBySide(Boat(0), Boat(1));  // rammed
    EXPECT_EQ(PPCGlobal::combo, 0);
    // Were the first four rams still counted, the celebration would come at the first of these; it
    // has to wait for the fifth.
    for (int i = 0; i < 4; ++i) ram();
    EXPECT_EQ(Sounds("ContinueHit"), 0);
    ram();
    EXPECT_EQ(PPCGlobal::combo, 0);
    EXPECT_EQ(Sounds("ContinueHit"), 1);
    EXPECT_EQ(Children("UIEffects", "PPCGreatEffect"), 1);
    // Nine rams bring 90 and the one against the user takes 10, which leaves 80.
    EXPECT_EQ(Score(0), 80);  // nine rams, one time rammed: no bonus
}

// The place and the heading are drawn at random, so several seeds are tried. The place has to lie
// inside the ranges around createPosition and the heading has to be a whole number of degrees.
TEST_F(BumperBoatsTest, ADroppedInBoatEasesDownAlongItsCurveAndTheUserIsNeverDroppedIn) {
    for (unsigned seed : {3u, 8u, 21u}) {
        engine::Random::InitState(seed);
        QuietMatch();
        PPCBasePlayer& boat = Boat(2);
        TouchBorder(boat);
        ASSERT_TRUE(boat.body->isKinematic());
        const float yaw = boat.transform().eulerAngles().y;
        EXPECT_NEAR(yaw, std::round(yaw), 1e-3f) << seed;
        const Vector3 at = boat.transform().position();
        EXPECT_GE(at.x, boat.createPosition.x + boat.xRange.x);
        EXPECT_LE(at.x, boat.createPosition.x + boat.xRange.y);
        EXPECT_GE(at.z, boat.createPosition.z + boat.zRange.x);
        EXPECT_LE(at.z, boat.createPosition.z + boat.zRange.y);
        // The height at each frame's end follows the curve of the time since the drop-in began.
        const float y0 = boat.createPosition.y;
        int frames = 0;
        // The body stays kinematic while the drop-in runs, which is what ends the loop. The limit
        // of 120 frames stops a drop-in that does not end from hanging the test.
        while (boat.body->isKinematic() && frames < 120) {
            // Read before the step, because the height set in a frame belongs to the time passed
            // before it. The share is capped at 1 to stay within the curve.
            const float share = std::min(boat.downDetail / boat.downDuration, 1.f);
            const float expected = y0 + (boat.targetY - y0) * boat.downCurve.Evaluate(share);
            Step();
            ++frames;
            if (boat.body->isKinematic()) {
                EXPECT_NEAR(boat.transform().position().y, expected, 1e-4f) << seed << " " << frames;
            }
            // A second drop-in asked for while one runs starts none.
            if (frames == 20)
                boat.ResetPosition(Vector3::zero());
        }
        // The request made at frame 20 must not have restarted the drop-in: that would lengthen it
        // by about 20 frames, far more than the 3 allowed here.
        EXPECT_NEAR(static_cast<float>(frames) / 60, boat.downDuration, 3.f / 60) << seed;
        EXPECT_FALSE(boat.body->isKinematic());
        EXPECT_NEAR(boat.transform().position().y, boat.targetY, 1e-4f);
    }
    // The user's boat is not dropped in after touching the border, so its body stays under
    // physics.
    TouchBorder(Boat(0));
    EXPECT_FALSE(Boat(0).body->isKinematic());
}

}  // namespace
