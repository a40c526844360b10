// The messaging-service exchange: the user information for a simulated authorisation code, the
// login bound to the one-time value of that exchange, the registration that follows, and the
// QR-code ticket.

#include "standins/backend/BackendMessages.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

namespace msg = messages;

// The helpers follow the order of the exchange: a code gives the user information, and its
// identifiers and one-time value go into a login form or a registration form. Tests make single
// fields wrong by changing these otherwise valid forms.
class WxLoginTest : public BackendFixture {
protected:
    // The user information for a code; expects it to be given.
    Json UserInfo(const std::string& code) {
        // The checks use EXPECT because ASSERT cannot be used in a function that returns a value.
        // After a failure the caller still receives whatever the reply held under "msg".
        const HttpReply reply = Post("WX/GetWXUserInfo", {{"code", code}});
        EXPECT_EQ(reply.body["state"], "1") << code << " " << reply.body.dump();
        return reply.body["msg"];
    }

    // The login form the application sends after the user information, with the one-time value.
    static Fields LoginForm(const Json& info) {
        // The head picture is sent empty, but the field has to be there: a form without it is
        // refused as incomplete.
        return {{"openid", info["openid"]},
                {"unionid", info["unionid"]},
                {"username", info["nickname"]},
                {"headurl", ""},
                {"wxtoken", info["wxtoken"]}};
    }

    // The registration after a login answered "2": the phone typed in the registration view
    // with its code, and the open identifiers with the one-time value.
    Fields RegistrationFor(const Json& info, const std::string& phone) {
        // RequestCode runs on each call, so building a form also acts on the backend. Build one
        // form for each attempt instead of keeping one for later.
        Fields form = RegistrationForm(phone, RequestCode(phone));
        form = With(form, "openid", info["openid"]);
        form = With(form, "unionid", info["unionid"]);
        form = With(form, "username", info["nickname"]);
        return With(form, "wxtoken", info["wxtoken"]);
    }
};

TEST_F(WxLoginTest, UserInformationForSimulatedCodes) {
    struct Case {
        const char* code;
        const char* openid;
        const char* unionid;
        const char* nickname;
    };
    // The digits after the prefix may vary or be absent without changing the account. The name
    // after the @ becomes the nickname and the tail of both identifiers: "@alice" gives
    // "oSIM-alice" and "uSIM-alice". Without a name the account is "sim", with a fixed nickname.
    const std::vector<Case> cases = {
        {"SIMWXCODE1", "oSIM-sim", "uSIM-sim", "模拟用户"},
        {"SIMWXCODE27", "oSIM-sim", "uSIM-sim", "模拟用户"},
        {"SIMWXCODE3@alice", "oSIM-alice", "uSIM-alice", "alice"},
        {"SIMWXCODE@Bob_2-x", "oSIM-Bob_2-x", "uSIM-Bob_2-x", "Bob_2-x"},
    };
    for (const Case& c : cases) {
        const Json info = UserInfo(c.code);
        EXPECT_EQ(info["openid"], c.openid) << c.code;
        EXPECT_EQ(info["unionid"], c.unionid) << c.code;
        EXPECT_EQ(info["nickname"], c.nickname) << c.code;
        EXPECT_TRUE(info["headimgurl"].is_null()) << c.code;
        // Reading with an empty default makes an absent value fail the check for 32 hexadecimal
        // digits.
        EXPECT_TRUE(IsHexDigits(info.value("wxtoken", ""), 32)) << c.code;
    }
}

