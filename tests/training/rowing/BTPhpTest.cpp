// The rowing back-end client: the exact forms of its five scripts, every reply branch, the error
// text of a failure in transport, its loading indicator, and the record save that waits for the
// run's record id.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "engine/web/WebTransport.h"
#include "tests/support/http/WebSteps.h"
#include "tests/training/rowing/RowingTest.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTPhp.h"
#include "training/rowing/BTTargetRecord.h"

namespace {

using rowing::BTGlobal;
using rowing::BTPhp;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Nothing here puts this token into the session, so it must equal the one the RowingTest fixture
// sets up, as must the user id 1001 expected below.
constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

// Scripted answers and expected request paths are both built here, so the two cannot drift apart.
std::string Path(const std::string& script) {
    return std::string("/PelmarSports/php/Game/") + script + ".php";
}

// A client in the running scene, with its loading indicator.
BTPhp& MakeClient() {
    engine::GameObject& object = engine::GameObject::Create("BTPhp");
    auto& php = object.AddComponent<BTPhp>();
    // The indicator is wired by hand and starts hidden, so a test that finds it active knows that
    // a request showed it.
    php.load = &engine::GameObject::Create("Loading");
    php.load->SetActive(false);
    return php;
}

// Replies come from a script that each test fills, and every request is recorded, so both the sent
// form and the reaction to any reply can be checked without a real back end.
class BTPhpScriptedTest : public RowingTest {
protected:
    Backend backend() const override { return Backend::Scripted; }

    void SetUp() override {
        RowingTest::SetUp();
        php = &MakeClient();
        Step();
    }

    // Answers for the same script are used up in the order they were added, which the tests with
    // successive record saves rely on.
    void Answer(const std::string& script, const std::string& body) {
        scripted.Answer(Path(script), {200, body});
    }
    // Waits for a total number of requests since the test began, not for new ones, so follow-up
    // requests have to be included. The count is needed because nothing is in flight before the
    // first request goes out either. One further frame runs after a successful wait, so that the
    // client can act on the reply; a wait that fails returns false without it.
    bool Served(std::size_t count) {
        return engine::testing::StepWebUntil([&] {
                   return scripted.requestCount() >= count && engine::WebTransport::inFlight() == 0;
               }) &&
               (Step(), true);
    }

    BTPhp* php = nullptr;
};

TEST_F(BTPhpScriptedTest, EachScriptPostsItsFieldsInOrderWithTheSessionToken) {
    BTGlobal::trainingTitle = "晨练 A";
    BTGlobal::selfTrainingData = R"([{"type":"time","value":5},{"type":"relax","value":1}])";
    // With two plans listed and index 1 selected, the deletion has to post id 12: the id comes
    // from the list entry and is not the index itself.
    BTGlobal::targetListSelfStr = {{"7", "一", "[]"}, {"12", "二", "[]"}};
    BTGlobal::tIndex = 1;
    BTGlobal::startRecord = 10;
    BTGlobal::lengthRecord = 5;
    BTGlobal::recordid = "31";
    BTGlobal::trainingrecord = R"([{"time":600,"distance":2012.4,"calories":35,"speed":3.354}])";
    struct Case {
        std::function<void()> start;
        std::string script;
        Fields fields;
    };
    // The fields are compared as a sequence of pairs, so a changed order, an extra field or a
    // missing one fails the case. The token comes last in each form.
    const std::vector<Case> cases = {
        {[&] { php->GetUserTrainingData(); }, "GetUserTrainingData", {{"userid", "1001"}, {"token", kToken}}},
        {[&] { php->SaveUserTrainingData(); },
         "SaveUserTrainingData",
         {{"userid", "1001"},
          {"trainingtitle", "晨练 A"},
          {"trainingdata", BTGlobal::selfTrainingData},
          {"token", kToken}}},
        {[&] { php->DeleteTrainingData(); },
         "DeleteTrainingData",
         {{"id", "12"}, {"userid", "1001"}, {"token", kToken}}},
        {[&] { php->GetUserTrainingRecord(); },
         "GetUserTrainingRecord",
         {{"userid", "1001"}, {"start", "10"}, {"length", "5"}, {"token", kToken}}},
        {[&] { php->SaveUserTrainingRecord(); },
         "SaveUserTrainingRecord",
         {{"id", "31"},
          {"userid", "1001"},
          {"trainingtitle", "晨练 A"},
          {"trainingrecord", BTGlobal::trainingrecord},
          {"token", kToken}}},
    };
    // Every script is refused, so no save or deletion starts a fetch of its own and case i is
    // exactly request i + 1.
    for (const Case& c : cases) Answer(c.script, R"({"state":"0","msg":"x"})");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].start();
        ASSERT_TRUE(Served(i + 1)) << cases[i].script;
        const engine::testing::RecordedRequest request = scripted.requests().back();
        EXPECT_EQ(request.method, "POST") << cases[i].script;
        EXPECT_EQ(request.path, Path(cases[i].script));
        EXPECT_EQ(request.fields, cases[i].fields) << cases[i].script;
        EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded") << cases[i].script;
        EXPECT_EQ(php->url, scripted.Url(Path(cases[i].script)));
    }
}

