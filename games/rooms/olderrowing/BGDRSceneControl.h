#pragma once
// The lobby scene control of the older rowing room family.

#include "games/rooms/common/SceneControl.h"
#include "games/rooms/olderrowing/BGDRFamily.h"

namespace olderrowing {

using BGDRSceneControl = BGDRFamily::SceneControl;

}  // namespace olderrowing

extern template class rooms::SceneControl<olderrowing::BGDRFamily>;
