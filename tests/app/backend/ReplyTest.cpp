// The life of a request once it is sent: the state compared as text, the refusal classes, the
// transport-failure rule, what is logged, and replies that arrive late or out of order.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/backend/AppUrl.h"
#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "app/state/ConstString.h"
#include "engine/web/WebTransport.h"
#include "tests/app/backend/PhpTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

using namespace std::chrono_literals;

// Builds the path under which the test server scripts and records a request, without scheme or
// host. The script name may hold a sub-folder: "WX/GetWXUserInfo" gives
// "/PelmarSports/php/WX/GetWXUserInfo.php".
std::string Page(const std::string& script) {
    return "/PelmarSports/php/" + script + ".php";
}

// A signed-in user for each test. The base set-up runs first, so that the user id and the token
// are laid over whatever it leaves behind.
class ReplyTest : public PhpTest {
protected:
    void SetUp() override {
        PhpTest::SetUp();
        AppGlobal::userid = "42";
        SessionToken::Store(kToken);
    }
};

// The reply holds the number 0, which is not the text "0", so the request takes the success path:
// the resting heart rate becomes the argument "65", the hall is told, and "msg" is not shown.
TEST_F(ReplyTest, ANumericZeroIsNoRefusal) {
    auto& hall = MakeView<RecordingHall>("HallView");
    server.Answer(Page("SaveUserRestingHR"), {200, R"({"state":0,"msg":"不是拒绝"})"});
    ASSERT_TRUE(Run(hall, php().SaveUserRestingHR("65")));
    EXPECT_EQ(AppGlobal::restingHR, "65");
    EXPECT_EQ(ViewCalls(), std::vector<std::string>{"Hall.SaveRestingHRSuccess"});
    EXPECT_FALSE(TipShown());

    // A login tests "0", "2" and "1" as texts: a number is none of them.
    AppGlobal::phone = "13800000001";
    // Had the number 1 counted as the text "1", this would have been a login of user "9". No
    // branch takes it, so the user id stays "42" and nothing is shown.
    server.Answer(kLoginPage, {200, R"({"state":1,"userid":"9"})"});
    ASSERT_TRUE(Run(php().CheckUserPhoneLogin("123456")));
    EXPECT_FALSE(AppGlobal::isLogin);
    EXPECT_EQ(AppGlobal::userid, "42");
    EXPECT_FALSE(TipShown());
}

// One endpoint and what its refusal does to the screen. `start` makes the routine only when it is
// called, so each case gets a fresh one after the tip and the overlay have been reset.
struct RefusalCase {
    std::string name;
    std::string script;
    std::function<engine::Routine(AppPhp&)> start;
    bool tip;            // the reply's message is shown
    bool loadingHidden;  // the loading overlay is hidden
};

// The cases fall into three classes: "tip" shows the message and hides the overlay, "hide" only
// hides the overlay, and "silent" touches neither, so there the overlay is still up after the
// reply.
TEST_F(ReplyTest, ARefusalFollowsTheEndpointsClass) {
    const std::vector<RefusalCase> cases = {
        {"tip", "SocialCircleLike", [](AppPhp& p) { return p.LikeCircle("c1"); }, true, true},
        {"tip", "SaveUserRestingHR", [](AppPhp& p) { return p.SaveUserRestingHR("65"); }, true, true},
        {"hide", "GetPersonlaInfo", [](AppPhp& p) { return p.GetPersonalInfo(); }, false, true},
        {"hide", "GroupUserGetMessage", [](AppPhp& p) { return p.GetUserGroupMessage("g", 0, 10, ""); },
         false, true},
        {"silent", "GetAccountInfo", [](AppPhp& p) { return p.GetAccountInfo(); }, false, false},
        {"silent", "CheckUserLogoff", [](AppPhp& p) { return p.CheckUserLogoff(); }, false, false},
        {"silent", "GetBannerInfo", [](AppPhp& p) { return p.GetBanner(); }, false, false},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name + " " + c.script);
        // Both are put into the state opposite to what a case may produce. Without this, a tip or
        // a hidden overlay left by the case before would pass for the work of this one.
        HideTip();
        ShowLoading();
        server.Answer(Page(c.script), {200, R"({"state":"0","msg":"暂时不行"})"});
        ASSERT_TRUE(Run(c.start(php())));
        EXPECT_EQ(TipShown(), c.tip);
        if (c.tip) {
            EXPECT_EQ(TipText(), "暂时不行");
            EXPECT_EQ(TipCaption(), ConstString::Ensure);
        }
        EXPECT_EQ(LoadingShown(), !c.loadingHidden);
    }
    EXPECT_TRUE(ViewCalls().empty());
}

