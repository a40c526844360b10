// The replies of the records operations: the ranking, the personal totals, the statistics list,
// the notice check and list, and the feedback; what each hands to its view, hides or shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "app/state/ConstString.h"
#include "tests/app/backend/PhpTest.h"

namespace {

// Builds the path under which the in-test server answers. The script name must match the client's
// request letter for letter, including spellings such as GetPersonlaInfo, or the request finds no
// answer and ends as a 404.
std::string Page(const std::string& script) {
    return "/PelmarSports/php/" + script + ".php";
}

using Calls = std::vector<std::string>;

class RecordsTest : public PhpTest {};

// One reply and what must follow from it. The calls are compared as a whole, in order, so an empty
// list demands that the view is not called at all.
struct ReplyCase {
    std::string name;
    std::string body;
    Calls calls;
    bool loadingAfter;  // the overlay still shows (it hides itself after its time-out)
};

TEST_F(RecordsTest, TheRankingFillsTheRowsAndTheOwnLine) {
    auto& view = MakeView<RecordingRank>("RankView");
    // The first distance is a string and the second a bare number, so the same rows check that
    // both forms reach the view as text.
    const std::string rows =
        R"([{"username":"Ann","headurl":"","gender":"2","totaldistance":"12.50"},)"
        R"({"username":"Bob","headurl":"http://127.0.0.1/b.png","gender":"1","totaldistance":3}])";
    // The cases separate three outcomes. A readable reply calls the view and hides the overlay.
    // The text state "0" is a refusal: no call, but the overlay goes. A payload that cannot be
    // read, through a wrong type or a missing field, ends without a call and leaves the overlay
    // up. The number 0 is not taken for the text "0", so that reply is handled as a success.
    const std::vector<ReplyCase> cases = {
        {"with own rank",
         R"({"state":"1","msg":{"list":)" + rows + R"(,"myrank":{"rank":"2","totaldistance":"3"}}})",
         {"Rank.ShowRankPersonal(2,3):2"},
         false},
        {"own rank 0 passes as it is",
         R"({"state":"1","msg":{"list":[],"myrank":{"rank":"0","totaldistance":"0"}}})",
         {"Rank.ShowRankPersonal(0,0):0"},
         false},
        {"no own rank",
         R"({"state":"1","msg":{"list":)" + rows + "}}",
         {"Rank.ShowRankPersonal(,0):2"},
         false},
        {"a null list has no rows",
         R"({"state":"1","msg":{"list":null}})",
         {"Rank.ShowRankPersonal(,0):0"},
         false},
        {"a numeric state 0 is no refusal",
         R"({"state":0,"msg":{"list":[]}})",
         {"Rank.ShowRankPersonal(,0):0"},
         false},
        {"refused", R"({"state":"0","msg":"无数据"})", {}, false},
        {"msg is no object", R"({"state":"1","msg":[]})", {}, true},
        {"a row without its distance",
         R"({"state":"1","msg":{"list":[{"username":"A","headurl":"","gender":"1"}]}})",
         {},
         true},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ViewCalls().clear();
        // An old row is put in first to prove that the ranking replaces the list. If rows were
        // appended, the case with two rows would report 3 and the empty ones 1.
        view.ranklist = {{"old", "", "1", "1"}};
        // The test raises the overlay itself, so finding it gone afterwards means that handling
        // the reply hid it.
        ShowLoading();
        server.Answer(Page("GetRankPersonal"), {200, c.body});
        ASSERT_TRUE(Run(php().GetRankPersonal("Rowing", "Today")));
        EXPECT_EQ(ViewCalls(), c.calls);
        EXPECT_EQ(LoadingShown(), c.loadingAfter);
        EXPECT_FALSE(TipShown());
    }
    // The rows as the view reads them, after a reply that lists two.
    server.Answer(Page("GetRankPersonal"), {200, R"({"state":"1","msg":{"list":)" + rows + "}}"});
    ASSERT_TRUE(Run(php().GetRankPersonal("Rowing", "Today")));
    // Stops the test here if the size is wrong, since the lines below index the second row.
    ASSERT_EQ(view.ranklist.size(), 2u);
    EXPECT_EQ(view.ranklist[1].headurl, "http://127.0.0.1/b.png");
    EXPECT_EQ(view.ranklist[1].gender, "1");
    EXPECT_EQ(view.ranklist[1].value, "3");
}

TEST_F(RecordsTest, ThePersonalTotalsGoToThePersonalView) {
    MakeView<RecordingPersonal>("PersonalView");
    // A missing key withholds the whole call instead of passing a blank, whereas an empty
    // adverturl is a valid value and arrives as the blank last argument. A null msg also makes no
    // call, yet only the refusal hides the overlay.
    const std::vector<ReplyCase> cases = {
        {"totals",
         R"({"state":"1","msg":{"totalcalorie":"123.45","weekcalorie":12,"weight":"60","adverturl":""}})",
         {"Personal.SetSportsAndHealthData(123.45,12,60,)"},
         true},
        {"null msg", R"({"state":"1","msg":null})", {}, true},
        {"refused", R"({"state":"0","msg":"x"})", {}, false},
        {"a missing key",
         R"({"state":"1","msg":{"totalcalorie":"1","weekcalorie":"1","weight":"60"}})",
         {},
         true},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ViewCalls().clear();
        ShowLoading();
        server.Answer(Page("GetPersonlaInfo"), {200, c.body});
        ASSERT_TRUE(Run(php().GetPersonalInfo()));
        EXPECT_EQ(ViewCalls(), c.calls);
        // The view hides the overlay itself; the recording stand-in leaves it.
        EXPECT_EQ(LoadingShown(), c.loadingAfter);
    }
}

TEST_F(RecordsTest, TheStatisticsListSortsTheRecordsByMachine) {
    auto& view = MakeView<RecordingStatistics>("StatisticsView");
    // Only the machine and the distance vary. The distance is pasted in as text, which lets a case
    // supply one that is no number.
    const auto record = [](const std::string& devicetype, const std::string& distance) {
        return R"({"distance":")" + distance +
               R"(","calorie":"310.000","sportstime":"600","addtime":"2024-05-01 08:00:00","speed":"24.5",)"
               R"("count":"250","devicetype":")" +
               devicetype + R"("})";
    };
    // In the first case six records arrive: two for rowing, one each for bicycle, ski and
    // treadmill, and one of an unknown machine that goes into no list, hence 2,1,1,1. In the last
    // case the second distance, "far", stops the reading, so the bicycle record after it is not
    // reached and the view is not called.
    const std::vector<ReplyCase> cases = {
        {"every machine, an unknown one dropped",
         R"({"state":"1","msg":[)" + record("Rowing", "2.500") + "," + record("Bicycle", "10") + "," +
             record("Unknown", "1") + "," + record("SkiMachine", "0.8") + "," + record("Treadmill", "3") +
             "," + record("Rowing", "1") + "]}",
         {"Statistics.SetStatisticsView:2,1,1,1"},
         false},
        {"null msg: zero totals",
         R"({"state":"1","msg":null})",
         {"Statistics.SetStatisticsView:0,0,0,0"},
         false},
        {"refused", R"({"state":"0","msg":"x"})", {}, false},
        {"a number that does not parse ends the pass",
         R"({"state":"1","msg":[)" + record("Rowing", "2.500") + "," + record("Rowing", "far") + "," +
             record("Bicycle", "1") + "]}",
         {},
         true},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ViewCalls().clear();
        // Empties the lists before each case; otherwise the counts would carry over from one case
        // to the next.
        view.InitList();
        ShowLoading();
        server.Answer(Page("GetUserStatistics"), {200, c.body});
        ASSERT_TRUE(Run(php().GetUserStatistics()));
        EXPECT_EQ(ViewCalls(), c.calls);
        EXPECT_EQ(LoadingShown(), c.loadingAfter);
    }
    // The pass that ended kept the record before the broken one.
    ASSERT_EQ(view.rowinglist.size(), 1u);
    // This reads what the table's last case left in the view, so the case with the broken number
    // has to stay last.
    const KelvoGlobal::Statistics& kept = view.rowinglist[0];
    EXPECT_FLOAT_EQ(kept.Distance, 2.5f);
    EXPECT_FLOAT_EQ(kept.Calories, 310.f);
    EXPECT_FLOAT_EQ(kept.Second, 600.f);
    EXPECT_FLOAT_EQ(kept.Speed, 24.5f);
    // The reply has no field for power, so the record keeps zero.
    EXPECT_FLOAT_EQ(kept.Power, 0.f);
    EXPECT_EQ(kept.Count, 250);
    EXPECT_EQ(kept.addtime, "2024-05-01 08:00:00");
}

