#pragma once
// The stage of the older rowing family's room race: values, ranking, end view and likes. Its
// `isOver` is one of the kit's stage end flags.

#include "games/rooms/common/StageControl.h"
#include "games/rooms/olderrowing/BGDRButtonSendLike.h"
#include "games/rooms/olderrowing/BGDRFamily.h"

namespace olderrowing {

using BGDRStageControl = BGDRFamily::StageControl;

}  // namespace olderrowing

extern template class rooms::StageControl<olderrowing::BGDRFamily>;
