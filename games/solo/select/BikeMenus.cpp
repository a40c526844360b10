/*
 * Registers the two bicycle menus, each a scene whose builder hands its own title and entry table
 * to BuildGameMenu. The tables are filled from entries defined once, so the sightseeing race,
 * which stands in both menus, reads the same in each.
 */
#include "games/solo/select/BikeMenus.h"

#include "engine/core/SceneManager.h"
#include "games/solo/select/GameMenu.h"

namespace soloselect {
namespace {

constexpr GameEntry kCitySightseeing{"CitySightseeingButton", "城市观光赛",
                                     "骑行 5000 米，与三位对手比拼，沿途欣赏城市风光",
                                     BikeMenus::kCitySightseeingScene, ""};

constexpr GameEntry kCyclingHall{"CyclingHallButton", "多人骑行赛", "创建或加入房间，与在线骑友同场竞速",
                                 BikeMenus::kCyclingHallScene, ""};

constexpr GameEntry kScenicRide{"ScenicRideButton", "山路风景骑行",
                                "与在线骑友同骑一条山间公路，比一比最好成绩", BikeMenus::kScenicRideScene,
                                ""};

// The bicycle's races, in menu order.
constexpr GameEntry kCompetitionGames[] = {
    kCitySightseeing,
    kCyclingHall,
    kScenicRide,
};

// The bicycle's single-player games, in menu order.
constexpr GameEntry kHappyGames[] = {
    kCitySightseeing,
};

}  // namespace

void RegisterBikeMenus() {
    // The lambda captures nothing: the table has static storage, so the span made from it is valid
    // whenever the scene is built.
    engine::SceneManager::Register(BikeMenus::kCompetitionName,
                                   [] { BuildGameMenu("单车竞赛", kCompetitionGames); });
    engine::SceneManager::Register(BikeMenus::kHappyName, [] { BuildGameMenu("单车游戏", kHappyGames); });
}

}  // namespace soloselect
