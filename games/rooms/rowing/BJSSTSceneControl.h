#pragma once
// The lobby scene control of the rowing room family.

#include "games/rooms/common/SceneControl.h"
#include "games/rooms/rowing/BJSSTFamily.h"

namespace rowingrooms {

using BJSSTSceneControl = BJSSTFamily::SceneControl;

}  // namespace rowingrooms

extern template class rooms::SceneControl<rowingrooms::BJSSTFamily>;
