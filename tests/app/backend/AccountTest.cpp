// The account operations: logins and what they write, the messaging-service chain and its
// ticket, the version check, the SMS code, profile, resting heart rate, deletion and log-off.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/backend/SessionToken.h"
#include "app/kit/AppControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/state/ConstString.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/text/Clock.h"
#include "tests/app/backend/PhpTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

// Runs the account routines of the PHP client against a scripted web server and checks what they
// leave in the AppGlobal fields, the session token, the prefs, the tip and the views. A test sets
// the globals it depends on, queues a reply for a page, then either drives a routine with Run or
// makes a plain call and steps the loop until the request is served. Recording views note the
// calls they get as text, so ViewCalls shows which view was told. Page turns a script name into
// the request path, so WX/GetWXUserInfo becomes /PelmarSports/php/WX/GetWXUserInfo.php.
std::string Page(const std::string& script) {
    return "/PelmarSports/php/" + script + ".php";
}

// The user fields a login may write, to compare before and after.
std::vector<std::string> UserFields() {
    // The order is part of the contract: the expected lists below are compared by position, and
    // EachLoginCopiesItsOwnKeys reads entries 1 to 4 of such a list as phone, openid, user name
    // and head picture.
    return {AppGlobal::userid,  AppGlobal::phone,  AppGlobal::wxOpenid, AppGlobal::username,
            AppGlobal::headurl, AppGlobal::gender, AppGlobal::birthday, AppGlobal::height,
            AppGlobal::weight,  AppGlobal::city,   AppGlobal::restingHR};
}

class AccountTest : public PhpTest {
protected:
    // Gives the empty string when no view is current, so a comparison fails with a readable value
    // instead of dereferencing null.
    static std::string CurrentView() {
        engine::GameObject* view = AppControl::Instance->currentView();
        return view ? view->name() : "";
    }
};

TEST_F(AccountTest, APhoneLoginCopiesTheProfileButThePhoneAndLogsIn) {
    // The typed number must differ from the 13900000009 that the other logins take from the same
    // reply; otherwise a login that overwrote the phone would still pass.
    AppGlobal::phone = "13800000001";
    ShowLoading();
    server.Answer(kLoginPage, {200, LoginReply()});
    ASSERT_TRUE(Run(php().CheckUserPhoneLogin("123456")));
    const std::vector<std::string> expected = {
        "1001", "13800000001", "wx-open-1", "小王", "http://127.0.0.1/head.jpg", "2", "1990-05-06",
        "168",  "55",          "杭州",      "0"};
    EXPECT_EQ(UserFields(), expected);
    EXPECT_EQ(SessionToken::Get(), kToken);
    EXPECT_TRUE(AppGlobal::isLogin);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(engine::Prefs::GetString(AppPrefs::Userid), "1001");
    EXPECT_EQ(CurrentView(), "HallView");
}

// The routine is held as a function, not as a started routine, so that it is created after the
// loop has set the globals for its case.
struct LoginCase {
    std::string name;
    std::string page;
    std::function<engine::Routine(AppPhp&)> start;
    std::vector<std::string> expected;  // the user fields after the reply "1"
};

TEST_F(AccountTest, EachLoginCopiesItsOwnKeys) {
    // The loop below copies entries 1 to 4 into the globals; the other fields start from what
    // InitUserData leaves.
    const std::vector<std::string> before = {
        "", "13800000001", "open-held", "微信名", "http://wx/head", "1", "", "", "", "", ""};
    // Both cases get the same reply and differ in what they keep. The wx login takes the phone but
    // holds on to the openid, name and head picture it started with, while the stored login
    // replaces those too.
    const std::vector<LoginCase> cases = {
        {"wx login",
         Page("CheckUserLoginWX"),
         [](AppPhp& p) { return p.CheckUserWXLogin(); },
         {"1001", "13900000009", "open-held", "微信名", "http://wx/head", "2", "1990-05-06", "168", "55",
          "杭州", "0"}},
        {"stored login",
         Page("CheckUserLogin"),
         [](AppPhp& p) { return p.CheckUserLogin("1001"); },
         {"1001", "13900000009", "wx-open-1", "小王", "http://127.0.0.1/head.jpg", "2", "1990-05-06", "168",
          "55", "杭州", "0"}},
    };
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the fields the previous case wrote, so a value left over from it cannot satisfy
        // this one.
        AppControl::InitUserData();
        AppGlobal::phone = before[1];
        AppGlobal::wxOpenid = before[2];
        AppGlobal::username = before[3];
        AppGlobal::headurl = before[4];
        server.Answer(c.page, {200, LoginReply()});
        ASSERT_TRUE(Run(c.start(php())));
        EXPECT_EQ(UserFields(), c.expected);
        EXPECT_TRUE(AppGlobal::isLogin);
    }
}

