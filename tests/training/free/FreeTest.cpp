/*
 * Looks the control up by path, so its scene must be loaded first.
 */
#include "tests/training/free/FreeTest.h"

namespace freetest {

freetraining::FreeExerciseControl& FreeTest::control() {
    auto* found = At("FreeExerciseControl").GetComponent<freetraining::FreeExerciseControl>();
    EXPECT_NE(found, nullptr);
    return *found;
}

}  // namespace freetest
