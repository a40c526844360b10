/*
 * Runs the city races against a back end started inside the test process, with a temporary
 * database and one signed-in user for each test. The base set-up has to have called BackendPort
 * before the user is added, because the server is created there. Requests then go through the
 * engine's web transport while frames are stepped, and stored rows are read straight from the
 * database.
 */
#include "tests/games/solo/citycycling/CityTest.h"

#include <filesystem>

#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Clock.h"
#include "engine/text/TimeFormat.h"
#include "engine/web/WebTransport.h"
#include "games/solo/citycycling/CityScenes.h"
#include "standins/backend/SessionTokens.h"
#include "standins/backend/UserTable.h"
#include "tests/support/http/WebSteps.h"

using standins::backend::Connection;

int CityTest::BackendPort() {
    folder_ = engine::testing::MakeTempFolder("pelmar-city-backend");
    standins::backend::BackendOptions options;
    options.database = folder_ + "/backend.db";
    options.workerThreads = 2;
    backend_ = std::make_unique<standins::backend::BackendServer>(std::move(options));
    // Port 0 lets the system choose a free one, so the real number is known only after the start.
    EXPECT_TRUE(backend_->Start("127.0.0.1", 0));
    return backend_->port();
}

void CityTest::SetUp() {
    SoloTest::SetUp();
    const std::string now = engine::text::DefaultDateTimeText(engine::text::Clock::Current().Now());
    // The user and the session token are written in one transaction, as the token needs the id
    // that Add returns.
    const auto [userid, token] = backend_->database().Transact([&now](Connection& c) {
        standins::backend::UserRecord user;
        user.username = kUsername;
        user.phone = "13800000002";
        const std::int64_t id = standins::backend::UserTable(c).Add(user, "2024-01-01 08:00:00");
        return std::pair{id, standins::backend::SessionTokens(c).Issue(id, now)};
    });
    userid_ = userid;
    AppGlobal::userid = std::to_string(userid);
    AppGlobal::username = kUsername;
    SessionToken::Store(token);
}

void CityTest::TearDown() {
    // Requests are dropped before their server goes, and the server before the folder that holds
    // its database.
    engine::WebTransport::AbortAll();
    backend_.reset();
    std::filesystem::remove_all(folder_);
    SoloTest::TearDown();
}

bool CityTest::ConnectBicycle() {
    plugin->link().Bind(kBicycleAddress);
    return engine::Loop::StepUntil(
        [] {
            // Asked again on every check, for at most 600 frames; without a connection by then the
            // result is false.
            KelvoDeviceAndroid::GetBicycleData();
            return KelvoGlobal::connect;
        },
        600);
}

std::vector<standins::backend::StatisticsRow> CityTest::StoredStatistics() {
    return backend_->database().Transact(
        [&](Connection& c) { return standins::backend::StatisticsTable(c).OfUser(userid_); });
}

bool CityTest::Settle() {
    return engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; });
}

bool CityTest::StepToScene(const std::string& name, int frames) {
    return engine::Loop::StepUntil([&name] { return engine::SceneManager::activeSceneName() == name; },
                                   frames);
}

void CityTest::OpenCity(int city) {
    StartScene(citycycling::CityScenes::cities[static_cast<std::size_t>(city)]);
}

citycycling::CSPlayerControl& CityTest::Player() {
    return *Named("Player")->GetComponent<citycycling::CSPlayerControl>();
}

citycycling::CSAIPlayerControl& CityTest::Computer(int number) {
    return *Named("AIPlayer" + std::to_string(number))->GetComponent<citycycling::CSAIPlayerControl>();
}

void CityTest::HoldComputers(float speed) {
    constexpr float kForEver = 1e6f;
    for (int number = 1; number <= 3; ++number) {
        citycycling::CSAIPlayerControl& computer = Computer(number);
        computer.timeRange = {kForEver, kForEver};
        // The lambda outlives this call, so it holds the speed by value. It tells the draws apart
        // by their limits: 0 to 1 picks the band, kForEver the interval, anything else the speed.
        // A speed of 18 gives 0.9 for the band, and then 18 itself.
        computer.draw = [speed](float min, float max) {
            if (min == 0 && max == 1)  // the band: the one of the speed
                return speed <= 0 ? 0.f : speed < 10 ? 0.2f : speed < 15 ? 0.5f : 0.9f;
            return min == kForEver ? kForEver : speed;
        };
        computer.updateTime = 0;
        computer.lastTime = -1;
        computer.distance = 0;
    }
}
