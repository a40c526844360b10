// The waypoint boat in its four variants on a small synthetic course, stepped at 60 frames a
// second: speeds from the machine and from the number keys, the turning limit, the hand-over from
// node to node with and without a loop, wakes and clips by level, the dragon boats' progress, the
// computer boat's level, the finish, the end of the game and the pause.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "device/KelvoGlobal.h"
#include "engine/anim/Animation.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/cityrow/BoatOnePlayerControl.h"
#include "games/solo/dragonboat/BLZBoats.h"
#include "games/solo/dragonboat/BLZGlobal.h"
#include "games/solo/shark/BSBoatControl.h"
#include "games/solo/shark/BSGlobal.h"
#include "tests/games/solo/common/SoloTest.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Ref;
using engine::Vector3;
using gamekit::CommonGlobal;
using solo::WaypointBoat;

// The dragon boats hold their height at the water of their scenes; the whole course lies there.
constexpr float kWater = 29.3f;
// One constant goes both on the nodes and into the boat's nodeTag, so the tag a boat looks for and
// the tag its course carries cannot drift apart.
constexpr const char* kNodeTag = "Node";

// The order is that of the rows of Variants(): TheFinish turns a Kind into an index there, so a
// new value needs its row at the same position.
enum class Kind { Shark, CityRow, DragonPlayer, DragonComputer };

struct Variant {
    const char* name;
    Kind kind;
    // Chooses the body in Place and the expected clips, lanes and end-of-course behaviour in the
    // tests.
    bool dragon;
    // False for the computer boat, which takes its speed from a level of its own; tests that row
    // by device speed or keys skip it.
    bool fromMachine;
};

// Some tests take a row by number, 2 for the dragon boat of a player and 3 for the computer boat,
// so rows must keep their places.
const std::vector<Variant>& Variants() {
    static const std::vector<Variant> variants = {
        {"BSBoatControl", Kind::Shark, false, true},
        {"BoatOnePlayerControl", Kind::CityRow, false, true},
        {"BLZPlayerControl", Kind::DragonPlayer, true, true},
        {"BLZAIControl", Kind::DragonComputer, true, false},
    };
    return variants;
}

// Returns the new component as its common base, so that Place can wire all variants alike. The
// computer boat is the fall-through: a Kind added without a case here would silently become one.
WaypointBoat& AddBoat(GameObject& object, Kind kind) {
    switch (kind) {
        case Kind::Shark:
            return object.AddComponent<shark::BSBoatControl>();
        case Kind::CityRow:
            return object.AddComponent<cityrow::BoatOnePlayerControl>();
        case Kind::DragonPlayer:
            return object.AddComponent<dragonboat::BLZPlayerControl>();
        case Kind::DragonComputer:
            break;
    }
    return object.AddComponent<dragonboat::BLZAIControl>();
}

struct Course {
    std::vector<Vector3> nodes;  // at the water's height
    Vector3 start;
    float startYaw = 0;
    // 0 is the user's own boat; with another id a player's dragon boat ignores the number keys. It
    // also selects the lane in which a computer boat reports its progress.
    int playerId = 0;
};

// A square of four nodes, 40 apart, rowed from (0, 10) up +z and round to the right.
Course Square() {
    // Every leg between nodes is 40 long, and the first stretch, from the start to node 0, is 30.
    // With yaw 0 the boat already faces node 0, so it needs no turn before the first corner.
    return {{{0, kWater, 40}, {40, kWater, 40}, {40, kWater, 0}, {0, kWater, 0}}, {0, kWater, 10}, 0, 0};
}

// Carries the boat out of the scene build, which returns nothing, to Place. Each Place overwrites
// it, so it refers to the boat of the latest scene only.
Ref<WaypointBoat>& TheBoat() {
    static Ref<WaypointBoat> boat;
    return boat;
}

class WaypointBoatTest : public SoloTest {
protected:
    void SetUp() override {
        SoloTest::SetUp();
        // A fixed seed makes the computer boat's drawn levels the same in each run.
        engine::Random::InitState(7);
    }

