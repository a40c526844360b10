#pragma once
// Fixture of the view tests that run the application as `pelmar` does against the stand-in back
// end in-process: the scenes of the composition root, the simulated plug-in, a stand-in on
// 127.0.0.1 with its database in the test's data folder, and one clock that both the
// application and the stand-in read, which only the test moves. Helpers register users on the
// stand-in, start the application scene with a stored login, click, and read what the message
// layer shows.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Clock.h"
#include "standins/backend/BackendServer.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

class StandinAppTest : public EngineTest {
protected:
    struct Account {
        std::string userid;
        std::string token;
    };

    StandinAppTest();
    void SetUp() override;
    void TearDown() override;

    // Fills the stand-in with its example content (times relative to the clock).
    void Seed();
    // Stores a picture in the stand-in's photo store; the name it got.
    std::string StorePicture(int width, int height);
    // A phone user registered on the stand-in as the application registers one.
    Account RegisterUser(const std::string& phone, const std::string& name, const std::string& gender = "1");
    // A session of a user that exists already (the seed's demo user), by phone and SMS code.
    Account LoginUser(const std::string& phone);
    // The application scene with the user's stored login, stepped until the hall has logged in
    // again and every request it started has been answered.
    void StartWithLogin(const Account& account);
    // Uploads a workout for the user straight to the stand-in, at the clock's time.
    void Upload(const Account& account, const std::string& devicetype, const std::string& kilometres,
                const std::string& seconds, const std::string& calorie = "0.000",
                const std::string& speed = "0");

    // Requests the stand-in answered for the script ("GetRankPersonal") so far.
    [[nodiscard]] std::size_t Served(const std::string& script) const;

    // Steps until every request in flight has been answered and the frame after it ran.
    static bool Settle();
    // Clicks the object and lets what it started settle.
    static bool Click(engine::GameObject& object);
    static bool Click(const engine::Component& component) { return Click(component.gameObject()); }
    // The object at this path under the current view ("Content/TitleBar/BackButton").
    [[nodiscard]] static engine::GameObject* InView(const std::string& path);
    [[nodiscard]] static std::string CurrentView();
    [[nodiscard]] static std::vector<std::string> StackNames();

    [[nodiscard]] static bool TipShown();
    [[nodiscard]] static std::string TipText();
    static void CloseTip();
    [[nodiscard]] static bool LoadingShown();
    [[nodiscard]] static bool DialogShown();
    [[nodiscard]] static std::string DialogText();

    engine::text::FixedClock clock;
    std::shared_ptr<standins::SimulatedPlugin> plugin;
    std::unique_ptr<standins::backend::BackendServer> backend;
    std::vector<std::string> openedUrls;

private:
    std::string Post(const std::string& script,
                     const std::vector<std::pair<std::string, std::string>>& fields, std::string& body);

    std::unique_ptr<engine::text::ScopedClock> scopedClock_;
    std::string backendFolder_;
    mutable std::mutex logMutex_;
    std::vector<std::string> backendLog_;  // guarded by logMutex_: the server's threads write it
};

}  // namespace engine::testing
