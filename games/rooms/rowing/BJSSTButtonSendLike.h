#pragma once
// The like toggle of a row of the rowing family's race end view.

#include "games/rooms/common/ButtonSendLike.h"
#include "games/rooms/rowing/BJSSTFamily.h"

namespace rowingrooms {

using BJSSTButtonSendLike = BJSSTFamily::ButtonSendLike;

}  // namespace rowingrooms

extern template class rooms::ButtonSendLike<rowingrooms::BJSSTFamily>;