    // The course's path and the boat on it, its game running unless asked otherwise.
    static WaypointBoat& Place(const Variant& v, const Course& course, bool running = true) {
        // Tests call Place repeatedly, and these values are global and outlive a scene. Without a
        // fresh start, a device speed left by the previous case would drive the next boat.
        CommonGlobal::InitData();
        KelvoGlobal::playerDeviceSpeed = 0;
        KelvoGlobal::playerSpeed = 0;
        // The build is kept in a static function beyond this call, so it holds copies of the kind,
        // the flag and the course, not references.
        StartScene([kind = v.kind, dragon = v.dragon, course] {
            GameObject& path = GameObject::Create("Path");
            for (std::size_t i = 0; i < course.nodes.size(); ++i) {
                // A node's name is the path's name and its index, so node 2 is "Path (2)";
                // pathName below must stay the same "Path".
                GameObject& node = GameObject::Create("Path (" + std::to_string(i) + ")", &path.transform());
                node.SetTag(kNodeTag);
                node.transform().SetPosition(course.nodes[i]);
                auto& zone = node.AddComponent<engine::BoxCollider>();
                // A trigger reports the boat without blocking it. The zone reaches 4 units to each
                // side of the node: a boat coming up +z meets the zone of node 0 from z = 36,
                // before the node itself at z = 40.
                zone.SetIsTrigger(true);
                zone.SetSize(Vector3(8, 8, 8));
            }
            GameObject& boat = GameObject::Create("Boat");
            boat.transform().SetPosition(course.start);
            boat.transform().SetEulerAngles(Vector3(0, course.startYaw, 0));
            if (dragon) {
                boat.AddComponent<engine::CharacterController>().SetCenter(Vector3(0, 1, 0));
            } else {
                boat.AddComponent<engine::BoxCollider>().SetSize(Vector3(2, 1, 4));
            }
            GameObject& rower = GameObject::Create("Rower", &boat.transform());
            auto& body = rower.AddComponent<engine::Animation>();
            // Looping keeps a clip playing however long a test steps, which the IsPlaying checks
            // rely on. The rower gets the clips of both families, so one setup serves all
            // variants.
            body.SetWrapMode(engine::WrapMode::Loop);
            for (const char* clip : {"double_slow", "double_middle", "double_fast", "stand", "hua", "daiji"})
                body.AddClip(clip, 1);
            WaypointBoat& control = AddBoat(boat, kind);
            control.playerId = course.playerId;
            control.playerBody = &body;
            control.path = &path.transform();
            control.pathName = "Path";
            control.nodeTag = kNodeTag;
            control.txLangHuaMan = &GameObject::Create("Slow", &boat.transform());
            control.txLangHuaKuai = &GameObject::Create("Fast", &boat.transform());
            // Both wakes start hidden, so a wake that a test finds shown was switched on by the
            // boat.
            control.txLangHuaMan->SetActive(false);
            control.txLangHuaKuai->SetActive(false);
            TheBoat() = &control;
        });
        // Set after StartScene has run the first frame, so the frames of the running game that a
        // test counts begin with its own first step.
        CommonGlobal::start = running;
        return *TheBoat();
    }

    // Takes the object itself and reads its own active flag, unlike the fixture's lookup by path,
    // which asks about the whole hierarchy. An empty reference counts as hidden.
    static bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    // Brings the angle from 0..360 into -180..180, so a small turn to the left reads as -10 and
    // not 350 and can be compared with a tolerance.
    static float Yaw(const WaypointBoat& boat) {
        const float yaw = boat.transform().eulerAngles().y;
        return yaw > 180 ? yaw - 360 : yaw;
    }
    // Rows at key level 6 (16.5 units a second).
    static void FullSpeedByKeys() {
        // Key control must be on before the press. The press itself takes two frames, so the boat
        // has already rowed a little when this returns.
        CommonGlobal::keyControl = true;
        PressKey(KeyCode::Alpha6);
    }
};

