// The SMS code, the phone login, the registration that follows it, the automatic login by
// session token and the log-off.

#include <algorithm>
#include <thread>

#include "standins/backend/BackendMessages.h"
#include "standins/backend/SmsOutbox.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

namespace msg = messages;

// Drives the login scripts over HTTP and reads the codes from the outbox. CheckUserLoginPhone
// answers state 1 with the profile and a token for a registered phone, state 2 for an unknown one
// and state 0 for a refusal. State 2 leaves the code usable, so the same code goes on to
// UserRegister, which uses it up. The token from either path then signs CheckUserLogin and
// CheckUserLogoff. Expiry is tested by moving the fixture's clock_ forward, not by waiting.
class PhoneLoginTest : public BackendFixture {};

TEST_F(PhoneLoginTest, SmsCodeGoesToTheOutboxNotIntoTheReply) {
    const HttpReply reply = Post("GetSmsCode", {{"phone", kPhone}, {"appkey", "PELMARAPPKEY+01"}});
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body["state"], "1");
    EXPECT_EQ(reply.body["msg"], msg::kCodeSent);
    const std::string code = OutboxCode(kPhone);
    EXPECT_TRUE(IsDigits(code, 6)) << code;
    // The whole reply is searched as text, so the code would be found in any field, whatever its
    // name.
    EXPECT_EQ(reply.body.dump().find(code), std::string::npos);
    for (const std::string& line : logLines()) EXPECT_EQ(line.find(code), std::string::npos) << line;

    // The outbox row is read inside a transaction on the server's own database; a limit of 10
    // leaves room for a second message to show up and fail the size check.
    const auto messages = server().database().Transact(
        [](Connection& connection) { return SmsOutbox(connection).Recent(kPhone, 10); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].issued, "2024-05-01 08:00:00");
    // Five minutes after the issue: the 300 seconds that the expiry tests below count on.
    EXPECT_EQ(messages[0].expires, "2024-05-01 08:05:00");
    EXPECT_EQ(messages[0].status, "pending");
}

TEST_F(PhoneLoginTest, SmsCodeRefusals) {
    struct Case {
        const char* name;
        Fields form;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no phone", {{"appkey", "K"}}, std::string(msg::kMissingField) + "phone"},
        {"empty phone", {{"phone", ""}, {"appkey", "K"}}, std::string(msg::kMissingField) + "phone"},
        {"no appkey", {{"phone", kPhone}}, std::string(msg::kMissingField) + "appkey"},
    };
    for (const Case& c : cases) {
        const HttpReply reply = Post("GetSmsCode", c.form);
        EXPECT_EQ(reply.body["state"], "0") << c.name;
        EXPECT_EQ(reply.body["msg"], c.message) << c.name;
    }
    // Only the "no appkey" case names kPhone, so it is the one that could have left a code here.
    EXPECT_EQ(OutboxCode(kPhone), "");
}

TEST_F(PhoneLoginTest, ConfiguredAppkeyMustMatch) {
    // With the default options other tests send both this key and a plain "K" and succeed; the
    // comparison starts once a key is configured.
    Restart([](BackendOptions& options) { options.appkey = "PELMARAPPKEY+01"; });
    EXPECT_EQ(Post("GetSmsCode", {{"phone", kPhone}, {"appkey", "PELMARAPPKEY+02"}}).body["msg"],
              msg::kBadAppkey);
    EXPECT_EQ(OutboxCode(kPhone), "");
    // In a url-encoded form a bare plus sign means a space, so this success also shows that the
    // key's "+" arrives intact.
    EXPECT_EQ(Post("GetSmsCode", {{"phone", kPhone}, {"appkey", "PELMARAPPKEY+01"}}).body["state"], "1");
}

TEST_F(PhoneLoginTest, NewCodeSupersedesTheOldOne) {
    const std::string first = RequestCode(kPhone);
    // Two draws may give the same six digits. Codes are requested until they differ, or the "old"
    // code below would be the valid one and the test would fail by chance.
    std::string second = RequestCode(kPhone);
    while (second == first) second = RequestCode(kPhone);
    EXPECT_EQ(Post("CheckUserLoginPhone", {{"phone", kPhone}, {"code", first}}).body["msg"], msg::kCodeWrong);
    // The wrong attempt just before did not use up the newer code. The phone is not registered,
    // hence state 2 and not 1.
    EXPECT_EQ(Post("CheckUserLoginPhone", {{"phone", kPhone}, {"code", second}}).body["state"], "2");
}

