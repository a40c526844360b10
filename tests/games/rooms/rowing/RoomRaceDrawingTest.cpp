// What a person sees of the rowing room races, drawn by the software renderer at the design size:
// the hall with its rooms, the room with its seats, and the race with the water, the boats and
// their names, and the ranking. The pictures are kept in $PELMAR_SCREENSHOTS when that is set.

#include <cstdlib>
#include <string>

#include "engine/anim/Renderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/image/Picture.h"
#include "engine/render/FrontEnd.h"
#include "games/rooms/rowing/BJSSTGameControl.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTHallControl.h"
#include "tests/games/rooms/rowing/RoomSceneFixture.h"
#include "tests/support/RenderedFrameTest.h"

namespace rowingrooms::testing {
namespace {

class RoomRaceDrawingTest : public engine::testing::FrameShotTest<RoomSceneTest> {
protected:
    int Bots() override { return 2; }

    // Pixels of the frame near that colour in a box around a screen point (origin bottom left).
    [[nodiscard]] static int PixelsNear(const engine::Picture& frame, const engine::Vector3& screen, int half,
                                        const engine::Color& colour) {
        const engine::Color32 wanted(colour);
        int found = 0;
        for (int y = -half; y <= half; ++y)
            for (int x = -half; x <= half; ++x) {
                const int px = static_cast<int>(screen.x) + x;
                const int py = frame.height() - 1 - (static_cast<int>(screen.y) + y);
                if (px < 0 || py < 0 || px >= frame.width() || py >= frame.height())
                    continue;
                const engine::Color32 p = frame.GetPixel(px, py);
                found += std::abs(p.r - wanted.r) + std::abs(p.g - wanted.g) + std::abs(p.b - wanted.b) < 60
                             ? 1
                             : 0;
            }
        return found;
    }
    // Where an object of the scene lands on the screen.
    [[nodiscard]] static engine::Vector3 OnScreen(const engine::GameObject& object) {
        return engine::Camera::main()->WorldToScreenPoint(object.transform().position());
    }
    [[nodiscard]] static bool Inside(const engine::Vector3& screen) {
        return screen.z > 0 && screen.x > 0 && screen.y > 0 && screen.x < engine::Screen::width() &&
               screen.y < engine::Screen::height();
    }
};

TEST_F(RoomRaceDrawingTest, TheHallTheRoomAndTheRace) {
    auto other = Rower(30, "老王");
    other->Send(rooms::RoomRaceRequests::CreateRoom(1, 10, 0, 6));
    EnterLobby();
    StepSeconds(3.5f);
    ASSERT_TRUE(
        StepUntil([] { return BJSSTClient::roomList.size() == 1 && Shown("UI Root/HallPanel/Room 0"); }));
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
    const engine::Picture waiting = Shoot("race_wait");
    // Before the start every boat shows in its lane with its name over it.
    for (int seat = 0; seat < 3; ++seat) {
        const engine::GameObject& boat =
            *BJSSTGameControl::Instance->gameClient->NetPlayers[static_cast<std::size_t>(seat)];
        ASSERT_TRUE(boat.activeSelf()) << seat;
        const engine::GameObject& tag = boat.transform().Find("NameText")->gameObject();
        EXPECT_TRUE(Inside(OnScreen(tag))) << seat;
        EXPECT_GT(PixelsNear(waiting, OnScreen(tag), 30, engine::Color::white()), 20)
            << "the name of seat " << seat;
        const engine::GameObject& hull = boat.transform().Find("Hull")->gameObject();
        const engine::Color paint = hull.GetComponent<engine::Renderer>()->sharedMaterial()->color;
        EXPECT_GT(PixelsNear(waiting, OnScreen(hull), 40, paint), 10) << "the hull of seat " << seat;
    }
    ASSERT_TRUE(StepUntil([] { return BJSSTGlobal::gameStart; }, 10s));
    engine::Input::SetKey(engine::KeyCode::Alpha5, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Alpha5, false);
    StepSeconds(6);
    const engine::Picture racing = Shoot("race");
    // The own boat ahead of the camera, its name, the lanes, and the ranking in the panel.
    const engine::GameObject& own = BJSSTGameControl::Instance->playerControl->gameObject();
    EXPECT_TRUE(Inside(OnScreen(own)));
    EXPECT_GT(PixelsNear(racing, OnScreen(own.transform().Find("NameText")->gameObject()), 40,
                         engine::Color::white()),
              50);
    EXPECT_EQ(Text("UI Root/Rank/Row 0/Name"), "小明");
    EXPECT_TRUE(At("UI Root/Rank/Row 2/Name")->GetComponent<engine::UILabel>()->isVisible());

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
