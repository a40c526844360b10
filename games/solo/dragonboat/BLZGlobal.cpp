#include "games/solo/dragonboat/BLZGlobal.h"

#include "engine/core/Loop.h"

namespace dragonboat {

std::array<float, BLZGlobal::playerCount> BLZGlobal::playerDistance{};
std::array<std::string, BLZGlobal::playerCount> BLZGlobal::playerName{};
const std::array<const char*, BLZGlobal::kAINameCount> BLZGlobal::AIName{
    "青龙队", "赤龙队", "金龙队", "银龙队", "白龙队", "黑龙队", "飞龙队", "腾龙队", "蛟龙队",
    "游龙队", "祥龙队", "火龙队", "海龙队", "江龙队", "湖龙队", "云龙队", "雷龙队", "风龙队",
    "玉龙队", "神龙队", "巨龙队", "虎跃队", "鹰击队", "破浪队", "追风队", "凌波队"};

namespace {

const engine::ResetHook resetBLZGlobal{&BLZGlobal::ResetToDefaults};

}  // namespace

void BLZGlobal::InitData() {
    playerDistance.fill(0);
    playerName.fill("");
}

}  // namespace dragonboat