TEST_F(WaypointBoatTest, TheMachinesSpeedDrivesTheUsersBoats) {
    struct Case {
        float deviceSpeed;
        float speedAfterOneFrame;
        int level;
    };
    // From standstill the boat closes a sixtieth of the gap to 3 × speed × 2 in the first frame.
    const std::vector<Case> cases = {{0.01f, 0, 0}, {0.02f, 0.002f, 0}, {2, 0.2f, 4}, {3.2f, 0.32f, 6}};
    for (const Variant& v : Variants()) {
        if (!v.fromMachine)
            continue;
        for (const Case& c : cases) {
            // Each case needs a new boat, because the expected speed is one step of the glide from
            // standstill: a device speed of 2 gives the target 12, and 12 / 60 = 0.2.
            WaypointBoat& boat = Place(v, Square());
            KelvoGlobal::playerSpeed = 0;
            KelvoGlobal::playerDeviceSpeed = c.deviceSpeed;
            Step();
            const std::string what = std::string(v.name) + " at " + std::to_string(c.deviceSpeed);
            // A device speed of 0.01 counts as rest: the glide would give 0.001, and the tolerance
            // is fine enough to tell that from 0. The level follows the target, not the speed
            // reached, so it is 4 while the boat still moves at 0.2.
            EXPECT_NEAR(boat.moveSpeed, c.speedAfterOneFrame, 1e-5f) << what;
            EXPECT_EQ(boat.speedLevel, c.level) << what;
            EXPECT_EQ(boat.curAnimation, c.level) << what;
        }
    }
}

TEST_F(WaypointBoatTest, TheRowingStopsTheBoatAtOnce) {
    for (const Variant& v : Variants()) {
        if (!v.fromMachine)
            continue;
        WaypointBoat& boat = Place(v, Square());
        KelvoGlobal::playerDeviceSpeed = 2;
        StepSeconds(2);
        // After two seconds the glide has reached about 10.4 of the target 12. The check makes
        // sure there is a speed to lose; gliding down instead of stopping would leave more than 10
        // after the next frame.
        ASSERT_GT(boat.moveSpeed, 5) << v.name;
        KelvoGlobal::playerDeviceSpeed = 0;  // the device link's 3 s after the last stroke
        Step();
        EXPECT_EQ(boat.moveSpeed, 0) << v.name;
        EXPECT_EQ(boat.speedLevel, 0) << v.name;
    }
}

TEST_F(WaypointBoatTest, TheNumberKeysSetTheSpeedAtOnceUnderKeyboardControl) {
    struct Case {
        std::vector<KeyCode> keys;
        float speed;
        int level;
    };
    const std::vector<Case> cases = {
        {{KeyCode::Alpha1}, 6, 1},     {{KeyCode::Alpha2}, 9, 2},
        {{KeyCode::Alpha3}, 10.5f, 3}, {{KeyCode::Alpha4}, 12, 4},
        {{KeyCode::Alpha5}, 13.5f, 5}, {{KeyCode::Alpha6}, 16.5f, 6},
        {{KeyCode::Alpha0}, 0, 0},     {{KeyCode::Alpha5, KeyCode::Alpha2}, 9, 2},
        {{KeyCode::Alpha7}, 9, 2},  // not a level key: the last level stays
    };
    for (const Variant& v : Variants()) {
        if (!v.fromMachine)
            continue;
        WaypointBoat& boat = Place(v, Square());
        CommonGlobal::keyControl = true;
        // Starting at level 6 makes the first case a real change of level.
        PressKey(KeyCode::Alpha6);
        for (const Case& c : cases) {
            // The keys are set directly, since PressKey holds one at a time and one case needs two
            // in the same frame; there the lower level wins. The cases share one boat and their
            // order matters: key 7 expects the level 2 left by the case before it.
            for (KeyCode key : c.keys) engine::Input::SetKey(key, true);
            Step();
            for (KeyCode key : c.keys) engine::Input::SetKey(key, false);
            Step();
            const std::string what = std::string(v.name) + " " + std::to_string(c.speed);
            // Read a frame after the release, so this also shows that the level stays once the key
            // is up.
            EXPECT_FLOAT_EQ(boat.moveSpeed, c.speed) << what;
            EXPECT_EQ(boat.speedLevel, c.level) << what;
            EXPECT_EQ(boat.curAnimation, c.level) << what;
        }
        // Back to the machine, the speed glides from where the keys left it.
        PressKey(KeyCode::Alpha6);
        CommonGlobal::keyControl = false;
        KelvoGlobal::playerDeviceSpeed = 1;  // target 6
        Step();
        // One step of the glide: 16.5 - 10.5 / 60 = 16.325. A jump to the target would give 6.
        EXPECT_NEAR(boat.moveSpeed, 16.5f + (6 - 16.5f) / 60, 1e-4f) << v.name;
    }
}