// LikeCircle is of the class that shows the message. With a null message there is nothing to show,
// so the log line is the only trace of the refusal.
TEST_F(ReplyTest, ARefusalWithoutMessageShowsNothingAndIsLogged) {
    server.Answer(Page("SocialCircleLike"), {200, R"({"state":"0","msg":null})"});
    ASSERT_TRUE(Run(php().LikeCircle("c1")));
    EXPECT_FALSE(TipShown());
    EXPECT_TRUE(Logged("key \"msg\" is null"));
}

// One operation that cannot reach the back end, and whether the user is told about it.
struct FailureCase {
    std::string name;
    std::function<engine::Routine(AppPhp&)> start;
    bool tip;
};

TEST_F(ReplyTest, ATransportFailureShowsTheNetworkTipExceptOnThreeEndpoints) {
    AppUrl::Fill("http://127.0.0.1:1");  // nothing listens there
    const std::vector<FailureCase> cases = {
        {"sms code", [](AppPhp& p) { return p.GetVerificationCode("139"); }, true},
        {"log-off", [](AppPhp& p) { return p.CheckUserLogoff(); }, true},
        {"posts", [](AppPhp& p) { return p.GetSocialCircle("ALL", 0, 10, ""); }, true},
        {"banner", [](AppPhp& p) { return p.GetBanner(); }, true},
        {"wx ticket", [](AppPhp& p) { return p.IEGetWXSDK_TicketUrl(); }, true},
        {"statistics upload", [](AppPhp& p) { return p.SaveStatistics(); }, false},
        {"notice check", [](AppPhp& p) { return p.GetMessageState("0"); }, false},
        {"wx login switch", [](AppPhp& p) { return p.IFShowWXLogin(); }, false},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        HideTip();
        ShowLoading();
        log().Clear();
        // Emptied so that the text found after the run must come from this case and not from the
        // failure before it. The log is cleared for the same reason.
        php().mContent.clear();
        ASSERT_TRUE(Run(c.start(php())));
        EXPECT_EQ(TipShown(), c.tip);
        if (c.tip) {
            EXPECT_EQ(TipText(), ConstString::serverErrorMsg);
            EXPECT_EQ(TipCaption(), ConstString::Ensure);
            EXPECT_FALSE(LoadingShown());
        }
        // Holds for the three quiet endpoints as well: they leave out the tip, but the failure
        // text still lands in `mContent` and in the log.
        EXPECT_FALSE(php().mContent.empty());
        EXPECT_TRUE(Logged(php().mContent));
    }
}

// The body alone would be a success, with state "1". The status 500 outranks it: the network tip
// appears, and `mContent` holds a failure text naming the status instead of the body.
TEST_F(ReplyTest, AnHttpErrorStatusIsAFailureToo) {
    server.Answer(Page("GetAccountInfo"), {500, R"({"state":"1","msg":null})"});
    ASSERT_TRUE(Run(php().GetAccountInfo()));
    EXPECT_EQ(TipText(), ConstString::serverErrorMsg);
    EXPECT_NE(php().mContent.find("500"), std::string::npos);
}

TEST_F(ReplyTest, TheAccountDeletionLogsItsFailureWithErrorFirst) {
    AppUrl::Fill("http://127.0.0.1:1");
    ASSERT_TRUE(Run(php().UserDeleteAccount()));
    // The prefix and the failure text must stand together in the log, with nothing between them.
    EXPECT_TRUE(Logged("error:" + php().mContent));
    EXPECT_EQ(TipText(), ConstString::serverErrorMsg);
}

