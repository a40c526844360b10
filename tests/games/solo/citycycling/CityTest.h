#pragma once
// Fixture of the city sightseeing race's tests: the games' fixture against the stand-in back end,
// in-process on loopback with its own database, a user logged in to it, and helpers to bind the
// simulated bicycle and to reach the race's scenes and riders.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/solo/citycycling/CSAIPlayerControl.h"
#include "games/solo/citycycling/CSGameControl.h"
#include "games/solo/citycycling/CSGameUIControl.h"
#include "games/solo/citycycling/CSPlayerControl.h"
#include "standins/backend/BackendServer.h"
#include "standins/backend/StatisticsTable.h"
#include "tests/games/solo/common/SoloTest.h"

class CityTest : public SoloTest {
protected:
    static constexpr const char* kBicycleAddress = "C4:7F:51:00:00:02";
    static constexpr const char* kUsername = "骑手[b]小王";

    void SetUp() override;
    void TearDown() override;
    int BackendPort() override;

    // Binds the plug-in's bicycle; true once the device link reads it as connected.
    bool ConnectBicycle();
    // The user's uploaded workouts as the back end stores them.
    [[nodiscard]] std::vector<standins::backend::StatisticsRow> StoredStatistics();
    // Steps until every request sent has its answer.
    static bool Settle();
    static bool StepToScene(const std::string& name, int frames = 600);

    // City `city` (0 Beijing, 1 Qingdao, 2 Sichuan) loaded directly, after its first frame.
    static void OpenCity(int city);
    static citycycling::CSGameControl& Control() { return *citycycling::CSGameControl::Instance.get(); }
    static citycycling::CSGameUIControl& Hud() { return *citycycling::CSGameUIControl::Instance.get(); }
    static citycycling::CSPlayerControl& Player();
    // Computer rider 1 to 3.
    static citycycling::CSAIPlayerControl& Computer(int number);
    // Every computer rider starts its count again from 0 m and holds `speed` km/h from the next
    // frame on (a draw in the band of the speed, held for ever).
    static void HoldComputers(float speed);

    std::string folder_;
    std::unique_ptr<standins::backend::BackendServer> backend_;
    std::int64_t userid_ = 0;
};