// A login is all or nothing: one unusable key leaves the fields, the stored token and the login
// flag as they were.
TEST_F(AccountTest, ALoginReplyThatLacksAKeyWritesNothing) {
    AppGlobal::phone = "13800000001";
    SessionToken::Store("older-token");
    // The three replies cover a missing key, a key that is null and a token that is an object
    // instead of text. In the last one every profile field is usable, so it would expose a login
    // that writes the profile before it has checked the token.
    const std::vector<std::string> broken = {
        R"({"state":"1","userid":"1001","wxopenid":"w","username":"u","headurl":"h","gender":"2",
            "birthday":"b","height":"1","weight":"2","restinghr":"60","token":"t"})",  // no city
        R"({"state":"1","userid":"1001","wxopenid":"w","username":"u","headurl":"h","gender":"2",
            "birthday":"b","height":"1","weight":"2","city":null,"restinghr":"60","token":"t"})",
        R"({"state":"1","userid":"1001","wxopenid":"w","username":"u","headurl":"h","gender":"2",
            "birthday":"b","height":"1","weight":"2","city":"c","restinghr":"60","token":{}})",
    };
    for (const std::string& reply : broken) {
        const std::vector<std::string> before = UserFields();
        ShowLoading();
        server.Answer(kLoginPage, {200, reply});
        ASSERT_TRUE(Run(php().CheckUserPhoneLogin("1")));
        EXPECT_EQ(UserFields(), before);
        EXPECT_EQ(SessionToken::Get(), "older-token");
        EXPECT_FALSE(AppGlobal::isLogin);
        EXPECT_TRUE(LoadingShown());  // it hides itself after its time-out
    }
}

TEST_F(AccountTest, AnUnknownPhoneUserGoesOnToTheRegistration) {
    // State "2" on the phone login leads to the registration view. The loading display is hidden
    // and nothing of the reply is stored, since the user does not exist yet.
    MakeView<RecordingLogin>("LoginView");
    AppGlobal::phone = "13800000001";
    const std::vector<std::string> before = UserFields();
    ShowLoading();
    server.Answer(kLoginPage, {200, LoginReply("2")});
    ASSERT_TRUE(Run(php().CheckUserPhoneLogin("1")));
    EXPECT_EQ(ViewCalls(), std::vector<std::string>{"Login.ToRegisterView"});
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(UserFields(), before);
    EXPECT_FALSE(AppGlobal::isLogin);
}

TEST_F(AccountTest, TheStoredLoginIgnoresEveryStateButOneAndZero) {
    // The login view is there to record a move to the registration, which state "2" causes on the
    // phone login but must not cause here.
    MakeView<RecordingLogin>("LoginView");
    for (const char* state : {"2", "3"}) {
        ShowLoading();
        server.Answer(Page("CheckUserLogin"), {200, LoginReply(state)});
        ASSERT_TRUE(Run(php().CheckUserLogin("1001")));
        EXPECT_TRUE(ViewCalls().empty());
        EXPECT_TRUE(LoadingShown());
        EXPECT_FALSE(AppGlobal::isLogin);
    }
    // State "0" is the one refusal this login reports, with the reply's own message as the tip.
    server.Answer(Page("CheckUserLogin"), {200, R"({"state":"0","msg":"登录已失效"})"});
    ASSERT_TRUE(Run(php().CheckUserLogin("1001")));
    EXPECT_EQ(TipText(), "登录已失效");
}

