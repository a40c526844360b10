#pragma once
// Fixture of the rowing training tests: the application started as the runner starts it (its
// scenes registered and the application scene run once, so the device link and the back-end
// client exist and the device service runs), the simulated plug-in installed, and a back end on
// loopback: the stand-in back end by default, with a user of its own logged in, or the in-test
// server for the tests that script the replies. Helpers load a rowing scene and find, click and
// read its objects under the widget root.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "standins/backend/BackendServer.h"
#include "standins/backend/TrainingTables.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"
#include "tests/support/http/TestHttpServer.h"

class RowingTest : public engine::testing::EngineTest {
protected:
    enum class Backend { Standin, Scripted, None };

    void SetUp() override;
    void TearDown() override;
    // Which back end the client talks to; the stand-in by default.
    [[nodiscard]] virtual Backend backend() const { return Backend::Standin; }

    // From the stored login of the stand-in's user through the hall: the rowing machine chosen,
    // scanned and bound, and its base mode started (the menu scene loaded).
    void EnterFromHall();
    // Binds the simulated rowing machine (the link is up within a second of engine time).
    void BindRowingMachine();
    // Loads a rowing scene and runs its first frame.
    static void LoadScene(const char* name);
    [[nodiscard]] static engine::GameObject& At(const std::string& path);
    [[nodiscard]] static bool Exists(const std::string& path);
    [[nodiscard]] static bool Shown(const std::string& path);
    [[nodiscard]] static std::string Text(const std::string& path);
    static bool Click(const std::string& path);
    // Steps until every request sent has its answer and one frame more has handled it.
    static bool Settle();

    // A user of the stand-in with a session; the first one is logged in at set-up.
    std::int64_t AddUser(const std::string& phone, std::string* token = nullptr);
    void LogIn(std::int64_t userid, const std::string& token);
    std::int64_t AddPlan(std::int64_t userid, const std::string& title, const std::string& data);
    std::int64_t AddRecord(std::int64_t userid, const std::string& title, const std::string& record,
                           const std::string& addtime = "2024-05-01 08:00:00");
    std::vector<standins::backend::TrainingPlanRow> Plans(std::int64_t userid);
    std::vector<standins::backend::TrainingRecordRow> Records(std::int64_t userid);

    std::shared_ptr<standins::SimulatedPlugin> plugin;
    std::unique_ptr<standins::backend::BackendServer> standin;
    engine::testing::TestHttpServer scripted;
    std::int64_t userid = 0;
    std::string token;

private:
    int StartBackend();

    std::filesystem::path folder_;
};
