/*
 * Compiles the shared comment spawner and the send button for the rowing family, using its client.
 */
#include "games/rooms/rowing/BJSSTBarrageCreate.h"

#include "games/rooms/common/BarrageCreateDefinitions.h"
#include "games/rooms/common/TalkButtonsDefinitions.h"
#include "games/rooms/rowing/BJSSTClient.h"

template class rooms::BarrageCreate<rowingrooms::BJSSTFamily>;
template class rooms::ButtonSendBarrage<rowingrooms::BJSSTFamily>;
