// The records scripts: rankings and personal totals computed from the stored uploads over their
// periods (at the calendar boundaries of a moved clock), the list of uploads, notices and their
// state, and feedback.

#include <string>
#include <vector>

#include "standins/backend/BackendMessages.h"
#include "standins/backend/CommunityMessages.h"
#include "standins/backend/NoticeTables.h"
#include "standins/backend/ShopTable.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

namespace msg = messages;
using engine::text::DateTime;

// Wednesday 2024-05-01 08:00 is the fixture's "now"; its week began on Monday 2024-04-29.
constexpr DateTime kNow{2024, 5, 1, 8, 0, 0};

// Adds helpers that drive the server through its own scripts, so a test sees what a client would.
// RegisterNamed creates users a ranking can tell apart, Upload stores workouts under a moved
// clock, and Rank and Names read the ranking back. Upload ends with the clock at kNow, so periods
// are reckoned from that instant whatever dates were uploaded before.
class RecordScriptsTest : public BackendFixture {
protected:
    // Uploads a workout at the given time.
    void Upload(const Session& session, const DateTime& at, const std::string& devicetype,
                const std::string& distance, const std::string& calorie = "0.000") {
        // The request carries no time of its own; the stored addtime is taken from the clock, so
        // it has to be moved before the post.
        clock_.Set(at);
        const HttpReply reply = Post("SaveStatistics", Signed(session, {{"sportevent", "Base"},
                                                                        {"distance", distance},
                                                                        {"calorie", calorie},
                                                                        {"sportstime", "600"},
                                                                        {"devicetype", devicetype},
                                                                        {"count", "0"},
                                                                        {"speed", "0"}}));
        // ASSERT_EQ leaves the function with a bare return, which is why this helper returns void.
        ASSERT_EQ(reply.body["state"], "1") << reply.body.dump();
        // Back to the common "now", or the next ranking would take its day and week from the
        // upload's date.
        clock_.Set(kNow);
    }

    // Returns the whole reply rather than the rows, so tests of refusals can use it too. The
    // default count is far above the number of users registered here, which keeps the list uncut.
    HttpReply Rank(const Session& session, const std::string& devicetype, const std::string& datetype,
                   const std::string& count = "100") {
        return Post("GetRankPersonal",
                    Signed(session, {{"count", count}, {"devicetype", devicetype}, {"datetype", datetype}}));
    }

    // Fits accepted requests only: msg is then an object holding the list, whereas a refusal has a
    // plain text in its place.
    static std::vector<std::string> Names(const HttpReply& reply) {
        std::vector<std::string> names;
        for (const Json& row : reply.body["msg"]["list"]) names.push_back(row["username"]);
        return names;
    }

    // The three steps depend on each other: the code requested for the phone is checked first and
    // then sent again with the registration. State "2" is the answer expected for a number that
    // has no account yet.
    Session RegisterNamed(const std::string& phone, const std::string& name) {
        const std::string code = RequestCode(phone);
        EXPECT_EQ(Post("CheckUserLoginPhone", {{"phone", phone}, {"code", code}}).body["state"], "2");
        const HttpReply reply = Post("UserRegister", With(RegistrationForm(phone, code), "username", name));
        // The empty defaults keep a refused registration from throwing here; the failure then
        // shows in the first signed request.
        return {reply.body.value("userid", ""), reply.body.value("token", "")};
    }
};