TEST_F(WxLoginTest, CodesTheSimulatedServiceNeverGaveAreRefused) {
    struct Case {
        const char* code;
        std::string message;
    };
    // An empty code counts as a missing field and gets that message. For the others the prefix
    // must stand at the very start in capitals, and an @ must be followed by a name. Spaces and
    // quotes are refused in the name, and so is a name of 33 characters.
    const std::vector<Case> cases = {
        {"", std::string(msg::kMissingField) + "code"},
        {"-1", std::string(msg::kWxCodeInvalid)},
        {"simwxcode1", std::string(msg::kWxCodeInvalid)},
        {"XSIMWXCODE1", std::string(msg::kWxCodeInvalid)},
        {"SIMWXCODE1@", std::string(msg::kWxCodeInvalid)},
        {"SIMWXCODE1@bad name", std::string(msg::kWxCodeInvalid)},
        {"SIMWXCODE1@' OR 1=1 --", std::string(msg::kWxCodeInvalid)},
        {"SIMWXCODE1@abcdefghijklmnopqrstuvwxyz0123456", std::string(msg::kWxCodeInvalid)},
    };
    for (const Case& c : cases) {
        const HttpReply reply = Post("WX/GetWXUserInfo", {{"code", c.code}});
        EXPECT_EQ(reply.body["state"], "0") << c.code;
        EXPECT_EQ(reply.body["msg"], c.message) << c.code;
    }
}

TEST_F(WxLoginTest, UnknownAccountRegistersAndThenLogsIn) {
    const Json first = UserInfo("SIMWXCODE1");
    // State "2" sends the application on to registration, apart from the "0" of a refusal. This
    // answer must not use up the one-time value, because the registration below sends the same one
    // again.
    const HttpReply unknown = Post("CheckUserLoginWX", LoginForm(first));
    EXPECT_EQ(unknown.body["state"], "2");
    EXPECT_EQ(unknown.body["msg"], msg::kNotRegistered);

    const HttpReply registered = Post("UserRegister", RegistrationFor(first, kPhone));
    ASSERT_EQ(registered.body["state"], "1") << registered.body.dump();
    // Registration already opens a session: the reply carries a token without a separate login.
    EXPECT_FALSE(registered.body.value("token", "").empty());

    // A second code for the same account gives the same identifiers with a new one-time value; the
    // first was used up by the registration.
    const HttpReply login = Post("CheckUserLoginWX", LoginForm(UserInfo("SIMWXCODE2")));
    ASSERT_EQ(login.body["state"], "1") << login.body.dump();
    EXPECT_EQ(login.body["userid"], registered.body["userid"]);
    EXPECT_EQ(login.body["phone"], kPhone);
    EXPECT_EQ(login.body["wxopenid"], "oSIM-sim");
    EXPECT_EQ(login.body["username"], "模拟用户");
    // The id and token from this login must also pass the ordinary session check.
    EXPECT_EQ(Post("CheckUserLogin", Signed({login.body["userid"], login.body["token"]})).body["state"], "1");
}

TEST_F(WxLoginTest, OneTimeValueIsBoundToItsIdentifiersAndUsedUpByTheLogin) {
    // Alice's registration uses up the first value, which serves below as the spent one. The value
    // in info is still unused.
    const Json alice = UserInfo("SIMWXCODE1@alice");
    ASSERT_EQ(Post("UserRegister", RegistrationFor(alice, kPhone)).body["state"], "1");
    const Json info = UserInfo("SIMWXCODE2@alice");
    // Bob's value is genuine and unused but belongs to another account, so it shows that the
    // backend compares the identifiers and not just whether the value exists.
    const Json bob = UserInfo("SIMWXCODE3@bob");
    struct Case {
        const char* name;
        Fields form;
    };
    // Each form is wrong in one respect. For "other open identifier" the base is Bob's form with
    // his own valid value, and the openid is Alice's; for "other union identifier" it is Alice's
    // form with Bob's unionid.
    const std::vector<Case> cases = {
        {"no one-time value", Without(LoginForm(info), "wxtoken")},
        {"empty one-time value", With(LoginForm(info), "wxtoken", "")},
        {"made-up one-time value", With(LoginForm(info), "wxtoken", "0123456789abcdef0123456789abcdef")},
        {"another account's one-time value", With(LoginForm(info), "wxtoken", bob["wxtoken"])},
        {"other open identifier", With(LoginForm(bob), "openid", "oSIM-alice")},
        {"other union identifier", With(LoginForm(info), "unionid", "uSIM-bob")},
        {"value used by the registration", With(LoginForm(info), "wxtoken", alice["wxtoken"])},
    };
    for (const Case& c : cases) {
        const HttpReply reply = Post("CheckUserLoginWX", c.form);
        EXPECT_EQ(reply.body["state"], "0") << c.name;
        EXPECT_EQ(reply.body["msg"], msg::kWxGrantInvalid) << c.name;
    }
    // The same form works once and then fails. That it works here also shows that a refusal does
    // not spend the value: the case with the wrong unionid had sent this very one.
    EXPECT_EQ(Post("CheckUserLoginWX", LoginForm(info)).body["state"], "1");
    EXPECT_EQ(Post("CheckUserLoginWX", LoginForm(info)).body["msg"], msg::kWxGrantInvalid);
}

