// The hall's automatic login with the stored user, its new-notice check and the
// resting-heart-rate prompt, against the in-test server.

#include <string>
#include <vector>

#include "app/kit/AppControl.h"
#include "app/state/AppPrefs.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/web/WebTransport.h"
#include "tests/app/views/hall/HallTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

using engine::testing::RecordedRequest;
using engine::testing::ScriptedReply;
using engine::testing::StepWebUntil;

// Checks what the hall asks the server when it appears: a login with the stored user, a look for
// new notices, and the saving of a resting heart rate when the login brings none. Replies are
// queued per script, and the tests step until the result shows or nothing is in flight. The hall's
// requests are mixed in one record, so RequestsTo copies those of one path in the order they came,
// and an empty result means that script was not called.
std::vector<RecordedRequest> RequestsTo(const engine::testing::TestHttpServer& server,
                                        const std::string& path) {
    std::vector<RecordedRequest> found;
    for (const RecordedRequest& request : server.requests())
        if (request.path == path)
            found.push_back(request);
    return found;
}

TEST_F(HallTest, TheHallLogsInAgainWithTheStoredUserAndToken) {
    server.Answer(Script("CheckUserLogin"), {200, LoginReply("72")});
    StartHallWithStoredLogin();
    EXPECT_TRUE(LoadingShown());
    // The flag and the user id are waited for together, so the checks below start from a completed
    // login.
    ASSERT_TRUE(StepWebUntil([] { return AppGlobal::isLogin && AppGlobal::userid == kUserid; }));
    Step();
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(AppGlobal::username, "小王");
    const auto logins = RequestsTo(server, Script("CheckUserLogin"));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].Field("userid"), kUserid);
    EXPECT_EQ(logins[0].Field("token"), kToken);
    // The login keeps the hall that asked for it.
    EXPECT_EQ(AppControl::Instance->currentView(), &hall().gameObject());
    // The prompt would come half a second after the login. A full second without it shows that a
    // stored rate of 72 does not bring it up.
    StepSeconds(1.f);
    EXPECT_FALSE(Shown(hall().restinghrView));
}

TEST_F(HallTest, NoAutomaticLoginWhenSomebodyIsLoggedIn) {
    engine::Prefs::SetString(AppPrefs::Userid, kUserid);
    StartHall();
    EXPECT_FALSE(LoadingShown());
    // A missing request proves something only after the hall has had its turn. Nothing is in
    // flight before the first request either, so the count must be above zero as well.
    ASSERT_TRUE(
        StepWebUntil([&] { return server.requestCount() > 0 && engine::WebTransport::inFlight() == 0; }));
    EXPECT_TRUE(RequestsTo(server, Script("CheckUserLogin")).empty());
}

TEST_F(HallTest, NoAutomaticLoginWithoutAStoredUser) {
    // Only the login state is stored, without a user id, and the scene is loaded directly so that
    // no helper adds one.
    engine::Prefs::SetInt(AppPrefs::LoginState, 1);
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately("AppScene"));
    Step();
    EXPECT_FALSE(LoadingShown());
    ASSERT_TRUE(
        StepWebUntil([&] { return server.requestCount() > 0 && engine::WebTransport::inFlight() == 0; }));
    EXPECT_TRUE(RequestsTo(server, Script("CheckUserLogin")).empty());
}

TEST_F(HallTest, ANewNoticeMarksTheHallUnlessTheCheckSaysNothingOrFails) {
    struct Case {
        const char* what;
        ScriptedReply reply;
        bool marked;
    };
    // Any state but "0" counts as news, so "2" marks the hall like "1". A failed or unreadable
    // reply leaves it unmarked and shows no tip, as the user did not ask for this check.
    const std::vector<Case> cases = {
        {"news", {200, R"({"state":"1","msg":"3"})"}, true},
        {"other state", {200, R"({"state":"2"})"}, true},
        {"nothing new", {200, R"({"state":"0","msg":""})"}, false},
        {"HTTP error", {500, ""}, false},
        {"not JSON", {200, "<html>"}, false},
    };
    for (const Case& c : cases) server.Answer(Script("GetMessageState"), c.reply);
    engine::Prefs::SetString(AppPrefs::MessageID, "12");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A new hall per round makes one check and starts without the mark, so a mark from the
        // round before cannot be taken for this one's.
        HallControl& view = StartHall();
        EXPECT_FALSE(Shown(view.newMessageSprite)) << cases[i].what;
        ASSERT_TRUE(StepWebUntil([&] {
            // The server keeps earlier requests, so round i needs more than i of them: the first
            // round waits for one, the third for three.
            return RequestsTo(server, Script("GetMessageState")).size() > i &&
                   engine::WebTransport::inFlight() == 0;
        }));
        Step();
        EXPECT_EQ(Shown(view.newMessageSprite), cases[i].marked) << cases[i].what;
        EXPECT_FALSE(TipShown()) << cases[i].what;
    }
    for (const RecordedRequest& request : RequestsTo(server, Script("GetMessageState"))) {
        EXPECT_EQ(request.fields, (std::vector<std::pair<std::string, std::string>>{{"msgid", "12"}}));
    }
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "GetMessageState"));
    // The notice list clears the mark again.
    hall().ShowNewMessageTips(true);
    hall().ShowNewMessageTips(false);
    EXPECT_FALSE(Shown(hall().newMessageSprite));
}

TEST_F(HallTest, ALoginWithoutRestingHeartRateAsksForItAndSavesIt) {
    server.Answer(Script("CheckUserLogin"), {200, LoginReply("0")});
    // Two replies wait for the same script: the first save is refused, the second accepted.
    server.Answer(Script("SaveUserRestingHR"), {200, R"({"state":"0","msg":"保存失败"})"});
    server.Answer(Script("SaveUserRestingHR"), {200, R"({"state":"1","msg":"保存成功"})"});
    HallControl& view = StartHallWithStoredLogin();
    ASSERT_TRUE(StepWebUntil([] { return AppGlobal::userid == kUserid; }));
    // The prompt is due half a second after the login: hidden at 0.4 s, shown at 0.6 s.
    StepSeconds(0.4f);
    EXPECT_FALSE(Shown(view.restinghrView));
    StepSeconds(0.2f);
    ASSERT_TRUE(Shown(view.restinghrView));

    // Empty: a tip, the prompt stays.
    Click(view.restinghrView->transform().Find("SaveButton")->gameObject());
    EXPECT_EQ(TipText(), "静息心率不能为空");
    EXPECT_TRUE(Shown(view.restinghrView));
    CloseTip();

    // Refused: the reply's message, the prompt stays.
    view.restinghrInput->SetValue("60");
    Click(view.restinghrView->transform().Find("SaveButton")->gameObject());
    ASSERT_TRUE(StepWebUntil([] { return TipShown(); }));
    EXPECT_EQ(TipText(), "保存失败");
    EXPECT_TRUE(Shown(view.restinghrView));
    CloseTip();

    // The refused value is still in the field, so pressing again sends 60 once more without
    // typing.
    Click(view.restinghrView->transform().Find("SaveButton")->gameObject());
    ASSERT_TRUE(StepWebUntil([&] { return !Shown(view.restinghrView); }));
    // The global value changes with the accepted save, so it holds what the server has taken.
    EXPECT_EQ(AppGlobal::restingHR, "60");
    const auto saves = RequestsTo(server, Script("SaveUserRestingHR"));
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1].Field("userid"), kUserid);
    EXPECT_EQ(saves[1].Field("restinghr"), "60");
    EXPECT_EQ(saves[1].Field("token"), kToken);
}

}  // namespace
