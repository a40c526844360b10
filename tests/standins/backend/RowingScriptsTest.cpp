// The rowing training scripts of the stand-in: plans and records stored per user, the replies
// the client reads ("暂无数据" for an empty list, the record id of a save), the paging of the
// records, another user's ids refused, and the limits of the typed name and the texts.

#include <string>
#include <vector>

#include "standins/backend/BackendMessages.h"
#include "standins/backend/TrainingTables.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

// Both samples travel as text and are compared as text. The scripts do not insist on their form:
// tests below save "[mine]" as a record and a run of x as a plan, and neither is valid JSON.
constexpr const char* kPlan = R"([{"type":"time","value":5},{"type":"relax","value":1}])";
constexpr const char* kRecord = R"([{"time":600,"distance":2012.4,"calories":35,"speed":3.354}])";

// The cases can thus hold bare script names, which also keeps their failure messages short.
std::string Game(const std::string& script) {
    return "Game/" + script;
}

// Every test starts with one registered user, session_, and registers a second one where ownership
// matters. The helpers post to the scripts and return the raw reply, so they serve accepted and
// refused requests alike; StoredRecords looks past the replies into the table.
class RowingScriptsTest : public BackendFixture {
protected:
    void SetUp() override {
        // Has to come first: registering a user needs the server that the base fixture sets up.
        BackendFixture::SetUp();
        session_ = Register(kPhone);
    }

    HttpReply SavePlan(const Session& session, const std::string& title, const std::string& data = kPlan) {
        return Post(Game("SaveUserTrainingData"),
                    Signed(session, {{"trainingtitle", title}, {"trainingdata", data}}));
    }
    // An empty id asks for a new record, any other for the replacement of that record. The id is a
    // parameter without a default, so a test has to say which it means.
    HttpReply SaveRecord(const Session& session, const std::string& id, const std::string& record = kRecord) {
        Fields fields = Signed(session, {{"trainingtitle", "750米×3组"}, {"trainingrecord", record}});
        fields.insert(fields.begin(), {"id", id});
        return Post(Game("SaveUserTrainingRecord"), fields);
    }
    HttpReply Plans(const Session& session) { return Post(Game("GetUserTrainingData"), Signed(session)); }
    // start is the number of records to skip, counted from the newest, not a page number; the
    // second page of five starts at 5.
    HttpReply RecordPage(const Session& session, int start, int length) {
        return Post(Game("GetUserTrainingRecord"),
                    Signed(session, {{"start", std::to_string(start)}, {"length", std::to_string(length)}}));
    }
    // Shows what was really stored, which a reply alone cannot prove after a refused save.
    std::vector<TrainingRecordRow> StoredRecords(const Session& session) {
        return server().database().Transact(
            [&](Connection& c) { return TrainingRecordTable(c).OfUser(std::stoll(session.userid)); });
    }

    Session session_;
};

TEST_F(RowingScriptsTest, EmptyListsAreAnsweredWithNoDataYet) {
    // Both requests are valid, so state "0" does not mean a refusal here; the text is what tells
    // an empty list from an error.
    for (const HttpReply& reply : {Plans(session_), RecordPage(session_, 0, 5)}) {
        EXPECT_EQ(reply.body["state"], "0");
        EXPECT_EQ(reply.body["msg"], "暂无数据");
    }
}

TEST_F(RowingScriptsTest, PlansAreListedInTheOrderStoredWithTheirIdsAsText) {
    EXPECT_EQ(SavePlan(session_, "一").body["state"], "1");
    // The spaces around the title are deliberate: it is expected back with them, so titles are not
    // trimmed.
    EXPECT_EQ(SavePlan(session_, " 二 ", R"([{"type":"distance","value":500},{"type":"relax","value":2}])")
                  .body["state"],
              "1");
    const HttpReply reply = Plans(session_);
    ASSERT_EQ(reply.body["state"], "1");
    const Json& list = reply.body["msg"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["trainingtitle"], "一");
    // The plan comes back as the same string, not as nested JSON.
    EXPECT_EQ(list[0]["trainingdata"], kPlan);
    EXPECT_EQ(list[1]["trainingtitle"], " 二 ");
    // Fatal, because reading a number as std::string below would throw.
    ASSERT_TRUE(list[0]["id"].is_string());
    EXPECT_TRUE(IsDigits(list[0]["id"].get<std::string>(), 0));
    EXPECT_NE(list[0]["id"], list[1]["id"]);
}

