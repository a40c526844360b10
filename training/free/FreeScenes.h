#pragma once
// The scenes of free training: the bicycle's training menu ("BikeTrainSelectScene"), the free
// cycling screen ("BikeFreeCyclingScene") and the free ski screen ("SkiFreeExerciseScene").

namespace freetraining {

// Registers the scenes.
void Register();

}  // namespace freetraining
