/*
 * Gives the shared lobby buttons names in the older rowing family and keeps each source that
 * includes it from compiling the family's templates again. All but the cancel button are templates
 * over the family, which ties each of them to this family's types.
 */
#pragma once
// The controls of the older rowing family's lobby: the shared lobby buttons for this family, under
// the family's names.

#include "games/rooms/common/LobbyButtons.h"
#include "games/rooms/olderrowing/BGDRFamily.h"

namespace olderrowing {

using BGDRButtonExit = rooms::ButtonExit<BGDRFamily>;
using BGDRButtonCreateRoom = rooms::ButtonCreateRoom<BGDRFamily>;
using BGDRButtonCancelCreateRoom = rooms::ButtonCancelCreateRoom;
using BGDRButtonTarget = rooms::ButtonTarget<BGDRFamily>;
using BGDRButtonFlush = rooms::ButtonFlush<BGDRFamily>;
using BGDRButtonLastPage = rooms::ButtonLastPage<BGDRFamily>;
using BGDRButtonNextPage = rooms::ButtonNextPage<BGDRFamily>;
using BGDRButtonOutRoom = rooms::ButtonOutRoom<BGDRFamily>;
using BGDRButtonStartGame = rooms::ButtonStartGame<BGDRFamily>;

}  // namespace olderrowing

// Each of these declarations needs its matching definition in the .cpp; a button declared here
// without one fails at link time.
extern template class rooms::ButtonExit<olderrowing::BGDRFamily>;
extern template class rooms::ButtonCreateRoom<olderrowing::BGDRFamily>;
extern template class rooms::ButtonTarget<olderrowing::BGDRFamily>;
extern template class rooms::ButtonFlush<olderrowing::BGDRFamily>;
extern template class rooms::ButtonLastPage<olderrowing::BGDRFamily>;
extern template class rooms::ButtonNextPage<olderrowing::BGDRFamily>;
extern template class rooms::ButtonOutRoom<olderrowing::BGDRFamily>;
extern template class rooms::ButtonStartGame<olderrowing::BGDRFamily>;