TEST_F(WxLoginTest, OneTimeValueExpires) {
    const Json alice = UserInfo("SIMWXCODE1@alice");
    // The account is registered first, so that the refusal below can come from the age of the
    // value and not from an unknown user.
    ASSERT_EQ(Post("UserRegister", RegistrationFor(alice, kPhone)).body["state"], "1");
    const Json info = UserInfo("SIMWXCODE2@alice");
    // The value is refused as soon as the clock has moved by 600, so its lifetime does not extend
    // beyond that, even by the last tick.
    clock_.Advance(600);
    EXPECT_EQ(Post("CheckUserLoginWX", LoginForm(info)).body["msg"], msg::kWxGrantInvalid);
}

TEST_F(WxLoginTest, RegistrationWithOpenIdentifierNeedsItsOneTimeValue) {
    const Json info = UserInfo("SIMWXCODE1");
    EXPECT_EQ(Post("UserRegister", Without(RegistrationFor(info, kPhone), "wxtoken")).body["msg"],
              msg::kWxGrantInvalid);
    // The value was given for "oSIM-sim", so it does not vouch for another openid in a
    // registration either.
    EXPECT_EQ(Post("UserRegister", With(RegistrationFor(info, kPhone), "openid", "oSIM-mallory")).body["msg"],
              msg::kWxGrantInvalid);
    // The two refusals before this left both the one-time value and the phone number free for a
    // correct form.
    ASSERT_EQ(Post("UserRegister", RegistrationFor(info, kPhone)).body["state"], "1");

    // The same account cannot register a second time, with another phone.
    const HttpReply again = Post("UserRegister", RegistrationFor(UserInfo("SIMWXCODE2"), "13800000002"));
    EXPECT_EQ(again.body["state"], "0");
    EXPECT_EQ(again.body["msg"], msg::kWxTaken);
}

TEST_F(WxLoginTest, LoginFormWithoutItsFields) {
    const Json info = UserInfo("SIMWXCODE1");
    // The message names the absent field. The one-time value is not in this list, because its
    // absence is answered as an invalid grant, not as a missing field.
    for (const char* field : {"openid", "unionid", "username", "headurl"}) {
        const HttpReply reply = Post("CheckUserLoginWX", Without(LoginForm(info), field));
        EXPECT_EQ(reply.body["state"], "0") << field;
        EXPECT_EQ(reply.body["msg"], std::string(msg::kMissingField) + field);
    }
}

TEST_F(WxLoginTest, QrCodeTicket) {
    const HttpReply first = Get("WX/GetWXSDKTicket");
    ASSERT_EQ(first.body["state"], "1");
    const Json& ticket = first.body["msg"];
    // Inside the ticket the codes are numbers, unlike the outer "state", which is text.
    EXPECT_EQ(ticket["errcode"], 0);
    EXPECT_EQ(ticket["expires_in"], 7200);
    EXPECT_EQ(ticket["errmsg"], "ok");
    EXPECT_TRUE(IsHexDigits(ticket.value("ticket", ""), 32));
    // Each of the two requests gets a ticket of its own; the first is not handed out again while
    // it lasts.
    EXPECT_NE(Get("WX/GetWXSDKTicket").body["msg"]["ticket"], ticket["ticket"]);
    // The ticket is served to GET alone; a POST gets the HTTP status 405.
    EXPECT_EQ(Post("WX/GetWXSDKTicket", {}).status, 405);
}

}  // namespace
}  // namespace standins::backend::testing