TEST_F(ReplyTest, ABodyThatIsNoJsonObjectEndsTheRequestQuietly) {
    auto& hall = MakeView<RecordingHall>("HallView");
    // A page that is not JSON, valid JSON that is an array and not an object, and no body at all.
    // Each leaves its raw text in `mContent`, but neither a tip nor a view call follows.
    for (const char* body : {"<html>busy</html>", "[1,2]", ""}) {
        SCOPED_TRACE(body);
        server.Answer(Page("SaveUserRestingHR"), {200, body});
        ASSERT_TRUE(Run(hall, php().SaveUserRestingHR("65")));
        EXPECT_EQ(php().mContent, body);
        EXPECT_FALSE(TipShown());
        EXPECT_TRUE(ViewCalls().empty());
        EXPECT_NE(AppGlobal::restingHR, "65");
    }
}

TEST_F(ReplyTest, AReplyWithoutStateEndsTheRequestWithALogLine) {
    auto& hall = MakeView<RecordingHall>("HallView");
    // A known starting value, so that the check after each run proves that "65" was not taken
    // over.
    AppGlobal::restingHR = "0";
    for (const char* body : {R"({"msg":"ok"})", R"({"state":null,"msg":"ok"})"}) {
        SCOPED_TRACE(body);
        log().Clear();
        server.Answer(Page("SaveUserRestingHR"), {200, body});
        ASSERT_TRUE(Run(hall, php().SaveUserRestingHR("65")));
        EXPECT_EQ(AppGlobal::restingHR, "0");
        EXPECT_TRUE(ViewCalls().empty());
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "\"state\""));

        // Not a success either for an endpoint that treats every state but "0" as one.
        server.Answer(Page("UserDeleteAccount"), {200, body});
        ASSERT_TRUE(Run(php().UserDeleteAccount()));
        EXPECT_FALSE(TipShown());
    }
}

// The message starts with control bytes that a terminal would act on and a line break that would
// split one log entry in two. The 5000 further characters push it far beyond the length allowed
// for a line.
TEST_F(ReplyTest, ReplyTextsAreLoggedEscapedAndCut) {
    const std::string tail(5000, 'x');
    server.Answer(Page("GetAccountInfo"),
                  {200, "{\"state\":\"0\",\"msg\":\"\x1b]0;owned\x07\r\n" + tail + "\"}"});
    ASSERT_TRUE(Run(php().GetAccountInfo()));
    // In this raw string the backslashes are plain characters: the log must hold the four
    // characters \x1b where the reply had the single byte.
    EXPECT_TRUE(Logged(R"(GetAccountInfo: {"state":"0","msg":"\x1b]0;owned\x07\x0d\x0a)"));
    EXPECT_TRUE(Logged("bytes in all)"));
    for (const engine::LogLine& line : log().lines()) {
        EXPECT_EQ(line.text.find_first_of("\x1b\x07\r\n"), std::string::npos) << line.text;
        EXPECT_LT(line.text.size(), 1200u);
    }
}

// An ordinary endpoint logs its reply text. The six that follow may carry a credential, so the
// same text is planted in each reply, as a token, a ticket or a message, and must not turn up in
// the log.
TEST_F(ReplyTest, ReplyTextsAreLoggedUnlessTheyCarryACredential) {
    server.Answer(Page("GetAccountInfo"), {200, R"({"state":"0","msg":"余额-报文"})"});
    ASSERT_TRUE(Run(php().GetAccountInfo()));
    EXPECT_TRUE(Logged("余额-报文"));

    const std::string secret = "5ec12e7-5ec12e7-5ec12e7-5ec12e7";
    const std::string login = R"({"state":"2","msg":"m","token":")" + secret + R"("})";
    server.Answer(kLoginPage, {200, login});
    server.Answer(Page("CheckUserLogin"), {200, login});
    server.Answer(Page("CheckUserLoginWX"), {200, login});
    server.Answer(Page("UserRegister"), {200, R"({"state":"0","msg":")" + secret + R"("})"});
    server.Answer(Page("WX/GetWXSDKTicket"), {200, R"({"state":"1","msg":{"errcode":"1","ticket":")" +
                                                       secret + R"(","expires_in":7200,"errmsg":"x"}})"});
    server.Answer(Page("WX/GetWXUserInfo"), {200, R"({"state":"0","msg":")" + secret + R"("})"});
    ASSERT_TRUE(Run(php().CheckUserPhoneLogin("1")));
    ASSERT_TRUE(Run(php().CheckUserLogin("42")));
    ASSERT_TRUE(Run(php().CheckUserWXLogin()));
    ASSERT_TRUE(Run(php().UserRegister({}, "1")));
    ASSERT_TRUE(Run(php().IEGetWXSDK_TicketUrl()));
    ASSERT_TRUE(Run(php().IEGetWXUserInfo()));
    // One ordinary request and six with the planted text. The count proves that all were sent;
    // otherwise a log without the text would prove nothing.
    EXPECT_EQ(server.requestCount(), 7u);
    EXPECT_FALSE(Logged(secret));
    // Neither the application key nor the stored token goes to the log.
    ASSERT_TRUE(Run(php().GetVerificationCode("139")));
    ASSERT_TRUE(Run(php().CheckUserLogoff()));
    EXPECT_FALSE(Logged(kAppkey));
    EXPECT_FALSE(Logged(kToken));
}