TEST_F(WaypointBoatTest, OnlyTheUsersBoatFollowsTheKeys) {
    Course course = Square();
    // Any id but 0 would make this boat someone else's; the device speed is 0 as well, so only the
    // keys could move it.
    course.playerId = 2;
    WaypointBoat& boat = Place(Variants()[2], course);
    CommonGlobal::keyControl = true;
    PressKey(KeyCode::Alpha6);
    EXPECT_EQ(boat.moveSpeed, 0);
    EXPECT_EQ(boat.speedLevel, 0);
}

TEST_F(WaypointBoatTest, TheBoatTurnsTowardItsNodeByAtMost50DegreesASecond) {
    // The node lies to the right and higher up: the boat turns its yaw only, 50 degrees a second.
    Course course{{{100, kWater + 20, 5}}, {0, kWater, 5}, 0, 0};
    for (const Variant& v : Variants()) {
        WaypointBoat& boat = Place(v, course, /*running=*/false);
        CommonGlobal::start = true;
        StepSeconds(1);
        // The node bears 90 degrees to the right, so after one second the turn is still held by
        // the limit. The tolerance covers a frame more or less, which is 50 / 60 = 0.83 degrees.
        EXPECT_NEAR(Yaw(boat), 50, 1.5f) << v.name;
        const Vector3 angles = boat.transform().eulerAngles();
        // Facing the node fully would pitch the boat by about 11 degrees, as it lies 20 higher at
        // a distance of 100.
        EXPECT_NEAR(angles.x, 0, 1e-3f) << v.name;
        EXPECT_NEAR(angles.z, 0, 1e-3f) << v.name;
        if (!v.fromMachine)
            continue;  // a computer boat rows on meanwhile, so its node's bearing changes
        StepSeconds(1);
        // The limit alone would allow 100 degrees by now. The user's boats stand still with no
        // device speed, so the bearing stays 90.
        EXPECT_NEAR(Yaw(boat), 90, 1.5f) << v.name;  // and no further than the node
    }
}

TEST_F(WaypointBoatTest, NodesHandTheBoatOnAndALoopWrapsToNodeZero) {
    for (const Variant& v : Variants()) {
        if (v.dragon || !v.fromMachine)
            continue;
        WaypointBoat& boat = Place(v, Square());
        FullSpeedByKeys();
        std::vector<int> visited{boat.index};
        // Five changes of node take about 190 units, or some 12 seconds at 16.5. The cap of 30
        // seconds ends the loop for a boat that misses a node, and the comparison below then
        // fails.
        for (int frame = 0; frame < 60 * 30 && visited.size() < 6; ++frame) {
            Step();
            if (boat.index != visited.back())
                visited.push_back(boat.index);
        }
        EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 0, 1})) << v.name;
        // The index and the node steered for must change together.
        EXPECT_EQ(boat.curNode.get(), boat.Node(1)) << v.name;
    }
}