TEST_F(RecordsTest, TheNoticeCheckMarksTheHallAndOnlyLogsAFailure) {
    MakeView<RecordingHall>("HallView");
    // State "0" makes no call at all, rather than a call that switches the mark off.
    server.Answer(Page("GetMessageState"), {200, R"({"state":"0","msg":"没有新消息"})"});
    ASSERT_TRUE(Run(php().GetMessageState("5")));
    EXPECT_TRUE(ViewCalls().empty());
    // The state alone decides: the mark is set although msg is null.
    server.Answer(Page("GetMessageState"), {200, R"({"state":"1","msg":null})"});
    ASSERT_TRUE(Run(php().GetMessageState("5")));
    EXPECT_EQ(ViewCalls(), Calls{"Hall.ShowNewMessageTips:true"});

    ViewCalls().clear();
    // A failed check leaves the screen alone, unlike the operations in
    // ATransportFailureShowsTheNetworkTip, which show a tip. The log line is the only trace.
    server.Answer(Page("GetMessageState"), {500, "down"});
    ASSERT_TRUE(Run(php().GetMessageState("5")));
    EXPECT_TRUE(ViewCalls().empty());
    EXPECT_FALSE(TipShown());
    EXPECT_TRUE(Logged("GetMessageState: "));
}

TEST_F(RecordsTest, TheNoticeListAppendsTheNoticesOrShowsTheEmptyList) {
    auto& view = MakeView<RecordingMessage>("MessageView");
    const std::string notices =
        R"([{"id":"9","type":"1","title":"活动","content":"内容","linkurl":"https://example.com/a",)"
        R"("addtime":"2024-05-01 08:00:00"},{"id":8,"type":"0","title":"系统","content":"c","linkurl":null,)"
        R"("addtime":"2024-04-01 08:00:00"}])";
    // A refusal still calls the view, with nothing in the list, so that it can show itself empty.
    // A null or absent msg under state "1" makes no call.
    const std::vector<ReplyCase> cases = {
        {"two notices", R"({"state":"1","msg":)" + notices + "}", {"Message.ShowMessage:2"}, false},
        {"refused: the empty list", R"({"state":"0","msg":"暂无消息"})", {"Message.ShowMessage:0"}, false},
        {"null msg", R"({"state":"1","msg":null})", {}, false},
        {"no msg", R"({"state":"1"})", {}, false},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ViewCalls().clear();
        view.msglist.clear();
        server.Answer(Page("GetMessageInfo"), {200, c.body});
        ASSERT_TRUE(Run(php().GetMessageInfo()));
        EXPECT_EQ(ViewCalls(), c.calls);
    }
    // The last case left the list empty, so appending two notices gives exactly two.
    server.Answer(Page("GetMessageInfo"), {200, R"({"state":"1","msg":)" + notices + "}"});
    ASSERT_TRUE(Run(php().GetMessageInfo()));
    ASSERT_EQ(view.msglist.size(), 2u);
    EXPECT_EQ(view.msglist[0].time, "2024-05-01 08:00:00");
    EXPECT_EQ(view.msglist[0].url, "https://example.com/a");
    // The id arrives as the bare number 8 and is read as text, and the null linkurl of the same
    // notice becomes an empty string.
    EXPECT_EQ(view.msglist[1].id, "8");
    EXPECT_EQ(view.msglist[1].url, "");
}

