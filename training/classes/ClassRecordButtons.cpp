/*
 * Each click writes one value of the family's shared state and then makes the screen follow it, by
 * loading the class scene, fetching the list again or switching objects.
 */
#include "training/classes/ClassRecordButtons.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "training/classes/ClassGetData.h"
#include "training/classes/ClassGlobal.h"

namespace classes {

template <class Family>
void ClassButtonSelectClass<Family>::OnClick() {
    ClassGlobal<Family>::classLevel = classLevel;
    engine::SceneManager::LoadScene(sceneName);
}

template <class Family>
void ClassButtonChangePage<Family>::OnClick() {
    using Global = ClassGlobal<Family>;
    // With pages of 10, start 20 goes to 10 or to 30, and a step back from 0 stays at 0.
    if (isNext)
        Global::startRecord = std::max(0, Global::startRecord - Global::lengthRecord);
    else
        Global::startRecord += Global::lengthRecord;
    // A scene without the list still moves the start but fetches nothing.
    if (ClassGetData<Family>* list = ClassGetData<Family>::Instance.get())
        list->Fetch();
}

template <class Family>
void ClassButtonSelectRecord<Family>::OnClick() {
    ClassGlobal<Family>::recordid = id;
    gamekit::SetAllActive(showUI, true);
    gamekit::SetAllActive(hideUI, false);
}

template class ClassButtonSelectClass<BikeFamily>;
template class ClassButtonSelectClass<SkiFamily>;
template class ClassButtonChangePage<BikeFamily>;
template class ClassButtonChangePage<SkiFamily>;
template class ClassButtonSelectRecord<BikeFamily>;
template class ClassButtonSelectRecord<SkiFamily>;

}  // namespace classes