TEST_F(WaypointBoatTest, ADragonBoatPastItsLastNodeKeepsItsHeading) {
    for (const Variant& v : Variants()) {
        if (!v.dragon)
            continue;
        WaypointBoat& boat = Place(v, Square());
        if (v.fromMachine)
            FullSpeedByKeys();
        // Past the last node the target becomes empty while the index stays at 3, so the empty
        // curNode, not the index, marks the end of the course.
        ASSERT_TRUE(engine::Loop::StepUntil([&] { return !boat.curNode; }, 60 * 60)) << v.name;
        EXPECT_EQ(boat.index, 3) << v.name;
        const float yaw = Yaw(boat);
        // Place left playerId at 0: the computer boat therefore writes lane 0, the user's boat
        // lane 1.
        const std::size_t lane = v.fromMachine ? 1 : 0;
        const float progress = dragonboat::BLZGlobal::playerDistance[lane];
        StepSeconds(2);
        EXPECT_NEAR(Yaw(boat), yaw, 1e-3f) << v.name;
        EXPECT_EQ(boat.index, 3) << v.name;
        // The progress is not held at the course's end.
        EXPECT_GT(dragonboat::BLZGlobal::playerDistance[lane], progress + 10) << v.name;
        EXPECT_NEAR(boat.transform().position().y, kWater, 1e-3f) << v.name;
    }
}

TEST_F(WaypointBoatTest, WakesAndClipsFollowTheLevel) {
    struct Case {
        int level;
        bool slow, fast;
        const char* freeClip;
        const char* dragonClip;
        float dragonSpeed;
    };
    const std::vector<Case> cases = {
        {0, false, false, "stand", "daiji", 1},         {1, true, false, "double_slow", "hua", 0.4f},
        {2, true, false, "double_slow", "hua", 0.4f},   {3, true, false, "double_middle", "hua", 0.7f},
        {4, false, true, "double_middle", "hua", 0.7f}, {5, false, true, "double_fast", "hua", 1.f},
        {6, false, true, "double_fast", "hua", 1.f},
    };
    // Indexed by the level, so key n must stand at position n.
    const KeyCode keys[] = {KeyCode::Alpha0, KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                            KeyCode::Alpha4, KeyCode::Alpha5, KeyCode::Alpha6};
    for (const Variant& v : Variants()) {
        if (!v.fromMachine)
            continue;
        WaypointBoat& boat = Place(v, Square());
        CommonGlobal::keyControl = true;
        // One boat goes through all levels in turn, so each step must also undo the last: going
        // from 3 to 4 hides the slow wake as it shows the fast one.
        for (const Case& c : cases) {
            PressKey(keys[c.level]);
            const std::string what = std::string(v.name) + " level " + std::to_string(c.level);
            EXPECT_EQ(Shown(boat.txLangHuaMan), c.slow) << what;
            EXPECT_EQ(Shown(boat.txLangHuaKuai), c.fast) << what;
            const char* clip = v.dragon ? c.dragonClip : c.freeClip;
            EXPECT_TRUE(boat.playerBody->IsPlaying(clip)) << what;
            // The families show effort differently. The dragon boats have one rowing clip and vary
            // its speed; the others change the clip and play every rowing clip at 0.7.
            const float speed = v.dragon ? c.dragonSpeed : (c.level == 0 ? 1.f : 0.7f);
            EXPECT_FLOAT_EQ((*boat.playerBody)[clip]->speed(), speed) << what;
        }
    }
}

TEST_F(WaypointBoatTest, TheBoatsStandWithClipZeroUntilTheGameRuns) {
    for (const Variant& v : Variants()) {
        WaypointBoat& boat = Place(v, Square(), /*running=*/false);
        // Set after Place, which zeroes it. In a running game this would mean a target of 18.
        KelvoGlobal::playerDeviceSpeed = 3;
        StepSeconds(1);
        // Compared without tolerance: even a tiny drift before the start is a failure.
        EXPECT_EQ(boat.transform().position(), Square().start) << v.name;
        EXPECT_TRUE(boat.playerBody->IsPlaying(v.dragon ? "daiji" : "stand")) << v.name;
    }
}