TEST_F(PhoneLoginTest, UnknownUserGetsStateTwoAndRegistersWithTheVerifiedCode) {
    const std::string code = RequestCode(kPhone);
    // A right code for an unknown phone is checked but not spent; the registration below depends
    // on that.
    const HttpReply login = Post("CheckUserLoginPhone", {{"phone", kPhone}, {"code", code}});
    EXPECT_EQ(login.body["state"], "2");
    EXPECT_EQ(login.body["msg"], msg::kNotRegistered);
    EXPECT_FALSE(login.body.contains("token"));

    const HttpReply reply = Post("UserRegister", RegistrationForm(kPhone, code));
    ASSERT_EQ(reply.body["state"], "1") << reply.body.dump();
    EXPECT_TRUE(IsDigits(reply.body.value("userid", ""), 0));
    // The form was sent without a photo, so there is no address to give.
    EXPECT_EQ(reply.body["headurl"], "");
    EXPECT_TRUE(IsHexDigits(reply.body.value("token", ""), 32));
    // The registration used the code up.
    EXPECT_EQ(Post("CheckUserLoginPhone", {{"phone", kPhone}, {"code", code}}).body["msg"], msg::kCodeNone);
}

TEST_F(PhoneLoginTest, KnownUserLogsInWithTheWholeProfileAndANewToken) {
    const Session registered = Register(kPhone);
    const std::string code = RequestCode(kPhone);
    const HttpReply reply = Post("CheckUserLoginPhone", {{"phone", kPhone}, {"code", code}});
    ASSERT_EQ(reply.body["state"], "1");
    // Numbers in the profile are expected as text, "175" and not 175.
    const std::vector<std::pair<const char*, std::string>> expected = {
        {"userid", registered.userid},
        {"phone", kPhone},
        {"wxopenid", ""},
        {"username", "张三"},
        {"headurl", ""},
        {"gender", "1"},
        {"birthday", "1990-01-02"},
        {"height", "175"},
        {"weight", "70"},
        {"city", "北京"},
        {"restinghr", "0"},
    };
    for (const auto& [key, value] : expected) {
        // The key is checked first because looking up a missing key with [] on a JSON object that
        // is not const would add it as null.
        ASSERT_TRUE(reply.body.contains(key)) << key;
        EXPECT_TRUE(reply.body[key].is_string()) << key;
        EXPECT_EQ(reply.body[key], value) << key;
    }
    // A login by phone opens a further session with its own token and leaves the one from the
    // registration alone.
    EXPECT_NE(reply.body["token"], registered.token);
    // Both sessions hold.
    EXPECT_EQ(Post("CheckUserLogin", Signed(registered)).body["state"], "1");
    EXPECT_EQ(Post("CheckUserLogin", Signed({registered.userid, reply.body["token"]})).body["state"], "1");
}

TEST_F(PhoneLoginTest, PhoneLoginRefusals) {
    struct Case {
        const char* name;
        long long secondsLater;  // after the code was sent
        const char* typed;       // nullptr: the code from the outbox
        const char* codeSentTo;  // the phone the code was sent to; nullptr: none sent
        std::string_view message;
    };
    // The order of the rows matters: row i logs in as "1390000000" plus i, so rows 0 to 2 send
    // their code to the phone ending in their own index. A row put in before them would shift the
    // phones, and their answers would become kCodeNone. Row 4 logs in as 13900000004 with a code
    // sent to 13700000000.
    const std::vector<Case> cases = {
        {"wrong code", 0, "x", "13900000000", msg::kCodeWrong},
        {"expired code", 300, nullptr, "13900000001", msg::kCodeExpired},
        {"long expired code", 86400, nullptr, "13900000002", msg::kCodeExpired},
        {"no code sent", 0, "123456", nullptr, msg::kCodeNone},
        {"code of another phone", 0, nullptr, "13700000000", msg::kCodeNone},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string phone = "1390000000" + std::to_string(i);
        const std::string sent = c.codeSentTo ? RequestCode(c.codeSentTo) : "";
        // The steps add up over the loop, but each code is requested after the earlier steps, so
        // only its own row's seconds age it. The 300 of row 1 is exactly the lifetime, which
        // already counts as expired.
        clock_.Advance(c.secondsLater);
        // Without a typed text the code just sent is used, so those rows are refused for its age
        // or its phone and not for its digits.
        const HttpReply reply =
            Post("CheckUserLoginPhone", {{"phone", phone}, {"code", c.typed ? c.typed : sent}});
        EXPECT_EQ(reply.body["state"], "0") << c.name;
        EXPECT_EQ(reply.body["msg"], c.message) << c.name;
    }
}

