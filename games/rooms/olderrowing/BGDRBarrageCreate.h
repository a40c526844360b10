#pragma once
// The bullet comments of the older rowing family's room race: the spawner, the mover of each label and
// the talk controls.

#include "games/rooms/common/BGDRBarrageControl.h"
#include "games/rooms/common/BarrageCreate.h"
#include "games/rooms/common/TalkButtons.h"
#include "games/rooms/olderrowing/BGDRFamily.h"

namespace olderrowing {

using BGDRBarrageCreate = BGDRFamily::BarrageCreate;
using BGDRBarrageControl = rooms::BGDRBarrageControl;
using BGDRButtonShowTalk = rooms::BGDRButtonShowTalk;
using BGDRButtonSendBarrage = BGDRFamily::ButtonSendBarrage;

}  // namespace olderrowing

extern template class rooms::BarrageCreate<olderrowing::BGDRFamily>;
extern template class rooms::ButtonSendBarrage<olderrowing::BGDRFamily>;