// Ann asks in every case, so myrank is hers throughout, while the lists cover all three users.
TEST_F(RecordScriptsTest, RankingsSumEachPeriodFromItsCalendarStart) {
    const Session ann = RegisterNamed("13800000001", "Ann");
    const Session bob = RegisterNamed("13800000002", "Bob");
    const Session cat = RegisterNamed("13800000003", "Cat");
    // Today from midnight, the week from Monday's midnight: each upload lies just inside or just
    // outside a boundary.
    Upload(ann, {2024, 5, 1, 0, 0, 0}, "Rowing", "2.000");      // today's first second
    Upload(ann, {2024, 4, 30, 23, 59, 59}, "Rowing", "3.000");  // yesterday: this week
    Upload(bob, {2024, 4, 29, 0, 0, 0}, "Rowing", "4.500");     // Monday: this week
    Upload(bob, {2024, 4, 28, 23, 59, 59}, "Rowing", "9.000");  // Sunday: last week
    Upload(cat, {2024, 5, 1, 7, 30, 0}, "Rowing", "1.250");
    Upload(cat, {2024, 5, 1, 7, 40, 0}, "Bicycle", "20.000");
    // Cat's rowing sum stays 1.25 in all periods, which shows that this upload adds neither
    // distance nor a second row.
    Upload(cat, {2024, 5, 1, 7, 50, 0}, "Rowing", "0.000");  // no distance: no place of its own

    struct Case {
        std::string devicetype;
        std::string datetype;
        std::vector<std::string> names;
        std::vector<std::string> distances;
        std::string annRank;
        std::string annValue;
    };
    // Ann's week is 2.000 + 3.000 = 5.00, ahead of Bob's 4.50. Over all time Bob's Sunday upload
    // counts as well, 4.500 + 9.000 = 13.50, and Ann drops to second. Someone without distance on
    // the device is not listed and gets rank "0" with "0.00", as Ann does for Bicycle.
    const std::vector<Case> cases = {
        {"Rowing", "Today", {"Ann", "Cat"}, {"2.00", "1.25"}, "1", "2.00"},
        {"Rowing", "Week", {"Ann", "Bob", "Cat"}, {"5.00", "4.50", "1.25"}, "1", "5.00"},
        {"Rowing", "Total", {"Bob", "Ann", "Cat"}, {"13.50", "5.00", "1.25"}, "2", "5.00"},
        {"Bicycle", "Week", {"Cat"}, {"20.00"}, "0", "0.00"},
        {"SkiMachine", "Total", {}, {}, "0", "0.00"},
    };
    for (const Case& c : cases) {
        // The expectations below carry no text of their own, so the trace is what names the
        // failing case.
        SCOPED_TRACE(c.devicetype + " " + c.datetype);
        const HttpReply reply = Rank(ann, c.devicetype, c.datetype);
        // Fatal, because the rows read next exist only in an accepted reply.
        ASSERT_EQ(reply.body["state"], "1") << reply.body.dump();
        EXPECT_EQ(Names(reply), c.names);
        std::vector<std::string> distances;
        for (const Json& row : reply.body["msg"]["list"]) distances.push_back(row["totaldistance"]);
        // Compared as text, which also fixes the format: sums have two decimals although uploads
        // are sent with three, so "1.250" comes back as "1.25".
        EXPECT_EQ(distances, c.distances);
        EXPECT_EQ(reply.body["msg"]["myrank"]["rank"], c.annRank);
        EXPECT_EQ(reply.body["msg"]["myrank"]["totaldistance"], c.annValue);
    }
    // Rows carry what the rank view shows.
    const Json row = Rank(ann, "Rowing", "Today").body["msg"]["list"][0];
    EXPECT_EQ(row["gender"], "1");
    // The field is there as empty text, not null.
    EXPECT_EQ(row["headurl"], "");
}

// The count limits the rows, not the ranking itself: with one row asked for, Bob fills the list
// and Ann still learns that she is second.
TEST_F(RecordScriptsTest, TheOwnRankCountsBeyondTheRowsAskedFor) {
    const Session ann = RegisterNamed("13800000001", "Ann");
    const Session bob = RegisterNamed("13800000002", "Bob");
    Upload(bob, kNow, "Rowing", "5.000");
    Upload(ann, kNow, "Rowing", "1.000");
    const HttpReply reply = Rank(ann, "Rowing", "Total", "1");
    EXPECT_EQ(Names(reply), std::vector<std::string>{"Bob"});
    EXPECT_EQ(reply.body["msg"]["myrank"]["rank"], "2");
}

