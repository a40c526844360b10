// The statistics upload: rows stored with the figures as sent, per machine kind; an upload
// identifier stored once; figures that would not read back refused.

#include <atomic>
#include <thread>

#include "engine/web/WebForm.h"
#include "standins/backend/BackendMessages.h"
#include "standins/backend/StatisticsTable.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

namespace msg = messages;

// Forms signed with a user's session go to SaveStatistics, and the tests then read the table
// directly, so they compare what was stored and not what the server reports. Upload builds a valid
// form, and With and Without alter a single field of it, which ties a refusal to that field. Rows
// returns only the rows of the user registered in SetUp, so uploads by anyone else do not show up
// in its counts.
class StatisticsUploadTest : public BackendFixture {
protected:
    // The base set-up has to run first, because Register already sends requests to the server.
    void SetUp() override {
        BackendFixture::SetUp();
        session_ = Register(kPhone);
    }

    std::vector<StatisticsRow> Rows() {
        // The user id travels as text in the answers but is a number in the table, hence the
        // conversion.
        return server().database().Transact([&](Connection& connection) {
            return StatisticsTable(connection).OfUser(std::stoll(session_.userid));
        });
    }

    // Leaves out the uploadid, so two identical uploads are both stored unless a test adds one.
    static Fields Upload(const std::string& devicetype, const std::string& count) {
        return {{"sportevent", "Base"}, {"distance", "2.500"},      {"calorie", "310.000"},
                {"sportstime", "600"},  {"devicetype", devicetype}, {"count", count},
                {"speed", "3"}};
    }

    Session session_;
};

TEST_F(StatisticsUploadTest, RowsAreStoredWithTheFieldsOfTheirMachineKind) {
    // The figures are chosen so that a round trip through a number would change them: "0.000"
    // could come back as "0" and "1E-05" in another notation. A device type of "Unknown" is
    // accepted too.
    const std::vector<Fields> uploads = {
        {{"sportevent", "TargetTraining"},
         {"distance", "2.500"},
         {"calorie", "310.000"},
         {"sportstime", "600"},
         {"devicetype", "Rowing"},
         {"count", "250"},
         {"speed", "0"}},
        {{"sportevent", "BikeClass"},
         {"distance", "12.345"},
         {"calorie", "0.000"},
         {"sportstime", "1800"},
         {"devicetype", "Bicycle"},
         {"count", "0"},
         {"speed", "24.5"}},
        {{"sportevent", "SkiCourse"},
         {"distance", "0.800"},
         {"calorie", "45.000"},
         {"sportstime", "96"},
         {"devicetype", "SkiMachine"},
         {"count", "120"},
         {"speed", "3"}},
        {{"sportevent", "Base"},
         {"distance", "0.000"},
         {"calorie", "0.000"},
         {"sportstime", "0"},
         {"devicetype", "Treadmill"},
         {"count", "0"},
         {"speed", "0"}},
        {{"sportevent", "Base"},
         {"distance", "1.000"},
         {"calorie", "0.000"},
         {"sportstime", "5"},
         {"devicetype", "Unknown"},
         {"count", "0"},
         {"speed", "1E-05"}},
    };
    for (std::size_t i = 0; i < uploads.size(); ++i) {
        // Moves each upload to a minute of its own, which the addtime check below relies on.
        clock_.Advance(60);
        const HttpReply reply = Post("SaveStatistics", Signed(session_, uploads[i]));
        EXPECT_EQ(reply.body["state"], "1") << i;
        EXPECT_EQ(reply.body["msg"], msg::kSaved) << i;
    }
    const std::vector<StatisticsRow> rows = Rows();
    // Has to stop the test on a mismatch, since the loop below indexes rows by the position of the
    // upload.
    ASSERT_EQ(rows.size(), uploads.size());
    for (std::size_t i = 0; i < uploads.size(); ++i) {
        const auto field = [&](const char* name) {
            for (const auto& [key, value] : uploads[i])
                if (key == name)
                    return value;
            // Must be a std::string and not "", because both returns of the lambda have to deduce
            // the same type.
            return std::string();
        };
        const StatisticsRow& row = rows[i];
        EXPECT_EQ(std::to_string(row.userid), session_.userid);
        EXPECT_EQ(row.sportevent, field("sportevent"));
        EXPECT_EQ(row.distance, field("distance"));
        EXPECT_EQ(row.calorie, field("calorie"));
        EXPECT_EQ(row.sportstime, field("sportstime"));
        EXPECT_EQ(row.devicetype, field("devicetype"));
        EXPECT_EQ(row.count, field("count"));
        EXPECT_EQ(row.speed, field("speed"));
        EXPECT_EQ(row.uploadid, "");
        // The clock stands at 08:00:00 before the first upload, so i = 0 gives 08:01:00 and i = 4
        // gives 08:05:00. The fixed "0" before the digit holds for at most nine uploads.
        EXPECT_EQ(row.addtime, "2024-05-01 08:0" + std::to_string(i + 1) + ":00");
    }
}

