/*
 * Turns SDL events into calls on Input, with a small state per mouse button, key and controller
 * button that decides when a change is passed on. BeginEvents() has to run before each batch of
 * Handle() calls: it sends the releases held back from the last batch and forgets which buttons
 * went down in it. Handle() then routes each event, and Change() passes a press at once but holds
 * back a release that follows its press within the batch. Keys taken by the listener bypass that
 * state and are tracked in listenerKeys_ until released.
 */
#include "engine/render/InputMapper.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Relies on the engine's codes of a range being consecutive and in SDL's order: SDLK_c lies 2 past
// SDLK_a and so gives KeyCode::A + 2.
KeyCode Offset(KeyCode first, int offset) {
    return static_cast<KeyCode>(static_cast<int>(first) + offset);
}

}  // namespace

InputMapper::InputMapper(ToScreen toScreen) : toScreen_(std::move(toScreen)) {}

InputMapper::~InputMapper() {
    // Only a subsystem that this object started is shut down, and the handles are closed first,
    // while it still runs.
    if (!controllersStarted_)
        return;
    for (Controller& controller : controllers_)
        if (controller.handle)
            SDL_GameControllerClose(controller.handle);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputMapper::StartControllers() {
    // SDL counts the starts of a subsystem, so a second start would need a second quit in the
    // destructor.
    if (controllersStarted_)
        return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("render", std::string("input: no game controllers: ") + SDL_GetError());
        return;
    }
    // Controllers already plugged in are announced as added with the first events.
    controllersStarted_ = true;
}

KeyCode InputMapper::KeyFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return Offset(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return Offset(KeyCode::Alpha0, key - SDLK_0);
    // SDL orders the keypad digits 1 to 9 and then 0, so 0 cannot join this range and has its own
    // case below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return Offset(KeyCode::Alpha1, key - SDLK_KP_1);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return Offset(KeyCode::F1, key - SDLK_F1);
    switch (key) {
        case SDLK_KP_0:
            return KeyCode::Alpha0;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        case SDLK_HOME:
        case SDLK_AC_HOME:
            return KeyCode::Home;
        default:
            return KeyCode::None;
    }
}

