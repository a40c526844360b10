/*
 * Ties the kit's template names to the functions that build them, so that a scene can ask for a
 * screen by name. Register has to run before the first such request. The sound object is built
 * here because it has no drawn parts; the other builders come from KitScreens.h.
 */
#include "games/common/KitScenes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "games/common/KitScreens.h"

namespace gamekit {
namespace {

engine::GameObject& AudioSourceObject(engine::Transform* parent) {
    engine::GameObject& sound = engine::GameObject::Create(KitTemplates::audioSource, parent);
    sound.AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
    return sound;
}

}  // namespace

void Register() {
    engine::Templates::Register(KitTemplates::commonLoading, &screens::CommonLoading);
    engine::Templates::Register(KitTemplates::loadingScene, &screens::LoadingScene);
    engine::Templates::Register(KitTemplates::resultPanel, &screens::ResultPanel);
    engine::Templates::Register(KitTemplates::exitDialog, &screens::ExitDialog);
    engine::Templates::Register(KitTemplates::connectPanel, &screens::ConnectPanel);
    engine::Templates::Register(KitTemplates::audioSource, &AudioSourceObject);
}

}  // namespace gamekit
