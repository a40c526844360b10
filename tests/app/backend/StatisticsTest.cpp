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
#include "engine/core/Log.h"
#include "engine/web/WebTransport.h"
#include "tests/app/backend/PhpTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

using namespace std::chrono_literals;
using Fields = std::vector<std::pair<std::string, std::string>>;
using engine::testing::ScriptedReply;

constexpr const char* kPage = "/PelmarSports/php/SaveStatistics.php";

// The raw figures of one workout as the machine state holds them. The cases below fill it by
// position, so the order of the members must not change without them.
struct Workout {
    std::int32_t deviceType;
    float metres;
    float seconds;
    // Both calorie figures are set to different values where it matters, to show which one is
    // sent. The rowing case has 310 and 99.5 and sends "310.000"; the bicycle has 5 and 123.4567
    // and sends "123.457".
    std::int32_t machineCalories;
    float integratedCalories;
    // Only the rowing machine sends its strokes and only the ski machine its steps. The other
    // kinds send "0", even with 250 and 7 standing here.
    std::int32_t strokes;
    std::int32_t skiSteps;
    // Sent as the mean: 2 and 4 give "3", and 20.5, 21.5 and 22 give 64 / 3, written "21.33333".
    // An empty list gives "0" and no division by zero.
    std::vector<float> speeds;
};

// Writes the workout into the global state from which `SaveStatistics` builds its form. Every
// figure is overwritten, so nothing is left over from the case before.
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

// Signs in a user and names the sport event. Both go into each upload, and the user also decides
// whose session may send a kept one.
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
    // Lists the expected form in the order of sending. The token stands last, and the upload
    // identifier is missing because it is taken out before the comparison.
    const auto fields = [](std::string distance, std::string calorie, std::string seconds, std::string kind,
                           std::string count, std::string speed) {
        return Fields{{"userid", "42"},     {"sportevent", "目标训练"}, {"distance", distance},
                      {"calorie", calorie}, {"sportstime", seconds},    {"devicetype", kind},
                      {"count", count},     {"speed", speed},           {"token", kToken}};
    };
    // Metres become kilometres with three decimals, so 2500 gives "2.500". Seconds are rounded to
    // whole ones: 600.4 gives "600" and 95.6 gives "96". Device types 208 to 211 have names of
    // their own; 160 and 0 both go out as "Unknown".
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
    // One scripted reply serves all the uploads of the loop, since the last one given for a page
    // is repeated.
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
    // `std::unique` only notices equal neighbours, so the identifiers have to be sorted first. If
    // it returns the end, no two uploads shared one.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(php().keptStatistics(), 0u);
    // An empty outbox leaves no file behind.
    EXPECT_FALSE(engine::Files::Exists(OutboxPath()));
}

// All values must be read inside `StartRoutine`. Had the form been built a frame later, it would
// have carried the reset distance and an empty user id.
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
    // The file holds a user's data, so only its owner may read and write it. The mask removes the
    // bits for the file type.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Keeps the whole form, identifier included. The second sending must repeat it exactly, so
    // that the back end can tell that it is the same workout.
    const Fields first = server.requests().back().fields;

    // A failing request does not bring it out; the next answered one does.
    server.Answer("/PelmarSports/php/GetAccountInfo.php", {500, ""});
    ASSERT_TRUE(Run(php().GetAccountInfo()));
    // The upload and the failed account request, with no resend between them.
    EXPECT_EQ(server.requestCount(), 2u);
    // A refusal is enough: state "0" still proves that the back end can be reached, and that sets
    // off the resend.
    server.Answer("/PelmarSports/php/GetAccountInfo.php", {200, R"({"state":"0","msg":"x"})"});
    ASSERT_TRUE(Run(php().GetAccountInfo()));
    // The upload, the failed request, the answered one and the resend.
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
    EXPECT_EQ(kept->find(kToken), std::string::npos) << "the session token is added when it is sent";

    server.Answer(kPage, {200, R"({"state":"1","msg":"ok"})"});
    // The new client reads the outbox file and sends the entry without being asked. The restart
    // also replaces the dead address, since the upload now reaches the test server.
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
    // The upload is in the outbox while it is still under way, not only after a failure. A sender
    // that disappears therefore cannot lose it.
    EXPECT_EQ(php().keptStatistics(), 1u);
    ASSERT_TRUE(StepUntilServed(1));
    StepFrames(2);
    // The routine is gone with its object, yet the reply still clears the entry, so the settling
    // does not hang on the routine.
    EXPECT_EQ(php().keptStatistics(), 0u);
}

