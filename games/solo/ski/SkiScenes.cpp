#include "games/solo/ski/SkiScenes.h"

namespace ski {

// In SlalomScenes.cpp and CourseScenes.cpp.
void RegisterSlalom();
void RegisterCourse();

void Register() {
    RegisterSlalom();
    RegisterCourse();
}

}  // namespace ski
