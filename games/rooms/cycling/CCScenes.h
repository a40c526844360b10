#pragma once
// The cycling room races' scenes and templates: the hall "CCHallScene" (the hall, the create form
// and the room view, the message box and the loading indicator), the client template "CCClient",
// "CCLoadingScene", which loads the room's race scene, and "TMGameScene", the small race frame's
// own race.

namespace cyclingrooms {

struct CCScenes {
    static constexpr const char* kHall = "CCHallScene";
    static constexpr const char* kLoading = "CCLoadingScene";
    static constexpr const char* kSmallRace = "TMGameScene";

    static void BuildHall();
    static void BuildLoading();
    static void BuildSmallRace();

    CCScenes() = delete;
};

// Registers the family's scenes and templates.
void Register();

}  // namespace cyclingrooms