int InputMapper::ButtonFor(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// The press mark is cleared in every case; the held-back release is read and reset in one step, so
// it is reported once.
bool InputMapper::TakeRelease(Edges& edges) {
    edges.pressedNow = false;
    if (!std::exchange(edges.releaseLater, false))
        return false;
    edges.held = false;
    return true;
}

// For a press and release in one batch, the press returns true and sets pressedNow, the release
// returns none and sets releaseLater, and TakeRelease() ends the hold at the next BeginEvents().
// In a later batch pressedNow is clear again, so a release returns false at once.
std::optional<bool> InputMapper::Change(Edges& edges, bool down) {
    if (down) {
        // This also cancels a release held back earlier in the batch: down, up, down leaves the
        // button held.
        edges = Edges{true, true, false};
        return true;
    }
    if (edges.pressedNow) {
        edges.releaseLater = true;
        return std::nullopt;
    }
    edges.held = false;
    return false;
}

void InputMapper::BeginEvents() {
    for (int b = 0; b < kButtons; ++b)
        if (TakeRelease(buttons_[static_cast<std::size_t>(b)]))
            Input::SetMouseButton(b, false);
    for (int k = 0; k < kKeys; ++k)
        if (TakeRelease(keys_[static_cast<std::size_t>(k)]))
            Input::SetKey(static_cast<KeyCode>(k), false);
    for (int place = 0; place < kJoysticks; ++place)
        for (int b = 0; b < kJoystickButtons; ++b)
            if (TakeRelease(
                    controllers_[static_cast<std::size_t>(place)].buttons[static_cast<std::size_t>(b)]))
                Input::SetJoystickButton(place, b, false);
}

void InputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            Input::SetMousePosition(
                toScreen_(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the button change is seen at the point where it
            // happened.
            Input::SetMousePosition(
                toScreen_(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            if (const int button = ButtonFor(event.button.button); button >= 0)
                Button(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(event.key, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEWHEEL:
            Wheel(event.wheel);
            break;
        case SDL_TEXTINPUT:
            Input::AddText(event.text.text);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            AddController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            RemoveController(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            ControllerButton(event.cbutton);
            break;
        case SDL_WINDOWEVENT:
            // Releases made while another window has the focus do not arrive here, so what is held
            // now would otherwise stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                ReleaseAll();
            break;
        default:
            break;
    }
}

void InputMapper::Key(const SDL_KeyboardEvent& event, bool down) {
    const SDL_Keycode key = event.keysym.sym;
    // Repeats end here, so a key kept down counts as one press for the listener and the engine
    // alike.
    if (down && event.repeat)
        return;
    // Checked before the engine's mapping: the engine was not told of this press, so it must not
    // get the release either.
    if (listenerKeys_.count(key)) {
        if (!down) {
            listenerKeys_.erase(key);
            listener_(key, event.keysym.mod, false);
        }
        return;
    }
    // The listener is asked on presses only; a key it declines belongs to the engine until its
    // next press.
    if (down && listener_ && listener_(key, event.keysym.mod, true)) {
        listenerKeys_.insert(key);
        return;
    }
    if (const KeyCode code = KeyFor(key); code != KeyCode::None)
        SetKey(code, down);
}

void InputMapper::Button(int button, bool down) {
    if (const std::optional<bool> held = Change(buttons_[static_cast<std::size_t>(button)], down))
        Input::SetMouseButton(button, *held);
}

void InputMapper::SetKey(KeyCode key, bool down) {
    if (const std::optional<bool> held = Change(keys_[static_cast<std::size_t>(key)], down))
        Input::SetKey(key, *held);
}

void InputMapper::Wheel(const SDL_MouseWheelEvent& event) {
    // In the flipped direction SDL's values have the opposite sign, so -1 is turned back into 1.
    const float flip = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
    Input::AddScroll(Vector2(event.preciseX, event.preciseY) * flip);
}

void InputMapper::AddController(int deviceIndex) {
    // The place is looked for before the device is opened, so with none free there is no handle to
    // close.
    auto free = std::find_if(controllers_.begin(), controllers_.end(),
                             [](const Controller& controller) { return !controller.handle; });
    if (free == controllers_.end()) {
        Log::Warning("render", "input: more game controllers than the engine tells apart; one is not heard");
        return;
    }
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        Log::Warning("render", std::string("input: cannot open a game controller: ") + SDL_GetError());
        return;
    }
    // The added event carries a device index, but button and removal events carry the instance id,
    // so that id is what is stored for matching.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    // A controller already open (announced twice) keeps its place.
    for (const Controller& controller : controllers_) {
        if (controller.handle && controller.id == id) {
            // SDL counts the opens of a device, so this close only undoes the one above and the
            // stored handle stays valid.
            SDL_GameControllerClose(handle);
            return;
        }
    }
    *free = Controller{handle, id, {}};
}

void InputMapper::RemoveController(SDL_JoystickID id) {
    for (std::size_t place = 0; place < controllers_.size(); ++place) {
        Controller& controller = controllers_[place];
        if (!controller.handle || controller.id != id)
            continue;
        // Runs while the edges still tell which buttons are held; the blank Controller assigned
        // afterwards wipes them and frees the place.
        Release(static_cast<int>(place), controller);
        SDL_GameControllerClose(controller.handle);
        controller = Controller{};
    }
}

void InputMapper::ControllerButton(const SDL_ControllerButtonEvent& event) {
    const int button = event.button;
    // The button is used as an array index below, so those beyond the engine's range are dropped
    // here.
    if (button >= kJoystickButtons)
        return;
    for (std::size_t place = 0; place < controllers_.size(); ++place) {
        Controller& controller = controllers_[place];
        if (!controller.handle || controller.id != event.which)
            continue;
        if (const std::optional<bool> held = Change(controller.buttons[static_cast<std::size_t>(button)],
                                                    event.type == SDL_CONTROLLERBUTTONDOWN))
            Input::SetJoystickButton(static_cast<int>(place), button, *held);
    }
}

void InputMapper::Release(int place, Controller& controller) {
    for (int b = 0; b < kJoystickButtons; ++b) {
        Edges& edges = controller.buttons[static_cast<std::size_t>(b)];
        // A button whose release is held back still counts as held, so it is let go here as well.
        // Resetting its edges then keeps the next BeginEvents() from sending that release again.
        if (edges.held)
            Input::SetJoystickButton(place, b, false);
        edges = Edges{};
    }
}

void InputMapper::ReleaseAll() {
    for (int b = 0; b < kButtons; ++b) {
        buttons_[static_cast<std::size_t>(b)] = Edges{};
        Input::SetMouseButton(b, false);
    }
    for (int k = 0; k < kKeys; ++k) {
        if (keys_[static_cast<std::size_t>(k)].held)
            Input::SetKey(static_cast<KeyCode>(k), false);
        keys_[static_cast<std::size_t>(k)] = Edges{};
    }
    for (std::size_t place = 0; place < controllers_.size(); ++place)
        Release(static_cast<int>(place), controllers_[place]);
    // Keys taken by the listener are not marked in keys_, so the loop above misses them and the
    // listener has to be told itself.
    for (SDL_Keycode key : listenerKeys_) listener_(key, KMOD_NONE, false);
    listenerKeys_.clear();
}

}  // namespace engine
