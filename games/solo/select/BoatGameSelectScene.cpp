#include "games/solo/select/BoatGameSelectScene.h"

#include "engine/core/SceneManager.h"
#include "games/solo/select/BikeMenus.h"
#include "games/solo/select/GameMenu.h"

namespace soloselect {
namespace {

// The rowing games on offer, in menu order.
constexpr GameEntry kGames[] = {
    {"SharkButton", "鲨口脱险", "划船逃离鲨鱼的追赶，抵达终点解锁下一关", BoatGameSelectScene::kSharkScene,
     BoatGameSelectScene::kSharkEvent},
};

}  // namespace

void Register() {
    engine::SceneManager::Register(BoatGameSelectScene::kName, [] { BuildGameMenu("划船游戏", kGames); });
    RegisterBikeMenus();
}

}  // namespace soloselect
