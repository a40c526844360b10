#pragma once
// The loader of the rowing races: the kit's loading screen (CommonLoading) loading entry 0 of its
// list, the single-player race, while `isDanRenGame` is set, and entry 1, the running family's
// room race, once a lobby has cleared it. Both loading scenes of the races carry it, whichever
// family runs: the select scene's "BJSSTLoadingScene" and the lobby's "BoatGameDuoRenLoadingScene".
// The flag is the loader's own, so that either family's lobby and the single-player select button
// reach it without knowing each other.

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "games/common/CommonLoading.h"

namespace rooms {

class BJSSTLoading : public gamekit::CommonLoading {
public:
    // True: the races' loading scenes load the single-player race; false: the room race.
    static bool isDanRenGame;
    // The room race of the family this run composes (the settings' "roomRaceFamily").
    static std::string roomRace;

    // [0] the single-player race, [1] the room race.
    std::array<std::string, 2> sceneNameList;

    // The scene the flag chooses.
    [[nodiscard]] const std::string& ChosenScene() const;
    // The loader with its bar and marker under `ui`, listing the single-player race and the room
    // race.
    static BJSSTLoading& Build(engine::Transform& ui);

protected:
    void Start() override;
};

}  // namespace rooms
