#pragma once
// The simulated machine at the keyboard, for trying the application without a machine. The keys
// (listed in the README) are taken before the application sees them:
//   F1            one rowing stroke
//   F2 / F3       rowing stroke rate down / up by 2 strokes a minute (0 to 40)
//   F4 / F5       bicycle wheel speed down / up by 1 m/s (0 to 15)
//   F6            one ski pedal press (the down and the right pedal in turn)
//   F7 / F8       ski cadence down / up by 10 presses a minute (0 to 120)
//   Ctrl+arrows   the machine's up, down, left and right keys, held while held

#include <SDL.h>

#include <string>
#include <vector>

#include "standins/plugin/SimulatedPlugin.h"

class MachineControls {
public:
    struct Binding {
        std::string keys;
        std::string action;
    };

    static constexpr float kStrokeRateStep = 2.f;
    static constexpr float kMaxStrokeRate = 40.f;
    static constexpr float kWheelSpeedStep = 1.f;
    static constexpr float kMaxWheelSpeed = 15.f;
    static constexpr float kCadenceStep = 10.f;
    static constexpr float kMaxCadence = 120.f;
    static constexpr double kPedalHoldSeconds = 0.15;

    explicit MachineControls(standins::SimulatedPlugin& plugin);

    // A key press, or the release of a key it took; true when the press is one of the controls.
    bool OnKey(SDL_Keycode key, Uint16 modifiers, bool down);

    [[nodiscard]] float strokeRate() const { return strokeRate_; }
    [[nodiscard]] float wheelSpeed() const { return wheelSpeed_; }
    [[nodiscard]] float skiCadence() const { return skiCadence_; }

    // The keys and, in a word or two, what they do, in the order above.
    [[nodiscard]] static const std::vector<Binding>& Bindings();

private:
    static float Stepped(float value, float step, float max);

    standins::SimulatedPlugin& plugin_;
    float strokeRate_ = 0;
    float wheelSpeed_ = 0;
    float skiCadence_ = 0;
    bool nextPedalIsDown_ = true;
};
