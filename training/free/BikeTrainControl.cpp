/*
 * Starts either training entry through one shared path that records the sport event, raises the
 * overlay and then requests the scene.
 */
#include "training/free/BikeTrainControl.h"

#include "app/state/AppGlobal.h"
#include "engine/core/SceneManager.h"

namespace freetraining {

void BikeTrainControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("ToFreeCycling", &BikeTrainControl::ToFreeCycling);
    table.Add("ToCourse", &BikeTrainControl::ToCourse);
    table.Add("Back", &BikeTrainControl::Back);
}

void BikeTrainControl::ToFreeCycling() {
    StartEntry(freeScene, kFreeEvent);
}

void BikeTrainControl::ToCourse() {
    StartEntry(courseScene, kCourseEvent);
}

void BikeTrainControl::Back() {
    engine::SceneManager::LoadScene("AppScene");
}

void BikeTrainControl::StartEntry(const std::string& scene, const char* sportEvent) {
    // Tested first, so that an entry without a scene leaves the sport event and the overlay as
    // they were.
    if (scene.empty())
        return;
    AppGlobal::sportEvent = sportEvent;
    if (loadingObj)
        loadingObj->SetActive(true);
    engine::SceneManager::LoadScene(scene);
}

}  // namespace freetraining
