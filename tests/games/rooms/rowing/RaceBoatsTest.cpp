// The boats of the room race: the own boat's speed rule, move, course and strokes, the seating of
// the boats by seat, gender and model, and the remote boats that follow what the server reports.

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "games/common/CommonGlobal.h"
#include "tests/games/rooms/rowing/RaceSceneFixture.h"

namespace rowingrooms::testing {
namespace {

constexpr float kStep = 0.02f;  // one frame, one physics step

// Most tests step with kStep, so one frame is one physics step and distances can be worked out
// from speed and time. Device speed and members are set directly, without a machine or real
// opponents.
class RaceBoatsTest : public RaceSceneTest {
protected:
    // The user alone in the race, racing.
    static void RaceAlone() {
        // The fields are the user id, the name, the boat model and the state. 1011 is the state of
        // a member who is racing.
        Seat({{kOwnId, "小明", 0, 1011}});
        EnterRace();
        ASSERT_TRUE(StepUntilRacing());
        ASSERT_NE(OwnBoat(), nullptr);
    }

    static std::string Clip(const BGDRBoatPlayer& boat) { return boat.myAnimation->clip(); }
    // Reads the speed from the animation state of the clip now playing, so it follows when the
    // clip changes.
    static float ClipSpeed(const BGDRBoatPlayer& boat) { return (*boat.myAnimation)[Clip(boat)]->speed(); }
};

TEST_F(RaceBoatsTest, WithoutAMachineTheNumberKeysRowTheOwnBoatAtTwiceTheLevelInSceneUnits) {
    RaceAlone();
    BJSSTPlayerDRControl& boat = *OwnBoat();
    const engine::Vector3 start = boat.transform().position();
    Level(3);
    // Level 3 counts as 3 m/s: ten seconds give 30 m on the display but 60 units in the scene,
    // because the boat moves at twice the device speed.
    StepSeconds(10, kStep);
    EXPECT_NEAR(boat.distance, 30, 0.1f);
    EXPECT_NEAR(boat.transform().position().z - start.z, 60, 0.2f);
    EXPECT_NEAR(boat.transform().position().x, start.x, 0.01f) << "it keeps to its lane";
    EXPECT_EQ(boat.animationID, 3);
    EXPECT_EQ(Clip(boat), "double_middle");
    EXPECT_EQ(boat.playername, "小明");
    EXPECT_EQ(boat.nameText->text(), "小明");

    Level(0);
    StepSeconds(1, kStep);
    // At level 0 the metres stay as they were; stopping neither resets the distance nor lets it
    // run on.
    EXPECT_NEAR(boat.distance, 30, 0.1f);
    EXPECT_EQ(Clip(boat), "stand");
}

TEST_F(RaceBoatsTest, TheSpeedFollowsTheDeviceSpeedCappedByMaxSpeed) {
    struct Case {
        float deviceSpeed;
        float baseSpeed;
        float maxSpeed;
        float moveSpeed;
    };
    // The move speed is twice the device speed times baseSpeed: 3 * 2 * 1.5 = 9. A maxSpeed of 0
    // means no cap, while 10 cuts 12 down to 10. A tiny device speed such as 0.005 counts as
    // standing still and gives 0, not 0.01.
    const Case cases[] = {
        {gamekit::CommonGlobal::minSpeed, 1, 0, 0},
        {0.005f, 1, 0, 0},
        {2.5f, 1, 0, 5},
        {6, 1, 0, 12},
        {6, 1, 10, 10},
        {3, 1.5f, 0, 9},
    };
    RaceAlone();
    BJSSTPlayerDRControl& boat = *OwnBoat();
    for (const Case& c : cases) {
        KelvoGlobal::playerDeviceSpeed = c.deviceSpeed;
        boat.baseSpeed = c.baseSpeed;
        boat.maxSpeed = c.maxSpeed;
        // The argument ends up only in currentSpeed, which the strokes use. The move speed comes
        // from the device speed, so 2 must show in none of the results above.
        boat.SetSpeed(2);
        EXPECT_FLOAT_EQ(boat.moveSpeed, c.moveSpeed) << c.deviceSpeed << " m/s, cap " << c.maxSpeed;
        EXPECT_EQ(boat.currentSpeed, 2);
    }
}

TEST_F(RaceBoatsTest, EachStrokeIdPlaysItsClipAtItsSpeed) {
    struct Case {
        float level;
        const char* clip;
        float speed;
    };
    // A level between two whole numbers takes the higher one's stroke: 2.4 plays double_middle at
    // 1, as 3 does. Levels above 6 row like 6.
    const Case own[] = {{0, "stand", 0.7f},       {1, "double_slow", 1},      {2, "double_slow", 1.2f},
                        {3, "double_middle", 1},  {4, "double_middle", 1.2f}, {5, "double_fast", 1},
                        {6, "double_fast", 1.5f}, {2.4f, "double_middle", 1}, {9, "double_fast", 1.5f}};
    RaceAlone();
    BJSSTPlayerDRControl& boat = *OwnBoat();
    for (const Case& c : own) {
        boat.currentSpeed = c.level;
        boat.UpdateAnimation();
        EXPECT_EQ(Clip(boat), c.clip) << "own, level " << c.level;
        EXPECT_FLOAT_EQ(ClipSpeed(boat), c.speed) << "own, level " << c.level;
    }
    // Remote boats have a table of their own: the ids above 0 tried here all play the fast clip
    // and differ only in speed, and 0 or below rests.
    const struct {
        int id;
        const char* clip;
        float speed;
    } remote[] = {{1, "double_fast", 0.5f}, {3, "double_fast", 0.9f}, {6, "double_fast", 1.5f},
                  {9, "double_fast", 1.5f}, {0, "stand", 0.7f},       {-1, "stand", 0.7f}};
    BJSSTNetPlayerControl& other = RemoteBoat(0);
    for (const auto& c : remote) {
        other.UpdateAnimation(c.id);
        EXPECT_EQ(Clip(other), c.clip) << "remote, id " << c.id;
        EXPECT_FLOAT_EQ(ClipSpeed(other), c.speed) << "remote, id " << c.id;
    }
}

TEST_F(RaceBoatsTest, TheBoatSteersNodeByNodeAndTheCourseLoops) {
    RaceAlone();
    BJSSTPlayerDRControl& boat = *OwnBoat();
    Level(6);
    // The first gate stands 250 m out.
    ASSERT_TRUE(engine::Loop::StepUntil([&] { return boat.index == 1; }, 3000, kStep));
    EXPECT_NEAR(boat.distance, 250, 2);
    EXPECT_EQ(boat.curNode->name(), "Node (1)");

    // Past the last gate the boat heads for the first one again.
    const int last = boat.path->childCount() - 1;
    // The index and the node have to be moved together, since the boat steers by the one and
    // counts on with the other.
    boat.index = last;
    boat.curNode = boat.path->GetChild(last);
    // Set 3 units short of the last gate. At 12 units a second, one second of rowing is enough to
    // pass it.
    boat.transform().SetPosition(boat.curNode->position() - engine::Vector3(0, 0.8f, 3));
    StepSeconds(1, kStep);
    EXPECT_EQ(boat.index, 0);
    EXPECT_EQ(boat.curNode->name(), "Node (0)");
}

TEST_F(RaceBoatsTest, TheBoatTurnsTowardsItsNodeAtFortyDegreesASecond) {
    RaceAlone();
    BJSSTPlayerDRControl& boat = *OwnBoat();
    // Turned a quarter away from the gate, which lies straight ahead. After one second 90 - 40 =
    // 50 degrees are left, and the next two seconds could turn 80, so the boat must stop at 0 and
    // not swing past it.
    boat.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    StepSeconds(1, kStep);
    EXPECT_NEAR(boat.transform().eulerAngles().y, 50, 1);
    StepSeconds(2, kStep);
    EXPECT_NEAR(boat.transform().eulerAngles().y, 0, 0.5f);
    // The gate's height must not tip the boat: it turns about the upright axis only.
    EXPECT_NEAR(boat.transform().eulerAngles().x, 0, 0.01f);
}

TEST_F(RaceBoatsTest, AtItsEndTheBoatStopsAndRestsWhileItsDistanceFollowsTheDevice) {
    RaceAlone();
    BJSSTPlayerDRControl& boat = *OwnBoat();
    Level(4);
    StepSeconds(2, kStep);
    boat.ArriveTerminal();
    const float z = boat.transform().position().z;
    const float metres = boat.distance;
    StepSeconds(1, kStep);
    EXPECT_FALSE(boat.isCanControl);
    EXPECT_EQ(boat.moveSpeed, 0);
    EXPECT_NEAR(boat.transform().position().z, z, 1e-4f);
    EXPECT_EQ(Clip(boat), "stand");
    // The machine is still at level 4, so one more second adds 4 m to the distance although the
    // boat itself no longer moves.
    EXPECT_NEAR(boat.distance, metres + 4, 0.1f);
}

TEST_F(RaceBoatsTest, TheUserRowsTheBoatOfTheSeatByGenderAndTheOthersByModel) {
    struct Case {
        const char* gender;
        bool womansBoat;
    };
    // Only "2" gives the woman's boat. An empty or unreadable gender falls back to the man's.
    const Case cases[] = {{"1", false}, {"0", false}, {"2", true}, {"", false}, {"x", false}};
    for (const Case& c : cases) {
        // Each case starts the engine afresh, so the scenes and the user's data have to be set
        // again before the race is entered.
        engine::Loop::Reset();
        RegisterApplicationScenes();
        AppGlobal::userid = "7";
        AppGlobal::gender = c.gender;
        // The user sits second, so slot 1 is the own boat. Its model 0 has no say, as the gender
        // decides there, whereas the others go by model: 1 picks the woman's boat in slot 0, and 0
        // the man's boat in slot 2.
        Seat({{20, "甲", 1, 1009}, {kOwnId, "小明", 0, 1009}, {21, "乙", 0, 1009}});
        EnterRace();
        ASSERT_NE(OwnBoat(), nullptr) << "gender " << c.gender;
        EXPECT_EQ(&OwnBoat()->gameObject(), (c.womansBoat ? game().playerWomans : game().playerMans)[1].get())
            << "gender " << c.gender;
        EXPECT_TRUE(OwnBoat()->gameObject().activeSelf());
        EXPECT_TRUE(OwnBoat()->cc->enabled());
        EXPECT_EQ(game().gameClient->Player.get(), &OwnBoat()->gameObject());
        EXPECT_EQ(stage().myCamera->target(), OwnBoat()->transform().Find("CameraTarget"));
        EXPECT_EQ(game().gameClient->NetPlayers[0].get(), game().playerWomans[0].get());
        EXPECT_EQ(game().gameClient->NetPlayers[2].get(), game().playerMans[2].get());
        // Three members fill slots 0 to 2, and a slot without a member stays null.
        EXPECT_EQ(game().gameClient->NetPlayers[3].get(), nullptr);
    }
}

TEST_F(RaceBoatsTest, AUserBeyondTheSixthSeatRowsNoBoat) {
    // Seven members for six boats. The user is last, at index 6, and gets none, while the six
    // before keep theirs. Code that uses the own boat has to allow for null in this case.
    Seat({{1, "a", 0, 1009},
          {2, "b", 0, 1009},
          {3, "c", 0, 1009},
          {4, "d", 0, 1009},
          {5, "e", 0, 1009},
          {6, "f", 0, 1009},
          {kOwnId, "小明", 0, 1009}});
    EnterRace();
    EXPECT_EQ(OwnBoat(), nullptr);
    EXPECT_EQ(game().gameClient->Player.get(), nullptr);
    for (std::size_t slot = 0; slot < 6; ++slot)
        EXPECT_NE(game().gameClient->NetPlayers[slot].get(), nullptr);
}

// A remote boat shows up with its first real position while its member races, then closes a fifth
// of the gap to the reported position in every physics step of 0.02 s.
TEST_F(RaceBoatsTest, RemoteBoatsAppearWhenTheirMemberRacesAndGlideToTheReportedPose) {
    ConnectClient();
    // The other member starts in state 1010, not yet racing, which must keep the boat hidden even
    // after a position has been reported.
    Seat({{kOwnId, "小明", 0, 1010}, {8, "小红", 1, 1010}});
    EnterRace();
    StepSeconds(0.5f, kStep);
    engine::GameObject& boat = *game().gameClient->NetPlayers[1];
    ASSERT_EQ(&boat, game().playerWomans[1].get());
    BJSSTNetPlayerControl& remote = RemoteBoat(1);
    // The control is enabled although its object is inactive: it is ready to work but shows
    // nothing yet.
    EXPECT_TRUE(remote.enabled()) << "switched on when first seen";
    EXPECT_FALSE(boat.activeSelf());

    // Reported, but not racing yet: the boat stays where it is, hidden.
    auto& member = Member(8);
    member.position = {3, 0, 40};
    member.rotation = engine::Quaternion::Euler(0, 90, 0);
    member.animation = 9;
    StepSeconds(0.5f, kStep);
    EXPECT_FALSE(boat.activeSelf());
    EXPECT_EQ(boat.transform().position(), engine::Vector3(3, 0, 0));

    // Racing at (0, 0, 0): still hidden.
    member.status = 1011;
    // The origin counts as no position reported so far. Without this rule the boat would appear at
    // the origin before the first real report.
    member.position = {0, 0, 0};
    Step(kStep);
    EXPECT_FALSE(boat.activeSelf());

    member.position = {3, 0, 40};
    Step(kStep);
    ASSERT_TRUE(boat.activeSelf());
    EXPECT_EQ(remote.playername, "小红");
    EXPECT_EQ(remote.nameText->text(), "小红");
    EXPECT_EQ(Clip(remote), "double_fast");
    EXPECT_FLOAT_EQ(ClipSpeed(remote), 1.5f);
    float gap = 40 - boat.transform().position().z;
    // Each step leaves four fifths of the gap, 40 then 32 then 25.6, so the boat gets close but
    // never overshoots. After 20 steps about half a unit of the original 40 is left.
    for (int step = 0; step < 20; ++step) {
        Step(kStep);
        const float now = 40 - boat.transform().position().z;
        EXPECT_NEAR(now, gap * 0.8f, 0.01f) << "step " << step;
        EXPECT_GE(now, 0) << "never past the reported position";
        gap = now;
    }
    // The heading closes in along with the position: of the reported quarter turn, less than 2
    // degrees may remain after the same steps.
    EXPECT_LT(engine::Quaternion::Angle(boat.transform().rotation(), member.rotation), 2);
}

TEST_F(RaceBoatsTest, AfterATimeRaceEveryRemoteBoatRests) {
    ConnectClient();
    Seat({{kOwnId, "小明", 0, 1011}, {8, "小红", 0, 1011}});
    Member(8).position = {3, 0, 10};
    Member(8).animation = 4;
    EnterRace(BJSSTGlobal::TargetMode::Time, 10);
    StepSeconds(0.2f, kStep);
    EXPECT_EQ(Clip(RemoteBoat(1)), "double_fast");
    // The member's reported stroke is still 4, so only the end of the race can bring the boat to
    // rest.
    BJSSTGlobal::gameOver = true;
    StepSeconds(0.2f, kStep);
    EXPECT_EQ(Clip(RemoteBoat(1)), "stand");
}

}  // namespace
}  // namespace rowingrooms::testing
