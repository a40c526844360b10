#pragma once
// The older rowing room family: a second configuration of the shared room-race classes, with its
// own tag, class prefix, race scene and statics (BGDRGlobal). It meets the newer family's members
// on the same server and wire; its lobby and loading scene keep the shared names, and a run
// composes one of the two families into them (the settings' "roomRaceFamily"). Its loading scene
// carries the races' loader, and its lobby and race gain the pieces only this family has: the
// lobby's Escape key (BGDRExit), the race's exit button, the camera's drift before the start and
// the boats' wakes.

#include "games/rooms/common/RoomFamily.h"

namespace olderrowing {

class BGDRGlobal;

struct BGDRFamily : rooms::RoomFamily<BGDRFamily> {
    static constexpr const char* kTag = "olderrowing";
    static constexpr const char* kPrefix = "BGDR";
    static constexpr const char* kRaceScene = "BGDRRaceScene";
    using Global = BGDRGlobal;

    static void BuildLoadingScreen(engine::Transform& ui);
    static void AddExitButton(engine::GameObject& button, engine::Component& gameControl);
    static void AddLobbyPieces(engine::GameObject& sceneControl);
    static void AddRacePieces();
};

}  // namespace olderrowing
