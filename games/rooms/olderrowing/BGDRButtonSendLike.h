#pragma once
// The like toggle of a row of the older rowing family's race end view.

#include "games/rooms/common/ButtonSendLike.h"
#include "games/rooms/olderrowing/BGDRFamily.h"

namespace olderrowing {

using BGDRButtonSendLike = BGDRFamily::ButtonSendLike;

}  // namespace olderrowing

extern template class rooms::ButtonSendLike<olderrowing::BGDRFamily>;