TEST_F(AccountTest, TheRegistrationStoresTheNewUserAndLogsIn) {
    AppGlobal::phone = "13800000001";
    AppGlobal::username = "新用户";
    // The reply has no user name, so the one entered before must survive, while the user id, head
    // picture address and token come from the server.
    server.Answer(
        Page("UserRegister"),
        {200, R"({"state":"1","msg":"ok","userid":"77","headurl":"http://127.0.0.1/p/x.jpg","token":"tk"})"});
    ASSERT_TRUE(Run(php().UserRegister({}, "123456")));
    EXPECT_EQ(AppGlobal::userid, "77");
    EXPECT_EQ(AppGlobal::headurl, "http://127.0.0.1/p/x.jpg");
    EXPECT_EQ(AppGlobal::username, "新用户");
    EXPECT_EQ(SessionToken::Get(), "tk");
    EXPECT_TRUE(AppGlobal::isLogin);
}

TEST_F(AccountTest, TheWxProfileFillsTheIdentifiersAndStartsTheLogin) {
    AppGlobal::wxCode = "code-1";
    ShowLoading();
    // The nickname has outer spaces and an emoji, and both are gone from the stored name. The null
    // picture address is accepted and becomes the empty string, unlike a null key in a login
    // reply.
    server.Answer(
        Page("WX/GetWXUserInfo"),
        {200, R"({"state":"1","msg":{"openid":"o1","unionid":"u1","nickname":" 中文😀 ","headimgurl":null,)"
              R"("wxtoken":"grant-1"}})"});
    server.Answer(Page("CheckUserLoginWX"), {200, R"({"state":"2","msg":"未注册"})"});
    auto& login = MakeView<RecordingLogin>("LoginView");
    // The login view owns this routine, which is why destroying the view further down can show
    // that the follow-up login does not depend on it.
    ASSERT_TRUE(Run(login, php().IEGetWXUserInfo()));
    EXPECT_EQ(AppGlobal::wxOpenid, "o1");
    EXPECT_EQ(AppGlobal::wxUnionid, "u1");
    EXPECT_EQ(AppGlobal::username, "中文");
    EXPECT_EQ(AppGlobal::wxname, "中文");
    EXPECT_EQ(AppGlobal::headurl, "");
    // The login runs on the client, after the profile, and survives the login view.
    engine::Destroy(login.gameObject());
    // The count is the total so far: the profile request was the first, the login that follows by
    // itself is the second.
    ASSERT_TRUE(StepUntilServed(2));
    StepFrames(2);
    const auto sent = server.requests().back();
    EXPECT_EQ(sent.path, Page("CheckUserLoginWX"));
    // The wxtoken from the profile reply is handed on in the login request, along with the cleaned
    // name and the empty picture address.
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"openid", "o1"}, {"unionid", "u1"}, {"username", "中文"}, {"headurl", ""}, {"wxtoken", "grant-1"}};
    EXPECT_EQ(sent.fields, fields);
    EXPECT_FALSE(LoadingShown());
}

