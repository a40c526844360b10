// The limits on SMS codes (OWASP's brute-force and SMS-cost cases): a code ends after five wrong
// tries; a number gets one code a minute and ten an hour, a client address twenty an hour. The
// test clock is stepped, never slept on. Expired codes and grants do not pile up.

#include "standins/backend/BackendMessages.h"
#include "standins/backend/SmsOutbox.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

namespace msg = messages;

class SmsLimitsTest : public BackendFixture {
protected:
    HttpReply AskForCode(const std::string& phone) {
        return Post("GetSmsCode", {{"phone", phone}, {"appkey", "PELMARAPPKEY+01"}});
    }
    int Rows(const char* table) {
        return server().database().Transact([&](Connection& connection) {
            SqliteStatement& statement = connection.Prepare(std::string("SELECT COUNT(*) FROM ") + table);
            const int count = statement.Step() ? static_cast<int>(statement.Int(0)) : -1;
            statement.Reset();
            return count;
        });
    }
    void WithStandardRates() {
        Restart([](BackendOptions& options) { options.smsRates = SmsRates::Standard(); });
    }
};

TEST_F(SmsLimitsTest, GuessingEndsTheCodeAfterFiveWrongTries) {
    const std::string code = RequestCode(kPhone);
    // Every code from 000000 up to 000199 and the right one among them, at the tenth try.
    std::vector<std::string> guesses;
    for (int i = 0; guesses.size() < 200; ++i) {
        const std::string guess = std::string(6 - std::to_string(i).size(), '0') + std::to_string(i);
        if (guess != code)
            guesses.push_back(guess);
    }
    guesses.insert(guesses.begin() + 9, code);
    int answered = 0;
    for (std::size_t i = 0; i < guesses.size(); ++i) {
        const HttpReply reply = Post("CheckUserLoginPhone", {{"phone", kPhone}, {"code", guesses[i]}});
        ASSERT_EQ(reply.body["state"], "0") << "guess " << i;
        const std::string_view expected = i < 4    ? msg::kCodeWrong
                                          : i == 4 ? msg::kCodeTriesUsed
                                                   : msg::kCodeNone;
        EXPECT_EQ(reply.body["msg"], expected) << "guess " << i;
        ++answered;
    }
    EXPECT_EQ(answered, 201);
    const auto messages = server().database().Transact(
        [](Connection& connection) { return SmsOutbox(connection).Recent(kPhone, 10); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].status, "failed");

    // A new code holds again, and a registration's wrong codes count as tries as well.
    const std::string next = RequestCode(kPhone);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Post("UserRegister", RegistrationForm(kPhone, "x")).body["msg"], msg::kCodeWrong);
    EXPECT_EQ(Post("UserRegister", RegistrationForm(kPhone, next)).body["state"], "1");
}

TEST_F(SmsLimitsTest, ANumberGetsOneCodeAMinuteAndTenAnHour) {
    WithStandardRates();
    EXPECT_EQ(AskForCode(kPhone).body["state"], "1");
    EXPECT_EQ(AskForCode(kPhone).body["msg"], msg::kCodeTooSoon);
    clock_.Advance(59);
    EXPECT_EQ(AskForCode(kPhone).body["msg"], msg::kCodeTooSoon);
    clock_.Advance(1);
    EXPECT_EQ(AskForCode(kPhone).body["state"], "1");
    // Another number is not held up by this one.
    EXPECT_EQ(AskForCode("13800000002").body["state"], "1");

    for (int sent = 2; sent < 10; ++sent) {
        clock_.Advance(60);
        EXPECT_EQ(AskForCode(kPhone).body["state"], "1") << sent;
    }
    clock_.Advance(60);  // ten codes in the last 9 minutes
    EXPECT_EQ(AskForCode(kPhone).body["msg"], msg::kCodePhoneLimit);
    clock_.Advance(3600 - 600);  // the hour after the first code ended
    EXPECT_EQ(AskForCode(kPhone).body["state"], "1");
    EXPECT_EQ(AskForCode(kPhone).body["msg"], msg::kCodeTooSoon);
}

TEST_F(SmsLimitsTest, AClientAddressGetsTwentyCodesAnHour) {
    WithStandardRates();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(AskForCode("1390000" + std::to_string(1000 + i)).body["state"], "1") << i;
    EXPECT_EQ(AskForCode("13900009999").body["msg"], msg::kCodeClientLimit);
    EXPECT_EQ(OutboxCode("13900009999"), "");
    clock_.Advance(3600);
    EXPECT_EQ(AskForCode("13900009999").body["state"], "1");
}

TEST_F(SmsLimitsTest, LimitsHoldAcrossARestart) {
    WithStandardRates();
    EXPECT_EQ(AskForCode(kPhone).body["state"], "1");
    Restart();
    EXPECT_EQ(AskForCode(kPhone).body["msg"], msg::kCodeTooSoon);
}

TEST_F(SmsLimitsTest, ExpiredCodesAndGrantsArePurged) {
    RequestCode(kPhone);
    ASSERT_EQ(Post("WX/GetWXUserInfo", {{"code", "SIMWXCODE1@runner"}}).body["state"], "1");
    ASSERT_EQ(Rows("sms_outbox"), 1);
    ASSERT_EQ(Rows("wx_grants"), 1);
    // A code is kept for the hour of the sending limits after it expired, a grant until it expired.
    clock_.Advance(3600);
    RequestCode("13800000002");
    ASSERT_EQ(Post("WX/GetWXUserInfo", {{"code", "SIMWXCODE2@runner"}}).body["state"], "1");
    EXPECT_EQ(Rows("sms_outbox"), 2);
    EXPECT_EQ(Rows("wx_grants"), 1);
    clock_.Advance(300);
    RequestCode("13800000003");
    EXPECT_EQ(Rows("sms_outbox"), 2);
    EXPECT_EQ(OutboxCode(kPhone), "");
    // Whatever expired while the server was down goes when it starts.
    clock_.Advance(2 * 3600);
    Restart();
    EXPECT_EQ(Rows("sms_outbox"), 0);
    EXPECT_EQ(Rows("wx_grants"), 0);
}

}  // namespace
}  // namespace standins::backend::testing
