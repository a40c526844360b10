#pragma once
// Fixture of the records views' tests: the application scene against the stand-in (the
// fixture's clock stands on Wednesday, 1 May 2024, 08:00), a user of the test's own, and the
// ways to the ranking and the statistics views by clicks.

#include <string>
#include <vector>

#include "community/records/DeviceStatisticsControl.h"
#include "community/records/RankControl.h"
#include "community/records/StatisticsControl.h"
#include "tests/support/standin/StandinAppTest.h"

namespace community {

class RecordsTest : public engine::testing::StandinAppTest {
protected:
    // Clicks the object at the path under the current view.
    static bool ClickInView(const std::string& path);
    // The Rank tab from the hall, stepped until its rows are built.
    RankControl& OpenRankTab();
    // The statistics summary from the Personal tab.
    StatisticsControl& OpenStatistics();
    // The machine's row of the summary, and the per-machine view it opens.
    DeviceStatisticsControl& OpenMachine(const std::string& row);
    // Steps until the builder made `count` children of the parent.
    static bool StepUntilChildren(const engine::Ref<engine::GameObject>& parent, std::size_t count);
    // The children of the parent that are not being destroyed.
    static std::vector<engine::GameObject*> Children(const engine::Ref<engine::GameObject>& parent);
};

}  // namespace community
