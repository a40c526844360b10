#pragma once
// The builders of the free-training scenes, for the 1080 × 1920 design canvas.

#include "training/free/FreeExerciseControl.h"

namespace freetraining::screens {

void TrainMenu();
// The free screen of one machine, its controller BikeFreeCyclingControl or SkiFreeExerciseControl.
template <class Control>
void FreeScreen();

}  // namespace freetraining::screens