TEST_F(PhoneLoginTest, CodeHoldsUntilItsLifetimeEnds) {
    const std::string code = RequestCode(kPhone);
    // At an age of 299 seconds the code still holds; one more second makes 300, and it has
    // expired. The first login answers state 2, which leaves the code in place for the second try.
    clock_.Advance(299);
    EXPECT_EQ(Post("CheckUserLoginPhone", {{"phone", kPhone}, {"code", code}}).body["state"], "2");
    clock_.Advance(1);
    EXPECT_EQ(Post("CheckUserLoginPhone", {{"phone", kPhone}, {"code", code}}).body["msg"],
              msg::kCodeExpired);
}

TEST_F(PhoneLoginTest, LoginFormsWithoutTheirFields) {
    struct Case {
        const char* script;
        Fields form;
        const char* field;
    };
    // The code "1" was never sent, yet the answers name the field: missing fields are told before
    // the code is looked at. A field sent empty counts as missing here.
    const std::vector<Case> cases = {
        {"CheckUserLoginPhone", {{"code", "1"}}, "phone"},
        {"CheckUserLoginPhone", {{"phone", kPhone}}, "code"},
        {"CheckUserLoginPhone", {{"phone", kPhone}, {"code", ""}}, "code"},
        {"UserRegister", Without(RegistrationForm(kPhone, "1"), "city"), "city"},
        {"UserRegister", Without(RegistrationForm(kPhone, "1"), "openid"), "openid"},
        {"UserRegister", Without(RegistrationForm(kPhone, "1"), "code"), "code"},
        {"UserRegister", With(RegistrationForm(kPhone, "1"), "username", ""), "username"},
        {"UserRegister", With(RegistrationForm(kPhone, "1"), "phone", ""), "phone"},
    };
    for (const Case& c : cases) {
        const HttpReply reply = Post(c.script, c.form);
        EXPECT_EQ(reply.body["state"], "0") << c.script << " " << c.field;
        EXPECT_EQ(reply.body["msg"], std::string(msg::kMissingField) + c.field) << c.script;
    }
}

TEST_F(PhoneLoginTest, RegistrationRefusals) {
    Register("13800000002");
    // This code goes through the first two refusals and must still register kPhone at the end. A
    // wrong guess or its use for another phone may not spend it.
    const std::string code = RequestCode(kPhone);
    EXPECT_EQ(Post("UserRegister", RegistrationForm(kPhone, "x")).body["msg"], msg::kCodeWrong);
    // The code is real but was sent to kPhone. Codes are matched by phone first, so the answer is
    // that none was sent, not that it is wrong.
    EXPECT_EQ(Post("UserRegister", RegistrationForm("13800000003", code)).body["msg"], msg::kCodeNone);
    // A fresh and valid code for the registered phone, so that only the existing account can be
    // the reason for the refusal.
    const std::string taken = RequestCode("13800000002");
    EXPECT_EQ(Post("UserRegister", RegistrationForm("13800000002", taken)).body["msg"], msg::kPhoneTaken);
    // The refused registrations left the code usable.
    EXPECT_EQ(Post("UserRegister", RegistrationForm(kPhone, code)).body["state"], "1");
}

TEST_F(PhoneLoginTest, AutomaticLoginWithTheStoredToken) {
    const Session session = Register(kPhone);
    const HttpReply reply = Post("CheckUserLogin", Signed(session));
    ASSERT_EQ(reply.body["state"], "1");
    EXPECT_EQ(reply.body["userid"], session.userid);
    EXPECT_EQ(reply.body["phone"], kPhone);
    EXPECT_EQ(reply.body["username"], "张三");
    // The session goes on: the same token comes back.
    EXPECT_EQ(reply.body["token"], session.token);
}

