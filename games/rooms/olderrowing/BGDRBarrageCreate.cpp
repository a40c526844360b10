/*
 * Compiles the shared barrage spawner and send button for this family, matching the header's
 * extern declarations, so other units link to these copies.
 */
#include "games/rooms/olderrowing/BGDRBarrageCreate.h"

#include "games/rooms/common/BarrageCreateDefinitions.h"
#include "games/rooms/common/TalkButtonsDefinitions.h"
#include "games/rooms/olderrowing/BGDRClient.h"

template class rooms::BarrageCreate<olderrowing::BGDRFamily>;
template class rooms::ButtonSendBarrage<olderrowing::BGDRFamily>;
