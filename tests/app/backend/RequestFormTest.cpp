// What goes out: the script address, the request kind, the form fields in order, the session
// token beside every `userid`, the photo part, the emoji filter on the texts that take it.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/backend/AppUrl.h"
#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "engine/core/Application.h"
#include "tests/app/backend/PhpTest.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Mixes bytes above 0x7F with letters, so a photo part that was treated as text on its way would
// no longer compare equal.
const AppPhp::Photo kPhoto = {0xFF, 0xD8, 0xFF, 0xE0, 'j', 'p', 'g'};

// Gives every global that a form reads a value of its own. Two fields that swapped their sources
// would therefore show up as a difference in the expected list.
class RequestFormTest : public PhpTest {
protected:
    void SetUp() override {
        PhpTest::SetUp();
        AppGlobal::userid = "42";
        AppGlobal::username = "Ann";
        AppGlobal::headurl = "http://127.0.0.1/a.jpg";
        AppGlobal::gender = "2";
        AppGlobal::birthday = "1990-1-2";
        AppGlobal::height = "170";
        AppGlobal::weight = "60";
        AppGlobal::phone = "13800000001";
        AppGlobal::city = "西安";
        AppGlobal::wxname = "AnnWX";
        AppGlobal::wxCode = "wx-code";
        AppGlobal::wxOpenid = "open-1";
        AppGlobal::wxUnionid = "union-1";
        SessionToken::Store(kToken);
    }
};

// Runs without the fixture, because filling the address table needs neither a client nor a server.
TEST(AppUrlTest, FortyTwoScriptsUnderTheBackendAddress) {
    AppUrl::Fill("http://10.0.0.5:8080");
    const auto& scripts = AppUrl::Scripts();
    ASSERT_EQ(scripts.size(), 42u);
    // Collects the pointers to the address strings, not their texts. If two table rows filled the
    // same string, this set would shrink to 41, while the set of paths catches a script listed
    // twice.
    std::set<const std::string*> fields;
    std::set<std::string> paths;
    for (const AppUrl::Script& script : scripts) {
        fields.insert(script.address);
        paths.insert(script.path);
        // Each row points to the string that the client reads, so the check goes through the
        // pointer and sees what `Fill` wrote there.
        EXPECT_EQ(*script.address,
                  std::string("http://10.0.0.5:8080/PelmarSports/php/") + script.path + ".php");
    }
    EXPECT_EQ(fields.size(), 42u);
    EXPECT_EQ(paths.size(), 42u);
    EXPECT_EQ(std::string(scripts.front().field), "getAppVersionUrl");
    EXPECT_EQ(std::string(scripts.back().field), "getOtherUserInfoUrl");
    // The back end's own spellings and its one sub-folder.
    EXPECT_EQ(AppUrl::getPersonlaInfoUrl, "http://10.0.0.5:8080/PelmarSports/php/GetPersonlaInfo.php");
    EXPECT_EQ(AppUrl::getIncomRecordUrl, "http://10.0.0.5:8080/PelmarSports/php/GetIncomRecord.php");
    EXPECT_EQ(AppUrl::getWXUserInfoUrl, "http://10.0.0.5:8080/PelmarSports/php/WX/GetWXUserInfo.php");
    EXPECT_EQ(AppUrl::getWXSDK_TicketUrl, "http://10.0.0.5:8080/PelmarSports/php/WX/GetWXSDKTicket.php");
}

// The base of the fixture has already set up the client here. That the address equals the test
// server's own is what lets the other tests find their requests there, and the application key
// arrives by the same set-up.
TEST_F(RequestFormTest, TheClientReachesTheHostOfTheSettings) {
    EXPECT_EQ(AppUrl::saveStatisticsUrl, server.Url("/PelmarSports/php/SaveStatistics.php"));
    EXPECT_EQ(AppGlobal::appkey, kAppkey);
}

