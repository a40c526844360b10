/*
 * Translates key events into calls on the simulated plug-in. The plug-in is driven with absolute
 * values while the keys only step up or down, so the current rate, speed and cadence are kept
 * here; the status strip reads them back from here as well. OnKey's result tells the caller
 * whether the key was taken.
 */
#include "apps/MachineControls.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<standins::SimKey> DirectionOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
            return standins::SimKey::Up;
        case SDLK_DOWN:
            return standins::SimKey::Down;
        case SDLK_LEFT:
            return standins::SimKey::Left;
        case SDLK_RIGHT:
            return standins::SimKey::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

MachineControls::MachineControls(standins::SimulatedPlugin& plugin) : plugin_(plugin) {}

const std::vector<MachineControls::Binding>& MachineControls::Bindings() {
    // Kept by hand beside the switch in OnKey: a key added there shows up in the strip only when
    // it is listed here too.
    static const std::vector<Binding> bindings = {
        {"F1", "stroke"},    {"F2/F3", "stroke rate -/+"}, {"F4/F5", "bike speed -/+"},
        {"F6", "ski pedal"}, {"F7/F8", "ski cadence -/+"}, {"Ctrl+arrows", "machine keys"},
    };
    return bindings;
}

// The sum is held between 0 and `max`: 40 + 2 with a maximum of 40 stays 40, and 0 - 2 stays 0.
float MachineControls::Stepped(float value, float step, float max) {
    return std::clamp(value + step, 0.f, max);
}

bool MachineControls::OnKey(SDL_Keycode key, Uint16 modifiers, bool down) {
    const std::optional<standins::SimKey> direction = DirectionOf(key);
    // Ctrl is not looked at on release, so letting go of Ctrl before the arrow still releases the
    // machine's key.
    if (!down) {  // only the keys it took come back when released
        if (direction)
            plugin_.keys().Release(*direction);
        return true;
    }
    if (direction) {
        if (!(modifiers & KMOD_CTRL))
            return false;  // plain arrows are the application's
        plugin_.keys().Press(*direction);
        return true;
    }
    switch (key) {
        case SDLK_F1:
            plugin_.rowing().Stroke();
            return true;
        case SDLK_F2:
        case SDLK_F3:
            strokeRate_ =
                Stepped(strokeRate_, key == SDLK_F3 ? kStrokeRateStep : -kStrokeRateStep, kMaxStrokeRate);
            plugin_.rowing().SetStrokeRate(strokeRate_);
            return true;
        case SDLK_F4:
        case SDLK_F5:
            wheelSpeed_ =
                Stepped(wheelSpeed_, key == SDLK_F5 ? kWheelSpeedStep : -kWheelSpeedStep, kMaxWheelSpeed);
            plugin_.bicycle().SetWheelSpeed(wheelSpeed_);
            return true;
        case SDLK_F6:
            // Starts with the down key and swaps after each press: down, right, down and so on.
            plugin_.keys().Tap(nextPedalIsDown_ ? standins::SimKey::Down : standins::SimKey::Right,
                               kPedalHoldSeconds);
            nextPedalIsDown_ = !nextPedalIsDown_;
            return true;
        case SDLK_F7:
        case SDLK_F8:
            skiCadence_ = Stepped(skiCadence_, key == SDLK_F8 ? kCadenceStep : -kCadenceStep, kMaxCadence);
            plugin_.ski().SetCadence(skiCadence_);
            return true;
        default:
            return false;
    }
}
