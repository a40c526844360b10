#pragma once
// The scenes of a rowing room family, built from the family's classes: the lobby
// ("BoatGameDuoRenRoomScene") with its hall, create-room and room panels; the loading screen
// ("BoatGameDuoRenLoadingScene"), which loads the race; and the race (the family's kRaceScene)
// with its course, the six men's and six women's boats, the race screen, the ranking, the end view
// with its likes and the bullet comments. Both families share the lobby's and the loader's names,
// so a run registers those of one family (RegisterLobby), while each family's race and templates
// (its client, its comment label, which carry its prefix) have names of their own (RegisterRace).

#include <string>

#include "games/rooms/common/RoomFamily.h"

namespace rooms {

template <class Family>
struct RoomRaceScenes {
    // The template of the family's client object.
    [[nodiscard]] static std::string ClientTemplate() { return std::string(Family::kPrefix) + "Client"; }
    // The template of one bullet comment's label.
    [[nodiscard]] static std::string BarrageTemplate() {
        return std::string(Family::kPrefix) + "BarrageLabel";
    }

    // The lobby and the loading scene.
    static void RegisterLobby();
    // The race scene and the family's templates.
    static void RegisterRace();
    // Both.
    static void Register() {
        RegisterRace();
        RegisterLobby();
    }
    static void BuildLobby();
    static void BuildLoading();
    static void BuildRace();

    RoomRaceScenes() = delete;
};

}  // namespace rooms