TEST_F(ReplyTest, AReplyAfterItsViewIsGoneIsDropped) {
    auto& hall = MakeView<RecordingHall>("HallView");
    server.Answer(Page("SaveUserRestingHR"), {200, R"({"state":"1","msg":"ok"})", 100ms});
    // The routine runs on the hall, so destroying the hall ends it. The delay of 100 ms keeps the
    // reply back until that has happened.
    hall.StartRoutine(php().SaveUserRestingHR("65"));
    engine::Destroy(hall.gameObject());
    ASSERT_TRUE(StepUntilServed(1));
    // A few more frames give a late reply the chance to be handled, should anything still be
    // listening.
    StepFrames(3);
    // The back end acted on it; nothing here heard of it.
    EXPECT_EQ(OnlyRequest().Field("restinghr"), "65");
    EXPECT_NE(AppGlobal::restingHR, "65");
    EXPECT_TRUE(ViewCalls().empty());
    EXPECT_FALSE(TipShown());
}

TEST_F(ReplyTest, AViewGoneBeforeAReplyOfAClientRoutineIsNotCalled) {
    auto& login = MakeView<RecordingLogin>("LoginView");
    server.Answer(Page("ShowWXLogin"), {200, R"({"state":"1","msg":""})", 100ms});
    // Here the client runs the routine, so it outlives the view and does handle the reply. It must
    // then notice that the login view is gone.
    const engine::RoutineHandle handle = php().StartRoutine(php().IFShowWXLogin());
    engine::Destroy(login.gameObject());
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return handle.finished(); }));
    EXPECT_TRUE(ViewCalls().empty());

    MakeView<RecordingLogin>("LoginView");
    // The same scripted reply, now with a view present, does reach it. This shows that the silence
    // above came from the missing view and not from the reply.
    ASSERT_TRUE(Run(php(), php().IFShowWXLogin()));
    EXPECT_EQ(ViewCalls(), std::vector<std::string>{"Login.ShowWXLoginView"});
}

TEST_F(ReplyTest, OverlappingRequestsAreHandledInTheOrderTheyComplete) {
    auto& hall = MakeView<RecordingHall>("HallView");
    server.Answer(Page("SaveUserRestingHR"), {200, R"({"state":"1","msg":"slow"})", 300ms});
    server.Answer(Page("SaveUserRestingHR"), {200, R"({"state":"1","msg":"fast"})"});
    const engine::RoutineHandle slow = hall.StartRoutine(php().SaveUserRestingHR("70"));
    // The scripted replies are handed out in order of arrival. Waiting until the first request is
    // in makes sure that it gets the slow one.
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return server.requestCount() == 1; }));
    const engine::RoutineHandle fast = hall.StartRoutine(php().SaveUserRestingHR("60"));
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return fast.finished(); }));
    EXPECT_FALSE(slow.finished());
    EXPECT_EQ(AppGlobal::restingHR, "60");
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return slow.finished(); }));
    // The reply that completes last wins, not the request made last: "60" was asked for later, but
    // the slow "70" overwrites it 300 ms on.
    EXPECT_EQ(AppGlobal::restingHR, "70");
    EXPECT_EQ(php().mContent, R"({"state":"1","msg":"slow"})");
    EXPECT_EQ(ViewCalls().size(), 2u);
}

}  // namespace
