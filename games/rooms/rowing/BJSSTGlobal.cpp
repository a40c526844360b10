/*
 * Holds the rowing races' shared statics and registers their reset with the engine loop.
 * ResetToDefaults clears the inherited room-race fields and then this class's own.
 */
#include "games/rooms/rowing/BJSSTGlobal.h"

#include "engine/core/Loop.h"
#include "games/rooms/common/RoomRaceGlobalDefinitions.h"

template class rooms::RoomRaceGlobal<rowingrooms::BJSSTGlobal>;

namespace rowingrooms {
namespace {

const engine::ResetHook resetBJSSTGlobal{&BJSSTGlobal::ResetToDefaults};

}  // namespace

std::array<float, 2> BJSSTGlobal::distance{0, 0};
float BJSSTGlobal::power = 0;

const std::array<std::string, BJSSTGlobal::kAINameCount> BJSSTGlobal::AIName = {
    "追风少年", "破浪者", "晨曦", "江上清风", "逐浪", "飞鱼", "长风", "远航", "海鸥",
    "白帆",     "蓝鲸",   "青竹", "山河",     "星辰", "云舟", "疾风", "烈阳", "明月",
    "雪松",     "游龙",   "劲松", "踏浪",     "扬帆", "轻舟", "碧波", "银河",
};

void BJSSTGlobal::ResetToDefaults() {
    // The base class knows only its own fields, so a new static here needs its own line below.
    ResetRoomRaceFields();
    distance = {0, 0};
    power = 0;
}

}  // namespace rowingrooms
