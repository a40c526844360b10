// What a person sees of the cycling rooms, drawn by the software renderer at the design size: the
// hall with its rows (the selected one in its own colour), the create form with its highlights
// and focus, and the room view. The pictures are kept in $PELMAR_SCREENSHOTS when that is set.

#include <cstdlib>
#include <string>

#include "engine/image/Picture.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/SpriteColor.h"
#include "engine/ui/UIWidget.h"
#include "tests/games/rooms/cycling/CCHallFixture.h"
#include "tests/support/RenderedFrameTest.h"

namespace cyclingrooms::testing {
namespace {

using engine::KeyCode;

class CCDrawingTest : public engine::testing::FrameShotTest<CCHallTest> {
protected:
    // Whether the middle of the widget of that path is drawn near its sprite's colour.
    [[nodiscard]] static bool DrawnInItsColour(const engine::Picture& frame, const std::string& path) {
        const engine::GameObject* object = At(path);
        const auto* sprite = object ? object->GetComponent<engine::UISprite>() : nullptr;
        if (!sprite)
            return false;
        const engine::Color32 wanted(engine::SpriteColor::ForName(sprite->spriteName()));
        // The design canvas is the screen: its centre is the screen's, y up.
        const engine::Vector3 at = object->transform().position();
        const int px = frame.width() / 2 + static_cast<int>(at.x) + sprite->width() / 2 - 12;
        const int py = frame.height() / 2 - static_cast<int>(at.y);
        const engine::Color32 p = frame.GetPixel(px, py);
        return std::abs(p.r - wanted.r) + std::abs(p.g - wanted.g) + std::abs(p.b - wanted.b) < 40;
    }
};

TEST_F(CCDrawingTest, TheHallTheFormAndTheRoom) {
    StartServer({.bots = 2, .rooms = 6});
    EnterHall();
    Press(KeyCode::D);
    Press(KeyCode::D);
    const engine::Picture hall = Shoot("cc_hall");
    EXPECT_NE(engine::SpriteColor::ForName("liebiao1").r + engine::SpriteColor::ForName("liebiao1").g,
              engine::SpriteColor::ForName("liebiao").r + engine::SpriteColor::ForName("liebiao").g);
    EXPECT_TRUE(DrawnInItsColour(hall, "HallPanel/Room1/BgSprite"));
    EXPECT_TRUE(DrawnInItsColour(hall, "HallPanel/Room0/BgSprite"));

    Press(KeyCode::A);
    Press(KeyCode::Space);
    ASSERT_TRUE(Click("CreateRoomPanel/TimeTargets/Target3"));
    Press(KeyCode::Space);
    Press(KeyCode::Space);
    Press(KeyCode::Space);
    const engine::Picture form = Shoot("cc_create");
    // The chosen mode, target and scene are framed by their highlights; the others are not.
    for (const char* chosen : {"ModeTime", "TimeTargets/Target3", "Scene1"}) {
        EXPECT_TRUE(Shown(std::string("CreateRoomPanel/") + chosen + "/Mask")) << chosen;
        EXPECT_TRUE(DrawnInItsColour(form, std::string("CreateRoomPanel/") + chosen + "/Mask")) << chosen;
    }
    for (const char* other : {"ModeDistance", "TimeTargets/Target1", "Scene2"})
        EXPECT_FALSE(Shown(std::string("CreateRoomPanel/") + other + "/Mask")) << other;

    CCCreateRoomControl::Instance->nameInput->SetValue("晨骑");
    Press(KeyCode::Space);
    ASSERT_TRUE(StepUntil([] { return Text("RoomPanel/Count") == "3/8"; }));
    Shoot("cc_room");
}

}  // namespace
}  // namespace cyclingrooms::testing