TEST_F(RecordScriptsTest, RankingRefusals) {
    const Session ann = Register(kPhone);
    // The other fields are valid in this request and the next, so the message can come only from
    // the value under test.
    EXPECT_EQ(Rank(ann, "Rowboat", "Total").body["msg"], msg::kBadDeviceType);
    EXPECT_EQ(Rank(ann, "Rowing", "Month").body["msg"], msg::kBadDateType);
    // Built by hand because Rank sends all three fields. The message is a fixed prefix followed by
    // the name of the absent field.
    EXPECT_EQ(Post("GetRankPersonal", Signed(ann, {{"count", "100"}, {"devicetype", "Rowing"}})).body["msg"],
              std::string(msg::kMissingField) + "datetype");
    // The user exists and the remaining fields are valid, so the wrong token alone causes the
    // refusal.
    EXPECT_EQ(Post("GetRankPersonal", {{"userid", ann.userid},
                                       {"token", "nope"},
                                       {"count", "1"},
                                       {"devicetype", "Rowing"},
                                       {"datetype", "Total"}})
                  .body["msg"],
              msg::kSessionInvalid);
}

// Calories are summed over all devices and rounded once at the end. All time gives 100.4 + 50.3 +
// 20.0 = 170.7, shown as "171"; rounding each upload first would give 170. The week leaves out
// Sunday's upload: 50.3 + 20.0 = 70.3, shown as "70".
TEST_F(RecordScriptsTest, PersonalTotalsCountAllTimeAndThisWeek) {
    const Session ann = Register(kPhone);
    Upload(ann, {2024, 4, 28, 20, 0, 0}, "Rowing", "1.000", "100.400");  // last week
    Upload(ann, {2024, 4, 29, 6, 0, 0}, "Bicycle", "1.000", "50.300");
    Upload(ann, kNow, "Rowing", "1.000", "20.000");
    HttpReply reply = Post("GetPersonlaInfo", Signed(ann));
    ASSERT_EQ(reply.body["state"], "1") << reply.body.dump();
    EXPECT_EQ(reply.body["msg"]["totalcalorie"], "171");
    EXPECT_EQ(reply.body["msg"]["weekcalorie"], "70");
    // Equal to weekcalorie by coincidence; the uploads carry no weight.
    EXPECT_EQ(reply.body["msg"]["weight"], "70");
    // No advert is stored yet, which is answered with empty text rather than a missing field.
    EXPECT_EQ(reply.body["msg"]["adverturl"], "");

    // The folder is derived from the database path in the server's options. Save yields the name
    // under which the picture is then addressed.
    const std::string picture =
        *PhotoStore(BackendServer::DefaultPhotoFolder(options_.database)).Save(PngBytes());
    // The row goes straight into the table of the running server, and the next request must
    // already see it.
    server().database().Transact([&](Connection& c) {
        ShopTable(c).Add({ShopKind::Advert, "", picture, "https://example.com/", 0});
    });
    reply = Post("GetPersonlaInfo", Signed(ann));
    EXPECT_EQ(reply.body["msg"]["adverturl"],
              "http://127.0.0.1:" + std::to_string(server().port()) + "/PelmarSports/photos/" + picture);
}

TEST_F(RecordScriptsTest, TheStatisticsListGivesTheUploadsInTheirOrderAsSent) {
    const Session ann = Register(kPhone);
    const Session other = Register("13800000009");
    Upload(ann, {2024, 4, 2, 9, 0, 0}, "Rowing", "2.500", "310.000");
    // Lies between Ann's two uploads in time, so a list that ignored the user would have three
    // entries.
    Upload(other, {2024, 4, 3, 9, 0, 0}, "Rowing", "9.000");
    Upload(ann, {2024, 4, 30, 9, 0, 0}, "Unknown", "0.800");
    const HttpReply reply = Post("GetUserStatistics", Signed(ann));
    ASSERT_EQ(reply.body["state"], "1");
    ASSERT_EQ(reply.body["msg"].size(), 2u);
    // The whole object is compared, so an added or missing field fails too. Numbers keep the text
    // they were sent with: "2.500" here, where a ranking would show "2.50".
    EXPECT_EQ(reply.body["msg"][0], Json({{"distance", "2.500"},
                                          {"calorie", "310.000"},
                                          {"sportstime", "600"},
                                          {"addtime", "2024-04-02 09:00:00"},
                                          {"speed", "0"},
                                          {"count", "0"},
                                          {"devicetype", "Rowing"}}));
    EXPECT_EQ(reply.body["msg"][1]["devicetype"], "Unknown");
    // Nothing uploaded: an empty list.
    EXPECT_EQ(Post("GetUserStatistics", Signed(Register("13800000008"))).body["msg"], Json::array());
}

