#pragma once
// The stage of the rowing family's room race: values, ranking, end view and likes.

#include "games/rooms/common/StageControl.h"
#include "games/rooms/rowing/BJSSTButtonSendLike.h"
#include "games/rooms/rowing/BJSSTFamily.h"

namespace rowingrooms {

using BJSSTStageDRControl = BJSSTFamily::StageControl;

}  // namespace rowingrooms

extern template class rooms::StageControl<rowingrooms::BJSSTFamily>;
