#pragma once
// Fixture of the login, registration and agreement tests: a fresh data folder, the simulated
// plug-in, the stand-in back end on 127.0.0.1 (its own database and a clock that stands still),
// the settings pointing at it, and the application scene with its real views and client. Helpers
// find view parts by path, click them, type into inputs and read the message layer.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/views/LoginControl.h"
#include "app/views/RegisterControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/text/Clock.h"
#include "engine/ui/UIInput.h"
#include "standins/backend/BackendServer.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"

class AccountTest : public engine::testing::EngineTest {
protected:
    static constexpr const char* kAppkey = "PELMARTESTKEY+1";
    static constexpr const char* kPhone = "13800000001";
    // The application's "today": registration years are checked against it.
    static constexpr int kThisYear = 2024;

    AccountTest();
    void SetUp() override;
    void TearDown() override;

    // Loads "AppScene" and steps until its first view is up.
    void StartApp();
    // Clicks "同意" when the agreement view is on screen.
    void Agree();
    // The login view on screen, agreement accepted and consent ticked.
    LoginControl& ReadyLogin();
    // From the login view: a code for `phone` from the outbox, typed with the number, and the
    // login button clicked; steps until the back end answered.
    void PhoneLogin(const std::string& phone);
    // The registration view as the phone login opens it for an unknown number.
    RegisterControl& RegisterFromPhoneLogin(const std::string& phone);
    // Fills the registration form with a valid profile (the phone and code rows as shown).
    static void FillProfile(RegisterControl& view);

    // The phone's pending SMS code ("" when none) and how many codes were sent to it.
    [[nodiscard]] std::string OutboxCode(const std::string& phone);
    [[nodiscard]] int CodesSent(const std::string& phone);
    [[nodiscard]] bool UserExists(const std::string& phone);

    // A part of the current view by path ("Content/LoginButton"); fails the test when missing.
    [[nodiscard]] static engine::GameObject& Part(const std::string& path);
    // A click as the widget toolkit delivers it; false when the control takes no touches.
    static bool Click(const std::string& path);
    static void Type(const engine::Ref<engine::UIInput>& input, const std::string& text);
    // One frame with the key held, then one with it released.
    static void PressKey(engine::KeyCode key);

    [[nodiscard]] static std::string CurrentViewName();
    [[nodiscard]] static bool TipShown();
    [[nodiscard]] static std::string TipText();
    [[nodiscard]] static bool DialogShown();
    [[nodiscard]] static bool LoadingShown();
    // Steps frames (waiting for network activity between them) until the condition holds.
    static bool StepWebUntil(const std::function<bool()>& condition, int maxFrames = 3000);
    // Steps until no request is in flight and the loading overlay is gone.
    static bool Settle();

    [[nodiscard]] standins::backend::BackendServer& backend() { return *backend_; }
    standins::SimulatedPlugin& plugin() { return *plugin_; }

private:
    engine::text::FixedClock appClock_;
    engine::text::FixedClock backendClock_;
    std::unique_ptr<engine::text::ScopedClock> clockScope_;
    std::filesystem::path backendFolder_;
    std::unique_ptr<standins::backend::BackendServer> backend_;
    std::shared_ptr<standins::SimulatedPlugin> plugin_;
};
