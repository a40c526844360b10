// The stored records of the menu against the stand-in: the list a page at a time (the step back
// from a page past the end, the no-data label), and one record in detail with its totals and pages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/training/rowing/RowingTest.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTTargetRecordDetail.h"
#include "training/rowing/BTTrainingTexts.h"
#include "training/rowing/RowingScenes.h"

namespace {

using rowing::BTGlobal;
using rowing::BTTargetRecordDetail;
using rowing::BTTrainingTexts;

class RecordsTest : public RowingTest {
protected:
    // The menu with its record list opened and its first page arrived.
    void OpenRecords() {
        LoadScene(rowing::RowingScenes::menu);
        StepSeconds(0.6f);
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Click("MainButtons/RecordButton"));
        ASSERT_TRUE(Settle());
    }
    // The click has to be accepted even at either end of the list, where the page stays the same.
    // Settle then simply finds no request in flight.
    void Page(const char* button) {
        ASSERT_TRUE(Click(std::string("PannelRecord/") + button));
        ASSERT_TRUE(Settle());
    }
    // The shown rows as "number title date".
    static std::vector<std::string> Rows() {
        // Hidden rows are left out, so the size of the result is the number of rows on the page,
        // five at most.
        std::vector<std::string> rows;
        for (int i = 0; i < 5; ++i) {
            const std::string row = "PannelRecord/Record" + std::to_string(i);
            if (Shown(row))
                rows.push_back(Text(row + "/LabelId") + " " + Text(row + "/LabelItem") + " " +
                               Text(row + "/LabelDate"));
        }
        return rows;
    }
    // The day is padded to two digits, so record 3 gets 2024-05-03. A higher number means a later
    // date, and the list shows the latest first. A count above 31 would give days that May does
    // not have.
    void AddRecords(int count) {
        for (int i = 1; i <= count; ++i)
            AddRecord(userid, "第" + std::to_string(i) + "次", "[]",
                      "2024-05-" + std::string(i < 10 ? "0" : "") + std::to_string(i) + " 07:30:00");
    }
    // The five rows of the panel are reused for each page of groups, and hidden ones are skipped.
    // The fields are joined by single spaces in label order: index, time, distance, calories,
    // speed.
    static std::vector<std::string> DetailRows() {
        std::vector<std::string> rows;
        for (int i = 0; i < 5; ++i) {
            const std::string row = "PannelRecordDetail/Group" + std::to_string(i);
            if (!Shown(row))
                continue;
            std::string text;
            for (const char* label :
                 {"LabelIndex", "LabelTime", "LabelDistance", "LabelCalories", "LabelSpeed"})
                text += (text.empty() ? "" : " ") + Text(row + "/" + label);
            rows.push_back(text);
        }
        return rows;
    }
};

TEST_F(RecordsTest, TwelveRecordsArePagedFiveAtATimeNumberedFromOneOnEveryPage) {
    // Twelve records make pages of 5, 5 and 2, which start at records 0, 5 and 10.
    AddRecords(12);
    OpenRecords();
    EXPECT_FALSE(Shown("PannelMain"));
    EXPECT_EQ(BTGlobal::lengthRecord, 5);
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"1 第12次 2024-05-12", "2 第11次 2024-05-11", "3 第10次 2024-05-10",
                                        "4 第9次 2024-05-09", "5 第8次 2024-05-08"}));
    Page("NextPage");
    // startRecord is an offset in records, not a page number. The row numbers begin at 1 again:
    // row 1 here is the sixth newest, record 7.
    EXPECT_EQ(BTGlobal::startRecord, 5);
    EXPECT_EQ(Rows().front(), "1 第7次 2024-05-07");
    Page("NextPage");
    EXPECT_EQ(BTGlobal::startRecord, 10);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 第2次 2024-05-02", "2 第1次 2024-05-01"}));
    // The third page is not full: next asks for nothing.
    const std::size_t served = Records(userid).size();
    Page("NextPage");
    EXPECT_EQ(BTGlobal::startRecord, 10);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Records(userid).size(), served);
    Page("PreviousPage");
    EXPECT_EQ(BTGlobal::startRecord, 5);
    // The first press goes from 5 to 0, and the second must not take the offset below 0.
    Page("PreviousPage");
    Page("PreviousPage");
    EXPECT_EQ(BTGlobal::startRecord, 0);
    EXPECT_EQ(Rows().front(), "1 第12次 2024-05-12");
    EXPECT_FALSE(Shown("PannelRecord/LabelNoData"));
}

TEST_F(RecordsTest, APagePastTheLastFullOneStepsBackAndKeepsTheRows) {
    // With ten records the second page is exactly full, so its length does not tell that it is the
    // last. Next leads to the empty offset 10 and has to come back to 5.
    AddRecords(10);
    OpenRecords();
    Page("NextPage");
    const std::vector<std::string> second = Rows();
    ASSERT_EQ(second.size(), 5u);
    Page("NextPage");
    EXPECT_EQ(BTGlobal::startRecord, 5);
    EXPECT_EQ(Rows(), second);
    // An empty answer means no data only for the first page; here there are rows to keep.
    EXPECT_FALSE(Shown("PannelRecord/LabelNoData"));
}

