#pragma once
// The buttons of a family that act on its state: the class choice of the select screen, the page
// turn of the record list and the row that opens a record in the detail view.

#include <string>

#include "games/common/ObjectSwitch.h"
#include "games/common/SceneButton.h"
#include "training/classes/ClassFamily.h"

namespace classes {

// Chooses class `classLevel` (0 to 4) and loads the class scene.
template <class Family>
class ClassButtonSelectClass : public gamekit::SceneButton {
public:
    int classLevel = 0;
    std::string sceneName;

    void OnClick() override;
};

// Turns the record list's page and fetches it: with `isNext` set one page back (never before the
// first), with it clear one page on. A page past the last is undone when the back end has no
// records there. (The field's name is the design's; the scenes wire it by what it does.)
template <class Family>
class ClassButtonChangePage : public gamekit::SceneButton {
public:
    bool isNext = false;

    void OnClick() override;
};

// A row of the record list: opens the row's record (`id`, its index in the shown page) by showing
// `showUI` (the record detail among them) and hiding `hideUI`.
template <class Family>
class ClassButtonSelectRecord : public gamekit::SceneButton {
public:
    int id = 0;
    gamekit::ObjectList showUI;
    gamekit::ObjectList hideUI;

    void OnClick() override;
};

using BikeClassButtonSelectClass = ClassButtonSelectClass<BikeFamily>;
using SkiClassButtonSelectClass = ClassButtonSelectClass<SkiFamily>;
using BikeClassButtonChangePage = ClassButtonChangePage<BikeFamily>;
using SkiClassButtonChangePage = ClassButtonChangePage<SkiFamily>;
using BikeClassButtonSelectRecord = ClassButtonSelectRecord<BikeFamily>;
using SkiClassButtonSelectRecord = ClassButtonSelectRecord<SkiFamily>;

extern template class ClassButtonSelectClass<BikeFamily>;
extern template class ClassButtonSelectClass<SkiFamily>;
extern template class ClassButtonChangePage<BikeFamily>;
extern template class ClassButtonChangePage<SkiFamily>;
extern template class ClassButtonSelectRecord<BikeFamily>;
extern template class ClassButtonSelectRecord<SkiFamily>;

}  // namespace classes
