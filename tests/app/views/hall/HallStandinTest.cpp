// The road of the application as `pelmar` runs it against the stand-in back end: a user
// registered earlier, the stored login, the rowing machine chosen, scanned and bound, and target
// training started.

#include <filesystem>
#include <fstream>
#include <memory>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/state/AppSettings.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/web/WebForm.h"
#include "standins/backend/BackendServer.h"
#include "standins/backend/SmsOutbox.h"
#include "tests/app/views/hall/HallTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

using standins::backend::BackendServer;

// The same number is used to ask for the code, to look it up in the outbox and to register, since
// the code belongs to the phone.
constexpr const char* kPhone = "13800000001";

class HallStandinTest : public HallTest {
protected:
    void SetUp() override {
        HallTest::SetUp();
        folder_ = engine::testing::MakeTempFolder("pelmar-hall-backend");
        standins::backend::BackendOptions options;
        // The database lives in a temporary folder made for this test, so no user is carried over
        // from another one.
        options.database = folder_ + "/backend.db";
        options.workerThreads = 4;
        backend_ = std::make_unique<BackendServer>(std::move(options));
        // Port 0 lets the system pick a free port; the real one is read from port() for the
        // settings below.
        ASSERT_TRUE(backend_->Start("127.0.0.1", 0));
        // Overwrites the settings that HallTest::SetUp wrote for the in-test server. The file can
        // be written only after Start, when the port is known.
        std::ofstream(AppSettings::DefaultFile())
            << R"({"appkey": "PELMARTESTKEY+1", "backendHost": "127.0.0.1:)" << backend_->port() << "\"}";
        // Reset again after the rewrite, in the same order as in the base SetUp, before any scene
        // is loaded.
        AppGlobal::ResetToDefaults();
    }
    void TearDown() override {
        // The server goes before its folder, because its database file lies in there.
        backend_.reset();
        std::filesystem::remove_all(folder_);
        HallTest::TearDown();
    }

    // Sends a form straight to the back end, without the application's client. With no reply the
    // result is a null JSON value, and with a body that isn't JSON a discarded one, as parsing is
    // told not to throw.
    nlohmann::json Post(const std::string& script,
                        const std::vector<std::pair<std::string, std::string>>& fields) {
        engine::WebForm form;
        for (const auto& [name, value] : fields) form.Add(name, value);
        httplib::Client client("127.0.0.1", backend_->port());
        const auto reply =
            client.Post(Script(script), form.UrlEncoded(), "application/x-www-form-urlencoded");
        return reply ? nlohmann::json::parse(reply->body, nullptr, false) : nlohmann::json();
    }

    // Registers a phone user as the application does; the user id and the session token.
    std::pair<std::string, std::string> RegisterUser() {
        EXPECT_EQ(Post("GetSmsCode", {{"phone", kPhone}, {"appkey", "PELMARTESTKEY+1"}})["state"], "1");
        // No message is really received, so the code is read from the outbox in the database. A
        // missing code becomes an empty string, which the next check then reports.
        const std::string code = backend_->database()
                                     .Transact([](standins::backend::Connection& connection) {
                                         return standins::backend::SmsOutbox(connection).PendingCode(kPhone);
                                     })
                                     .value_or("");
        // State "2" is the expected answer for a correct code of a phone that has no user yet;
        // registration sends the same code again.
        EXPECT_EQ(Post("CheckUserLoginPhone", {{"phone", kPhone}, {"code", code}})["state"], "2");
        const nlohmann::json reply = Post("UserRegister", {{"phone", kPhone},
                                                           {"openid", ""},
                                                           {"unionid", ""},
                                                           {"username", "张三"},
                                                           {"headurl", ""},
                                                           {"gender", "1"},
                                                           {"birthday", "1990-01-02"},
                                                           {"height", "175"},
                                                           {"weight", "70"},
                                                           {"city", "北京"},
                                                           {"code", code}});
        EXPECT_EQ(reply["state"], "1");
        // Missing fields come back as empty strings, so the caller has to check the id before
        // using it.
        return {reply.value("userid", ""), reply.value("token", "")};
    }

    std::string folder_;
    std::unique_ptr<BackendServer> backend_;
};

TEST_F(HallStandinTest, FromAStoredLoginToTargetTraining) {
    const auto [userid, token] = RegisterUser();
    // An empty id could equal the id of an application that isn't logged in yet, and the wait
    // below would end without any login.
    ASSERT_FALSE(userid.empty());
    engine::Prefs::SetInt(AppPrefs::LoginState, 1);
    engine::Prefs::SetString(AppPrefs::Userid, userid);
    // The login state, the user id and the token together make up the stored login, and must be
    // there before the scene loads and reads them.
    SessionToken::Store(token);
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately("AppScene"));
    Step();
    // The reply comes over a real connection, so the test steps until it has been handled instead
    // of counting frames.
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return AppGlobal::userid == userid; }));
    // The name was never stored on the application's side, so it can only have come from the back
    // end.
    EXPECT_EQ(AppGlobal::username, "张三");

    HallControl& view = hall();
    // The way to training goes through real button clicks here, not through SelectDeviceType.
    ASSERT_TRUE(Click(*view.deviceButtons[0]));
    StepSeconds(3.f);
    // An exact comparison: a second machine or a doubled row fails as well.
    ASSERT_EQ(RowNames(), std::vector<std::string>{kRowingName});
    ASSERT_TRUE(BindRow(kRowingAddress));
    Step();
    ASSERT_TRUE(Click(*view.gameButtons[0]));
    // The click is followed by one frame, after which the training scene has to be the active one.
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "BoatBaseSceneSelect");
    EXPECT_EQ(AppGlobal::sportEvent, "Base");
    EXPECT_TRUE(KelvoGlobal::connect);
}

TEST_F(HallStandinTest, AStoredLoginWithAWrongTokenIsRefused) {
    const auto [userid, token] = RegisterUser();
    engine::Prefs::SetInt(AppPrefs::LoginState, 1);
    engine::Prefs::SetString(AppPrefs::Userid, userid);
    // The user id is genuine and the token alone is wrong, so the refusal can't be due to an
    // unknown user.
    SessionToken::Store("not-the-token");
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately("AppScene"));
    Step();
    // The tip marks the end of the login attempt; checked earlier, the empty user id would prove
    // nothing.
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return TipShown(); }));
    EXPECT_TRUE(AppGlobal::userid.empty());
    // A refused login must also take the loading overlay away, or the user would be stuck behind
    // it.
    EXPECT_FALSE(LoadingShown());
}

}  // namespace
