/*
 * Ties each family's two scene names, and the heart-rate bar's template name, to builder
 * functions. A further family needs a RegisterFamily line here and explicit instantiations of both
 * builders, as their header only declares them.
 */
#include "training/classes/ClassScenes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "training/classes/ClassFamily.h"
#include "training/classes/ClassScreens.h"

namespace classes {
namespace {

template <class Family>
void RegisterFamily() {
    engine::SceneManager::Register(Family::kSelectScene, &screens::SelectScene<Family>);
    engine::SceneManager::Register(Family::kClassScene, &screens::ClassScene<Family>);
}

}  // namespace

void Register() {
    RegisterFamily<BikeFamily>();
    RegisterFamily<SkiFamily>();
    engine::Templates::Register(screens::kHeartBar, &screens::HeartBar);
}

}  // namespace classes
