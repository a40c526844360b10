/*
 * Ties each of the two scene names to the function that builds that scene.
 */
#include "training/course/CourseScenes.h"

#include "engine/core/SceneManager.h"

namespace course {

void Register() {
    engine::SceneManager::Register(CourseScenes::selectScene, &screens::BuildSelectScene);
    engine::SceneManager::Register(CourseScenes::classScene, &screens::BuildClassScene);
}

}  // namespace course