TEST_F(RecordScriptsTest, NoticesComeNewestFirstAndTellWhetherNewerOnesExist) {
    // Having no notices is answered with state "0" and a text, not with an empty list.
    EXPECT_EQ(Get("GetMessageInfo").body, Json({{"state", "0"}, {"msg", msg::kNoNotice}}));
    EXPECT_EQ(Post("GetMessageState", {{"msgid", "0"}}).body["state"], "0");

    // The ids are handed out of the transaction because the cases below ask relative to them.
    const auto [first, second] = server().database().Transact([](Connection& c) {
        NoticeTable notices(c);
        const std::int64_t a = notices.Add({0, "0", "欢迎", "内容一", "", "2024-04-01 10:00:00"});
        const std::int64_t b =
            notices.Add({0, "1", "活动", "内容二", "https://example.com/a", "2024-04-20 10:00:00"});
        return std::pair{a, b};
    });
    const HttpReply list = Get("GetMessageInfo");
    ASSERT_EQ(list.body["state"], "1");
    ASSERT_EQ(list.body["msg"].size(), 2u);
    // The notice added last comes first.
    EXPECT_EQ(list.body["msg"][0], Json({{"id", std::to_string(second)},
                                         {"type", "1"},
                                         {"title", "活动"},
                                         {"content", "内容二"},
                                         {"linkurl", "https://example.com/a"},
                                         {"addtime", "2024-04-20 10:00:00"}}));
    // The first notice was stored with an empty link, which goes out as null.
    EXPECT_TRUE(list.body["msg"][1]["linkurl"].is_null());

    struct Case {
        std::string msgid;
        std::string state;
    };
    // State "1" means that a notice newer than msgid exists: both are newer than 0, the second is
    // newer than the first, and nothing follows the second. An unreadable id is answered like 0
    // instead of being refused.
    for (const Case& c : std::vector<Case>{{"0", "1"},
                                           {std::to_string(first), "1"},
                                           {std::to_string(second), "0"},
                                           {"not a number", "1"}}) {
        EXPECT_EQ(Post("GetMessageState", {{"msgid", c.msgid}}).body["state"], c.state) << c.msgid;
    }
    // Unlike an unreadable id, an absent one is refused.
    EXPECT_EQ(Post("GetMessageState", {}).body["msg"], std::string(msg::kMissingField) + "msgid");
}

TEST_F(RecordScriptsTest, FeedbackIsStoredAsTypedWithinItsLimit) {
    const Session ann = Register(kPhone);
    // The quote and the SQL after it must be stored as plain text; spliced into a statement they
    // would end the string literal.
    const std::string report = "划船机'; DROP TABLE users; --";
    const HttpReply reply = Post("UserFeedback", Signed(ann, {{"content", report}}));
    EXPECT_EQ(reply.body, Json({{"state", "1"}, {"msg", msg::kFeedbackTaken}}));
    // Read from the table, since the reply confirms the feedback without repeating it.
    const auto stored = server().database().Transact(
        [&](Connection& c) { return FeedbackTable(c).OfUser(std::stoll(ann.userid)); });
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].content, report);
    EXPECT_EQ(stored[0].addtime, "2024-05-01 08:00:00");

    std::string longest;
    // In UTF-8 this character takes three bytes, so the text is 1500 bytes long and still
    // accepted: the limit counts characters, not bytes.
    for (int i = 0; i < 500; ++i) longest += "字";
    EXPECT_EQ(Post("UserFeedback", Signed(ann, {{"content", longest}})).body["state"], "1");
    // One character more makes 501, the first length refused.
    EXPECT_EQ(Post("UserFeedback", Signed(ann, {{"content", longest + "!"}})).body["msg"],
              "内容过长,最多500个字");
    EXPECT_EQ(Post("UserFeedback", Signed(ann, {{"content", ""}})).body["msg"], msg::kTextEmpty);
    EXPECT_EQ(Post("UserFeedback", {{"content", "x"}}).body["msg"],
              std::string(msg::kMissingField) + "userid");
}

}  // namespace
}  // namespace standins::backend::testing
