/*
 * Feeds hand-built SDL events to the input mapper and checks what the engine's polled Input
 * reports afterwards. Each event test goes through Frame, which opens a gap between frames, hands
 * over the events and steps the engine, so assertions read the state of the frame just run. The
 * key and button lookups are static and are checked from values alone, without a frame.
 */
#include "engine/render/InputMapper.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class InputMapperTest : public testing::EngineTest {
protected:
    // Window points are screen points turned upside down in a 100-pixel-high window.
    InputMapper mapper{[](float x, float y) { return Vector2(x, 100.f - y); }};

    // Only the type, key symbol and repeat flag are set; the rest of the event stays zero.
    void Feed(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        mapper.Handle(event);
    }
    void Button(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        mapper.Handle(event);
    }
    // The events of one gap between frames, then the frame.
    void Frame(const std::function<void()>& events = [] {}) {
        // BeginEvents marks the start of the gap, so it comes before the events; Step then runs
        // the frame the test reads.
        mapper.BeginEvents();
        events();
        Step();
    }
};

TEST_F(InputMapperTest, DesktopKeysAreEngineKeys) {
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_KP_0, KeyCode::Alpha0},
        {SDLK_KP_4, KeyCode::Alpha4},
        {SDLK_F12, KeyCode::F12},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_PAGEUP, KeyCode::None},
    };
    for (const auto& [desktop, engine] : cases) EXPECT_EQ(InputMapper::KeyFor(desktop), engine) << desktop;
}

TEST_F(InputMapperTest, MouseButtonsArePointerButtons) {
    EXPECT_EQ(InputMapper::ButtonFor(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(InputMapper::ButtonFor(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(InputMapper::ButtonFor(SDL_BUTTON_MIDDLE), 2);
    // SDL counts middle as 2 and right as 3 while the engine has them the other way round, so the
    // mapping is no plain subtraction. A button without an engine number gives -1.
    EXPECT_EQ(InputMapper::ButtonFor(SDL_BUTTON_X1), -1);
}

// A tap shorter than a frame must not cancel itself out for code that polls once a frame. The
// release is held back and shows in the next frame, though that frame brings no events.
TEST_F(InputMapperTest, PressAndReleaseBetweenTwoFramesAreSpreadOverTwoFrames) {
    Frame([&] {
        Button(SDL_MOUSEBUTTONDOWN, 10, 20);
        Button(SDL_MOUSEBUTTONUP, 10, 20);
        Feed(SDL_KEYDOWN, SDLK_d);
        Feed(SDL_KEYUP, SDLK_d);
    });
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    EXPECT_EQ(Input::mousePosition().x, 10.f);
    // The fixture's mapping turns window y 20 into 100 - 20 = 80.
    EXPECT_EQ(Input::mousePosition().y, 80.f);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
}

TEST_F(InputMapperTest, HeldKeyStaysDownAcrossRepeatsUntilReleased) {
    Frame([&] { Feed(SDL_KEYDOWN, SDLK_a); });
    Frame([&] { Feed(SDL_KEYDOWN, SDLK_a, /*repeat=*/true); });
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    // A repeat keeps the key held but is not a new press.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    Frame([&] { Feed(SDL_KEYUP, SDLK_a); });
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
}

TEST_F(InputMapperTest, LosingTheFocusLetsGoOfEverything) {
    Frame([&] {
        Button(SDL_MOUSEBUTTONDOWN, 1, 1);
        Feed(SDL_KEYDOWN, SDLK_w);
    });
    // No release events are fed here; losing the focus alone has to end both presses.
    Frame([&] {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        mapper.Handle(event);
    });
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

TEST_F(InputMapperTest, TypedTextIsTheEnginesTypedText) {
    Frame([&] {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, "手机", sizeof(event.text.text));
        mapper.Handle(event);
    });
    EXPECT_EQ(Input::inputString(), "手机");
}

}  // namespace
}  // namespace engine
