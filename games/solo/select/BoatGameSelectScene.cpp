/*
 * Registers the rowing menu under its scene name and, in the same call, the bicycle menus. The
 * table pairs each game's first scene with its event name, and BuildGameMenu turns the rows into
 * buttons.
 */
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
    {"DragonBoatButton", "龙舟竞技", "与两条龙舟同场竞速，率先冲过终点",
     BoatGameSelectScene::kDragonBoatScene, BoatGameSelectScene::kDragonBoatEvent},
    {"CityRowButton", "城市风光", "沿着城市运河一直划下去，每 200 米一个里程",
     BoatGameSelectScene::kCityRowScene, BoatGameSelectScene::kCityRowEvent},
    {"BumperBoatButton", "欢乐碰碰船", "两分钟碰碰船大战：撞船得分，把对手推到池边得分最多",
     BoatGameSelectScene::kBumperBoatScene, BoatGameSelectScene::kBumperBoatEvent},
    {"SoloRaceButton", "竞速赛艇", "与电脑赛艇同场竞速一圈，率先冲过终点",
     BoatGameSelectScene::kSoloRaceScene, BoatGameSelectScene::kSoloRaceEvent},
};

}  // namespace

void Register() {
    // The table's order is the order on screen: the five entries take three rows, with the last
    // one alone on the left.
    engine::SceneManager::Register(BoatGameSelectScene::kName, [] { BuildGameMenu("划船游戏", kGames); });
    RegisterBikeMenus();
}

}  // namespace soloselect