TEST_F(RecordsTest, AUserWithoutRecordsSeesTheNoDataLabel) {
    OpenRecords();
    EXPECT_TRUE(Shown("PannelRecord/LabelNoData"));
    EXPECT_TRUE(Rows().empty());
    // An empty page is not full either, so next leaves the offset at 0.
    Page("NextPage");
    EXPECT_EQ(BTGlobal::startRecord, 0);
}

TEST_F(RecordsTest, ARecordInDetailShowsItsTotalsAndItsGroupsAPageAtATime) {
    AddRecord(userid, "三组",
              BTTrainingTexts::RecordText(
                  {{600, 2012.4f, 35, 3.2f}, {600, 1980, 33, 3.4f}, {590, 2000.05f, 30, 3.0f}}),
              "2024-05-03 07:30:00");
    // Group i lasts i minutes over 100 x i metres, so each row can be told from its figures.
    std::vector<BTGlobal::SportData> twelve;
    for (int i = 1; i <= 12; ++i) twelve.push_back({60 * i, 100.f * static_cast<float>(i), 5, 2.5f});
    AddRecord(userid, "十二组", BTTrainingTexts::RecordText(twelve), "2024-05-04 07:30:00");
    OpenRecords();

    // The record of three groups has the earlier date and is therefore the second row.
    ASSERT_TRUE(Click("PannelRecord/Record1"));
    Step();
    // Despite its name this is the row's position in the list, counted from 0, and not the id of
    // the stored record.
    EXPECT_EQ(BTGlobal::selectRecordId, 1);
    ASSERT_TRUE(Shown("PannelRecordDetail"));
    EXPECT_EQ(Text("PannelRecordDetail/LabelTitle"), "---三组---");
    EXPECT_EQ(Text("PannelRecordDetail/LabelDate"), "2024-05-03");
    EXPECT_EQ(DetailRows(), (std::vector<std::string>{"1 10:00 2012.4 35.0 3.2", "2 10:00 1980.0 33.0 3.4",
                                                      "3 09:50 2000.1 30.0 3.0"}));
    // 600 + 600 + 590 = 1790 seconds, or 29:50. The distances add up to 5992.45, shown as 5992.5,
    // and the calories to 98. Speed is the mean and not the sum: (3.2 + 3.4 + 3.0) / 3 = 3.2.
    EXPECT_EQ(Text("PannelRecordDetail/Totals/LabelTime"), "29:50");
    EXPECT_EQ(Text("PannelRecordDetail/Totals/LabelDistance"), "5992.5");
    EXPECT_EQ(Text("PannelRecordDetail/Totals/LabelCalories"), "98.0");
    EXPECT_EQ(Text("PannelRecordDetail/Totals/LabelSpeed"), "3.2");
    ASSERT_TRUE(Click("PannelRecordDetail/BackButton"));
    Step();
    EXPECT_FALSE(Shown("PannelRecordDetail"));

    ASSERT_TRUE(Click("PannelRecord/Record0"));
    Step();
    // The last page's index counts from 0: twelve groups fill pages 0, 1 and 2.
    EXPECT_EQ(BTTargetRecordDetail::paging.pageMaxIndex, 2);
    EXPECT_EQ(DetailRows().size(), 5u);
    // 60 x (1 + 2 + ... + 12) = 4680 seconds. The minutes run on past 60 instead of turning into
    // hours.
    EXPECT_EQ(Text("PannelRecordDetail/Totals/LabelTime"), "78:00");
    // Two presses reach the last page, and the third must have no effect.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Click("PannelRecordDetail/NextPage"));
    Step();
    EXPECT_EQ(BTTargetRecordDetail::paging.pageIndex, 2);
    // Unlike the rows of the record list, groups keep their number across pages, so the third page
    // begins with 11.
    EXPECT_EQ(DetailRows(), (std::vector<std::string>{"11 11:00 1100.0 5.0 2.5", "12 12:00 1200.0 5.0 2.5"}));
    // Opened again, it starts at the first page.
    ASSERT_TRUE(Click("PannelRecordDetail/BackButton"));
    ASSERT_TRUE(Click("PannelRecord/Record0"));
    Step();
    // The paging is static and outlives the closed panel, so opening a record has to set it back.
    EXPECT_EQ(BTTargetRecordDetail::paging.pageIndex, 0);
    EXPECT_EQ(DetailRows().front(), "1 01:00 100.0 5.0 2.5");
}

TEST_F(RecordsTest, AnUnreadableRecordOrAShortDateShowsNoGroupsAndZeroTotals) {
    // The text breaks off inside its first object, and the date has fewer than the ten characters
    // that the rows normally show.
    AddRecord(userid, "坏的", "[{\"time\":", "2024");
    OpenRecords();
    ASSERT_TRUE(Click("PannelRecord/Record0"));
    Step();
    EXPECT_EQ(Text("PannelRecord/Record0/LabelDate"), "2024");
    EXPECT_EQ(Text("PannelRecordDetail/LabelDate"), "2024");
    EXPECT_TRUE(DetailRows().empty());
    EXPECT_EQ(Text("PannelRecordDetail/Totals/LabelTime"), "00:00");
    // With no groups there is nothing to divide by, and the mean speed still has to read 0.0.
    EXPECT_EQ(Text("PannelRecordDetail/Totals/LabelSpeed"), "0.0");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "the record text is not what it should be"));
}

}  // namespace