TEST_F(BTPhpScriptedTest, ThePlanListIsRefilledInTheOrderReceivedOrClearedWhenThereIsNone) {
    struct Case {
        std::string reply;
        std::vector<std::string> ids;  // the list afterwards
        bool arrived;
    };
    // The first reply gives one id as a number and one as text; both end up as text, and 12 stays
    // ahead of 7 because the list is not sorted. An empty list still counts as arrived. In the
    // fourth reply the entry lacks its trainingdata, which rejects the reply as a whole.
    const std::vector<Case> cases = {
        {R"({"state":"1","msg":[{"id":12,"trainingtitle":"二","trainingdata":"[]"},)"
         R"({"id":"7","trainingtitle":"一","trainingdata":"[1]"}]})",
         {"12", "7"},
         true},
        {R"({"state":"0","msg":"暂无数据"})", {}, true},
        // Another refusal, a list that does not read, no state: nothing changes.
        {R"({"state":"0","msg":"服务器忙"})", {"old"}, false},
        {R"({"state":"1","msg":[{"id":"1","trainingtitle":"x"}]})", {"old"}, false},
        {R"({"state":"1","msg":"暂无数据"})", {"old"}, false},
        {R"({"msg":[]})", {"old"}, false},
        {"<html>busy</html>", {"old"}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The list and the flag are static and outlive a case, so both are set again; an untouched
        // list is then recognised by its old entry.
        BTGlobal::targetListSelfStr = {{"old", "旧", "[]"}};
        BTGlobal::isGetSelfData = false;
        Answer("GetUserTrainingData", cases[i].reply);
        php->GetUserTrainingData();
        ASSERT_TRUE(Served(i + 1));
        std::vector<std::string> ids;
        for (const BTGlobal::TargetStr& plan : BTGlobal::targetListSelfStr) ids.push_back(plan.id);
        EXPECT_EQ(ids, cases[i].ids) << cases[i].reply;
        EXPECT_EQ(BTGlobal::isGetSelfData, cases[i].arrived) << cases[i].reply;
    }
    EXPECT_EQ(BTGlobal::targetListSelfStr.size(), 1u);
}

TEST_F(BTPhpScriptedTest, ASavedOrDeletedPlanFetchesTheListAgain) {
    Answer("GetUserTrainingData", R"({"state":"0","msg":"暂无数据"})");
    Answer("SaveUserTrainingData", R"({"state":"1","msg":"保存成功"})");
    php->SaveUserTrainingData();
    // Two requests: the save and the fetch that its success starts.
    ASSERT_TRUE(Served(2));
    EXPECT_TRUE(BTGlobal::isSaveSelfData);
    EXPECT_EQ(scripted.requests()[1].path, Path("GetUserTrainingData"));

    BTGlobal::isSaveSelfData = false;
    BTGlobal::targetListSelfStr = {{"4", "计划", "[]"}};
    BTGlobal::tIndex = 0;
    Answer("DeleteTrainingData", R"({"state":"1","msg":"删除成功"})");
    php->DeleteTrainingData();
    // The total is now save, fetch, deletion, fetch, which puts the second fetch at index 3.
    ASSERT_TRUE(Served(4));
    EXPECT_EQ(scripted.requests()[3].path, Path("GetUserTrainingData"));
    // A successful deletion must not raise the flag that reports a save.
    EXPECT_FALSE(BTGlobal::isSaveSelfData);

    // Refused: nothing more is asked.
    scripted.Answer(Path("SaveUserTrainingData"), {200, R"({"state":"0","msg":"内容过长"})"});
    scripted.Answer(Path("DeleteTrainingData"), {200, R"({"state":"0","msg":"训练计划不存在"})"});
    // The fetch after the deletion emptied the list, and without an entry at index 0 the next
    // deletion would send nothing.
    BTGlobal::targetListSelfStr = {{"4", "计划", "[]"}};
    php->SaveUserTrainingData();
    php->DeleteTrainingData();
    ASSERT_TRUE(Served(6));
    // Both refusals have been answered by now; ten more frames would expose an unwanted fetch as a
    // seventh request.
    StepFrames(10);
    EXPECT_EQ(scripted.requestCount(), 6u);
    EXPECT_FALSE(BTGlobal::isSaveSelfData);
}

TEST_F(BTPhpScriptedTest, ADeletionOfAPlanThatIsNotListedSendsNothing) {
    BTGlobal::targetListSelfStr = {{"4", "计划", "[]"}};
    // With one plan listed, 1 is the first index past the end and -1 lies before the start.
    for (const std::int32_t index : {1, -1}) {
        BTGlobal::tIndex = index;
        php->DeleteTrainingData();
    }
    StepFrames(5);
    EXPECT_EQ(scripted.requestCount(), 0u);
    // This text belongs to index 1; index -1 is covered by the request count alone.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "there is no self-made plan 1"));
}

TEST_F(BTPhpScriptedTest, ARecordPageFillsTheListOrTakesItsStepBack) {
    struct Case {
        std::int32_t start;
        std::string reply;
        std::int32_t startAfter;
        std::vector<std::string> ids;
        bool arrived;
        bool noData;
    };
    // Asking for a page moves the start on beforehand, so a page without data has to undo that:
    // start 10 with length 5 goes back to 5. At start 0 there is no earlier page, so the start
    // stays and noData is raised instead. The last reply lacks addtime and cannot be read, which
    // leaves the start and the old list alone.
    const std::vector<Case> cases = {
        {5,
         R"({"state":"1","msg":[{"id":"3","trainingtitle":"一","trainingrecord":"[]","addtime":"2024-05-01 08:00:00"}]})",
         5,
         {"3"},
         true,
         false},
        {10, R"({"state":"0","msg":"暂无数据"})", 5, {"old"}, false, false},
        {0, R"({"state":"0","msg":"暂无数据"})", 0, {"old"}, false, true},
        {5,
         R"({"state":"1","msg":[{"id":"3","trainingtitle":"一","trainingrecord":"[]"}]})",
         5,
         {"old"},
         false,
         false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        BTGlobal::startRecord = cases[i].start;
        BTGlobal::lengthRecord = 5;
        BTGlobal::recordList = {{"old", "旧", "[]", "2024-01-01"}};
        BTGlobal::isGetRecord = false;
        rowing::BTTargetRecord::noData = false;
        Answer("GetUserTrainingRecord", cases[i].reply);
        php->GetUserTrainingRecord();
        ASSERT_TRUE(Served(i + 1));
        std::vector<std::string> ids;
        for (const BTGlobal::TargetRecord& record : BTGlobal::recordList) ids.push_back(record.id);
        EXPECT_EQ(BTGlobal::startRecord, cases[i].startAfter) << i;
        EXPECT_EQ(ids, cases[i].ids) << i;
        EXPECT_EQ(BTGlobal::isGetRecord, cases[i].arrived) << i;
        EXPECT_EQ(rowing::BTTargetRecord::noData, cases[i].noData) << i;
    }
}

TEST_F(BTPhpScriptedTest, TheFirstRecordSaveTakesTheRecordIdAndLaterRepliesLeaveIt) {
    Answer("SaveUserTrainingRecord", R"({"state":"1","msg":"保存成功","id":"41"})");
    // The 99 differs on purpose: if a later reply could replace the id, the rest of the run would
    // be saved to another record.
    Answer("SaveUserTrainingRecord", R"({"state":"1","msg":"保存成功","id":"99"})");
    Answer("SaveUserTrainingRecord", R"({"state":"1","msg":"保存成功"})");
    php->SaveUserTrainingRecord();
    ASSERT_TRUE(Served(1));
    EXPECT_EQ(BTGlobal::recordid, "41");
    for (std::size_t served = 2; served <= 3; ++served) {
        php->SaveUserTrainingRecord();
        ASSERT_TRUE(Served(served));
        EXPECT_EQ(scripted.requests().back().Field("id"), "41");
        EXPECT_EQ(BTGlobal::recordid, "41");
    }
}

TEST_F(BTPhpScriptedTest, ASecondRecordSaveWaitsForTheIdOfTheFirst) {
    // The delay of 300 ms keeps the first save open while the second is started, which is the
    // situation under test.
    scripted.Answer(Path("SaveUserTrainingRecord"),
                    {200, R"({"state":"1","msg":"保存成功","id":"41"})", std::chrono::milliseconds(300)});
    scripted.Answer(Path("SaveUserTrainingRecord"), {200, R"({"state":"1","msg":"保存成功","id":"41"})"});
    BTGlobal::trainingrecord = "[first]";
    php->SaveUserTrainingRecord();
    Step();
    BTGlobal::trainingrecord = "[first,second]";
    php->SaveUserTrainingRecord();
    ASSERT_TRUE(Served(2));
    const std::vector<engine::testing::RecordedRequest> requests = scripted.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The first save has no id to send yet. Had the second not waited, it would have gone out
    // without one too, and the run would have ended up as two records.
    EXPECT_EQ(requests[0].Field("id"), "");
    EXPECT_EQ(requests[0].Field("trainingrecord"), "[first]");
    EXPECT_EQ(requests[1].Field("id"), "41");
    // Waiting must not cost the second save its text: it carries the longer record, while the
    // first still sent the shorter one.
    EXPECT_EQ(requests[1].Field("trainingrecord"), "[first,second]");
}

TEST_F(BTPhpScriptedTest, TheReadingScriptsShowTheLoadingIndicatorWhileTheyWait) {
    struct Case {
        std::string script;
        std::function<void()> start;
        bool shows;
    };
    // The deletion needs a listed plan to send anything. The message x is not the no-data text, so
    // the fetch in the first case leaves this plan in place.
    BTGlobal::targetListSelfStr = {{"4", "计划", "[]"}};
    const std::vector<Case> cases = {
        {"GetUserTrainingData", [&] { php->GetUserTrainingData(); }, true},
        {"DeleteTrainingData", [&] { php->DeleteTrainingData(); }, true},
        {"GetUserTrainingRecord", [&] { php->GetUserTrainingRecord(); }, true},
        {"SaveUserTrainingData", [&] { php->SaveUserTrainingData(); }, false},
        {"SaveUserTrainingRecord", [&] { php->SaveUserTrainingRecord(); }, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The reply is held back for 200 ms so that the request is still open after the one frame
        // stepped before the indicator is checked.
        scripted.Answer(Path(cases[i].script),
                        {200, R"({"state":"0","msg":"x"})", std::chrono::milliseconds(200)});
        cases[i].start();
        Step();
        EXPECT_EQ(php->load->activeSelf(), cases[i].shows) << cases[i].script;
        ASSERT_TRUE(Served(i + 1));
        EXPECT_FALSE(php->load->activeSelf()) << cases[i].script;
    }
}

// No back end runs here, so each request fails in transport instead of receiving a reply.
class BTPhpOfflineTest : public RowingTest {
protected:
    Backend backend() const override { return Backend::None; }
};

// The error text as the overlay draws it: centred across, low on the screen, 35 pixels a character.
bool HintDrawn(const std::string& text) {
    // Looks through the controls of the last GUI pass, so a frame must have run since the text
    // changed. The width is fixed at 8 characters of 35 pixels, 280 in all, which is also the 280
    // used for centring; the error text has exactly 8 characters with its full stop. Positions are
    // compared exactly, so the whole-number division for x and the float division for y have to
    // match the drawing code.
    for (const engine::GUIControl& control : engine::GUI::lastPass())
        if (control.kind == engine::GUIControlKind::Label && control.text == text)
            return control.style.fontSize == 35 && control.rect.height == 35 &&
                   control.rect.width == 35.f * 8 &&
                   control.rect.x == static_cast<float>((engine::Screen::width() - 280) / 2) &&
                   control.rect.y == static_cast<float>(engine::Screen::height() - 35) / 1.15f &&
                   control.style.textColor == engine::Color::white();
    return false;
}

TEST_F(BTPhpOfflineTest, AFailureInTransportDrawsTheErrorTextForThreeSeconds) {
    BTPhp& php = MakeClient();
    Step();
    BTGlobal::targetListSelfStr = {{"4", "计划", "[]"}};
    php.GetUserTrainingData();
    // How many frames the failure takes is not fixed, so the test waits for the text itself and
    // measures the three seconds from there.
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return !php.hint.empty(); }));
    EXPECT_EQ(php.hint, "连接服务器出错.");
    EXPECT_FALSE(php.load->activeSelf());
    EXPECT_EQ(BTGlobal::targetListSelfStr.size(), 1u);
    Step();
    EXPECT_TRUE(HintDrawn("连接服务器出错."));
    // 2.9 s stays inside the three seconds and the next 0.2 s goes past them, so the text has to
    // vanish between the two checks.
    StepSeconds(2.9f);
    EXPECT_TRUE(HintDrawn("连接服务器出错."));
    StepSeconds(0.2f);
    EXPECT_EQ(php.hint, "");
    EXPECT_FALSE(HintDrawn("连接服务器出错."));
}

