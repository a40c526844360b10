#pragma once
// The controls of the rowing family's lobby: the shared lobby buttons for this family.

#include "games/rooms/common/LobbyButtons.h"
#include "games/rooms/rowing/BJSSTFamily.h"

extern template class rooms::ButtonExit<rowingrooms::BJSSTFamily>;
extern template class rooms::ButtonCreateRoom<rowingrooms::BJSSTFamily>;
extern template class rooms::ButtonTarget<rowingrooms::BJSSTFamily>;
extern template class rooms::ButtonFlush<rowingrooms::BJSSTFamily>;
extern template class rooms::ButtonLastPage<rowingrooms::BJSSTFamily>;
extern template class rooms::ButtonNextPage<rowingrooms::BJSSTFamily>;
extern template class rooms::ButtonOutRoom<rowingrooms::BJSSTFamily>;
extern template class rooms::ButtonStartGame<rowingrooms::BJSSTFamily>;
