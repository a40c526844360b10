// What a person sees of the rowing room races, drawn by the software renderer at the design size:
// the hall with its rooms, the room with its seats, and the race with the water, the boats and
// their names, and the ranking. The pictures are kept in $PELMAR_SCREENSHOTS when that is set.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/FrontEnd.h"
#include "games/rooms/rowing/BJSSTGameControl.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTHallControl.h"
#include "tests/games/rooms/rowing/RoomSceneFixture.h"

namespace rowingrooms::testing {
namespace {

class RoomRaceDrawingTest : public RoomSceneTest {
protected:
    int Bots() override { return 2; }

    void SetUp() override {
        RoomSceneTest::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        engine::FrontEndSettings settings;
        settings.openWindow = false;
        std::string error;
        frontEnd = engine::FrontEnd::Create(settings, error);
        ASSERT_TRUE(frontEnd) << error;
    }
    void TearDown() override {
        frontEnd.reset();
        RoomSceneTest::TearDown();
    }

    // Saves the last frame; returns its path.
    std::string Shoot(const std::string& name) {
        const char* keep = std::getenv("PELMAR_SCREENSHOTS");
        const std::string folder = keep ? keep : dataFolder();
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + name + ".png";
        EXPECT_TRUE(frontEnd->SaveScreenshot(path));
        return path;
    }

    std::unique_ptr<engine::FrontEnd> frontEnd;
};

TEST_F(RoomRaceDrawingTest, TheHallTheRoomAndTheRace) {
    auto other = Rower(30, "老王");
    other->Send(rooms::RoomRaceRequests::CreateRoom(1, 10, 0, 6));
    EnterLobby();
    StepSeconds(3.5f);
    ASSERT_TRUE(StepUntil([] { return BJSSTClient::roomList.size() == 1 && Shown("UI Root/HallPanel/Room 0"); }));
    Shoot("hall");

    ASSERT_TRUE(Click("UI Root/HallPanel/CreateRoom"));
    Step();
    Shoot("create");
    ASSERT_TRUE(Click("UI Root/CreateRoomPanel/Target 500M"));
    ASSERT_TRUE(StepUntil([] { return Shown("UI Root/RoomPanel/Seat 2"); }));
    StepFrames(2);
    Shoot("room");

    ASSERT_TRUE(Click("UI Root/RoomPanel/Start"));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == Scenes::kRace; }, 10s));
    StepFrames(30);
    Shoot("race_wait");
    ASSERT_TRUE(StepUntil([] { return BJSSTGlobal::gameStart; }, 10s));
    engine::Input::SetKey(engine::KeyCode::Alpha5, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Alpha5, false);
    StepSeconds(6);
    Shoot("race");

    // Near the line: the end view opens with the own row first, the others in their places.
    BJSSTGameControl::Instance->playerControl->distance = 499;
    ASSERT_TRUE(StepUntil([] { return BJSSTGlobal::gameOver; }));
    BJSSTClient::Instance->SendBarrageMsg("小明加油！");
    BJSSTClient::Instance->SendLikeMsg(kOwnId, true);
    ASSERT_TRUE(StepUntil([] { return Text("UI Root/EndView/Row 0/Like/LabelZan") == "1"; }));
    StepSeconds(2);
    Shoot("end");
}

}  // namespace
}  // namespace rowingrooms::testing