TEST_F(AccountTest, TheWalletBindingChangesOnlyTheWxName) {
    // Being logged in already is what turns the same profile request into a wallet binding: the
    // name goes to wxname, and openid and user name stay.
    AppGlobal::isLogin = true;
    AppGlobal::wxOpenid = "o-held";
    AppGlobal::username = "Ann";
    server.Answer(
        Page("WX/GetWXUserInfo"),
        {200, R"({"state":"1","msg":{"openid":"o2","unionid":"u2","nickname":"钱包","headimgurl":"h"}})"});
    ASSERT_TRUE(Run(php().IEGetWXUserInfo()));
    EXPECT_EQ(AppGlobal::wxOpenid, "o-held");
    EXPECT_EQ(AppGlobal::username, "Ann");
    EXPECT_EQ(AppGlobal::wxname, "钱包");
    // Gives a wrongly started login a few frames to reach the server; the count of one shows that
    // none was sent.
    StepFrames(3);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(AccountTest, ARefusedOrBrokenWxProfileWritesNothing) {
    server.Answer(Page("WX/GetWXUserInfo"), {200, R"({"state":"0","msg":"x"})"});
    ASSERT_TRUE(Run(php().IEGetWXUserInfo()));
    EXPECT_EQ(TipText(), ConstString::WXGetUserInfoFail);
    HideTip();
    // The nickname and picture keys are missing here. Unlike the refusal above, this ends without
    // a tip, and the openid that was present is not stored either.
    server.Answer(Page("WX/GetWXUserInfo"), {200, R"({"state":"1","msg":{"openid":"o1","unionid":"u1"}})"});
    ASSERT_TRUE(Run(php().IEGetWXUserInfo()));
    EXPECT_EQ(AppGlobal::wxOpenid, "");
    EXPECT_FALSE(TipShown());
    StepFrames(3);
    // Two profile requests and no login after either of them.
    EXPECT_EQ(server.requestCount(), 2u);
}

// An empty tip and caption mean that no tip is expected. The settingsView flag decides whether a
// recording settings view exists while the reply arrives.
struct VersionCase {
    std::string name;
    bool settingsView;
    std::string reply;
    std::vector<std::string> calls;
    std::string tip;
    std::string caption;
};

TEST_F(AccountTest, TheVersionCheckTellsTheSettingsViewOrShowsATip) {
    // An empty or missing url counts as up to date and stays silent. A newer version goes to the
    // settings view if it is open and to a tip otherwise, while a refusal is shown only with the
    // settings open, where the user can have asked for the check.
    const std::vector<VersionCase> cases = {
        {"newer, settings open",
         true,
         R"({"state":"1","msg":{"url":"http://127.0.0.1/app.apk"}})",
         {"Setting.ShowUpdateInfo(http://127.0.0.1/app.apk)"},
         "",
         ""},
        {"newer, elsewhere",
         false,
         R"({"state":"1","msg":{"url":"http://127.0.0.1/app.apk"}})",
         {},
         ConstString::UpdateTips,
         ConstString::Known},
        {"latest, settings open", true, R"({"state":"1","msg":{"url":""}})", {}, "", ""},
        {"latest, elsewhere", false, R"({"state":"1","msg":{"url":""}})", {}, "", ""},
        {"no url", false, R"({"state":"1","msg":{}})", {}, "", ""},
        {"refused, settings open",
         true,
         R"({"state":"0","msg":"检查失败"})",
         {},
         "检查失败",
         ConstString::Ensure},
        {"refused, elsewhere", false, R"({"state":"0","msg":"检查失败"})", {}, "", ""},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ViewCalls().clear();
        HideTip();
        engine::GameObject* settings =
            c.settingsView ? &MakeView<RecordingSetting>("SettingView").gameObject() : nullptr;
        server.Answer(Page("GetAppVersion"), {200, c.reply});
        php().GetAppVersion();
        // GetAppVersion is a plain call, not a routine to run, so the test waits for one request
        // more than the earlier cases made, then gives the reply two frames to be handled.
        ASSERT_TRUE(StepUntilServed(server.requestCount() + 1));
        StepFrames(2);
        EXPECT_EQ(ViewCalls(), c.calls);
        EXPECT_EQ(TipText(), c.tip);
        EXPECT_EQ(TipCaption(), c.caption);
        // The view has to be gone before the next case, which may expect that no settings view is
        // open. In the cases without the view the pointer is null.
        engine::Destroy(settings);
        Step();
    }
}

TEST_F(AccountTest, ARefusedCodeResetsTheButtonOfTheViewThatAsked) {
    auto& login = MakeView<RecordingLogin>("LoginView");
    server.Answer(Page("GetSmsCode"), {200, R"({"state":"0","msg":"发送太频繁"})"});
    ASSERT_TRUE(Run(login, php().GetVerificationCode("139")));
    EXPECT_EQ(TipText(), "发送太频繁");
    EXPECT_EQ(ViewCalls(), std::vector<std::string>{"Login.ResetCodeButton"});

    // The record of view calls accumulates, so it is cleared before each part to show that part's
    // calls alone.
    ViewCalls().clear();
    auto& registration = MakeView<RecordingRegister>("RegisterView");
    login.gameObject().SetActive(false);  // stacked under the registration view
    ASSERT_TRUE(Run(registration, php().GetVerificationCode("139")));
    EXPECT_EQ(ViewCalls(), std::vector<std::string>{"Register.ResetCodeButton"});

    ViewCalls().clear();
    // After a code was sent the button must not be reset, so no view call is expected.
    server.Answer(Page("GetSmsCode"), {200, R"({"state":"1","msg":"已发送"})"});
    ASSERT_TRUE(Run(registration, php().GetVerificationCode("139")));
    EXPECT_TRUE(ViewCalls().empty());
}

TEST_F(AccountTest, AProfileUpdateTakesTheNewHeadOnlyWhenTheHeadWasEdited) {
    auto& list = MakeView<RecordingUserinfo>("UserinfoView");
    auto& edit = MakeView<RecordingUpdateUserinfo>("UpdateUserinfoView");
    AppGlobal::headurl = "http://127.0.0.1/old.jpg";
    server.Answer(Page("UpdateUserinfo"), {200, R"({"state":"1","msg":"http://127.0.0.1/new.jpg"})"});
    ASSERT_TRUE(Run(edit, php().UpdateUserinfo("Ann", "1", "", "", "", "", "", {})));
    EXPECT_EQ(AppGlobal::headurl, "http://127.0.0.1/old.jpg");
    // The flag on the list view decides whether the address in msg is taken as the new head
    // picture. In the first run it is unset, and the address in the reply is ignored.
    list.editsHead = true;
    ASSERT_TRUE(Run(edit, php().UpdateUserinfo("Ann", "1", "", "", "", "", "", {0xFF})));
    EXPECT_EQ(AppGlobal::headurl, "http://127.0.0.1/new.jpg");
    // The record was not cleared between the runs, so it holds one success for each; the edit view
    // is told whether or not the head changed.
    EXPECT_EQ(ViewCalls(),
              (std::vector<std::string>{"UpdateUserinfo.SaveSuccess", "UpdateUserinfo.SaveSuccess"}));
}

TEST_F(AccountTest, ARefusedRestingHeartRateKeepsThePrompt) {
    auto& hall = MakeView<RecordingHall>("HallView");
    AppGlobal::restingHR = "0";
    // A refusal shows the server's message, leaves the stored rate at "0" instead of the "300"
    // that was sent, and makes no call on the hall view.
    server.Answer(Page("SaveUserRestingHR"), {200, R"({"state":"0","msg":"心率不合理"})"});
    ASSERT_TRUE(Run(hall, php().SaveUserRestingHR("300")));
    EXPECT_EQ(TipText(), "心率不合理");
    EXPECT_EQ(AppGlobal::restingHR, "0");
    EXPECT_TRUE(ViewCalls().empty());
}

TEST_F(AccountTest, TheAccountDeletionOnlyTellsTheUser) {
    AppGlobal::userid = "42";
    AppGlobal::isLogin = true;
    // Both outcomes show the app's own text, not the reply's "m", and neither logs the user out or
    // clears the user id.
    for (const auto& [state, tip] :
         {std::pair{"1", ConstString::DeleteSuccess}, {"0", ConstString::DeleteFail}}) {
        server.Answer(Page("UserDeleteAccount"),
                      {200, std::string(R"({"state":")") + state + R"(","msg":"m"})"});
        ASSERT_TRUE(Run(php().UserDeleteAccount()));
        EXPECT_EQ(TipText(), tip);
        EXPECT_TRUE(AppGlobal::isLogin);
        EXPECT_EQ(AppGlobal::userid, "42");
    }
}

TEST_F(AccountTest, TheTicketStartsTheQrCodeLoginAndNotesItsExpiry) {
    // Fixed late in the evening so that the expiry crosses midnight: 23:30:00 plus 7200 seconds is
    // 01:30:00 on the next day.
    const engine::text::FixedClock clock({2024, 5, 1, 23, 30, 0});
    const engine::text::ScopedClock scoped(clock);
    server.Answer(
        Page("WX/GetWXSDKTicket"),
        {200, R"({"state":"1","msg":{"errcode":0,"ticket":"T-1","expires_in":7200,"errmsg":"ok"}})"});
    php().GetWXSDK_TicketUrl();
    ASSERT_TRUE(StepUntilServed(1));
    StepFrames(2);
    EXPECT_EQ(AppGlobal::sdk_ticket, "T-1");
    EXPECT_EQ(plugin->record().CountOf("WXQrcodeAuth"), 1u);
    EXPECT_EQ(engine::Prefs::GetString(AppPrefs::WXticketExpiresIn), "2024-05-02 01:30:00");
    // The ticket is kept in memory; only its expiry goes into the prefs.
    EXPECT_FALSE(engine::Prefs::HasKey("sdk_ticket"));
}

TEST_F(AccountTest, ATicketWithoutWholeSecondsIsKeptButNotUsed) {
    // The errcode is the text "0" here and the number 0 in the test above, and both count as
    // success. The lifetime "soon" is no number, so no expiry is noted and the QR code login is
    // not started.
    server.Answer(
        Page("WX/GetWXSDKTicket"),
        {200, R"({"state":"1","msg":{"errcode":"0","ticket":"T-2","expires_in":"soon","errmsg":"ok"}})"});
    ASSERT_TRUE(Run(php(), php().IEGetWXSDK_TicketUrl()));
    EXPECT_EQ(AppGlobal::sdk_ticket, "T-2");
    EXPECT_EQ(plugin->record().CountOf("WXQrcodeAuth"), 0u);
    EXPECT_FALSE(engine::Prefs::HasKey(AppPrefs::WXticketExpiresIn));

    // With state "1" the messaging service can still report its own failure through errcode, and
    // then its errmsg is the tip.
    server.Answer(
        Page("WX/GetWXSDKTicket"),
        {200, R"({"state":"1","msg":{"errcode":40001,"ticket":"","expires_in":0,"errmsg":"无效凭证"}})"});
    ASSERT_TRUE(Run(php(), php().IEGetWXSDK_TicketUrl()));
    EXPECT_EQ(TipText(), "无效凭证");
    HideTip();
    // A refusal by the back end itself shows the general server error, not the reply's "x".
    server.Answer(Page("WX/GetWXSDKTicket"), {200, R"({"state":"0","msg":"x"})"});
    ASSERT_TRUE(Run(php(), php().IEGetWXSDK_TicketUrl()));
    EXPECT_EQ(TipText(), ConstString::serverErrorMsg);
}

TEST_F(AccountTest, TheLogoffSendsTheLeavingUserAndDeletesTheToken) {
    AppGlobal::userid = "42";
    AppGlobal::isLogin = true;
    SessionToken::Store(kToken);
    server.Answer(Page("CheckUserLogoff"), {200, R"({"state":"1","msg":"bye"})"});
    AppControl::Instance->Logoff();
    // Checked before the loop is stepped: the user id and token are cleared at once, yet the
    // request served afterwards still carries "42" and the token, so both must be picked up before
    // the clearing.
    EXPECT_EQ(AppGlobal::userid, "");
    EXPECT_FALSE(engine::Prefs::HasKey(SessionToken::kPrefKey));
    ASSERT_TRUE(StepUntilServed(1));
    const std::vector<std::pair<std::string, std::string>> fields = {{"userid", "42"}, {"token", kToken}};
    EXPECT_EQ(OnlyRequest().fields, fields);
}

TEST_F(AccountTest, QuittingLogsOffButKeepsTheSessionForTheNextStart) {
    AppGlobal::userid = "42";
    SessionToken::Store(kToken);
    server.Answer(Page("CheckUserLogoff"), {200, R"({"state":"1","msg":"bye"})"});
    // The request must still go out after the shutdown. It differs from a normal log-off by the
    // keepsession field, and the token stays stored on the device.
    engine::Loop::Shutdown();
    ASSERT_TRUE(StepUntilServed(1));
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"userid", "42"}, {"token", kToken}, {"keepsession", "1"}};
    EXPECT_EQ(OnlyRequest().fields, fields);
    EXPECT_EQ(SessionToken::Get(), kToken);
}

TEST_F(AccountTest, QuittingWithNobodyLoggedInSendsNothing) {
    engine::Loop::Shutdown();
    // Leaves time for a late request to show up before the count is taken.
    StepFrames(3);
    EXPECT_EQ(server.requestCount(), 0u);
}

}  // namespace
