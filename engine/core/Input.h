#pragma once
// Keyboard, pointer, wheel, touch and game-controller input of the current frame. A front end or a
// test injects the raw state between frames; the loop turns it into this frame's down/held/up edges.
// Game-controller buttons are keys: JoystickButton(n) is button n of any joystick, Joystick1Button(n)
// button n of the first one.

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Buttons of a game controller that the engine tells apart, and controllers it keeps apart.
inline constexpr int kJoystickButtons = 20;
inline constexpr int kJoysticks = 8;

enum class KeyCode {
    None,
    Escape,  // also the back key of a phone
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Menu,
    Home,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    JoystickButton0,
    JoystickButtonLast = JoystickButton0 + kJoystickButtons - 1,
    Joystick1Button0,
    Joystick1ButtonLast = Joystick1Button0 + kJoystickButtons - 1,
    Count
};

// Button n of any joystick, and of the first one; None for a button the engine does not number.
[[nodiscard]] KeyCode JoystickButton(int button);
[[nodiscard]] KeyCode Joystick1Button(int button);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, origin at the bottom left
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    [[nodiscard]] static bool anyKey();
    [[nodiscard]] static bool anyKeyDown();

    // Pointer buttons: 0 is the primary button (a touch on a phone).
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    // Pixels, origin at the bottom left of the screen.
    [[nodiscard]] static Vector3 mousePosition();
    // Wheel notches turned this frame: y away from the user positive, x to the right positive.
    [[nodiscard]] static Vector2 mouseScrollDelta();

    [[nodiscard]] static int touchCount();
    // Touch i of this frame; a default touch when out of range.
    [[nodiscard]] static Touch GetTouch(int index);
    // Text typed since the previous frame.
    [[nodiscard]] static const std::string& inputString();

    // --- Injection (front end, tests): takes effect at the start of the next frame -------
    static void SetKey(KeyCode key, bool held);
    static void SetMouseButton(int button, bool held);
    static void SetMousePosition(const Vector2& position);
    static void AddScroll(const Vector2& notches);
    // Button `button` of joystick `joystick` (0 is the first); both keys of the button follow it.
    static void SetJoystickButton(int joystick, int button, bool held);
    static void SetTouches(std::vector<Touch> touches);
    static void AddText(const std::string& text);

private:
    friend class Loop;
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
