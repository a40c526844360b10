/*
 * Ties a family's scene builders and object factories to names, so that the engine can run them
 * when a scene or template is asked for by name. The loading scene is a UI root holding the shared
 * loading screen, which is told the family's race scene as the one to load next.
 */
#pragma once
// The registration of RoomRaceScenes and its loading scene; only the family's scenes source
// includes this (with the lobby's and the race's definitions).

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIRoot.h"
#include "games/common/CommonLoading.h"
#include "games/common/KitScenes.h"
#include "games/rooms/common/BGDRBarrageControl.h"
#include "games/rooms/common/LobbySceneDefinitions.h"
#include "games/rooms/common/RaceSceneDefinitions.h"
#include "games/rooms/common/RoomRaceClient.h"
#include "games/rooms/common/RoomRaceScenes.h"

namespace rooms {

namespace detail {

// The factory behind ClientTemplate(). The object it makes is named kObjectName, not after the
// template.
template <class Family>
engine::GameObject& ClientObject(engine::Transform* parent) {
    engine::GameObject& object = engine::GameObject::Create(Family::Client::kObjectName, parent);
    object.AddComponent<typename Family::Client>();
    return object;
}

}  // namespace detail

template <class Family>
void RoomRaceScenes<Family>::RegisterRace() {
    engine::Templates::Register(ClientTemplate(), &detail::ClientObject<Family>);
    engine::Templates::Register(BarrageTemplate(), &race::BarrageLabel);
    engine::SceneManager::Register(Family::kRaceScene, &BuildRace);
}

template <class Family>
void RoomRaceScenes<Family>::RegisterLobby() {
    engine::SceneManager::Register(RoomScenes::kLobby, &BuildLobby);
    engine::SceneManager::Register(RoomScenes::kLoading, &BuildLoading);
}

template <class Self>
void RoomFamily<Self>::BuildLoadingScreen(engine::Transform& ui) {
    engine::GameObject* screen = engine::Templates::Instantiate(gamekit::KitTemplates::commonLoading, &ui);
    // If the template gives no object, or the object has no CommonLoading, the race scene's name
    // is set nowhere and the UI root stays without a next scene.
    if (auto* loading = screen ? screen->GetComponent<gamekit::CommonLoading>() : nullptr)
        loading->sceneName = Self::kRaceScene;
}

template <class Family>
void RoomRaceScenes<Family>::BuildLoading() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    // Called through Family, so a family that declares its own BuildLoadingScreen replaces the
    // default above.
    Family::BuildLoadingScreen(root.transform());
}

}  // namespace rooms
