/*
 * Compiles the shared like toggle once for this family.
 */
#include "games/rooms/olderrowing/BGDRButtonSendLike.h"

#include "games/rooms/common/ButtonSendLikeDefinitions.h"
#include "games/rooms/olderrowing/BGDRClient.h"

template class rooms::ButtonSendLike<olderrowing::BGDRFamily>;
