// The statistics upload: its eight fields for each machine kind, its identifier, and the outbox
// that keeps an upload the back end did not answer until it is sent again.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/backend/AppUrl.h"
#include "app/backend/SessionToken.h"
#include "app/backend/StatisticsOutbox.h"
#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Files.h"
#include "engine/web/WebTransport.h"
#include "tests/app/backend/PhpTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

using namespace std::chrono_literals;
using Fields = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kPage = "/PelmarSports/php/SaveStatistics.php";

struct Workout {
    std::int32_t deviceType;
    float metres;
    float seconds;
    std::int32_t machineCalories;
    float integratedCalories;
    std::int32_t strokes;
    std::int32_t skiSteps;
    std::vector<float> speeds;
};

void Load(const Workout& w) {
    KelvoGlobal::deviceType = w.deviceType;
    KelvoGlobal::playerStatistics.Distance = w.metres;
    KelvoGlobal::playerStatistics.Second = w.seconds;
    KelvoGlobal::calorie = w.machineCalories;
    KelvoGlobal::playerStatistics.Calories = w.integratedCalories;
    KelvoGlobal::rowingcount = w.strokes;
    KelvoGlobal::skicount = w.skiSteps;
    KelvoGlobal::speedlist = w.speeds;
}

// 32 lower-case hexadecimal digits.
bool IsUploadId(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The fields without the upload identifier, which is new every time.
Fields WithoutUploadId(Fields fields) {
    std::erase_if(fields, [](const auto& field) { return field.first == "uploadid"; });
    return fields;
}

class StatisticsTest : public PhpTest {
protected:
    void SetUp() override {
        PhpTest::SetUp();
        AppGlobal::userid = "42";
        AppGlobal::sportEvent = "目标训练";
        SessionToken::Store(kToken);
    }

    static std::string OutboxPath() { return StatisticsOutbox::DefaultPath(); }
};

struct UploadCase {
    std::string name;
    Workout workout;
    Fields expected;
};

TEST_F(StatisticsTest, TheUploadCarriesTheWorkoutOfTheMachineThatReportedLast) {
    const auto fields = [](std::string distance, std::string calorie, std::string seconds, std::string kind,
                           std::string count, std::string speed) {
        return Fields{{"userid", "42"},     {"sportevent", "目标训练"}, {"distance", distance},
                      {"calorie", calorie}, {"sportstime", seconds},    {"devicetype", kind},
                      {"count", count},     {"speed", speed},           {"token", kToken}};
    };
    const std::vector<UploadCase> cases = {
        {"rowing",
         {209, 2500, 600.4f, 310, 99.5f, 250, 7, {}},
         fields("2.500", "310.000", "600", "Rowing", "250", "0")},
        {"rowing, speeds",
         {209, 1234.5f, 95.6f, 0, 0, 12, 0, {2, 4}},
         fields("1.234", "0.000", "96", "Rowing", "12", "3")},
        {"bicycle sends its integrated calories",
         {208, 10000, 1800, 5, 123.4567f, 250, 7, {20.5f, 21.5f, 22}},
         fields("10.000", "123.457", "1800", "Bicycle", "0", "21.33333")},
        {"ski machine sends its steps",
         {210, 0, 0, 0, 8.25f, 250, 31, {}},
         fields("0.000", "8.250", "0", "SkiMachine", "31", "0")},
        {"treadmill",
         {211, 500, 60, 3, 9, 250, 7, {}},
         fields("0.500", "3.000", "60", "Treadmill", "0", "0")},
        {"the choice of the hall",
         {160, 500, 60, 3, 9, 250, 7, {}},
         fields("0.500", "3.000", "60", "Unknown", "0", "0")},
        {"a band only", {0, 0, 0, 0, 0, 250, 7, {}}, fields("0.000", "0.000", "0", "Unknown", "0", "0")},
    };
    server.Answer(kPage, {200, R"({"state":"1","msg":"ok"})"});
    std::vector<std::string> ids;
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.workout);
        ASSERT_TRUE(Run(php().SaveStatistics()));
        const auto sent = server.requests().back();
        EXPECT_EQ(WithoutUploadId(sent.fields), c.expected);
        const auto id = sent.Field("uploadid");
        ASSERT_TRUE(id.has_value());
        EXPECT_TRUE(IsUploadId(*id)) << *id;
        ids.push_back(*id);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(php().keptStatistics(), 0u);
    EXPECT_FALSE(engine::Files::Exists(OutboxPath()));
}

TEST_F(StatisticsTest, TheFormIsCompleteWhenTheUploadStarts) {
    Load({209, 2500, 600, 310, 0, 250, 0, {}});
    server.Answer(kPage, {200, R"({"state":"1","msg":"ok"})"});
    const engine::RoutineHandle handle = asker->StartRoutine(php().SaveStatistics());
    KelvoGlobal::ResetToDefaults();  // the next workout begins
    AppGlobal::userid.clear();
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return handle.finished(); }));
    EXPECT_EQ(OnlyRequest().Field("distance"), "2.500");
    EXPECT_EQ(OnlyRequest().Field("userid"), "42");
}

