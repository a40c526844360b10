/*
 * Ties each scene name to the function that builds it; a name here must match the string used
 * wherever that scene is loaded.
 */
#include "training/free/FreeScenes.h"

#include "engine/core/SceneManager.h"
#include "training/free/FreeScreens.h"

namespace freetraining {

void Register() {
    engine::SceneManager::Register("BikeTrainSelectScene", &screens::TrainMenu);
    engine::SceneManager::Register("BikeFreeCyclingScene", &screens::FreeScreen<BikeFreeCyclingControl>);
    engine::SceneManager::Register("SkiFreeExerciseScene", &screens::FreeScreen<SkiFreeExerciseControl>);
}

}  // namespace freetraining