// One operation and the request it must produce. `fields` is a list of pairs and not a map, so a
// changed order or a field sent twice fails the comparison.
struct FormCase {
    std::string name;
    std::function<engine::Routine(AppPhp&)> start;
    std::string method;
    std::string script;
    Fields fields;       // text fields in order
    bool photo = false;  // a last part "file" with the phone's file name
};

// In every case with a `userid` the token comes as the last text field, after the operation's own.
// The cases without a `userid`, such as the SMS code, the registration and the notice check, send
// no token.
TEST_F(RequestFormTest, EveryOperationSendsItsFieldsInOrder) {
    // Read from the application at run time, so the expected form follows the version in use.
    const std::string version = engine::Application::version();
    // Empty values are treated in two ways. A post without emotion still sends `emoction`, and a
    // first page still sends `addtime`, both empty; a registration with an empty code leaves the
    // field `code` out altogether. The stored login sends the id it is given, "77", and not the
    // global "42".
    const std::vector<FormCase> cases = {
        {"version",
         [](AppPhp& p) { return p.IEGetAppVersion(); },
         "POST",
         "GetAppVersion",
         {{"version", version}, {"platform", "Android"}}},
        {"wx login switch", [](AppPhp& p) { return p.IFShowWXLogin(); }, "GET", "ShowWXLogin", {}},
        {"sms code",
         [](AppPhp& p) { return p.GetVerificationCode("13911112222"); },
         "POST",
         "GetSmsCode",
         {{"phone", "13911112222"}, {"appkey", kAppkey}}},
        {"wx login",
         [](AppPhp& p) { return p.CheckUserWXLogin(); },
         "POST",
         "CheckUserLoginWX",
         {{"openid", "open-1"},
          {"unionid", "union-1"},
          {"username", "Ann"},
          {"headurl", "http://127.0.0.1/a.jpg"}}},
        {"phone login",
         [](AppPhp& p) { return p.CheckUserPhoneLogin("123456"); },
         "POST",
         "CheckUserLoginPhone",
         {{"phone", "13800000001"}, {"code", "123456"}}},
        {"stored login",
         [](AppPhp& p) { return p.CheckUserLogin("77"); },
         "POST",
         "CheckUserLogin",
         {{"userid", "77"}, {"token", kToken}}},
        {"log-off",
         [](AppPhp& p) { return p.CheckUserLogoff(); },
         "POST",
         "CheckUserLogoff",
         {{"userid", "42"}, {"token", kToken}}},
        {"registration",
         [](AppPhp& p) { return p.UserRegister(kPhoto, "654321"); },
         "POST",
         "UserRegister",
         {{"phone", "13800000001"},
          {"openid", "open-1"},
          {"unionid", "union-1"},
          {"username", "Ann"},
          {"headurl", "http://127.0.0.1/a.jpg"},
          {"gender", "2"},
          {"birthday", "1990-1-2"},
          {"height", "170"},
          {"weight", "60"},
          {"city", "西安"},
          {"code", "654321"}},
         true},
        {"registration without code or photo",
         [](AppPhp& p) { return p.UserRegister({}, ""); },
         "POST",
         "UserRegister",
         {{"phone", "13800000001"},
          {"openid", "open-1"},
          {"unionid", "union-1"},
          {"username", "Ann"},
          {"headurl", "http://127.0.0.1/a.jpg"},
          {"gender", "2"},
          {"birthday", "1990-1-2"},
          {"height", "170"},
          {"weight", "60"},
          {"city", "西安"}}},
        {"rank",
         [](AppPhp& p) { return p.GetRankPersonal("Rowing", "Week"); },
         "POST",
         "GetRankPersonal",
         {{"userid", "42"},
          {"count", "100"},
          {"devicetype", "Rowing"},
          {"datetype", "Week"},
          {"token", kToken}}},
        {"personal info",
         [](AppPhp& p) { return p.GetPersonalInfo(); },
         "POST",
         "GetPersonlaInfo",
         {{"userid", "42"}, {"token", kToken}}},
        {"statistics list",
         [](AppPhp& p) { return p.GetUserStatistics(); },
         "POST",
         "GetUserStatistics",
         {{"userid", "42"}, {"token", kToken}}},
        {"profile update",
         [](AppPhp& p) {
             // The new values come from the arguments, so the form says "Bob" and "180" while the
             // globals still hold "Ann" and "170". Only the user id, the token and the photo's
             // file name come from the stored state.
             return p.UpdateUserinfo("Bob", "1", "2000-1-1", "180", "70", "北京", "65", kPhoto);
         },
         "POST",
         "UpdateUserinfo",
         {{"userid", "42"},
          {"username", "Bob"},
          {"gender", "1"},
          {"birthday", "2000-1-1"},
          {"height", "180"},
          {"weight", "70"},
          {"city", "北京"},
          {"restinghr", "65"},
          {"token", kToken}},
         true},
        {"notice check",
         [](AppPhp& p) { return p.GetMessageState("0"); },
         "POST",
         "GetMessageState",
         {{"msgid", "0"}}},
        {"notice list", [](AppPhp& p) { return p.GetMessageInfo(); }, "GET", "GetMessageInfo", {}},
        {"feedback keeps emoji",
         [](AppPhp& p) { return p.Feedback("好😀"); },
         "POST",
         "UserFeedback",
         {{"userid", "42"}, {"content", "好😀"}, {"token", kToken}}},
        {"account info",
         [](AppPhp& p) { return p.GetAccountInfo(); },
         "POST",
         "GetAccountInfo",
         {{"userid", "42"}, {"token", kToken}}},
        {"withdrawal",
         [](AppPhp& p) { return p.WithdrawWX("10.5"); },
         "POST",
         "UserWithdrawWX",
         {{"userid", "42"}, {"openid", "open-1"}, {"wxname", "AnnWX"}, {"money", "10.5"}, {"token", kToken}}},
        {"income records",
         [](AppPhp& p) { return p.GetIncomeRecord(); },
         "POST",
         "GetIncomRecord",
         {{"userid", "42"}, {"token", kToken}}},
        {"withdrawal records",
         [](AppPhp& p) { return p.GetWithdrawRecord(); },
         "POST",
         "GetWithdrawRecord",
         {{"userid", "42"}, {"token", kToken}}},
        {"resting heart rate",
         [](AppPhp& p) { return p.SaveUserRestingHR("65"); },
         "POST",
         "SaveUserRestingHR",
         {{"userid", "42"}, {"restinghr", "65"}, {"token", kToken}}},
        {"account deletion",
         [](AppPhp& p) { return p.UserDeleteAccount(); },
         "POST",
         "UserDeleteAccount",
         {{"userid", "42"}, {"token", kToken}}},
        {"wx profile",
         [](AppPhp& p) { return p.IEGetWXUserInfo(); },
         "POST",
         "WX/GetWXUserInfo",
         {{"code", "wx-code"}}},
        {"wx ticket", [](AppPhp& p) { return p.IEGetWXSDK_TicketUrl(); }, "GET", "WX/GetWXSDKTicket", {}},
        {"banner", [](AppPhp& p) { return p.GetBanner(); }, "GET", "GetBannerInfo", {}},
        {"goods", [](AppPhp& p) { return p.GetGoods(); }, "GET", "GetGoodsInfo", {}},
        {"articles", [](AppPhp& p) { return p.GetClassArticles(); }, "GET", "ClassGetArticlesInfo", {}},
        {"article like",
         [](AppPhp& p) { return p.LikeArticle("a7"); },
         "POST",
         "ClassArticleLike",
         {{"userid", "42"}, {"articleid", "a7"}, {"token", kToken}}},
        {"posts",
         [](AppPhp& p) { return p.GetSocialCircle("ALL", 10, 10, "2024-05-01 08:00:00"); },
         "POST",
         "SocialCircleInfo",
         {{"userid", "42"},
          {"sharetype", "ALL"},
          {"start", "10"},
          {"count", "10"},
          {"addtime", "2024-05-01 08:00:00"},
          {"token", kToken}}},
        {"post like",
         [](AppPhp& p) { return p.LikeCircle("c3"); },
         "POST",
         "SocialCircleLike",
         {{"userid", "42"}, {"circleid", "c3"}, {"token", kToken}}},
        {"post creation",
         [](AppPhp& p) { return p.CreateSocialCircle("跑完了👍", "", "ALL", kPhoto); },
         "POST",
         "SocialCircleCreate",
         {{"userid", "42"}, {"content", "跑完了"}, {"emoction", ""}, {"shareType", "ALL"}, {"token", kToken}},
         true},
        {"comment",
         [](AppPhp& p) { return p.CommentCircle("c3", "好😀"); },
         "POST",
         "SocialCircleComment",
         {{"userid", "42"}, {"circleid", "c3"}, {"content", "好"}, {"token", kToken}}},
        {"comments",
         [](AppPhp& p) { return p.GetSocialCircleComment("c3", 0, 10, ""); },
         "POST",
         "SocialCircleCommentInfo",
         {{"userid", "42"},
          {"circleid", "c3"},
          {"start", "0"},
          {"count", "10"},
          {"addtime", ""},
          {"token", kToken}}},
        {"post deletion",
         [](AppPhp& p) { return p.DeleteCircle("c3"); },
         "POST",
         "SocialCircleDelete",
         {{"userid", "42"}, {"circleid", "c3"}, {"token", kToken}}},
        {"teams",
         [](AppPhp& p) { return p.GetUserGroup(); },
         "POST",
         "GroupUserGet",
         {{"userid", "42"}, {"token", kToken}}},
        {"team creation",
         [](AppPhp& p) {
             // The ids are joined with commas into one field, "7,8,9". The aeroplane sign is
             // dropped from the name although it takes three bytes in UTF-8, as the Chinese
             // characters beside it do, so the filter cannot go by length alone. Feedback is the
             // text that keeps its emoji.
             return p.CreateGroup("飞鱼队✈", {"7", "8", "9"});
         },
         "POST",
         "GroupCreate",
         {{"userid", "42"}, {"groupname", "飞鱼队"}, {"userlist", "7,8,9"}, {"token", kToken}}},
        {"team messages",
         [](AppPhp& p) { return p.GetUserGroupMessage("g2", 20, 10, "t0"); },
         "POST",
         "GroupUserGetMessage",
         {{"userid", "42"},
          {"groupid", "g2"},
          {"start", "20"},
          {"count", "10"},
          {"addtime", "t0"},
          {"token", kToken}}},
        {"team message",
         [](AppPhp& p) { return p.SendGroupMessage("g2", "A✈B"); },
         "POST",
         "GroupSendMessage",
         {{"userid", "42"}, {"groupid", "g2"}, {"content", "AB"}, {"token", kToken}}},
        {"team detail",
         [](AppPhp& p) { return p.GetGroupDetail("g2"); },
         "POST",
         "GroupUserGetDetail",
         {{"userid", "42"}, {"groupid", "g2"}, {"token", kToken}}},
        {"team rename",
         [](AppPhp& p) { return p.UpdateGroup("g2", "新名字😀"); },
         "POST",
         "GroupUpdate",
         {{"userid", "42"}, {"groupid", "g2"}, {"groupname", "新名字"}, {"token", kToken}}},
        {"team quit",
         [](AppPhp& p) { return p.QuitGroup("g2"); },
         "POST",
         "GroupUserQuit",
         {{"userid", "42"}, {"groupid", "g2"}, {"token", kToken}}},
        {"users for a team",
         [](AppPhp& p) { return p.GetTotalUserInfo(); },
         "POST",
         "GetOtherUserInfo",
         {{"userid", "42"}, {"token", kToken}}},
    };
    // The number of requests expected so far. It grows by one for each case, so an operation that
    // sent nothing, or sent a second request on its own, stops the test.
    std::size_t served = 0;
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        SessionToken::Store(kToken);  // the log-off case deletes it
        ASSERT_TRUE(Run(c.start(php())));
        // A copy of the record, which keeps the references `sent` and `file` valid for the rest of
        // the case.
        const auto requests = server.requests();
        // Has to end the test on a mismatch, because `back()` on an empty list is undefined.
        ASSERT_EQ(requests.size(), ++served);
        const engine::testing::RecordedRequest& sent = requests.back();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.path, "/PelmarSports/php/" + c.script + ".php");
        // Covers the text fields only. A photo does not appear here; it is checked below as a part
        // of its own.
        EXPECT_EQ(sent.fields, c.fields);
        // The session travels as a form field, so no cookie may go along with it.
        EXPECT_FALSE(sent.HasHeader("Cookie"));
        // The kind of body depends on the photo and not on the endpoint: UserRegister goes out as
        // multipart with a photo and as a plain URL-encoded form without one. A GET has no body at
        // all.
        if (c.method == "GET") {
            EXPECT_TRUE(sent.body.empty());
        } else if (c.photo) {
            // Searched for and not compared whole, because a multipart content type also carries a
            // boundary.
            EXPECT_NE(sent.Header("Content-Type").find("multipart/form-data"), std::string::npos);
            ASSERT_FALSE(sent.parts.empty());
            // The photo must follow the text fields, which is why the last part is taken.
            const engine::testing::RecordedPart& file = sent.parts.back();
            EXPECT_EQ(file.name, "file");
            // Made of the phone number in the global state and ".jpg". The profile update does not
            // take a phone number as an argument, yet its photo is named after it too.
            EXPECT_EQ(file.fileName, "13800000001.jpg");
            EXPECT_EQ(file.contentType, "application/octet-stream");
            EXPECT_EQ(file.content, std::string(kPhoto.begin(), kPhoto.end()));
        } else {
            EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
        }
    }
}

