// The class-record scripts: a record stored as sent, per user and machine kind; pages by `start`
// and `length`, newest first, with the twelve keys of a record; "0" where a page holds nothing; and
// records that would not read back, or that name a user without the user's token, refused.

#include "standins/backend/BackendMessages.h"
#include "standins/backend/ClassRecordTable.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

// Saves class records through one script per machine kind and reads them back through its partner.
// Record supplies a valid form, which a test sends as it is or with one field changed or removed.
// Save and Page sign the request with the session made in SetUp, and Names reduces a page to class
// names for comparing order. Only the test about other users bypasses these helpers, because it
// needs a different signature. The clock never moves here, so records of one test share the same
// addtime.
class ClassRecordScriptsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        session_ = Register(kPhone);
    }

    // The numbers are text and the four lists are JSON arrays written as text, since a form
    // carries only strings. The tests expect the very same text back.
    static Fields Record(const std::string& classname) {
        return {{"classname", classname},
                {"sporttime", "2340"},
                {"calories", "120.5"},
                {"distance", "12.25"},
                {"avgpower", "72"},
                {"avgheart", "128"},
                {"powerlist", "[0,68.33789,70.1]"},
                {"powerlisttime", "[0,20,2340]"},
                {"heartlist", "[100,120,150]"},
                {"heartlisttime", "[0,20,2340]"}};
    }
    // The kind becomes part of the script's name: "Bike" gives
    // Game/SaveUserBikeClassTrainingRecord.
    HttpReply Save(const std::string& kind, const Fields& fields) {
        return Post("Game/SaveUser" + kind + "ClassTrainingRecord", Signed(session_, fields));
    }
    // start and length are strings so that a test can also send values that are no numbers, such
    // as "a".
    HttpReply Page(const std::string& kind, const std::string& start, const std::string& length) {
        return Post("Game/GetUser" + kind + "ClassTrainingRecord",
                    Signed(session_, {{"start", start}, {"length", length}}));
    }
    // The class names of a page's records.
    static std::vector<std::string> Names(const HttpReply& reply) {
        std::vector<std::string> names;
        // A page without records has a message text in msg, not a list; it counts as no names.
        if (!reply.body["msg"].is_array())
            return names;
        for (const Json& record : reply.body["msg"]) names.push_back(record["classname"]);
        return names;
    }

    Session session_;
};

TEST_F(ClassRecordScriptsTest, ARecordIsStoredAsSentAndListedWithItsTwelveKeys) {
    const HttpReply saved = Save("Bike", Record("初级训练"));
    ASSERT_EQ(saved.status, 200);
    EXPECT_EQ(saved.body["state"], "1");
    const HttpReply page = Page("Bike", "0", "5");
    ASSERT_EQ(page.body["state"], "1");
    ASSERT_EQ(page.body["msg"].size(), 1u);
    const Json& record = page.body["msg"][0];
    // The ten fields that were sent, plus id and addtime, which the server adds.
    const std::vector<std::string> keys = {
        "id",       "classname", "sporttime",     "calories",  "distance",      "avgpower",
        "avgheart", "powerlist", "powerlisttime", "heartlist", "heartlisttime", "addtime"};
    // Equal size together with the loop below proves the exact set of keys: none missing and none
    // extra.
    ASSERT_EQ(record.size(), keys.size());
    // contains has to come first, because reading an absent key of a const object is not allowed.
    for (const std::string& key : keys) EXPECT_TRUE(record.contains(key) && record[key].is_string()) << key;
    // Catches a number that was parsed and printed anew, for instance "12.25" coming back with
    // other decimals.
    for (const auto& [name, value] : Record("初级训练")) EXPECT_EQ(record[name], value) << name;
    EXPECT_TRUE(IsDigits(record["id"].get<std::string>(), 0));
    EXPECT_EQ(record["addtime"], "2024-05-01 08:00:00");
}