TEST_F(StatisticsUploadTest, RepeatedUploadIdIsStoredOnce) {
    const Fields upload = With(Upload("Rowing", "250"), "uploadid", "6f1c2a9be0d34c5f8a7b6c5d4e3f2a1b");
    EXPECT_EQ(Post("SaveStatistics", Signed(session_, upload)).body["msg"], msg::kSaved);
    for (int i = 0; i < 3; ++i) {
        // A repeat counts as success with a different message, so a client that resends after
        // losing the answer can treat the upload as done.
        const HttpReply again = Post("SaveStatistics", Signed(session_, upload));
        EXPECT_EQ(again.body["state"], "1");
        EXPECT_EQ(again.body["msg"], msg::kAlreadySaved);
    }
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].uploadid, "6f1c2a9be0d34c5f8a7b6c5d4e3f2a1b");

    // Only the identifier differs here, so equal figures do not make an upload a repeat. It also
    // shows that the identifier needs no fixed length or hex form.
    EXPECT_EQ(Post("SaveStatistics", Signed(session_, With(upload, "uploadid", "another"))).body["msg"],
              msg::kSaved);
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(StatisticsUploadTest, UploadsWithoutIdAreAllStored) {
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Post("SaveStatistics", Signed(session_, Upload("Rowing", "1"))).body["state"], "1");
    // An uploadid field sent without a value acts like a missing one; otherwise the second of
    // these would be taken for a repeat and the total would be 4, not 3 + 2 = 5.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Post("SaveStatistics", Signed(session_, With(Upload("Rowing", "1"), "uploadid", "")))
                      .body["state"],
                  "1");
    EXPECT_EQ(Rows().size(), 5u);
}

TEST_F(StatisticsUploadTest, UploadIdIsPerUser) {
    const Session other = Register("13800000002");
    const Fields upload = With(Upload("Bicycle", "0"), "uploadid", "same-id");
    EXPECT_EQ(Post("SaveStatistics", Signed(session_, upload)).body["msg"], msg::kSaved);
    EXPECT_EQ(Post("SaveStatistics", Signed(other, upload)).body["msg"], msg::kSaved);
    // Both users' rows are in the table, but Rows sees just the first user's. The message for the
    // other user is what proves that the second upload was stored.
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(StatisticsUploadTest, EventNameIsStoredVerbatim) {
    // Quotes, an SQL statement, a comment mark, LIKE wildcards and a backslash would break or
    // alter the insert if the name were pasted into its text instead of bound as a value.
    const std::string event = "Robert'); DELETE FROM statistics; -- 划船\"%_\\";
    EXPECT_EQ(Post("SaveStatistics", Signed(session_, With(Upload("Rowing", "9"), "sportevent", event)))
                  .body["state"],
              "1");
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].sportevent, event);
}

TEST_F(StatisticsUploadTest, Refusals) {
    struct Case {
        const char* name;
        Fields form;
        std::string message;
    };
    std::vector<Case> cases;
    for (const char* field :
         {"sportevent", "distance", "calorie", "sportstime", "devicetype", "count", "speed"})
        cases.push_back({field, Signed(session_, Without(Upload("Rowing", "1"), field)),
                         std::string(msg::kMissingField) + field});
    // The unsigned form lacks the token as well, yet the answer names userid, so that field is
    // checked first.
    cases.push_back({"no user", Upload("Rowing", "1"), std::string(msg::kMissingField) + "userid"});
    // 1e999 exceeds the largest double, about 1.8e308, and 99999999999 exceeds a 32-bit int, whose
    // maximum is 2147483647. sportstime takes whole numbers only. A number field that is present
    // but empty is a bad number, not a missing field.
    const std::vector<std::pair<const char*, const char*>> badNumbers = {
        {"distance", "2,500"}, {"distance", ""},        {"calorie", "abc"},       {"speed", "NaN"},
        {"speed", "1e999"},    {"sportstime", "600.4"}, {"sportstime", "1;DROP"}, {"count", "99999999999"},
    };
    for (const auto& [field, value] : badNumbers)
        cases.push_back({value, Signed(session_, With(Upload("Rowing", "1"), field, value)),
                         std::string(msg::kBadNumber) + field});
    for (const Case& c : cases) {
        const HttpReply reply = Post("SaveStatistics", c.form);
        EXPECT_EQ(reply.body["state"], "0") << c.name;
        EXPECT_EQ(reply.body["msg"], c.message) << c.name;
    }
    // No refused form may leave a row, not even one whose other fields were valid.
    EXPECT_TRUE(Rows().empty());
}

TEST_F(StatisticsUploadTest, ConcurrentUploadsAreAllStored) {
    constexpr int kThreads = 8;
    constexpr int kUploads = 40;
    std::vector<std::thread> threads;
    std::atomic<int> accepted{0};
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop goes on changing it. The other
        // captures are references, which stay valid because the threads are joined before the test
        // returns.
        threads.emplace_back([&, t] {
            httplib::Client client("127.0.0.1", server().port());
            for (int i = 0; i < kUploads; ++i) {
                engine::WebForm form;
                for (const auto& [name, value] : Signed(session_, Upload("Rowing", std::to_string(i))))
                    form.Add(name, value);
                // Pairs such as "3-17" are unique across threads, so no upload is dropped as a
                // repeat and 8 * 40 = 320 rows must result.
                form.Add("uploadid", std::to_string(t) + "-" + std::to_string(i));
                const auto result = client.Post(Path("SaveStatistics"), form.UrlEncoded(),
                                                "application/x-www-form-urlencoded");
                // Threads only count successes; the comparison waits until they have been joined.
                if (result && Json::parse(result->body).value("state", "") == "1")
                    ++accepted;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(accepted, kThreads * kUploads);
    EXPECT_EQ(Rows().size(), static_cast<std::size_t>(kThreads * kUploads));
}

}  // namespace
}  // namespace standins::backend::testing