TEST_F(PhoneLoginTest, AutomaticLoginSurvivesARestartOfTheServer) {
    const Session session = Register(kPhone);
    Restart();
    // The token was issued before the restart, so the session has to be kept outside the running
    // server's memory.
    EXPECT_EQ(Post("CheckUserLogin", Signed(session)).body["state"], "1");
}

TEST_F(PhoneLoginTest, WrongTokensAreRefused) {
    const Session session = Register(kPhone);
    const Session other = Register("13800000002");
    struct Case {
        const char* name;
        Fields form;
    };
    // Each row spoils one part of a valid pair. The rows that add "x" or SQL to the user id keep
    // the right token: a parser that stopped at the first character that is no digit would read
    // the right id and log them in. All get the same message, which does not tell which part was
    // wrong.
    const std::vector<Case> cases = {
        {"wrong token", {{"userid", session.userid}, {"token", "0123456789abcdef0123456789abcdef"}}},
        {"no token", {{"userid", session.userid}}},
        {"empty token", {{"userid", session.userid}, {"token", ""}}},
        {"another user's token", {{"userid", session.userid}, {"token", other.token}}},
        {"empty user id", {{"userid", ""}, {"token", session.token}}},
        {"user id that is no number", {{"userid", session.userid + "x"}, {"token", session.token}}},
        {"user id with SQL", {{"userid", session.userid + " OR 1=1"}, {"token", session.token}}},
        {"negative user id", {{"userid", "-" + session.userid}, {"token", session.token}}},
    };
    for (const Case& c : cases) {
        const HttpReply reply = Post("CheckUserLogin", c.form);
        EXPECT_EQ(reply.body["state"], "0") << c.name;
        EXPECT_EQ(reply.body["msg"], msg::kSessionInvalid) << c.name;
        EXPECT_FALSE(reply.body.contains("phone")) << c.name;
    }
}

TEST_F(PhoneLoginTest, LogoffEndsTheSessionOfItsToken) {
    const Session session = Register(kPhone);
    // A second session of the same user, which must outlive the log-off of the first.
    const Session second = LoginByPhone(kPhone);
    const HttpReply reply = Post("CheckUserLogoff", Signed(session));
    EXPECT_EQ(reply.body["state"], "1");
    EXPECT_EQ(Post("CheckUserLogin", Signed(session)).body["msg"], msg::kSessionInvalid);
    // The session is already gone, so a repeated log-off is refused like any unknown token.
    EXPECT_EQ(Post("CheckUserLogoff", Signed(session)).body["state"], "0");
    // The user's other device stays logged in.
    EXPECT_EQ(Post("CheckUserLogin", Signed(second)).body["state"], "1");
}

TEST_F(PhoneLoginTest, LogoffOnQuitKeepsTheSession) {
    const Session session = Register(kPhone);
    // With keepsession set to "1" the log-off is confirmed but the token stays valid for the next
    // automatic login.
    EXPECT_EQ(Post("CheckUserLogoff", Signed(session, {{"keepsession", "1"}})).body["state"], "1");
    EXPECT_EQ(Post("CheckUserLogin", Signed(session)).body["state"], "1");
}

TEST_F(PhoneLoginTest, LoginsOfOnePhoneRaceForOneCode) {
    // The phone has to be registered: for an unknown one the script answers state 2 and leaves the
    // code usable, so there would be no single winner.
    Register(kPhone);
    const std::string code = RequestCode(kPhone);
    std::vector<std::thread> threads;
    // Sized before the threads start, so the vector never moves, and each thread writes only its
    // own slot; no lock is needed.
    std::vector<std::string> states(8);
    for (std::size_t i = 0; i < states.size(); ++i) {
        threads.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", server().port());
            const auto result =
                client.Post(Path("CheckUserLoginPhone"), "phone=" + std::string(kPhone) + "&code=" + code,
                            "application/x-www-form-urlencoded");
            // A failed connection is noted as "none", which fits neither count below and so fails
            // the test.
            states[i] = result ? Json::parse(result->body).value("state", "") : "none";
        });
    }
    for (auto& thread : threads) thread.join();
    // Checking the code and spending it must be one step: the first login uses it up, and the
    // other seven of the eight find none to use.
    EXPECT_EQ(std::count(states.begin(), states.end(), "1"), 1);
    EXPECT_EQ(std::count(states.begin(), states.end(), "0"), 7);
}

}  // namespace
}  // namespace standins::backend::testing