TEST_F(WaypointBoatTest, TheDragonBoatsMeasureTheirProgressAlongTheCourse) {
    // The user's boat writes lane 1, a computer boat its own lane.
    for (const Variant& v : Variants()) {
        if (!v.dragon)
            continue;
        Course course = Square();
        course.playerId = v.fromMachine ? 0 : 2;
        const std::size_t lane = v.fromMachine ? 1 : 2;
        WaypointBoat& boat = Place(v, course);
        // Four nodes make three legs; the way back from node 3 to node 0 is not one of them.
        EXPECT_EQ(boat.pointDis, (std::vector<float>{40, 40, 40})) << v.name;
        if (v.fromMachine)
            FullSpeedByKeys();
        // Nothing until node 0 is passed, then the way from it.
        bool progressBeforeNodeZero = false;
        ASSERT_TRUE(engine::Loop::StepUntil(
            [&] {
                // StepUntil asks this condition as it steps, so the flag gathers any progress seen
                // on the way to node 0, even if it were gone again later.
                progressBeforeNodeZero |= boat.index == 0 && dragonboat::BLZGlobal::playerDistance[lane] != 0;
                return boat.index == 1;
            },
            60 * 20))
            << v.name;
        EXPECT_FALSE(progressBeforeNodeZero) << v.name;
        // The distance is measured in a straight line from the node last passed. The hand-over
        // happens at the edge of the zone, short of the node, so the progress starts at a few
        // units and not at 0.
        EXPECT_NEAR(dragonboat::BLZGlobal::playerDistance[lane],
                    Vector3::Distance(course.nodes[0], boat.transform().position()), 1e-3f)
            << v.name;
        ASSERT_TRUE(engine::Loop::StepUntil([&] { return boat.index == 2; }, 60 * 20)) << v.name;
        Step();
        const Vector3 at = boat.transform().position();
        // The finished leg counts with its full length, 40, and the open one as the distance from
        // node 1.
        EXPECT_NEAR(dragonboat::BLZGlobal::playerDistance[lane], 40 + Vector3::Distance(course.nodes[1], at),
                    1e-3f)
            << v.name;
    }
}

TEST_F(WaypointBoatTest, AComputerBoatRowsAtLevelFourThenAtADrawnLevelEveryFiveSeconds) {
    WaypointBoat& boat = Place(Variants()[3], Square());
    StepSeconds(4.9f);
    EXPECT_EQ(boat.randomSpeed, 4);
    EXPECT_EQ(boat.speedLevel, 4);
    // The glide closes a sixtieth of the gap in each of 294 frames, which leaves about 0.7 % of
    // it: roughly 11.91 of 12.
    EXPECT_NEAR(boat.moveSpeed, 12 * (1 - std::pow(1 - 1 / 60.f, 4.9f * 60)), 0.05f);
    // Paused time does not count.
    CommonGlobal::pause = true;
    StepSeconds(3);
    CommonGlobal::pause = false;
    // Had the three paused seconds counted, the five-second mark would have been passed and a
    // level drawn.
    EXPECT_NEAR(boat.curtime, 4.9f, 0.02f);
    std::vector<int> levels;
    for (int draw = 0; draw < 12; ++draw) {
        // Starting from 4.9 s, each pass holds one draw, 0.1 s after its beginning, and checks
        // well clear of the next.
        StepSeconds(5);
        levels.push_back(boat.randomSpeed);
        EXPECT_GE(boat.randomSpeed, 3);
        EXPECT_LE(boat.randomSpeed, 6);
        EXPECT_EQ(boat.speedLevel, boat.randomSpeed);
    }
    // A boat that drew nothing and stayed at level 4 would pass the range checks above, so more
    // than one level must turn up.
    EXPECT_GT(std::set<int>(levels.begin(), levels.end()).size(), 1u);
}