TEST_F(StatisticsTest, AnUploadWhoseSenderDiesBeforeAFailureStaysKept) {
    AppUrl::Fill("http://127.0.0.1:1");
    Load({209, 2500, 600, 310, 0, 250, 0, {}});
    asker->StartRoutine(php().SaveStatistics());
    engine::Destroy(asker->gameObject());
    // The server sees nothing of this request and so cannot be waited on; the transport's own
    // count tells when the attempt is over.
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; }));
    StepFrames(2);
    EXPECT_EQ(php().keptStatistics(), 1u);
}

TEST_F(StatisticsTest, OnlyAReplyOfTheBackEndSettlesAnUpload) {
    // One reply and what becomes of the upload: `kept` is the number of entries left, 0 or 1.
    struct Case {
        const char* what;
        ScriptedReply reply;
        std::size_t kept;
        std::string logged;  // a warning that says why it was dropped; "" when none
    };
    // An upload is settled only by a JSON object with a state, reached without an HTTP error.
    // Success and refusal both end it, the refusal with a warning. Status 200 alone is not enough,
    // as the portal's page shows: it stays kept.
    const std::vector<Case> cases = {
        {"stored", {200, R"({"state":"1","msg":"保存成功"})"}, 0, ""},
        {"stored before", {200, R"({"state":"1","msg":"该记录已保存"})"}, 0, ""},
        {"a captive portal's page", {200, "<html><form>Wi-Fi login</form></html>", {}, "text/html"}, 1, ""},
        {"JSON without a state", {200, R"({"msg":"ok"})"}, 1, ""},
        {"a null state", {200, R"({"state":null,"msg":"ok"})"}, 1, ""},
        {"cut short", {200, R"({"state":"1","ms)"}, 1, ""},
        {"an HTTP error", {502, "<html>Bad Gateway</html>", {}, "text/html"}, 1, ""},
        {"a refusal the back end will keep to",
         {200, R"({"state":"0","msg":"数据格式错误: speed"})"},
         0,
         "the back end refused a kept upload (数据格式错误: speed); it is dropped"},
        {"a refusal without message", {200, R"({"state":"0"})"}, 0, "(no message); it is dropped"},
    };
    Load({209, 2500, 600, 310, 0, 250, 0, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file has to go before the restart. Otherwise the new client would load the entry
        // kept by the case before, and the count would be off.
        engine::Files::Remove(OutboxPath());
        RestartClient();
        server.Answer(kPage, c.reply);
        log().Clear();
        ASSERT_TRUE(Run(php().SaveStatistics()));
        StepFrames(2);
        EXPECT_EQ(php().keptStatistics(), c.kept);
        EXPECT_EQ(engine::Files::Exists(OutboxPath()), c.kept > 0);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, c.logged));
        }
        EXPECT_FALSE(TipShown());
    }
}

TEST_F(StatisticsTest, AnUploadRefusedForAnExpiredSessionWaitsForTheNextLoginOfItsUser) {
    Load({209, 2500, 600, 310, 0, 250, 0, {}});
    // A refusal with state "0" normally drops the upload. This message says that the login has
    // expired, so the entry is kept for a later session.
    server.Answer(kPage, {200, R"({"state":"0","msg":"登录已失效,请重新登录"})"});
    server.Answer(kPage, {200, R"({"state":"1","msg":"保存成功"})"});
    server.Answer("/PelmarSports/php/GetAccountInfo.php", {200, R"({"state":"1","msg":{}})"});
    ASSERT_TRUE(Run(php().SaveStatistics()));
    EXPECT_EQ(php().keptStatistics(), 1u);
    const std::string uploadid = server.requests().back().Field("uploadid").value_or("");

    // The same expired session would be refused again; another user's session may not carry it.
    ASSERT_TRUE(Run(php().GetAccountInfo()));
    AppGlobal::userid = "43";
    SessionToken::Store("fedcba9876543210fedcba9876543210");
    ASSERT_TRUE(Run(php().GetAccountInfo()));
    // The upload and the two account requests. An entry sent with the old token or under user "43"
    // would have made a fourth.
    ASSERT_TRUE(StepUntilServed(3));
    StepFrames(2);
    EXPECT_EQ(server.requests().back().path, "/PelmarSports/php/GetAccountInfo.php");
    EXPECT_EQ(php().keptStatistics(), 1u);

    // Its user logs in again: the upload goes out with the new session's token.
    const std::string fresh = "00112233445566778899aabbccddeeff";
    // Turns the ready-made login reply into one for user "42" with a new token. If either text
    // were not found, `replace` would throw and not quietly leave the reply as it was.
    std::string login = LoginReply();
    login.replace(login.find("\"1001\""), 6, "\"42\"");
    login.replace(login.find(kToken), std::string(kToken).size(), fresh);
    server.Answer(kLoginPage, {200, login});
    ASSERT_TRUE(Run(php().CheckUserPhoneLogin("1234")));
    // Picks out the uploads alone, so that other requests after the login do not disturb the
    // count. It reads the record anew at each call.
    const auto resends = [&] {
        std::vector<engine::testing::RecordedRequest> found;
        for (const auto& request : server.requests())
            if (request.path == kPage)
                found.push_back(request);
        return found;
    };
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return resends().size() == 2; }));
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; }));
    StepFrames(2);
    // Checked again once the traffic has ended: the login must set off one resend and not two.
    EXPECT_EQ(resends().size(), 2u);
    const auto resent = resends().back();
    EXPECT_EQ(resent.Field("token"), fresh);
    EXPECT_EQ(resent.Field("userid"), "42");
    // The token is new but the identifier is the old one, so it remains the same upload for the
    // back end.
    EXPECT_EQ(resent.Field("uploadid"), uploadid);
    EXPECT_EQ(php().keptStatistics(), 0u);
}

