#pragma once
// Fixture of the training tests: the application started as the runner starts it (every scene
// registered, the application scene run once, the device service started) against the stand-in
// back end on loopback, the simulated plug-in installed, and a logged-in user of the stand-in.
// Helpers bind a simulated machine, load a scene, find and click its objects and read the
// statistics the stand-in stored. A family's fixture gives its stand-in set-up and steps Load and
// BindMachine by its own frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "standins/backend/BackendServer.h"
#include "standins/backend/StatisticsTable.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

class LoggedInAppTest : public EngineTest {
protected:
    struct Options {
        const char* folderName = "";  // of the stand-in's database, in the temporary folder
        int workerThreads = 0;        // of the stand-in
        const char* phone = "";       // of the logged-in user
    };

    explicit LoggedInAppTest(Options options) : options_(options) {}
    void SetUp() override;
    void TearDown() override;

    // Binds the simulated machine at that address and steps one frame.
    void BindMachine(const char* address, float frame);
    // Loads the scene and runs its first frame.
    static void Load(const std::string& scene, float frame);
    // An object of the running scene by path under its widget root.
    [[nodiscard]] static engine::GameObject& At(const std::string& path);
    [[nodiscard]] static bool Shown(const std::string& path);
    [[nodiscard]] static std::string Text(const std::string& path);
    static bool Click(const std::string& path);
    // Steps until every request sent has its answer.
    static bool Settle();

    [[nodiscard]] std::vector<standins::backend::StatisticsRow> StoredStatistics();

    std::shared_ptr<standins::SimulatedPlugin> plugin;
    std::unique_ptr<standins::backend::BackendServer> backend;
    std::int64_t userid = 0;

private:
    Options options_;
    std::string folder_;
};

}  // namespace engine::testing
