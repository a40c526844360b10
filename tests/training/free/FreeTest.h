#pragma once
// Fixture of the free-training tests: the application started as the runner starts it against
// the stand-in back end on loopback (the end panel uploads the workout), the simulated plug-in,
// a logged-in user, and helpers to bind a machine, load a scene and reach its objects.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "standins/backend/BackendServer.h"
#include "standins/backend/StatisticsTable.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"
#include "training/free/FreeExerciseControl.h"

namespace freetest {

class FreeTest : public engine::testing::EngineTest {
public:
    static constexpr const char* kBicycle = "C4:7F:51:00:00:02";
    static constexpr const char* kSkiMachine = "C4:7F:51:00:00:04";

protected:
    // Short enough that every pedal press of the ski machine is seen held and released.
    static constexpr float kFrame = 0.125f;

    void SetUp() override;
    void TearDown() override;

    // Binds the simulated machine at that address before the scene starts.
    void BindMachine(const char* address);
    static void Load(const std::string& scene);
    [[nodiscard]] static engine::GameObject& At(const std::string& path);
    [[nodiscard]] static bool Shown(const std::string& path);
    [[nodiscard]] static std::string Text(const std::string& path);
    static bool Click(const std::string& path);
    [[nodiscard]] static freetraining::FreeExerciseControl& control();
    static bool Settle();
    [[nodiscard]] std::vector<standins::backend::StatisticsRow> StoredStatistics();

    std::shared_ptr<standins::SimulatedPlugin> plugin;
    std::unique_ptr<standins::backend::BackendServer> backend;
    std::int64_t userid = 0;

private:
    std::string folder_;
};

}  // namespace freetest