TEST_F(StatisticsTest, AnUploadThatGetsNoAnswerIsKeptAndSentAfterTheNextAnsweredRequest) {
    // One second of silence ends the request long before the reply that is due after 60 seconds,
    // which keeps the test short.
    engine::WebTransport::SetTimeouts({.connect = 2s, .silence = 1s});
    Load({209, 2500, 600, 310, 0, 250, 0, {}});
    server.Answer(kPage, {200, R"({"state":"1","msg":"保存成功"})", 60s});  // accepts and never answers
    server.Answer(kPage, {200, R"({"state":"1","msg":"保存成功"})"});
    ASSERT_TRUE(Run(php().SaveStatistics()));
    EXPECT_TRUE(Logged("no answer"));
    EXPECT_EQ(php().keptStatistics(), 1u);

    server.Answer("/PelmarSports/php/GetAccountInfo.php", {200, R"({"state":"1","msg":{}})"});
    ASSERT_TRUE(Run(php().GetAccountInfo()));
    // The unanswered upload, the account request and the resend.
    ASSERT_TRUE(StepUntilServed(3));
    StepFrames(2);
    EXPECT_EQ(server.requests().back().path, kPage);
    EXPECT_EQ(php().keptStatistics(), 0u);
}

// The stored entry has no identifier and carries an old token. Before it is sent, the first is
// made up and the second replaced, so the form holds the token of the present session.
TEST_F(StatisticsTest, AKeptEntryWithoutIdentifierGetsOneAndIsSentWithTheCurrentToken) {
    ASSERT_TRUE(engine::Files::WriteAtomically(
        OutboxPath(), R"([{"fields":[["userid","42"],["sportevent","自由训练"],["distance","1.000"],)"
                      R"(["token","an old session's token"]]}])"));
    server.Answer(kPage, {200, R"({"state":"1","msg":"保存成功"})"});
    RestartClient();
    ASSERT_TRUE(StepUntilServed(1));
    StepFrames(2);
    const auto sent = OnlyRequest();
    EXPECT_TRUE(IsUploadId(sent.Field("uploadid").value_or(""))) << sent.Field("uploadid").value_or("");
    EXPECT_EQ(sent.Field("token"), kToken);
    EXPECT_EQ(php().keptStatistics(), 0u);

    // Settled: the next answered request sends nothing again.
    server.Answer("/PelmarSports/php/GetAccountInfo.php", {200, R"({"state":"1","msg":{}})"});
    ASSERT_TRUE(Run(php().GetAccountInfo()));
    StepFrames(3);
    // The resend and the account request. A third would mean that the entry came back after it was
    // settled.
    EXPECT_EQ(server.requestCount(), 2u);
}

// In the last file only the first entry is sound. The others have a number as identifier, no
// fields, or a number as a field value, and each is skipped without costing its neighbours, so one
// remains. A file that is no JSON array yields nothing.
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
        // Each of the three files must leave a warning, also the one from which an entry could be
        // saved.
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "statistics outbox"));
    }
}

}  // namespace