// With no phone number the name shrinks to its ending. The photo is still sent, and the request
// does not fail.
TEST_F(RequestFormTest, APhotoWithoutPhoneNumberIsNamedJpgAlone) {
    AppGlobal::phone.clear();
    ASSERT_TRUE(Run(php().UpdateUserinfo("Bob", "1", "2000-1-1", "180", "70", "北京", "65", kPhoto)));
    const auto sent = OnlyRequest();
    ASSERT_FALSE(sent.parts.empty());
    EXPECT_EQ(sent.parts.back().fileName, ".jpg");
}

// The user id changes twice around the start, so each possible moment of building would send
// another value: "42" when the routine is made, "43" when it starts, and an empty text on a later
// frame. Only "43" is right.
TEST_F(RequestFormTest, TheFormIsBuiltWhenTheRoutineStartsNotWhenItIsMade) {
    engine::Routine routine = php().SaveUserRestingHR("65");
    AppGlobal::userid = "43";
    // Starting takes the routine over, so `routine` must not be used after this line.
    const engine::RoutineHandle handle = asker->StartRoutine(std::move(routine));
    AppGlobal::userid.clear();  // a caller that clears the user right after starting still sends it
    // Steps until the server has received the request, which is all this test needs; how the
    // routine ends does not matter here.
    ASSERT_TRUE(StepUntilServed(1));
    EXPECT_EQ(OnlyRequest().Field("userid"), "43");
    (void)handle;
}

// The log gets one "name:value" text for each form field except the token, which is sent in the
// same form but must stay out of the log.
TEST_F(RequestFormTest, TeamMessageRequestsLogTheirFormValues) {
    ASSERT_TRUE(Run(php().GetUserGroupMessage("g2", 20, 10, "t0")));
    // These are the values of the arguments and of the signed-in user, so a line with the right
    // name but the wrong source also fails.
    for (const char* line : {"userid:42", "groupid:g2", "start:20", "count:10", "addtime:t0"})
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_FALSE(Logged(kToken));
}

}  // namespace