TEST_F(RowingScriptsTest, AUserDeletesOwnPlansOnly) {
    const Session other = Register("13800000002");
    SavePlan(other, "别人的");
    SavePlan(session_, "我的");
    const std::string theirs = Plans(other).body["msg"][0]["id"];
    const std::string mine = Plans(session_).body["msg"][0]["id"];
    struct Case {
        std::string id;
        std::string state;
    };
    // The order matters. The first four ids must delete nothing, then the user's own plan goes,
    // and repeating its id gives "0" because the plan no longer exists.
    const std::vector<Case> cases = {{theirs, "0"}, {"0", "0"},  {"abc", "0"},
                                     {"", "0"},     {mine, "1"}, {mine, "0"}};
    for (const Case& c : cases) {
        Fields fields = Signed(session_);
        fields.insert(fields.begin(), {"id", c.id});
        EXPECT_EQ(Post(Game("DeleteTrainingData"), fields).body["state"], c.state) << c.id;
    }
    // The first case named this plan's real id, so its survival shows that the owner is checked,
    // not merely the id.
    EXPECT_EQ(Plans(other).body["msg"].size(), 1u);
    // With the last plan gone, msg turns from a list into the text for no data.
    EXPECT_EQ(Plans(session_).body["msg"], "暂无数据");
}

// The client is to keep the id from the first save and send it with later ones. The second save
// answers the same id and leaves one row with the new content, where an insert would have left
// two.
TEST_F(RowingScriptsTest, TheFirstRecordSaveAnswersANewIdAndLaterSavesReplaceThatRecord) {
    const HttpReply first = SaveRecord(session_, "", "[1]");
    ASSERT_EQ(first.body["state"], "1");
    ASSERT_TRUE(first.body["id"].is_string());
    const std::string id = first.body["id"];
    const HttpReply second = SaveRecord(session_, id, "[1,2]");
    EXPECT_EQ(second.body["state"], "1");
    EXPECT_EQ(second.body["id"], id);
    const std::vector<TrainingRecordRow> stored = StoredRecords(session_);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(std::to_string(stored[0].id), id);
    EXPECT_EQ(stored[0].trainingrecord, "[1,2]");
    EXPECT_EQ(stored[0].trainingtitle, "750米×3组");
}

TEST_F(RowingScriptsTest, ARecordOfAnotherUserOrOfNoUserIsNotReplaced) {
    const Session other = Register("13800000002");
    const std::string theirs = SaveRecord(other, "", "[theirs]").body["id"];
    // An existing record of someone else, an unknown id, a negative one and one that is no number
    // all get the same answer. The explicit std::string gives the braced list a single element
    // type, without which it would not compile.
    for (const std::string& id : {theirs, std::string("999"), std::string("-1"), std::string("x")}) {
        const HttpReply reply = SaveRecord(session_, id, "[mine]");
        EXPECT_EQ(reply.body["state"], "0") << id;
        EXPECT_EQ(reply.body["msg"], "训练记录不存在") << id;
    }
    // at() throws if the record is gone, where an index would be undefined behaviour.
    EXPECT_EQ(StoredRecords(other).at(0).trainingrecord, "[theirs]");
    // A refused replacement must not be stored as a new record either.
    EXPECT_TRUE(StoredRecords(session_).empty());
}