TEST_F(ClassRecordScriptsTest, PagesRunByStartAndLengthNewestFirstAndEachKindApart) {
    // The seven records get the same addtime, so the order expected below has to follow the order
    // of saving, not the time.
    for (int i = 1; i <= 7; ++i)
        ASSERT_EQ(Save("Ski", Record("课程" + std::to_string(i))).body["state"], "1");
    ASSERT_EQ(Save("Bike", Record("单车课程")).body["state"], "1");
    EXPECT_EQ(Names(Page("Ski", "0", "5")),
              (std::vector<std::string>{"课程7", "课程6", "课程5", "课程4", "课程3"}));
    // start counts records: with seven stored, 5 skips "课程7" to "课程3" and leaves two. A start of
    // 10 lies past the end and answers "0".
    EXPECT_EQ(Names(Page("Ski", "5", "5")), (std::vector<std::string>{"课程2", "课程1"}));
    EXPECT_EQ(Names(Page("Bike", "0", "5")), std::vector<std::string>{"单车课程"});
    const HttpReply past = Page("Ski", "10", "5");
    EXPECT_EQ(past.body["state"], "0");
    EXPECT_EQ(past.body["msg"], "暂无课程记录");
}

TEST_F(ClassRecordScriptsTest, EachUserSeesOnlyTheirOwnRecords) {
    ASSERT_EQ(Save("Bike", Record("初级训练")).body["state"], "1");
    const Session other = Register("13800000009");
    // Posted directly, since Page would sign with session_.
    const HttpReply page =
        Post("Game/GetUserBikeClassTrainingRecord", Signed(other, {{"start", "0"}, {"length", "5"}}));
    EXPECT_EQ(page.body["state"], "0");
    // Another user's id with this session's token is refused.
    Fields forged = Signed(session_, {{"start", "0"}, {"length", "5"}});
    // Replaces the userid in place and keeps the token, so the two no longer belong together. Both
    // reading and saving must refuse that pair.
    forged = With(forged, "userid", other.userid);
    EXPECT_EQ(Post("Game/GetUserBikeClassTrainingRecord", forged).body["msg"], messages::kSessionInvalid);
    EXPECT_EQ(Post("Game/SaveUserBikeClassTrainingRecord",
                   With(Signed(session_, Record("x")), "userid", other.userid))
                  .body["msg"],
              messages::kSessionInvalid);
}

TEST_F(ClassRecordScriptsTest, ARecordThatWouldNotReadBackIsRefused) {
    // Each entry breaks one field: a time with a colon, a fraction where a whole number is needed,
    // a decimal comma, a list without brackets or left open, or an empty text.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"sporttime", "39:00"}, {"avgpower", "7.5"},  {"avgheart", ""},   {"calories", "many"},
        {"distance", "1,5"},    {"powerlist", "0,1"}, {"heartlist", "["}, {"heartlisttime", ""}};
    for (const auto& [field, value] : bad) {
        SCOPED_TRACE(field);
        // The other nine fields stay valid, so the name at the end of the message can only stem
        // from the changed one.
        const HttpReply reply = Save("Bike", With(Record("初级训练"), field, value));
        EXPECT_EQ(reply.body["state"], "0");
        EXPECT_EQ(reply.body["msg"], std::string(messages::kBadNumber) + field);
    }
    // An absent field has its own message, while an empty one, like heartlisttime above, counts as
    // a bad number.
    const HttpReply missing = Save("Bike", Without(Record("初级训练"), "heartlist"));
    EXPECT_EQ(missing.body["msg"], std::string(messages::kMissingField) + "heartlist");
    for (const auto& [start, length] :
         std::vector<std::pair<std::string, std::string>>{{"-5", "5"}, {"0", "0"}, {"a", "5"}})
        EXPECT_EQ(Page("Bike", start, length).body["state"], "0") << start << " " << length;
    // Shows that the refused records were not stored either.
    EXPECT_TRUE(Names(Page("Bike", "0", "5")).empty());
}

}  // namespace
}  // namespace standins::backend::testing
