/*
 * Compiles the shared like toggle once for the rowing family.
 */
#include "games/rooms/rowing/BJSSTButtonSendLike.h"

#include "games/rooms/common/ButtonSendLikeDefinitions.h"
#include "games/rooms/rowing/BJSSTClient.h"

template class rooms::ButtonSendLike<rowingrooms::BJSSTFamily>;