TEST_F(StatisticsTest, AnUploadThatFailsIsKeptAndSentAfterTheNextAnsweredRequest) {
    Load({209, 2500, 600, 310, 0, 250, 0, {}});
    server.Answer(kPage, {503, "busy"});
    server.Answer(kPage, {200, R"({"state":"1","msg":"ok"})"});
    ASSERT_TRUE(Run(php().SaveStatistics()));
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(php().keptStatistics(), 1u);
    struct stat info {};
    ASSERT_EQ(::stat(OutboxPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const Fields first = server.requests().back().fields;

    // A failing request does not bring it out; the next answered one does.
    server.Answer("/PelmarSports/php/GetAccountInfo.php", {500, ""});
    ASSERT_TRUE(Run(php().GetAccountInfo()));
    EXPECT_EQ(server.requestCount(), 2u);
    server.Answer("/PelmarSports/php/GetAccountInfo.php", {200, R"({"state":"0","msg":"x"})"});
    ASSERT_TRUE(Run(php().GetAccountInfo()));
    ASSERT_TRUE(StepUntilServed(4));
    StepFrames(2);
    const auto resent = server.requests().back();
    EXPECT_EQ(resent.path, kPage);
    EXPECT_EQ(resent.fields, first);
    EXPECT_EQ(php().keptStatistics(), 0u);
    EXPECT_FALSE(engine::Files::Exists(OutboxPath()));
}

TEST_F(StatisticsTest, AKeptUploadIsSentAgainAtTheNextStart) {
    AppUrl::Fill("http://127.0.0.1:1");
    Load({208, 5000, 900, 0, 77, 0, 0, {}});
    ASSERT_TRUE(Run(php().SaveStatistics()));
    ASSERT_EQ(php().keptStatistics(), 1u);
    const auto kept = engine::Files::Read(OutboxPath());
    ASSERT_TRUE(kept.has_value());
    EXPECT_NE(kept->find(kToken), std::string::npos);

    server.Answer(kPage, {200, R"({"state":"1","msg":"ok"})"});
    RestartClient();
    ASSERT_TRUE(StepUntilServed(1));
    StepFrames(2);
    EXPECT_EQ(OnlyRequest().Field("distance"), "5.000");
    EXPECT_EQ(OnlyRequest().Field("calorie"), "77.000");
    EXPECT_EQ(OnlyRequest().Field("token"), kToken);
    EXPECT_EQ(php().keptStatistics(), 0u);
}

TEST_F(StatisticsTest, AnUploadWhoseSenderDiesIsSettledByTheClient) {
    Load({209, 2500, 600, 310, 0, 250, 0, {}});
    server.Answer(kPage, {200, R"({"state":"1","msg":"ok"})", 100ms});
    asker->StartRoutine(php().SaveStatistics());
    engine::Destroy(asker->gameObject());  // a class's back button loads the next scene at once
    EXPECT_EQ(php().keptStatistics(), 1u);
    ASSERT_TRUE(StepUntilServed(1));
    StepFrames(2);
    EXPECT_EQ(php().keptStatistics(), 0u);
}

TEST_F(StatisticsTest, AnUploadWhoseSenderDiesBeforeAFailureStaysKept) {
    AppUrl::Fill("http://127.0.0.1:1");
    Load({209, 2500, 600, 310, 0, 250, 0, {}});
    asker->StartRoutine(php().SaveStatistics());
    engine::Destroy(asker->gameObject());
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; }));
    StepFrames(2);
    EXPECT_EQ(php().keptStatistics(), 1u);
}

TEST_F(StatisticsTest, ARefusedUploadLeavesTheOutbox) {
    server.Answer(kPage, {200, R"({"state":"0","msg":"登录已失效"})"});
    ASSERT_TRUE(Run(php().SaveStatistics()));
    EXPECT_EQ(php().keptStatistics(), 0u);
    EXPECT_FALSE(TipShown());
}

TEST_F(StatisticsTest, ABrokenOutboxFileIsReadAsFarAsItHolds) {
    const std::vector<std::pair<std::string, std::size_t>> files = {
        {"not json", 0},
        {R"({"uploadid":"a"})", 0},
        {R"([{"uploadid":"a","fields":[["userid","42"],["uploadid","a"]]},{"uploadid":7},{"fields":[]},)"
         R"({"uploadid":"b","fields":[["userid",42]]}])",
         1},
    };
    for (const auto& [text, kept] : files) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(engine::Files::WriteAtomically(OutboxPath(), text));
        log().Clear();
        RestartClient();
        ASSERT_TRUE(engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; }));
        StepFrames(2);
        EXPECT_EQ(php().keptStatistics(), kept);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "statistics outbox"));
    }
}

}  // namespace
