#pragma once
// Desktop input as the engine's input. The left, right and middle mouse buttons are pointer
// buttons 0, 1 and 2 at the window point turned into a screen point, so the widget toolkit's
// hit-testing, clicks and drags work as with a finger; the wheel's notches are the engine's scroll;
// keys are engine keys (Escape is the phone's Back key, the keypad's digits are the digits); typed
// text is the engine's typed text, which the selected input takes. Game controllers are joysticks
// in the order they were plugged in (a controller takes the first free place, so the first one
// stays the first while it is there); SDL's game-controller button n (A is 0) is the engine's
// joystick button n. A press and its release that arrive between the same two frames are spread
// over two frames, so that the frame still sees the press. A key listener may take keys before the
// engine does (the controls of a simulated machine); a key it takes goes to it until released.

#include <SDL.h>

#include <array>
#include <functional>
#include <optional>
#include <set>

#include "engine/core/Input.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputMapper {
public:
    static constexpr int kButtons = 3;
    using ToScreen = std::function<Vector2(float windowX, float windowY)>;
    // Returns true when it takes the key; called for presses (down) and releases of keys it took.
    using KeyListener = std::function<bool(SDL_Keycode key, Uint16 modifiers, bool down)>;

    explicit InputMapper(ToScreen toScreen);
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    // Starts SDL's game controllers (a window's front end does; without, controllers are not heard).
    void StartControllers();
    void SetKeyListener(KeyListener listener) { listener_ = std::move(listener); }
    // Starts the events between two frames: releases held back from the last ones take effect.
    void BeginEvents();
    void Handle(const SDL_Event& event);
    // Lets go of every button and key (the window lost the focus).
    void ReleaseAll();

    // The engine key of a desktop key; None for keys the engine does not know.
    [[nodiscard]] static KeyCode KeyFor(SDL_Keycode key);
    // The engine pointer button of a mouse button; -1 for others.
    [[nodiscard]] static int ButtonFor(Uint8 sdlButton);

private:
    struct Edges {
        bool held = false;
        bool pressedNow = false;  // went down in this batch of events
        bool releaseLater = false;
    };
    static constexpr int kKeys = static_cast<int>(KeyCode::Count);
    struct Controller {
        SDL_GameController* handle = nullptr;  // none: the place is free
        SDL_JoystickID id = -1;
        std::array<Edges, kJoystickButtons> buttons{};
    };

    // Ends the last batch for one button or key; true when its release was held back to now.
    static bool TakeRelease(Edges& edges);
    // What to tell the engine now; none while a release waits for the next frame.
    static std::optional<bool> Change(Edges& edges, bool down);
    void Key(const SDL_KeyboardEvent& event, bool down);
    void Button(int button, bool down);
    void SetKey(KeyCode key, bool down);
    void Wheel(const SDL_MouseWheelEvent& event);
    void AddController(int deviceIndex);
    void RemoveController(SDL_JoystickID id);
    void ControllerButton(const SDL_ControllerButtonEvent& event);
    // Lets go of the controller's held buttons.
    static void Release(int place, Controller& controller);

    ToScreen toScreen_;
    KeyListener listener_;
    std::array<Edges, kButtons> buttons_{};
    std::array<Edges, kKeys> keys_{};
    std::set<SDL_Keycode> listenerKeys_;
    std::array<Controller, kJoysticks> controllers_{};
    bool controllersStarted_ = false;
};

}  // namespace engine
