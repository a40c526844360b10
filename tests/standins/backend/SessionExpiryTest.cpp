// How sessions end: after 30 days without use, at the log-off of their token, and when a user's
// newer logins push them out. An ended session gets the refusal the client already handles.

#include "standins/backend/BackendMessages.h"
#include "standins/backend/SessionTokens.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

namespace msg = messages;

constexpr long long kDay = 24 * 3600;

class SessionExpiryTest : public BackendFixture {
protected:
    bool Stored(const Session& session) {
        return server().database().Transact([&](Connection& connection) {
            return SessionTokens(connection).Matches(std::stoll(session.userid), session.token);
        });
    }
    void ExpectRefused(const Session& session) {
        const HttpReply reply = Post("CheckUserLogin", Signed(session));
        EXPECT_EQ(reply.body["state"], "0");
        EXPECT_EQ(reply.body["msg"], msg::kSessionInvalid);
    }
};

TEST_F(SessionExpiryTest, ATokenUnusedForThirtyDaysEnds) {
    const Session session = Register(kPhone);
    // Each use starts the thirty days again.
    for (int month = 0; month < 3; ++month) {
        clock_.Advance(29 * kDay);
        EXPECT_EQ(Post("CheckUserLogin", Signed(session)).body["state"], "1") << month;
    }
    clock_.Advance(30 * kDay);
    ExpectRefused(session);
    EXPECT_FALSE(Stored(session));
}

TEST_F(SessionExpiryTest, TheLastUseIsKeptAcrossARestart) {
    const Session session = Register(kPhone);
    clock_.Advance(20 * kDay);
    EXPECT_EQ(Post("SaveUserRestingHR", Signed(session, {{"restinghr", "58"}})).body["state"], "1");
    Restart();
    clock_.Advance(20 * kDay);
    EXPECT_EQ(Post("CheckUserLogin", Signed(session)).body["state"], "1");
}

TEST_F(SessionExpiryTest, ATokenInUseEndsAtItsLogoff) {
    const Session session = Register(kPhone);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Post("CheckUserLogin", Signed(session)).body["state"], "1");
    EXPECT_EQ(Post("CheckUserLogoff", Signed(session)).body["state"], "1");
    ExpectRefused(session);
    EXPECT_EQ(Post("SaveUserRestingHR", Signed(session, {{"restinghr", "58"}})).body["msg"],
              msg::kSessionInvalid);
}

TEST_F(SessionExpiryTest, SessionsUnusedForThirtyDaysAreRemovedAtTheNextLogin) {
    const Session old = Register(kPhone);
    clock_.Advance(31 * kDay);
    const Session other = Register("13800000002");
    EXPECT_FALSE(Stored(old));
    EXPECT_TRUE(Stored(other));
}

TEST_F(SessionExpiryTest, AUserKeepsTheNewestTenSessions) {
    std::vector<Session> sessions = {Register(kPhone)};
    EXPECT_EQ(Post("CheckUserLogin", Signed(sessions[0])).body["state"], "1");  // known in use
    for (int i = 0; i < SessionTokens::kPerUser; ++i) {
        clock_.Advance(60);
        sessions.push_back(LoginByPhone(kPhone));
    }
    ExpectRefused(sessions[0]);
    for (std::size_t i = 1; i < sessions.size(); ++i)
        EXPECT_EQ(Post("CheckUserLogin", Signed(sessions[i])).body["state"], "1") << i;

    // Using a session keeps it among the newest.
    clock_.Advance(60);
    EXPECT_EQ(Post("CheckUserLogin", Signed(sessions[1])).body["state"], "1");
    clock_.Advance(2 * 3600);  // so that its use is stored, not only known
    EXPECT_EQ(Post("CheckUserLogin", Signed(sessions[1])).body["state"], "1");
    LoginByPhone(kPhone);
    EXPECT_EQ(Post("CheckUserLogin", Signed(sessions[1])).body["state"], "1");
    ExpectRefused(sessions[2]);
}

}  // namespace
}  // namespace standins::backend::testing
