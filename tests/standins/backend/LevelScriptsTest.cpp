// The shark escape's level scripts: the open level per user, saved and read back, never lowered by
// a save, refused without a whole number or without the user's session, and kept across a restart.

#include <string>
#include <vector>

#include "standins/backend/BackendMessages.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

constexpr const char* kGet = "Game/GameGetBSLevel";
constexpr const char* kSave = "Game/GameSaveBSLevel";

class LevelScriptsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        session_ = Register(kPhone);
    }

    std::string OpenLevel(const Session& session) {
        const HttpReply reply = Post(kGet, Signed(session));
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body["state"], "1");
        return reply.body["msg"].is_string() ? reply.body["msg"].get<std::string>() : "";
    }
    HttpReply Save(const Session& session, const std::string& level) {
        return Post(kSave, Signed(session, {{"locklevel", level}}));
    }

    Session session_;
};

TEST_F(LevelScriptsTest, ALevelIsSavedAndReadBackPerUser) {
    EXPECT_EQ(OpenLevel(session_), "0");  // nothing saved yet
    const HttpReply saved = Save(session_, "1");
    EXPECT_EQ(saved.body["state"], "1");
    EXPECT_EQ(saved.body["msg"], messages::kSaved);
    EXPECT_EQ(OpenLevel(session_), "1");

    const Session other = Register("13800000002");
    EXPECT_EQ(OpenLevel(other), "0");
    Save(other, "2");
    EXPECT_EQ(OpenLevel(other), "2");
    EXPECT_EQ(OpenLevel(session_), "1");

    Restart();
    EXPECT_EQ(OpenLevel(session_), "1");
}

// A client that could not read its level plays with level 0 open, and a win there saves 1: what
// the user had opened before stays open.
TEST_F(LevelScriptsTest, ASaveNeverLowersTheOpenLevel) {
    struct Step {
        const char* saved;
        const char* open;
    };
    for (const Step& s : std::vector<Step>{{"2", "2"}, {"1", "2"}, {"0", "2"}, {"5", "5"}, {"2", "5"}}) {
        EXPECT_EQ(Save(session_, s.saved).body["state"], "1") << s.saved;
        EXPECT_EQ(OpenLevel(session_), s.open) << s.saved;
    }
}

TEST_F(LevelScriptsTest, ASaveWithoutAWholeNumberFromZeroIsRefused) {
    for (const char* level : {"", "-1", "1.5", "二", "1; DROP TABLE shark_levels", "99999999999"}) {
        const HttpReply reply = Save(session_, level);
        EXPECT_EQ(reply.body["state"], "0") << level;
        EXPECT_EQ(reply.body["msg"], std::string(messages::kBadNumber) + "locklevel") << level;
    }
    const HttpReply missing = Post(kSave, Signed(session_));
    EXPECT_EQ(missing.body["msg"], std::string(messages::kMissingField) + "locklevel");
    EXPECT_EQ(OpenLevel(session_), "0");
}

TEST_F(LevelScriptsTest, TheScriptsAnswerOnlyTheUsersOwnSession) {
    const Session other = Register("13800000002");
    const Session forged{session_.userid, other.token};
    for (const HttpReply& reply :
         {Post(kGet, Signed(forged)), Save(forged, "2"), Post(kGet, {}), Post(kSave, {{"locklevel", "2"}})})
        EXPECT_EQ(reply.body["state"], "0");
    EXPECT_EQ(OpenLevel(session_), "0");
    EXPECT_EQ(Get(std::string(kGet)).status, 405);
}

}  // namespace
}  // namespace standins::backend::testing
