/*
 * Registers both halves of the ski scenes through one call.
 */
#include "games/solo/ski/SkiScenes.h"

namespace ski {

void Register() {
    RegisterSlalom();
    RegisterCourse();
}

}  // namespace ski
