#pragma once
// A rowing room-race family is one configuration of the shared lobby, race and client classes of
// this folder. The family names its log tag, its class prefix (which names its templates) and its
// statics, and takes every screen from here, parametrised by itself:
//
//   struct BJSSTFamily : rooms::RoomFamily<BJSSTFamily> {
//       static constexpr const char* kTag = "rowingrooms";
//       static constexpr const char* kPrefix = "BJSST";
//       static constexpr const char* kRaceScene = "BoatGameDuoRenGameScene";
//       using Global = BJSSTGlobal;  // a RoomRaceGlobal
//   };
//
// so that `BJSSTFamily::HallControl` is `rooms::HallControl<BJSSTFamily>`, and so on. The screens
// find each other through the family (each through its static Instance), the client applies the
// server's messages to the family's statics and screens, and the scene builders wire the family's
// classes into the lobby and loading scenes that every family shares by name and into the family's
// own race scene (kRaceScene). Each class template is
// instantiated once per family, in the family's source files, which include the template's
// Definitions header; every other file sees the class through its plain header.
//
// A family with a loader of its own declares `static void BuildLoadingScreen(engine::Transform&)`
// as well, which hides the default one: the loading scene then carries the family's loader. In the
// same way `static void AddExitButton(engine::GameObject&, engine::Component& gameControl)` makes
// the race's exit button, and `static void AddLobbyPieces(engine::GameObject& sceneControl)` and
// `static void AddRacePieces()` add a family's own pieces to its lobby and race scenes once the
// shared ones are built.

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace rooms {

// The scenes of the rowing room races that every family uses under the same name: the lobby (the
// rowing machine's multiplayer mode) and the loading screen before the race, which also opens the
// single-player race. Each family's race has a name of its own; kRace is the newer family's, the
// room race a run composes unless its settings choose the older family.
struct RoomScenes {
    static constexpr const char* kLobby = "BoatGameDuoRenRoomScene";
    static constexpr const char* kLoading = "BoatGameDuoRenLoadingScene";
    static constexpr const char* kRace = "BoatGameDuoRenGameScene";
    static constexpr const char* kSoloRace = "BJSSTSoloRaceScene";
    static constexpr const char* kApplication = "AppScene";
};

template <class Family>
class RoomRaceClient;
template <class Family>
class SceneControl;
template <class Family>
class HallControl;
template <class Family>
class ButtonInRoom;
template <class Family>
class CreateRoomControl;
template <class Family>
class RoomControl;
template <class Family>
class GameControl;
template <class Family>
class StageControl;
template <class Family>
class GameClient;
template <class Family>
class PlayerControl;
template <class Family>
class ButtonSendLike;
template <class Family>
class BarrageCreate;
template <class Family>
class ButtonSendBarrage;

template <class Self>
struct RoomFamily {
    using Client = rooms::RoomRaceClient<Self>;
    using SceneControl = rooms::SceneControl<Self>;
    using HallControl = rooms::HallControl<Self>;
    using ButtonInRoom = rooms::ButtonInRoom<Self>;
    using CreateRoomControl = rooms::CreateRoomControl<Self>;
    using RoomControl = rooms::RoomControl<Self>;
    using GameControl = rooms::GameControl<Self>;
    using StageControl = rooms::StageControl<Self>;
    using GameClient = rooms::GameClient<Self>;
    using PlayerControl = rooms::PlayerControl<Self>;
    using ButtonSendLike = rooms::ButtonSendLike<Self>;
    using BarrageCreate = rooms::BarrageCreate<Self>;
    using ButtonSendBarrage = rooms::ButtonSendBarrage<Self>;

    // The loading scene's screen under its root: the game kit's loader, set to load the race.
    static void BuildLoadingScreen(engine::Transform& ui);
    // The race's exit button: a click calls the race control's BackToHall.
    static void AddExitButton(engine::GameObject& button, engine::Component& gameControl);
    // Nothing of its own in the lobby and the race.
    static void AddLobbyPieces(engine::GameObject& /*sceneControl*/) {}
    static void AddRacePieces() {}
};

}  // namespace rooms
