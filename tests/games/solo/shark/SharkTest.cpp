/*
 * Gives each test a back end of its own on a temporary database and a new user logged in to it.
 * SetUp uses backend_ right after the base SetUp, so it relies on BackendPort having run by then.
 * The level helpers work on that database directly, without web requests, while the scene helpers
 * step the loop until the wanted state appears.
 */
#include "tests/games/solo/shark/SharkTest.h"

#include <filesystem>

#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Clock.h"
#include "engine/text/TimeFormat.h"
#include "engine/web/WebTransport.h"
#include "games/solo/shark/BSGlobal.h"
#include "games/solo/shark/SharkScenes.h"
#include "standins/backend/LevelTable.h"
#include "standins/backend/SessionTokens.h"
#include "standins/backend/UserTable.h"
#include "tests/support/http/WebSteps.h"
#include "tests/support/standin/StoredLogin.h"

using standins::backend::Connection;

int SharkTest::BackendPort() {
    folder_ = engine::testing::MakeTempFolder("pelmar-shark-backend");
    standins::backend::BackendOptions options;
    options.database = folder_ + "/backend.db";
    options.workerThreads = 4;
    backend_ = std::make_unique<standins::backend::BackendServer>(std::move(options));
    // Port 0 lets the system pick a free port, so the number is known only from port() after the
    // start.
    EXPECT_TRUE(backend_->Start("127.0.0.1", 0));
    return backend_->port();
}

void SharkTest::SetUp() {
    SoloTest::SetUp();
    userid_ = engine::testing::StoreLoginOfNewUser(*backend_, "划船者", "13800000001");
}

void SharkTest::TearDown() {
    // Requests end before the server they talk to, and the server before the folder holding its
    // database.
    engine::WebTransport::AbortAll();
    backend_.reset();
    std::filesystem::remove_all(folder_);
    SoloTest::TearDown();
}

std::int64_t SharkTest::StoredLevel() {
    return backend_->database().Transact(
        [&](Connection& c) { return standins::backend::LevelTable(c).OpenLevel(userid_); });
}

void SharkTest::StoreLevel(std::int64_t level) {
    backend_->database().Transact(
        [&](Connection& c) { standins::backend::LevelTable(c).Save(userid_, level); });
}

bool SharkTest::Settle() {
    return engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; });
}

void SharkTest::OpenSelect() {
    StartScene(shark::SharkScenes::select);
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return shark::BSGlobal::isGetLevel; }));
    Step();
}

void SharkTest::OpenLevel(int level) {
    // Set before the loading scene starts, which then leads to this level's scene.
    shark::BSGlobal::selectSceneId = level;
    StartScene(shark::SharkScenes::loading);
    const std::string scene = shark::SharkScenes::levels[static_cast<std::size_t>(level)];
    ASSERT_TRUE(
        engine::Loop::StepUntil([&] { return engine::SceneManager::activeSceneName() == scene; }, 400));
    Step();
}
