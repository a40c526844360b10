#pragma once
// The bullet comments of the rowing family's room race: the spawner, the mover of each label and
// the talk controls.

#include "games/rooms/common/BGDRBarrageControl.h"
#include "games/rooms/common/BarrageCreate.h"
#include "games/rooms/common/TalkButtons.h"
#include "games/rooms/rowing/BJSSTFamily.h"

namespace rowingrooms {

using BJSSTBarrageCreate = BJSSTFamily::BarrageCreate;
using BGDRBarrageControl = rooms::BGDRBarrageControl;
using BGDRButtonShowTalk = rooms::BGDRButtonShowTalk;
using BGDRButtonSendBarrage = BJSSTFamily::ButtonSendBarrage;

}  // namespace rowingrooms

extern template class rooms::BarrageCreate<rowingrooms::BJSSTFamily>;
extern template class rooms::ButtonSendBarrage<rowingrooms::BJSSTFamily>;