TEST_F(BTPhpOfflineTest, ASecondErrorReplacesTheFirstAndEndsWithTheFirstWait) {
    BTPhp& php = MakeClient();
    Step();
    php.StartRoutine(php.ShowHint("first"));
    StepSeconds(1);
    php.StartRoutine(php.ShowHint("second"));
    // Checked without a step: the routine sets its text as soon as it is started.
    EXPECT_EQ(php.hint, "second");
    // The first wait began at 0 s and ends at 3 s. At 3.1 s it has cleared the second text as
    // well, although that one was set at 1 s and its own wait would last until 4 s.
    StepSeconds(2.1f);
    EXPECT_EQ(php.hint, "");
}

// Against the stand-in: the plans and records of one user, never another's.
class BTPhpStandinTest : public RowingTest {
protected:
    void SetUp() override {
        RowingTest::SetUp();
        php = &MakeClient();
        Step();
    }
    BTPhp* php = nullptr;
};

TEST_F(BTPhpStandinTest, APlanIsStoredListedAndDeleted) {
    BTGlobal::trainingTitle = "  晨练  ";
    BTGlobal::selfTrainingData = R"([{"type":"time","value":5},{"type":"relax","value":1}])";
    php->SaveUserTrainingData();
    ASSERT_TRUE(Settle());
    // The first settling covers the save and the second covers the list fetch that its reply
    // starts; the deletion below needs the same pair.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(BTGlobal::isSaveSelfData);
    ASSERT_EQ(BTGlobal::targetListSelfStr.size(), 1u);
    // The spaces around the title must survive the form, the database and the way back.
    EXPECT_EQ(BTGlobal::targetListSelfStr[0].targetTitle, "  晨练  ");
    EXPECT_EQ(BTGlobal::targetListSelfStr[0].targetData, BTGlobal::selfTrainingData);
    EXPECT_EQ(BTGlobal::targetListSelfStr[0].id, std::to_string(Plans(userid).at(0).id));

    BTGlobal::tIndex = 0;
    php->DeleteTrainingData();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Plans(userid).empty());
    EXPECT_TRUE(BTGlobal::targetListSelfStr.empty());
}