TEST_F(RowingScriptsTest, RecordsArePagedFromTheNewest) {
    // The empty id makes each save a record of its own. The clock is not moved in between, so the
    // order has to follow from the order of storing.
    for (int i = 1; i <= 12; ++i) SaveRecord(session_, "", "[" + std::to_string(i) + "]");
    struct Case {
        int start;
        int length;
        std::vector<std::string> records;  // empty: state "0"
    };
    // With twelve records, start 10 leaves only two for a page of five, and 12 is the first start
    // past the end. A length of 0 is accepted as a request but finds no data.
    const std::vector<Case> cases = {
        {0, 5, {"[12]", "[11]", "[10]", "[9]", "[8]"}},
        {5, 5, {"[7]", "[6]", "[5]", "[4]", "[3]"}},
        {10, 5, {"[2]", "[1]"}},
        {15, 5, {}},
        {12, 5, {}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        const HttpReply reply = RecordPage(session_, c.start, c.length);
        // In these replies msg is a text, so the loop over records below must not be reached.
        if (c.records.empty()) {
            EXPECT_EQ(reply.body["state"], "0") << c.start;
            EXPECT_EQ(reply.body["msg"], "暂无数据") << c.start;
            continue;
        }
        ASSERT_EQ(reply.body["state"], "1") << c.start;
        std::vector<std::string> records;
        for (const Json& record : reply.body["msg"]) {
            records.push_back(record["trainingrecord"]);
            EXPECT_EQ(record["trainingtitle"], "750米×3组");
            // The length of "2024-05-01 08:00:00", the form in which times are sent.
            EXPECT_EQ(record["addtime"].get<std::string>().size(), 19u);
        }
        EXPECT_EQ(records, c.records) << c.start;
    }
}

TEST_F(RowingScriptsTest, MissingFieldsBadPagesAndOversizedTextsAreRefused) {
    struct Case {
        std::string script;
        Fields fields;
        std::string msg;
    };
    // Each text case lies one past its limit: 33 characters for the title, 4 * 1024 + 1 = 4097 for
    // plan and record. Leaving out id is refused, while an empty id would ask for a new record. A
    // negative start gets the same kind of message as a length that is no number.
    const std::vector<Case> cases = {
        {"SaveUserTrainingData", Signed(session_, {{"trainingtitle", "一"}}),
         std::string(messages::kMissingField) + "trainingdata"},
        {"SaveUserTrainingData",
         Signed(session_, {{"trainingtitle", std::string(33, 'x')}, {"trainingdata", kPlan}}),
         "内容过长: trainingtitle"},
        {"SaveUserTrainingData",
         Signed(session_, {{"trainingtitle", "一"}, {"trainingdata", std::string(4 * 1024 + 1, 'x')}}),
         "内容过长: trainingdata"},
        {"SaveUserTrainingRecord",
         Signed(session_,
                {{"id", ""}, {"trainingtitle", "一"}, {"trainingrecord", std::string(4 * 1024 + 1, 'x')}}),
         "内容过长: trainingrecord"},
        {"SaveUserTrainingRecord", Signed(session_, {{"trainingtitle", "一"}, {"trainingrecord", "[]"}}),
         std::string(messages::kMissingField) + "id"},
        {"GetUserTrainingRecord", Signed(session_, {{"start", "-5"}, {"length", "5"}}),
         std::string(messages::kBadNumber) + "start"},
        {"GetUserTrainingRecord", Signed(session_, {{"start", "0"}, {"length", "five"}}),
         std::string(messages::kBadNumber) + "length"},
        {"GetUserTrainingData", {}, std::string(messages::kMissingField) + "userid"},
        {"GetUserTrainingData",
         {{"userid", session_.userid}, {"token", "0123"}},
         std::string(messages::kSessionInvalid)},
    };
    for (const Case& c : cases) {
        const HttpReply reply = Post(Game(c.script), c.fields);
        EXPECT_EQ(reply.body["state"], "0") << c.script << " " << c.msg;
        EXPECT_EQ(reply.body["msg"], c.msg) << c.script;
    }
    // Names of 32 characters are taken, and texts of 4 KiB.
    EXPECT_EQ(SavePlan(session_, std::string(32, 'x'), std::string(4 * 1024, 'x')).body["state"], "1");
    std::string wide;
    // This title is 32 characters but 96 bytes in UTF-8, so its acceptance shows that the title
    // limit counts characters.
    for (int i = 0; i < 32; ++i) wide += "划";
    EXPECT_EQ(SavePlan(session_, wide).body["state"], "1");
}

}  // namespace
}  // namespace standins::backend::testing
