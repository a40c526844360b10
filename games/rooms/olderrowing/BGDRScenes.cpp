/*
 * Compiles the shared scene builder for the older rowing family and defines the family functions
 * that add its own components to the scenes: the loading screen, the exit button, the lobby's exit
 * piece, and the race's camera control and wakes. Registration is split in two, so a run can have
 * the race without this family's lobby.
 */
#include "games/rooms/olderrowing/BGDRScenes.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "games/common/WorldParts.h"
#include "games/rooms/common/BJSSTLoading.h"
#include "games/rooms/common/RoomRaceScenesDefinitions.h"
#include "games/rooms/olderrowing/BGDRBarrageCreate.h"
#include "games/rooms/olderrowing/BGDRButtonExitGame.h"
#include "games/rooms/olderrowing/BGDRButtonSendLike.h"
#include "games/rooms/olderrowing/BGDRCameraControl.h"
#include "games/rooms/olderrowing/BGDRClient.h"
#include "games/rooms/olderrowing/BGDRCreateRoomControl.h"
#include "games/rooms/olderrowing/BGDRExit.h"
#include "games/rooms/olderrowing/BGDRGameClient.h"
#include "games/rooms/olderrowing/BGDRGameControl.h"
#include "games/rooms/olderrowing/BGDRHallControl.h"
#include "games/rooms/olderrowing/BGDRLobbyButtons.h"
#include "games/rooms/olderrowing/BGDRPlayerControl.h"
#include "games/rooms/olderrowing/BGDRPlayerTXBoWen.h"
#include "games/rooms/olderrowing/BGDRRoomControl.h"
#include "games/rooms/olderrowing/BGDRSceneControl.h"
#include "games/rooms/olderrowing/BGDRStageControl.h"

template struct rooms::RoomRaceScenes<olderrowing::BGDRFamily>;

namespace olderrowing {
namespace {

using engine::Vector3;

const engine::Color kSlowWake{0.7f, 0.88f, 1.f};
const engine::Color kFastWake{0.92f, 0.97f, 1.f};

// The two wakes behind a boat's stern, hidden until the boat rows.
void Wakes(engine::GameObject& boat) {
    // The wakes are children of the boat, so they move and turn with it. The fast one is twice as
    // long as the slow one, 4.8 against 2.4, and starts further back.
    auto& wakes = boat.AddComponent<BGDRPlayerTXBoWen>();
    wakes.man = &gamekit::WorldParts::Block("WakeMan", &boat.transform(), Vector3(0, 0.02f, -3.6f),
                                            Vector3(1.2f, 0.04f, 2.4f), kSlowWake);
    wakes.kuai = &gamekit::WorldParts::Block("WakeKuai", &boat.transform(), Vector3(0, 0.02f, -4.8f),
                                             Vector3(2.2f, 0.04f, 4.8f), kFastWake);
    // BGDRPlayerTXBoWen does not touch the wakes before the race starts, so they must be switched
    // off here or they would show behind waiting boats.
    wakes.man->SetActive(false);
    wakes.kuai->SetActive(false);
}

}  // namespace

void BGDRFamily::BuildLoadingScreen(engine::Transform& ui) {
    rooms::BJSSTLoading::Build(ui);
}

// The game control is left unnamed because this family's exit button is added without being wired
// to it.
void BGDRFamily::AddExitButton(engine::GameObject& button, engine::Component& /*gameControl*/) {
    button.AddComponent<BGDRButtonExitGame>();
}

void BGDRFamily::AddLobbyPieces(engine::GameObject& sceneControl) {
    sceneControl.AddComponent<BGDRExit>();
}

// The camera and the boats are looked up by name, so both must exist before this runs; one that is
// not found is skipped without an error.
void BGDRFamily::AddRacePieces() {
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera"))
        camera->AddComponent<BGDRCameraControl>();
    if (engine::GameObject* boats = engine::GameObject::Find("Boats"))
        for (int i = 0; i < boats->transform().childCount(); ++i)
            Wakes(boats->transform().GetChild(i)->gameObject());
}

void Register() {
    BGDRScenes::RegisterRace();
}

void RegisterLobby() {
    BGDRScenes::RegisterLobby();
}

}  // namespace olderrowing