TEST_F(BTPhpStandinTest, AnotherUsersPlanOrRecordIsNeitherDeletedNorReplaced) {
    std::string otherToken;
    const std::int64_t other = AddUser("13800000002", &otherToken);
    const std::int64_t plan = AddPlan(other, "别人的", "[]");
    const std::int64_t record = AddRecord(other, "别人的", "[]");
    // The foreign plan is placed in this user's list and the foreign record id in the session, so
    // both requests go out with valid ids that belong to someone else.
    BTGlobal::targetListSelfStr = {{std::to_string(plan), "别人的", "[]"}};
    BTGlobal::tIndex = 0;
    php->DeleteTrainingData();
    BTGlobal::recordid = std::to_string(record);
    BTGlobal::trainingTitle = "我的";
    BTGlobal::trainingrecord = R"([{"time":1,"distance":1,"calories":1,"speed":1}])";
    php->SaveUserTrainingRecord();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Plans(other).size(), 1u);
    ASSERT_EQ(Records(other).size(), 1u);
    EXPECT_EQ(Records(other)[0].trainingrecord, "[]");
    EXPECT_EQ(Records(other)[0].trainingtitle, "别人的");
    // The refused save must not fall back to creating a new record for the current user either.
    EXPECT_TRUE(Records(userid).empty());
    EXPECT_EQ(BTGlobal::targetListSelfStr.size(), 1u);
    EXPECT_EQ(BTGlobal::recordid, std::to_string(record));
}

TEST_F(BTPhpStandinTest, TheSavesOfOneRunMakeOneRecordThatHoldsTheLatestText) {
    BTGlobal::trainingTitle = "750米×3组";
    // The saves start one frame apart, so later ones can begin before the first reply has brought
    // the record id. They have to wait for it, or the run would leave several records.
    for (const char* text : {"[1]", "[1,2]", "[1,2,3]"}) {
        BTGlobal::trainingrecord = text;
        php->SaveUserTrainingRecord();
        Step();
    }
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Settle());
    const auto records = Records(userid);
    ASSERT_EQ(records.size(), 1u);
    // Each save replaces the record's text as a whole, so only the last of the three remains.
    EXPECT_EQ(records[0].trainingrecord, "[1,2,3]");
    EXPECT_EQ(records[0].trainingtitle, "750米×3组");
    EXPECT_EQ(BTGlobal::recordid, std::to_string(records[0].id));
}

}  // namespace
