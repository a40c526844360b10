// The mountain road: about 10 km of centre line inside the small map's square, climbs of up to 16
// degrees, and the whole road carried by the navigation mesh from the start to the terminal.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "games/online/scenic/MountainRoad.h"
#include "games/online/scenic/SCGameControl.h"
#include "games/online/scenic/SCPlayerControl.h"
#include "games/online/scenic/SCScenes.h"
#include "tests/support/EngineTest.h"

namespace scenic {
namespace {

TEST(MountainRoadTest, TheRoadWindsInsideTheMapForTenKilometres) {
    // 0.5 units per km/h and half-rate distance: 3.6 units per metre.
    EXPECT_NEAR(road::FullLength() / 3.6f, 10000, 500);
    float steepest = 0;
    const auto line = road::CentreLine(road::FullLength(), 2);
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_LE(std::fabs(line[i].x - road::kCentreX), road::kSquare / 2);
        EXPECT_LE(std::fabs(line[i].z - road::kCentreZ), road::kSquare / 2);
        if (i == 0)
            continue;
        const float run = std::hypot(line[i].x - line[i - 1].x, line[i].z - line[i - 1].z);
        if (run > 0)
            steepest = std::max(steepest, std::atan(std::fabs(line[i].y - line[i - 1].y) / run));
    }
    EXPECT_NEAR(steepest * engine::Mathf::Rad2Deg, 16, 0.3f);
}

class SCWholeRoadTest : public engine::testing::EngineTest {};

TEST_F(SCWholeRoadTest, TheNavigationMeshCarriesTheWholeRoad) {
    SCScenes::Register();
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately("20210330mountain road_1"));
    StepFrames(10);
    ASSERT_TRUE(engine::NavMesh::isBuilt());
    const SCPlayerControl& player = *SCGameControl::Instance->playerObj->GetComponent<SCPlayerControl>();
    EXPECT_FALSE(player.agent->pathPending());
    // The corridor holds most of the road at once; the agent plans the rest as it rides.
    EXPECT_GT(player.agent->remainingDistance(), 0.8f * road::FullLength());
}

}  // namespace
}  // namespace scenic
