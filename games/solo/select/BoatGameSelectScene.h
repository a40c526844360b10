#pragma once
// The rowing game menu "BoatGameSceneSelect", which the hall opens for the rowing machine's single
// player mode: a button per rowing game, each a scene button of the game kit that names the game's
// event and loads its first scene, and a way back to the application. Escape (the phone's back key)
// goes back as well.

namespace soloselect {

struct BoatGameSelectScene {
    static constexpr const char* kName = "BoatGameSceneSelect";
    // The shark escape's first scene, its level select.
    static constexpr const char* kSharkScene = "BSSelectScene";
    static constexpr const char* kSharkEvent = "鲨口脱险";
};

// Registers the menu's scene.
void Register();

}  // namespace soloselect