TEST_F(WaypointBoatTest, TheFinish) {
    struct Case {
        Kind kind;
        bool gameOver;
        bool boatStops;
    };
    const std::vector<Case> cases = {{Kind::Shark, true, true},
                                     {Kind::CityRow, false, false},
                                     {Kind::DragonPlayer, true, true},
                                     {Kind::DragonComputer, false, true}};
    for (const Case& c : cases) {
        // Relies on Kind and Variants() having the same order.
        const Variant& v = Variants()[static_cast<std::size_t>(c.kind)];
        WaypointBoat& boat = Place(v, Square());
        // Cleared for each case, or the win of the shark boat, which comes first, would show in
        // the cases after it.
        shark::BSGlobal::isWin = false;
        GameObject& finish = GameObject::Create("EndPoint");
        finish.SetTag("EndPoint");
        // The line lies across the first stretch, 10 units ahead of the start and before node 0,
        // so no boat has to turn to reach it.
        finish.transform().SetPosition(Vector3(0, kWater, 20));
        auto& zone = finish.AddComponent<engine::BoxCollider>();
        zone.SetIsTrigger(true);
        zone.SetSize(Vector3(20, 8, 1));
        if (v.fromMachine)
            FullSpeedByKeys();
        // Enough for both kinds of rowing: at 16.5 the line is reached in about 0.6 s, and the
        // computer boat, gliding up from standstill, needs less than 2 s.
        StepSeconds(3);
        EXPECT_EQ(CommonGlobal::over, c.gameOver) << v.name;
        EXPECT_EQ(CommonGlobal::start, !c.gameOver) << v.name;
        EXPECT_EQ(shark::BSGlobal::isWin, c.kind == Kind::Shark) << v.name;
        EXPECT_EQ(boat.moveSpeed == 0, c.boatStops) << v.name;
        // The computer boat finishes for itself alone: it stops and marks itself over, while the
        // game goes on for the user.
        EXPECT_EQ(boat.isOver, c.kind == Kind::DragonComputer) << v.name;
        if (c.boatStops) {
            const Vector3 at = boat.transform().position();
            // Another second shows that the boat stays stopped, though the keys' level 6 or its
            // own level would drive it on in a running race.
            StepSeconds(1);
            EXPECT_EQ(boat.transform().position(), at) << v.name;
            EXPECT_EQ(boat.curAnimation, 0) << v.name;
        }
    }
}

TEST_F(WaypointBoatTest, AtTheEndOfTheGameTheDragonBoatsAlsoClearTheirWakes) {
    for (const Variant& v : Variants()) {
        WaypointBoat& boat = Place(v, Square());
        if (v.fromMachine)
            FullSpeedByKeys();
        StepSeconds(0.5f);
        // Without a wake to begin with, its absence later would prove nothing.
        ASSERT_TRUE(Shown(boat.txLangHuaKuai) || Shown(boat.txLangHuaMan)) << v.name;
        // The end is set by hand, so it reaches the boats through the global state alone, without
        // a finish line.
        CommonGlobal::start = false;
        CommonGlobal::over = true;
        Step();
        EXPECT_EQ(boat.moveSpeed, 0) << v.name;
        EXPECT_EQ(boat.curAnimation, 0) << v.name;
        // The boats that are not dragon boats stop and stand too, but keep their last level and
        // the wake that goes with it.
        EXPECT_EQ(boat.speedLevel == 0, v.dragon) << v.name;
        EXPECT_EQ(Shown(boat.txLangHuaKuai) || Shown(boat.txLangHuaMan), !v.dragon) << v.name;
    }
}

TEST_F(WaypointBoatTest, WhilePausedABoatDoesNothingAtAll) {
    for (const Variant& v : Variants()) {
        WaypointBoat& boat = Place(v, Square());
        if (v.fromMachine)
            FullSpeedByKeys();
        StepSeconds(0.5f);
        CommonGlobal::pause = true;
        // Taken before any paused frame has run, so even a change in the first one would be
        // noticed.
        const Vector3 at = boat.transform().position();
        const float speed = boat.moveSpeed;
        // Both inputs would stop a user's boat if they were read. The computer boat is still
        // gliding up, at about 4.75 of 12, so for it an unchanged speed means that the glide is
        // frozen as well.
        KelvoGlobal::playerDeviceSpeed = 0;
        PressKey(KeyCode::Alpha0);
        StepSeconds(1);
        EXPECT_EQ(boat.transform().position(), at) << v.name;
        EXPECT_EQ(boat.moveSpeed, speed) << v.name;
    }
}

}  // namespace
