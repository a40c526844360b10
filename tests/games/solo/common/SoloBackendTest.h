#pragma once
// Fixture of the rowing games' tests that reach the back end: the rowing games' fixture against
// the stand-in back end, in-process on loopback with its own database, a user logged in to it, the
// user's statistics rows as the back end stores them, and the road from the hall to the rowing
// game menu with the simulated rowing machine bound.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/views/AppScene.h"
#include "app/views/HallButtons.h"
#include "app/views/HallControl.h"
#include "engine/core/Prefs.h"
#include "engine/text/Clock.h"
#include "engine/text/TimeFormat.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/web/WebTransport.h"
#include "games/solo/select/BoatGameSelectScene.h"
#include "standins/backend/BackendServer.h"
#include "standins/backend/SessionTokens.h"
#include "standins/backend/StatisticsTable.h"
#include "standins/backend/UserTable.h"
#include "tests/games/solo/common/SoloTest.h"
#include "tests/support/HallBinding.h"
#include "tests/support/http/WebSteps.h"

class SoloBackendTest : public SoloTest {
protected:
    static constexpr const char* kUserName = "划船者";

    int BackendPort() override {
        folder_ = engine::testing::MakeTempFolder("pelmar-solo-backend");
        standins::backend::BackendOptions options;
        options.database = folder_ + "/backend.db";
        options.workerThreads = 4;
        backend_ = std::make_unique<standins::backend::BackendServer>(std::move(options));
        EXPECT_TRUE(backend_->Start("127.0.0.1", 0));
        return backend_->port();
    }

    void SetUp() override {
        SoloTest::SetUp();
        // Issued now: a session unused for long would have expired.
        const std::string now = engine::text::DefaultDateTimeText(engine::text::Clock::Current().Now());
        const auto [userid, token] = backend_->database().Transact([&now](standins::backend::Connection& c) {
            standins::backend::UserRecord user;
            user.username = kUserName;
            user.phone = "13800000002";
            const std::int64_t id = standins::backend::UserTable(c).Add(user, "2024-01-01 08:00:00");
            return std::pair{id, standins::backend::SessionTokens(c).Issue(id, now)};
        });
        userid_ = userid;
        AppGlobal::userid = std::to_string(userid);
        AppGlobal::username = kUserName;
        SessionToken::Store(token);
    }

    void TearDown() override {
        engine::WebTransport::AbortAll();
        backend_.reset();
        std::filesystem::remove_all(folder_);
        SoloTest::TearDown();
    }

    // The user's statistics rows in the order they were stored.
    [[nodiscard]] std::vector<standins::backend::StatisticsRow> StoredStatistics() {
        return backend_->database().Transact([&](standins::backend::Connection& c) {
            return standins::backend::StatisticsTable(c).OfUser(userid_);
        });
    }
    // The hall of the logged-in user, the simulated rowing machine bound as a user binds it, and its
    // single-player mode chosen: the rowing game menu.
    void OpenRowingMenuFromHall() {
        engine::testing::BindMachineInHall(0, kRowingAddress);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(engine::UIEventSystem::Click(HallControl::Instance->gameButtons[1]->gameObject()));
        ASSERT_TRUE(StepToScene(soloselect::BoatGameSelectScene::kName));
    }
    static bool StepToScene(const char* name) {
        return engine::Loop::StepUntil([name] { return engine::SceneManager::activeSceneName() == name; },
                                       600);
    }
    // Steps until every request sent has its answer.
    static bool Settle() {
        return engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; });
    }

    std::string folder_;
    std::unique_ptr<standins::backend::BackendServer> backend_;
    std::int64_t userid_ = 0;
};
