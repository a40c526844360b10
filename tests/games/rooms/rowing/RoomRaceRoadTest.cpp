// The whole road of a room race as a person rows it: from the application's hall, where the
// simulated rowing machine is bound and the multiplayer mode chosen, through the lobby (a room
// made, a simulated rower of the stand-in seated, the start), the loading screen and the race
// rowed on the machine, to the result with its likes and back to the lobby. The race asks
// nothing of the web back end.

#include <string>

#include "engine/core/Loop.h"
#include "tests/games/rooms/rowing/RaceSceneFixture.h"

namespace rowingrooms::testing {
namespace {

class RoomRaceRoadTest : public RaceSceneTest {
protected:
    int Bots() override { return 1; }

    static std::string Rank(int row) { return Text("UI Root/Rank/Row " + std::to_string(row) + "/Name"); }
};

TEST_F(RoomRaceRoadTest, FromTheHallToTheResultAgainstASimulatedRower) {
    HallControl& hall = HallWithMachine();
    ASSERT_TRUE(KelvoGlobal::connect);
    ASSERT_TRUE(engine::UIEventSystem::Click(hall.gameButtons[2]->gameObject()));
    Step();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), Scenes::kLobby);
    ASSERT_TRUE(StepUntil([] { return BJSSTClient::Instance && BJSSTClient::Instance->connected(); }));

    ASSERT_TRUE(Click("UI Root/HallPanel/CreateRoom"));
    ASSERT_TRUE(Click("UI Root/CreateRoomPanel/Target 500M"));
    ASSERT_TRUE(StepUntil([] { return Text("UI Root/RoomPanel/Seat 1/NameLabel") == "陪练1"; }));
    const std::string user = AppGlobal::username;
    EXPECT_EQ(Text("UI Root/RoomPanel/Seat 0/NameLabel"), user);
    ASSERT_TRUE(Click("UI Root/RoomPanel/Start"));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == Scenes::kRace; }, 10s));
    const std::size_t backEndRequests = web.requestCount();

    ASSERT_TRUE(StepUntilRacing());
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(30);
    engine::Loop::StepFor(60);
    EXPECT_NEAR(KelvoGlobal::playerDeviceSpeed, 3.55f, 0.01f);
    EXPECT_EQ(Text("UI Root/SPM"), "30");
    EXPECT_GT(std::stoi(Text("UI Root/Distance")), 150) << "the machine's workout distance";
    EXPECT_EQ(Rank(0), user);
    // 500 m at 3.55 m/s: the frames run as fast as they can; the race needs no wait for the server.
    ASSERT_TRUE(engine::Loop::StepUntil([] { return BJSSTGlobal::gameOver; }, 120 * 60));
    EXPECT_GE(OwnBoat()->distance, 500);

    // The result: the user first over the line, the simulated rower behind by its distance.
    ASSERT_TRUE(StepUntil([] { return Text("UI Root/EndView/Row 1/Name") == "陪练1"; }));
    EXPECT_EQ(Text("UI Root/EndView/Row 0/Name"), user);
    ASSERT_TRUE(StepUntil([] { return Text("UI Root/EndView/Row 0/Distance") == "500"; }));
    EXPECT_LT(std::stoi(Text("UI Root/EndView/Row 1/Distance")), 500);

    // A like for the rower comes back through the server.
    Step();
    ASSERT_TRUE(Click("UI Root/EndView/Row 1/Like"));
    ASSERT_TRUE(StepUntil([] { return Text("UI Root/EndView/Row 1/Like/LabelZan") == "1"; }));
    EXPECT_EQ(web.requestCount(), backEndRequests) << "the room race uploads nothing";

    ASSERT_TRUE(Click("UI Root/EndView/BackToHall"));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == Scenes::kLobby; }));
    StepFrames(2);
    EXPECT_TRUE(Shown("UI Root/HallPanel"));
    EXPECT_TRUE(BJSSTClient::Instance->connected());
}

}  // namespace
}  // namespace rowingrooms::testing
