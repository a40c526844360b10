#pragma once
// The generic buttons that views wire in their design data instead of a class per button.

#include <string>

#include "app/kit/KelvoButtonBase.h"
#include "engine/ui/EventList.h"

// Runs its event list in order when clicked, if the list holds at least one live entry.
class EventButton : public KelvoButtonBase {
public:
    engine::EventList events;

    void DoOnClick() override;
};

// A view's back control; its events usually name the view's "Back".
class BackButton : public EventButton {};

// Starts a share; its events name the screen's share operation.
class ShareButton : public EventButton {};

// Opens `nextView` over the current view (stay) or in its place, keeping it on the back stack.
class ChangeViewButton : public KelvoButtonBase {
public:
    std::string nextView;  // a view template; "" is none
    bool stay = true;

    void DoOnClick() override;
};

// Ends the application.
class ExitButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

// Opens its link in the system browser; only http and https links are opened.
class OpenUrlButton : public KelvoButtonBase {
public:
    std::string url;

    void DoOnClick() override;
};

// Shows or hides one object.
class SetActiveButton : public KelvoButtonBase {
public:
    engine::Ref<engine::GameObject> obj;
    bool active = false;

    void DoOnClick() override;
};

// A two-state switch whose owner reads `open` and runs the matching list; the button itself only
// gives the base's feedback.
class SwitchButton : public KelvoButtonBase {
public:
    bool open = false;
    engine::EventList openEvents;
    engine::EventList closeEvents;
};
