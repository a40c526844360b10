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
    static constexpr const char* kDragonBoatScene = "BLZRaceScene";
    static constexpr const char* kDragonBoatEvent = "龙舟竞技";
    static constexpr const char* kCityRowScene = "BGCityRowScene";
    static constexpr const char* kCityRowEvent = "城市风光";
    static constexpr const char* kBumperBoatScene = "PPCMatchScene";
    static constexpr const char* kBumperBoatEvent = "欢乐碰碰船";
    // The single-player race against a computer boat, through its select scene.
    static constexpr const char* kSoloRaceScene = "BJSSTSelectScene";
    static constexpr const char* kSoloRaceEvent = "竞速赛艇";
};

// Registers the menu's scene and the bicycle's menus (BikeMenus.h).
void Register();

}  // namespace soloselect
