/*
 * Keeps two sides of input state: what has been injected so far and what the current frame sees.
 * Setters write only the injected side and getters read only the frame side, so answers stay the
 * same throughout a frame. BeginFrame moves the injected side across and keeps the former key and
 * button states, from which the down and up edges are computed. All of it lives in one static
 * InputState.
 */
#include "engine/core/Input.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr int kButtons = 3;

using JoystickButtons = std::array<bool, kJoystickButtons>;

struct InputState {
    // What was injected since the last frame began.
    std::array<bool, kKeys> injectedKeys{};
    std::array<bool, kButtons> injectedButtons{};
    // Kept per controller because the shared button keys are worked out from all of them; the
    // frame side sees only those keys.
    std::array<JoystickButtons, kJoysticks> injectedJoysticks{};
    Vector2 injectedPointer;
    Vector2 injectedScroll;
    std::vector<Touch> injectedTouches;
    std::string injectedText;
    // This frame.
    std::array<bool, kKeys> keys{};
    std::array<bool, kKeys> previousKeys{};
    std::array<bool, kButtons> buttons{};
    std::array<bool, kButtons> previousButtons{};
    Vector2 pointer;
    Vector2 scroll;
    std::vector<Touch> touches;
    std::string text;
};

InputState& state() {
    static InputState s;
    return s;
}

// Maps None and out-of-range codes to 0, which callers treat as no key. Slot 0 is never set, so it
// always reads as not held.
int Index(KeyCode key) {
    int i = static_cast<int>(key);
    return i > 0 && i < kKeys ? i : 0;
}

bool ValidButton(int button) {
    return button >= 0 && button < kButtons;
}

// With JoystickButton0 at 61 and Joystick1Button0 at 81, button 3 gives 64 and 84; button 20 is
// out of range and gives None.
KeyCode Offset(KeyCode first, int button) {
    if (button < 0 || button >= kJoystickButtons)
        return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(first) + button);
}

}  // namespace

KeyCode JoystickButton(int button) {
    return Offset(KeyCode::JoystickButton0, button);
}
KeyCode Joystick1Button(int button) {
    return Offset(KeyCode::Joystick1Button0, button);
}

bool Input::GetKey(KeyCode key) {
    return Index(key) && state().keys[Index(key)];
}
// For a key injected as held before frame 5 and released before frame 8, this is true in frame 5
// only, GetKey in frames 5 to 7, and GetKeyUp in frame 8 only.
bool Input::GetKeyDown(KeyCode key) {
    int i = Index(key);
    return i && state().keys[i] && !state().previousKeys[i];
}
bool Input::GetKeyUp(KeyCode key) {
    int i = Index(key);
    return i && !state().keys[i] && state().previousKeys[i];
}
// Controller buttons count, being keys; pointer buttons do not.
bool Input::anyKey() {
    for (bool held : state().keys)
        if (held)
            return true;
    return false;
}
bool Input::anyKeyDown() {
    for (int i = 1; i < kKeys; ++i)
        if (state().keys[i] && !state().previousKeys[i])
            return true;
    return false;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && state().buttons[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && state().buttons[button] && !state().previousButtons[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && !state().buttons[button] && state().previousButtons[button];
}
Vector3 Input::mousePosition() {
    return {state().pointer.x, state().pointer.y, 0.0f};
}
Vector2 Input::mouseScrollDelta() {
    return state().scroll;
}

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        return {};
    return state().touches[static_cast<std::size_t>(index)];
}
// The reference is to the live frame text, whose contents change at the next BeginFrame.
const std::string& Input::inputString() {
    return state().text;
}

void Input::SetKey(KeyCode key, bool held) {
    if (Index(key))
        state().injectedKeys[Index(key)] = held;
}
void Input::SetMouseButton(int button, bool held) {
    if (ValidButton(button))
        state().injectedButtons[button] = held;
}
void Input::SetMousePosition(const Vector2& position) {
    state().injectedPointer = position;
}
void Input::AddScroll(const Vector2& notches) {
    state().injectedScroll += notches;
}
void Input::SetJoystickButton(int joystick, int button, bool held) {
    if (joystick < 0 || joystick >= kJoysticks || button < 0 || button >= kJoystickButtons)
        return;
    auto& s = state();
    const auto b = static_cast<std::size_t>(button);
    s.injectedJoysticks[static_cast<std::size_t>(joystick)][b] = held;
    bool any = false;
    // The shared key is recomputed from every controller, so it stays held until the last one lets
    // go. If controllers 0 and 2 hold button 3 and 2 releases it, the key remains down.
    for (const JoystickButtons& buttons : s.injectedJoysticks) any = any || buttons[b];
    s.injectedKeys[Index(JoystickButton(button))] = any;
    s.injectedKeys[Index(Joystick1Button(button))] = s.injectedJoysticks.front()[b];
}
void Input::SetTouches(std::vector<Touch> touches) {
    state().injectedTouches = std::move(touches);
}
void Input::AddText(const std::string& text) {
    state().injectedText += text;
}

void Input::BeginFrame() {
    auto& s = state();
    // The old state must be saved before it is overwritten, or no edge would ever show.
    s.previousKeys = s.keys;
    s.keys = s.injectedKeys;
    s.previousButtons = s.buttons;
    s.buttons = s.injectedButtons;
    s.pointer = s.injectedPointer;
    // Scroll and text are amounts per frame, so they are consumed here. Keys, buttons, pointer and
    // touches are copied and persist until injected again.
    s.scroll = std::exchange(s.injectedScroll, Vector2::zero());
    s.touches = s.injectedTouches;
    s.text.swap(s.injectedText);
    // After the swap this holds the previous frame's text, which must not be seen twice.
    s.injectedText.clear();
}

void Input::Reset() {
    // Clears the injected side too, so input still waiting for a frame is dropped.
    state() = InputState{};
}

}  // namespace engine
