#pragma once
// Fixture of the hall tests: the application scene of the runner (its scenes registered as
// `pelmar` registers them) against a back end on loopback (the in-test server), with the real
// back-end client and the simulated plug-in installed, and helpers to log in, reach the hall,
// click, and read what the hall and the message layer show.

#include <memory>
#include <string>
#include <vector>

#include "app/views/HallControl.h"
#include "engine/core/Loop.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"
#include "tests/support/http/TestHttpServer.h"

class HallTest : public engine::testing::EngineTest {
protected:
    static constexpr const char* kUserid = "1001";
    static constexpr const char* kToken = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kRowingName = "KelvoYN_HC0001";
    static constexpr const char* kRowingAddress = "C4:7F:51:00:00:01";

    void SetUp() override;
    void TearDown() override;

    // The path of a back-end script on the in-test server.
    [[nodiscard]] static std::string Script(const std::string& name);
    // A login reply of state "1" for kUserid with this resting heart rate.
    [[nodiscard]] static std::string LoginReply(const std::string& restingHR);

    // The application scene with a user logged in (no automatic login runs) and the hall shown.
    HallControl& StartHall();
    // The application scene with a stored login: the hall logs in again with kUserid and kToken.
    HallControl& StartHallWithStoredLogin();
    [[nodiscard]] static HallControl& hall();

    static bool Click(engine::GameObject& object);
    static bool Click(const engine::Component& component) { return Click(component.gameObject()); }
    // Chooses the kind through the hall and steps until its scan has found what it will find.
    void ChooseAndScan(AppGlobal::DeviceType kind, float seconds = 3.f);
    // Clicks the bind button of the row of this address and steps until the hall is Binded.
    bool BindRow(const std::string& address);

    // The machine names of the listed rows, in row order (rows being destroyed left out).
    [[nodiscard]] static std::vector<std::string> RowNames();
    [[nodiscard]] static engine::GameObject* RowOf(const std::string& address);

    [[nodiscard]] static bool Shown(const engine::Ref<engine::GameObject>& object);
    [[nodiscard]] static bool TipShown();
    [[nodiscard]] static std::string TipText();
    [[nodiscard]] static bool LoadingShown();
    [[nodiscard]] static bool DialogShown();
    [[nodiscard]] static std::string DialogText();
    [[nodiscard]] static bool DownloadDialogShown();
    [[nodiscard]] static std::string DownloadDialogText();
    static void CloseTip();

    [[nodiscard]] std::size_t CallsTo(const char* method) const { return plugin->record().CountOf(method); }

    engine::testing::TestHttpServer server;
    std::shared_ptr<standins::SimulatedPlugin> plugin;
};
