// The record list and the record detail against the stand-in: five records a page, newest first;
// a page turned past the last is undone and keeps the page shown; the first page again for a new
// login; the no-records panel for an account without records and after a network error (with the
// hint for 3 s); and the detail rebuilt from the stored texts, its bars removed when it closes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "engine/charts/LineChart.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/ui/UISprite.h"
#include "tests/training/classes/ClassTest.h"
#include "training/classes/ClassDataDetail.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/ClassPhp.h"

namespace classtest {
namespace {

// Runs each test once per machine family. The family supplies the scene and the class state, and
// MachineOf supplies the record kind, so the bodies name no machine. As the fixture is a template,
// tests reach its members through `Fixture::` or `this->`.
template <class Family>
class ClassRecordsTest : public ClassTest {
protected:
    using Global = classes::ClassGlobal<Family>;
    using Machine = MachineOf<Family>;

    // Records "课程1" (oldest) to "课程<count>" (newest), a minute apart.
    void StoreRecords(int count) {
        // The minute is padded to two digits, so record 7 gets "2024-05-01 10:07:00" and the texts
        // sort in time order. The number is also the minute, so the count has to stay below 60.
        for (int i = 1; i <= count; ++i)
            StoreRecord(Machine::kRecordKind, "课程" + std::to_string(i),
                        "2024-05-01 10:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ":00");
    }
    // Loads the select scene afresh each time, so whatever survives between two calls is static
    // state and not part of the scene. The frame after Settle lets the list show the answer.
    static void OpenList() {
        Load(Family::kSelectScene);
        ASSERT_TRUE(Click("SelectContent/RecordsButton"));
        ASSERT_TRUE(Settle());
        Step(kFrame);
    }
    // Takes the button's name, "PageOn" or "PageBack", and waits for the page it fetches.
    static void Turn(const char* button) {
        ASSERT_TRUE(Click(std::string("RecordList/HaveData/") + button));
        ASSERT_TRUE(Settle());
        Step(kFrame);
    }
    // The class names of the rows shown.
    static std::vector<std::string> Rows() {
        // Hidden rows are skipped, so a page with two records gives two names and not five.
        std::vector<std::string> names;
        for (int row = 0; row < 5; ++row) {
            const std::string path = "RecordList/HaveData/Row (" + std::to_string(row) + ")";
            if (Shown(path))
                names.push_back(Text(path + "/LabelClass"));
        }
        return names;
    }
    static const engine::LineChart& Chart(const char* panel) {
        return *At(std::string("RecordDetail/") + panel).template GetComponent<engine::LineChart>();
    }
    // Counts the children of the bars' parent, so bars left over from an earlier visit would show
    // up as a higher number.
    static int Bars() { return At("RecordDetail/HeartPanel/RangeParent").transform().childCount(); }
};

// Instantiates the whole suite for each type in Families.
TYPED_TEST_SUITE(ClassRecordsTest, Families, FamilyNames);

// `startRecord` is the offset of the first record shown, not a page number: seven records give a
// page at 0 with records 7 to 3 and a page at 5 with 2 and 1.
TYPED_TEST(ClassRecordsTest, PagesOfFiveNewestFirstAndAPageTurnedPastTheLastIsUndone) {
    using Fixture = ClassRecordsTest<TypeParam>;
    this->StoreRecords(7);
    // A record of another machine's kind, dated a day later than the rest. If the list ignored the
    // kind, it would head the first page.
    this->StoreRecord(TypeParam::kName == std::string("BikeClass") ? "Ski" : "Bike", "另一台机器",
                      "2024-05-02 10:00:00");
    Fixture::OpenList();
    EXPECT_TRUE(Fixture::Shown("RecordList/HaveData"));
    EXPECT_FALSE(Fixture::Shown("RecordList/NoData"));
    const std::vector<std::string> first = {"课程7", "课程6", "课程5", "课程4", "课程3"};
    EXPECT_EQ(Fixture::Rows(), first);
    EXPECT_EQ(Fixture::Text("RecordList/HaveData/Row (0)/LabelDate"), "2024-05-01 10:07:00");
    Fixture::Turn("PageOn");
    EXPECT_EQ(Fixture::Global::startRecord, 5);
    EXPECT_EQ(Fixture::Rows(), (std::vector<std::string>{"课程2", "课程1"}));
    // The offset would move to 10, past the seven records; it has to return to 5 with the two rows
    // still on show.
    Fixture::Turn("PageOn");  // nothing there: the turn is undone
    EXPECT_EQ(Fixture::Global::startRecord, 5);
    EXPECT_EQ(Fixture::Rows(), (std::vector<std::string>{"课程2", "课程1"}));
    EXPECT_TRUE(Fixture::Shown("RecordList/HaveData"));
    Fixture::Turn("PageBack");
    EXPECT_EQ(Fixture::Global::startRecord, 0);
    EXPECT_EQ(Fixture::Rows(), first);
    Fixture::Turn("PageBack");  // at the first page it stays and fetches the first page again
    EXPECT_EQ(Fixture::Global::startRecord, 0);
    EXPECT_EQ(Fixture::Rows(), first);
    // The page shown is kept between visits of the list.
    Fixture::Turn("PageOn");
    // The scene is loaded again here, yet the second page comes back, because the offset is
    // static.
    Fixture::OpenList();
    EXPECT_EQ(Fixture::Rows(), (std::vector<std::string>{"课程2", "课程1"}));
}

// Six records leave one on the second page. Opening the list under another id must drop the offset
// of 5, so the first user returns to offset 0.
TYPED_TEST(ClassRecordsTest, ANewLoginStartsAtTheFirstPage) {
    using Fixture = ClassRecordsTest<TypeParam>;
    this->StoreRecords(6);
    Fixture::OpenList();
    Fixture::Turn("PageOn");
    ASSERT_EQ(Fixture::Global::startRecord, 5);
    AppGlobal::userid = std::to_string(this->userid + 1);  // somebody else logged in meanwhile
    Fixture::OpenList();
    AppGlobal::userid = std::to_string(this->userid);  // and the first user again
    Fixture::OpenList();
    EXPECT_EQ(Fixture::Global::startRecord, 0);
    // Five rows confirm that the page itself was fetched anew; the second page would give one.
    EXPECT_EQ(Fixture::Rows().size(), 5u);
}

// Nothing is stored for the fresh user, so the request succeeds with an empty list, unlike the
// network error in the next test.
TYPED_TEST(ClassRecordsTest, AnAccountWithoutRecordsSeesTheNoRecordsPanel) {
    using Fixture = ClassRecordsTest<TypeParam>;
    Fixture::OpenList();
    EXPECT_FALSE(Fixture::Shown("RecordList/HaveData"));
    EXPECT_TRUE(Fixture::Shown("RecordList/NoData"));
    EXPECT_EQ(Fixture::Text("RecordList/NoData/Label"), "暂无课程记录");
}

TYPED_TEST(ClassRecordsTest, ANetworkErrorShowsTheHintForThreeSecondsAndTheNoRecordsPanel) {
    using Fixture = ClassRecordsTest<TypeParam>;
    Fixture::Load(TypeParam::kSelectScene);
    // The server goes after the scene has loaded, so the record request is the one that fails.
    // Settle still succeeds, since a failed request is no longer in flight.
    this->backend.reset();
    ASSERT_TRUE(Fixture::Click("SelectContent/RecordsButton"));
    ASSERT_TRUE(Fixture::Settle());
    Fixture::Step(Fixture::kFrame);
    EXPECT_TRUE(Fixture::Shown("RecordList/NoData"));
    // The hint is drawn through the immediate GUI and has no scene object, so it is looked for by
    // its text among the controls of the last pass.
    const auto hint = [] {
        for (const engine::GUIControl& control : engine::GUI::lastPass())
            if (control.text == "连接服务器出错.")
                return true;
        return false;
    };
    EXPECT_TRUE(hint());
    const auto* php = classes::ClassPhp<TypeParam>::Instance.get();
    ASSERT_NE(php, nullptr);
    // rfind with position 0 tests for a prefix: it gives 0 only if the text begins with "error:".
    EXPECT_EQ(php->mContent.rfind("error:", 0), 0u);
    // The two waits bracket the 3 s: the hint is still there after 2.5 s and gone after 3.25 s.
    Fixture::StepSeconds(2.5f, Fixture::kFrame);
    EXPECT_TRUE(hint());
    Fixture::StepSeconds(0.75f, Fixture::kFrame);
    EXPECT_FALSE(hint());
}

// The detail is opened twice because leftovers show only on the second visit: points or bars that
// were not cleared would double the counts.
TYPED_TEST(ClassRecordsTest, TheDetailIsRebuiltFromTheStoredTextsEveryTimeItOpens) {
    using Fixture = ClassRecordsTest<TypeParam>;
    this->StoreRecord(Fixture::Machine::kRecordKind, "初级训练", "2024-05-01 14:05:00");
    Fixture::OpenList();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(Fixture::Click("RecordList/HaveData/Row (0)/SpriteBg"));
        Fixture::Step(Fixture::kFrame);
        EXPECT_FALSE(Fixture::Shown("RecordList"));
        EXPECT_EQ(Fixture::Global::recordid, 0);
        EXPECT_EQ(Fixture::Text("RecordDetail/LabelDateTime"), "2024-05-01 14:05:00");
        EXPECT_EQ(Fixture::Text("RecordDetail/SportTime/Value"), "39:00");
        EXPECT_EQ(Fixture::Text("RecordDetail/Calories/Value"), "120.5");
        EXPECT_EQ(Fixture::Text("RecordDetail/Distance/Value"), "12.25 km");
        EXPECT_EQ(Fixture::Text("RecordDetail/AvgPower/Value"), "72");
        EXPECT_EQ(Fixture::Text("RecordDetail/AvgHeart/Value"), "128");
        // A tenth of the sport time: 39:00 is 2340 s, and 234 s is 03:54.
        EXPECT_EQ(Fixture::Text("RecordDetail/LabelXDate/Label (1)"), "03:54");
        const engine::LineChart& power = Fixture::Chart("PowerPanel/PowerChart");
        EXPECT_EQ(power.series(0).values, (std::vector<float>{0, 68.33789f, 70.1f}));
        EXPECT_EQ(power.xLabels(), (std::vector<std::string>{"00:00", "00:05", "39:00"}));
        EXPECT_EQ(Fixture::Chart("HeartPanel/HeartChart").series(0).values,
                  (std::vector<float>{100, 120, 150}));
        ASSERT_EQ(Fixture::Bars(), 3);
        const auto* detail =
            Fixture::At("RecordDetail").template GetComponent<classes::ClassDataDetail<TypeParam>>();
        const engine::Transform& bars = Fixture::At("RecordDetail/HeartPanel/RangeParent").transform();
        // Indices into `rangColor`, one per stored heart rate; the higher the rate, the lower the
        // index.
        const std::vector<int> zones = {4, 3, 2};  // 100, 120, 150
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(bars.GetChild(i)->gameObject().GetComponent<engine::UISprite>()->color(),
                      detail->rangColor[static_cast<std::size_t>(zones[static_cast<std::size_t>(i)])]);
        ASSERT_TRUE(Fixture::Click("RecordDetail/CloseButton"));
        ASSERT_TRUE(Fixture::Settle());
        Fixture::Step(Fixture::kFrame);
        EXPECT_TRUE(Fixture::Shown("RecordList"));
        // With no bars left after closing, the next visit again counts 3 and not 6.
        EXPECT_EQ(Fixture::Bars(), 0);
    }
}

// The row is built by hand because the list texts are the subject: "[]" is valid and empty, while
// "[120,abc]" has one item that is no number.
TYPED_TEST(ClassRecordsTest, EmptyAndBrokenListTextsGiveEmptyCurves) {
    using Fixture = ClassRecordsTest<TypeParam>;
    standins::backend::ClassRecordRow row;
    row.userid = this->userid;
    row.kind = Fixture::Machine::kRecordKind;
    row.classname = "基础燃脂";
    row.sporttime = "2760";
    row.calories = "0";
    row.distance = "0";
    row.avgpower = "0";
    row.avgheart = "0";
    row.powerlist = "[]";
    row.powerlisttime = "[]";
    row.heartlist = "[120,abc]";  // what no client wrote
    row.heartlisttime = "[0,5]";
    row.addtime = "2024-05-01 14:05:00";
    this->backend->database().Transact(
        [&](standins::backend::Connection& c) { return standins::backend::ClassRecordTable(c).Add(row); });
    Fixture::OpenList();
    ASSERT_TRUE(Fixture::Click("RecordList/HaveData/Row (0)/SpriteBg"));
    Fixture::Step(Fixture::kFrame);
    EXPECT_TRUE(Fixture::Chart("PowerPanel/PowerChart").series(0).values.empty());
    EXPECT_TRUE(Fixture::Chart("PowerPanel/PowerChart").xLabels().empty());
    // One bad item discards the whole list: the valid 120 is not kept, and no bar is made for it.
    EXPECT_TRUE(Fixture::Chart("HeartPanel/HeartChart").series(0).values.empty());
    EXPECT_EQ(Fixture::Bars(), 0);
    // The broken text is reported as a warning, and the detail still opens.
    EXPECT_GE(this->log().Count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace classtest
