#pragma once
// Fixture of the back-end client tests: the application scene running against a back end on
// loopback (the in-test server here; PhpBackendTest swaps in the stand-in), its settings written
// the way the device link writes them, the simulated plug-in installed, and helpers to run a
// request routine on an asking view and read what the message layer shows.

#include <memory>
#include <optional>
#include <string>

#include "app/backend/AppPhp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/app/backend/RecordingViews.h"
#include "tests/support/EngineTest.h"
#include "tests/support/http/TestHttpServer.h"

class PhpTest : public engine::testing::EngineTest {
protected:
    static constexpr const char* kAppkey = "PELMARTESTKEY+1";
    static constexpr const char* kToken = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kLoginPage = "/PelmarSports/php/CheckUserLoginPhone.php";

    void SetUp() override;
    void TearDown() override;
    // Starts the back end the client is set up for and returns its port; the in-test server here.
    virtual int StartBackend() { return server.port(); }

    // Writes the settings file for a back end on 127.0.0.1:port and reads it back into AppGlobal.
    static void UseBackend(int port);
    // Loads the application scene: the controller creates the client, the message layer is up.
    static void StartAppScene();
    [[nodiscard]] static AppPhp& php();
    // Ends the client and makes a new one, as the next start of the application does.
    static void RestartClient();

    // An object with one component of type T, standing for the view that asks.
    template <class T>
    static T& MakeView(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<T>();
    }

    // Starts the routine on `owner` and steps until it ended; false when it did not end in time.
    static bool Run(engine::Component& owner, engine::Routine routine);
    // The same on a plain view that reports to nobody.
    bool Run(engine::Routine routine);
    // Steps until the server recorded `count` requests and the transport has nothing in flight.
    bool StepUntilServed(std::size_t count);
    // The only request the server recorded.
    [[nodiscard]] engine::testing::RecordedRequest OnlyRequest() const;

    // The tip on screen ("" caption and text when none is shown).
    [[nodiscard]] static bool TipShown();
    [[nodiscard]] static std::string TipText();
    [[nodiscard]] static std::string TipCaption();
    static void HideTip();
    static void ShowLoading();
    [[nodiscard]] static bool LoadingShown();
    // Some log line contains the text.
    [[nodiscard]] bool Logged(const std::string& text);

    // A complete login reply with the given state, profile values that differ from every field's
    // start value, and the session token.
    [[nodiscard]] static std::string LoginReply(const std::string& state = "1");

    engine::testing::TestHttpServer server;
    std::shared_ptr<standins::SimulatedPlugin> plugin;
    engine::Component* asker = nullptr;  // a plain view on the login view's place
};