TEST_F(RecordsTest, FeedbackShowsTheReplysMessageWhateverItsState) {
    for (const char* state : {"0", "1"}) {
        ShowLoading();
        server.Answer(Page("UserFeedback"),
                      {200, std::string(R"({"state":")") + state + R"(","msg":"收到"})"});
        ASSERT_TRUE(Run(php().Feedback("反馈")));
        EXPECT_EQ(TipText(), "收到") << state;
        EXPECT_FALSE(LoadingShown());
        // Both rounds expect the same text, so a tip left over from the first would let the second
        // pass without showing anything.
        HideTip();
    }
}

TEST_F(RecordsTest, ATransportFailureShowsTheNetworkTip) {
    // The views exist so that a call made in spite of the failure would be recorded and noticed.
    MakeView<RecordingRank>("RankView");
    MakeView<RecordingStatistics>("StatisticsView");
    MakeView<RecordingMessage>("MessageView");
    MakeView<RecordingPersonal>("PersonalView");
    // Each entry holds a function instead of a routine, so the request is built only in its own
    // round, after the overlay is up.
    const std::vector<std::pair<std::string, std::function<engine::Routine(AppPhp&)>>> operations = {
        {"GetRankPersonal", [](AppPhp& p) { return p.GetRankPersonal("Rowing", "Total"); }},
        {"GetPersonlaInfo", [](AppPhp& p) { return p.GetPersonalInfo(); }},
        {"GetUserStatistics", [](AppPhp& p) { return p.GetUserStatistics(); }},
        {"GetMessageInfo", [](AppPhp& p) { return p.GetMessageInfo(); }},
        {"UserFeedback", [](AppPhp& p) { return p.Feedback("x"); }},
    };
    for (const auto& [script, start] : operations) {
        SCOPED_TRACE(script);
        ShowLoading();
        ASSERT_TRUE(Run(start(php())));  // no script answers: 404
        EXPECT_EQ(TipText(), ConstString::serverErrorMsg);
        EXPECT_FALSE(LoadingShown());
        EXPECT_TRUE(ViewCalls().empty());
        HideTip();
    }
}

TEST_F(RecordsTest, AReplyForAViewThatIsGoneReachesNobody) {
    auto& view = MakeView<RecordingRank>("RankView");
    // The delay of 50 milliseconds keeps the reply back long enough for the view to be destroyed
    // first.
    server.Answer(Page("GetRankPersonal"),
                  {200, R"({"state":"1","msg":{"list":[]}})", std::chrono::milliseconds(50)});
    // The routine runs on the view itself, not on the asking view, so destroying the view also
    // ends the routine.
    const engine::RoutineHandle handle = view.StartRoutine(php().GetRankPersonal("Rowing", "Total"));
    engine::Destroy(view.gameObject());
    ASSERT_TRUE(StepUntilServed(1));
    // A few more frames give a late call the chance to show up before the list is checked.
    StepFrames(3);
    EXPECT_TRUE(handle.finished());
    EXPECT_TRUE(ViewCalls().empty());
}

}  // namespace
