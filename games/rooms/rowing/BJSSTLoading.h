#pragma once
// The loader of the rowing races: the kit's loading screen (CommonLoading) loading entry 0 of its
// list, the single-player race, while BJSSTGlobal::isDanRenGame is set, and entry 1, the room race,
// once a lobby has cleared it. Both loading scenes of the races carry it: the select scene's
// "BJSSTLoadingScene" and the lobby's "BoatGameDuoRenLoadingScene".

#include <array>
#include <string>

#include "games/common/CommonLoading.h"

namespace rowingrooms {

class BJSSTLoading : public gamekit::CommonLoading {
public:
    // [0] the single-player race, [1] the room race.
    std::array<std::string, 2> sceneNameList;

    // The scene the flag chooses.
    [[nodiscard]] const std::string& ChosenScene() const;

protected:
    void Start() override;
};

}  // namespace rowingrooms
