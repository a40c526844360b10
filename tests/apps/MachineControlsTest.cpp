/*
 * Feeds key codes straight into MachineControls and checks the effect on its rates, on the
 * simulated plugin behind it and on the status strip that describes both. No window or event queue
 * takes part: OnKey's result tells whether the controls took the key or left it to the
 * application. The last test paints the strip on a canvas and looks for pixels outside the height
 * it asked for.
 */
#include "apps/MachineControls.h"

#include <gtest/gtest.h>

#include <vector>

#include "apps/MachineStatusStrip.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Window.h"
#include "tests/support/EngineTest.h"

namespace {

class MachineControlsTest : public engine::testing::EngineTest {
protected:
    bool Press(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) { return controls.OnKey(key, modifiers, true); }
    bool Release(SDL_Keycode key) { return controls.OnKey(key, KMOD_NONE, false); }

    standins::SimulatedPlugin plugin{standins::SimulatedPlugin::Clock::Manual};
    // Must stay below the plugin: members are built in the order of declaration, and the controls
    // are given the plugin.
    MachineControls controls{plugin};
};

TEST_F(MachineControlsTest, FunctionKeysStepTheRatesWithinTheirRanges) {
    struct Case {
        SDL_Keycode key;
        int presses;
        float (MachineControls::*value)() const;
        float expected;
    };
    // The rows share one MachineControls and build on each other. Three F3 presses give 3 * 2 = 6,
    // a hundred more run into the maximum, and a hundred F2 presses then lead back to 0.
    // Reordering rows changes the expected values.
    const Case cases[] = {
        {SDLK_F3, 3, &MachineControls::strokeRate, 6.f},
        {SDLK_F3, 100, &MachineControls::strokeRate, MachineControls::kMaxStrokeRate},
        {SDLK_F2, 100, &MachineControls::strokeRate, 0.f},
        {SDLK_F5, 4, &MachineControls::wheelSpeed, 4.f},
        {SDLK_F5, 100, &MachineControls::wheelSpeed, MachineControls::kMaxWheelSpeed},
        {SDLK_F4, 100, &MachineControls::wheelSpeed, 0.f},
        {SDLK_F8, 2, &MachineControls::skiCadence, 20.f},
        {SDLK_F8, 100, &MachineControls::skiCadence, MachineControls::kMaxCadence},
        {SDLK_F7, 100, &MachineControls::skiCadence, 0.f},
    };
    for (const Case& c : cases) {
        // A press is taken even when the rate already stands at its limit; otherwise the key would
        // fall through to the application there.
        for (int i = 0; i < c.presses; ++i) EXPECT_TRUE(Press(c.key));
        EXPECT_EQ((controls.*c.value)(), c.expected) << c.key;
    }
}

TEST_F(MachineControlsTest, RatesReachTheSimulatedMachines) {
    // Twelve steps of 2 make the 24 strokes a minute expected of the rowing machine; the five
    // wheel steps are 1 each.
    for (int i = 0; i < 12; ++i) Press(SDLK_F3);
    EXPECT_EQ(plugin.rowing().tempo(), 24);
    for (int i = 0; i < 5; ++i) Press(SDLK_F5);
    EXPECT_EQ(plugin.bicycle().wheelSpeed(), 5.f);
}

TEST_F(MachineControlsTest, StrokeKeyRowsOneStroke) {
    Press(SDLK_F1);
    Press(SDLK_F1);
    EXPECT_EQ(plugin.rowing().rowingCount(), 2);
}

TEST_F(MachineControlsTest, PedalKeyPressesTheDownAndTheRightPedalInTurn) {
    Press(SDLK_F6);
    EXPECT_TRUE(plugin.keys().held(standins::SimKey::Down));
    // Moves the keys' time just past the hold, so the first pedal is up again before the second
    // press and the turn from Down to Right can be seen.
    plugin.keys().Advance(MachineControls::kPedalHoldSeconds + 0.01);
    EXPECT_FALSE(plugin.keys().held(standins::SimKey::Down));
    Press(SDLK_F6);
    EXPECT_TRUE(plugin.keys().held(standins::SimKey::Right));
    EXPECT_FALSE(plugin.keys().held(standins::SimKey::Down));
}

TEST_F(MachineControlsTest, CtrlArrowsHoldTheMachinesKeysPlainArrowsAreLeftAlone) {
    EXPECT_FALSE(Press(SDLK_UP));
    EXPECT_FALSE(plugin.keys().held(standins::SimKey::Up));
    EXPECT_TRUE(Press(SDLK_LEFT, KMOD_LCTRL));
    EXPECT_TRUE(plugin.keys().held(standins::SimKey::Left));
    // The release comes without Ctrl and must still let the key go, or a user who lifts Ctrl first
    // would leave the machine's key stuck.
    EXPECT_TRUE(Release(SDLK_LEFT));
    EXPECT_FALSE(plugin.keys().held(standins::SimKey::Left));
}

TEST_F(MachineControlsTest, OtherKeysAreTheApplications) {
    for (SDL_Keycode key : {SDLK_a, SDLK_ESCAPE, SDLK_F9, SDLK_F12, SDLK_RETURN})
        EXPECT_FALSE(Press(key)) << key;
}

TEST_F(MachineControlsTest, StatusStripTellsTheMachinesState) {
    MachineStatusStrip strip(plugin, controls);
    EXPECT_EQ(strip.StateLine(),
              "no machine linked · rowing 0/min 0 strokes · bike 0 m/s · ski 0/min 0 presses · keys none");
    for (int i = 0; i < 12; ++i) Press(SDLK_F3);
    Press(SDLK_F1);
    // Left and right Ctrl are both tried, and neither key is released, so the line has to join the
    // two held keys with a plus.
    Press(SDLK_UP, KMOD_LCTRL);
    Press(SDLK_RIGHT, KMOD_RCTRL);
    EXPECT_EQ(
        strip.StateLine(),
        "no machine linked · rowing 24/min 1 strokes · bike 0 m/s · ski 0/min 0 presses · keys up+right");
    for (const MachineControls::Binding& binding : MachineControls::Bindings())
        EXPECT_NE(MachineStatusStrip::KeysLine().find(binding.keys), std::string::npos);
}

TEST_F(MachineControlsTest, StatusStripHoldsAllItsLinesAtEveryWindowWidth) {
    MachineStatusStrip strip(plugin, controls);
    engine::FontLibrary fonts;
    ASSERT_TRUE(fonts.loaded());
    // Used for measuring text only; each width below gets a fresh canvas to paint on.
    engine::Canvas measure(fonts);
    constexpr int kBelow = 200;  // rows under the strip, where a cut line would show
    int previous = 0;
    // Down to the narrowest window the front end allows.
    for (const int width : {1600, 800, 400, engine::Window::Settings{}.minimumWidth}) {
        const int height = strip.HeightFor(measure.text(), width);
        // A narrower window wraps the texts into more lines: the strip grows.
        EXPECT_GE(height, previous) << width;
        // Two text lines is the least height at any width, one for the state and one for the keys.
        EXPECT_GE(height, 2 * engine::TextPainter(fonts, nullptr).LineHeight(MachineStatusStrip::kTextSize));
        previous = height;
        engine::Canvas tall(fonts);
        tall.Resize(width, height + kBelow);
        strip.Paint(tall);
        tall.EndFrame();
        // The bottom right corner lies 200 rows under the strip and serves as the background
        // colour. Any pixel that differs from it counts as ink.
        const engine::Color32 background = tall.picture()->GetPixel(width - 1, height + kBelow - 1);
        int inkBelow = 0;
        int inkInside = 0;
        for (int y = 0; y < height + kBelow; ++y)
            for (int x = 0; x < width; ++x)
                (y < height ? inkInside : inkBelow) += tall.picture()->GetPixel(x, y) != background ? 1 : 0;
        // Ink below means HeightFor promised too little for what Paint drew; the next check makes
        // sure that something was drawn at all.
        EXPECT_EQ(inkBelow, 0) << width;
        EXPECT_GT(inkInside, 500) << width;
    }
    // The window gives a footer at most half its height: even the smallest window holds the strip.
    const engine::Window::Settings smallest;
    EXPECT_LE(strip.HeightFor(measure.text(), smallest.minimumWidth), smallest.minimumHeight / 2);
}

}  // namespace
