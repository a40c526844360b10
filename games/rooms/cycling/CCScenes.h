#pragma once
// The cycling room races' scenes and templates: the hall "CCHallScene" (the hall, the create form
// and the room view, the message box and the loading indicator), the client template "CCClient",
// and "CCLoadingScene", which until the race is built leads back to the hall.

namespace cyclingrooms {

struct CCScenes {
    static constexpr const char* kHall = "CCHallScene";
    static constexpr const char* kLoading = "CCLoadingScene";

    static void BuildHall();
    static void BuildLoading();

    CCScenes() = delete;
};

// Registers the family's scenes and templates.
void Register();

}  // namespace cyclingrooms
