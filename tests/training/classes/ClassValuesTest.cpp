// The values of the classes without a scene: the class tables and lengths, the time texts, the
// class power table, and the list texts of a record written and read back (a stored text that is
// not a list reads as empty, with a log line).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "tests/support/EngineTest.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/ClassListText.h"
#include "training/classes/ClassPowerTable.h"

namespace {

using classes::BikeClassGlobal;
using classes::ClassListText;
using classes::ClassPowerTable;
using classes::SkiClassGlobal;

// Needs no login and no machine; the engine fixture supplies the log whose warnings the list tests
// count.
class ClassValuesTest : public engine::testing::EngineTest {};

TEST_F(ClassValuesTest, TheFiveClassesAndTheirLengths) {
    const std::vector<std::string> names = {"初级训练", "基础燃脂", "呼吸调节", "高效燃脂", "超级燃脂"};
    const std::vector<std::string> lengths = {"39:00", "46:00", "66:00", "49:00", "30:40"};
    const std::vector<std::size_t> segments = {7, 7, 8, 8, 7};
    for (int level = 0; level < 5; ++level) {
        const auto at = static_cast<std::size_t>(level);
        EXPECT_EQ(BikeClassGlobal::className[at], names[at]);
        // The text counts minutes past the hour instead of carrying them: the third class lasts
        // 3960 s and reads 66:00.
        EXPECT_EQ(BikeClassGlobal::SetTime(BikeClassGlobal::ClassLength(level)), lengths[at]);
        EXPECT_EQ(BikeClassGlobal::classSpeed[at].size(), segments[at]);
        EXPECT_EQ(BikeClassGlobal::classTime[at].size(), segments[at]);
        EXPECT_EQ(BikeClassGlobal::classResistance[at].size(), segments[at]);
        // Only the times are compared between the families; their speeds and resistances may
        // differ without failing here.
        EXPECT_EQ(SkiClassGlobal::classTime[at], BikeClassGlobal::classTime[at]);
    }
    // The times are running ends, not durations, so a segment's length is the difference of
    // neighbours. With seven segments, index 5 is the one before the last, and the closing segment
    // lasts 280 s.
    EXPECT_EQ(BikeClassGlobal::classTime[4].back() - BikeClassGlobal::classTime[4][5], 280);
}

// The state is static, so it belongs to a family and not to an object. The test writes a level, a
// list and a table through one family and looks for traces in the other.
TEST_F(ClassValuesTest, EachFamilyKeepsItsOwnStateAndAResetRestoresTheTables) {
    BikeClassGlobal::classLevel = 3;
    BikeClassGlobal::heartList = {120};
    BikeClassGlobal::classTime[0] = {10};
    EXPECT_EQ(SkiClassGlobal::classLevel, 0);
    EXPECT_TRUE(SkiClassGlobal::heartList.empty());
    EXPECT_EQ(SkiClassGlobal::classTime[0].size(), 7u);
    // The reset must bring back the tables as well as the running state, because a test may
    // overwrite a table to get a short class. Class 0 then ends at 2340 s again instead of 10.
    engine::Loop::Reset();
    EXPECT_EQ(BikeClassGlobal::classLevel, 0);
    EXPECT_TRUE(BikeClassGlobal::heartList.empty());
    EXPECT_EQ(BikeClassGlobal::classTime[0].back(), 2340);
}

// InitData zeroes the figures of a ride and empties the record text heartlist. The chosen level,
// the sampled powerList and startRecord survive it, so code that needs those cleared has to do so
// itself.
TEST_F(ClassValuesTest, InitDataClearsTheFiguresOnly) {
    BikeClassGlobal::classLevel = 2;
    BikeClassGlobal::powerList = {1, 2};
    BikeClassGlobal::startRecord = 10;
    BikeClassGlobal::time = 60;
    BikeClassGlobal::avgheart = 99;
    BikeClassGlobal::resistance = 8;
    BikeClassGlobal::heartlist = "[1]";
    BikeClassGlobal::InitData();
    EXPECT_EQ(BikeClassGlobal::time, 0);
    EXPECT_EQ(BikeClassGlobal::avgheart, 0);
    EXPECT_EQ(BikeClassGlobal::resistance, 0);
    EXPECT_EQ(BikeClassGlobal::heartlist, "");
    EXPECT_EQ(BikeClassGlobal::classLevel, 2);
    EXPECT_EQ(BikeClassGlobal::powerList.size(), 2u);
    EXPECT_EQ(BikeClassGlobal::startRecord, 10);
}

// Fractions are cut, not rounded, so 59.9 s still reads 00:59. A countdown that overshoots by a
// frame, such as -0.25 s, reads 00:00 without a minus sign.
TEST_F(ClassValuesTest, TimeTextsCountWholeSecondsAndNeverGoBelowZero) {
    const std::vector<std::pair<float, std::string>> cases = {
        {3960, "66:00"}, {59.9f, "00:59"}, {0, "00:00"}, {61, "01:01"}, {-0.25f, "00:00"}, {-61, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(BikeClassGlobal::SetTime(seconds), text) << seconds;
}

// Levels 0 to 20 have entries; 21 and -3 lie outside and get the force of level 0, which is 1.
TEST_F(ClassValuesTest, TheClassForceTableDiffersFromTheDeviceLinks) {
    const std::vector<std::pair<int, float>> cases = {
        {0, 1},   {1, 5},   {2, 5},   {3, 5.5f}, {4, 5.5f}, {5, 6},   {6, 6},   {7, 7},
        {8, 8},   {9, 10},  {10, 12}, {11, 14},  {12, 17},  {13, 20}, {14, 22}, {15, 23},
        {16, 24}, {17, 25}, {18, 28}, {19, 32},  {20, 40},  {21, 1},  {-3, 1}};
    for (const auto& [level, force] : cases) EXPECT_EQ(ClassPowerTable::ForceOfLevel(level), force) << level;
    // force × speed × 1000 / 9549 × 3.6 in single precision
    EXPECT_FLOAT_EQ(ClassPowerTable::Power(8, 20), 8.f * 20.f * 1000.f / 9549.f * 3.6f);
    // The first argument is a force, not a level: level 0 would carry a force of 1 and give some
    // power, while force 0 gives none.
    EXPECT_EQ(ClassPowerTable::Power(0, 30), 0);
}

// Whole floats are written without a decimal point, as 72 shows, and reading a written text gives
// back the same floats.
TEST_F(ClassValuesTest, ListTextsAreBracketedAndCommaSeparated) {
    EXPECT_EQ(ClassListText::SetJSONList(std::vector<int>{0, 20, 40, 2340}), "[0,20,40,2340]");
    EXPECT_EQ(ClassListText::SetJSONList(std::vector<float>{0, 68.33789f, 70.1f, 72}),
              "[0,68.33789,70.1,72]");
    EXPECT_EQ(ClassListText::SetJSONList(std::vector<float>{}), "[]");
    EXPECT_EQ(ClassListText::SetJSONList(std::vector<int>{}), "[]");
    EXPECT_EQ(ClassListText::ReadFloats("[0,68.33789,70.1]", "powerlist"),
              (std::vector<float>{0, 68.33789f, 70.1f}));
    EXPECT_EQ(ClassListText::ReadInts("[0,20,2340]", "powerlisttime"), (std::vector<int>{0, 20, 2340}));
    EXPECT_TRUE(ClassListText::ReadFloats("[]", "heartlist").empty());
    // An empty pair of brackets is a valid list, so none of the reads above may have logged a
    // warning.
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
}

// One bad entry discards the whole list, so no partial result is returned. The cases cover missing
// brackets, empty entries, a wrong separator, a number too large for a float and a value that is
// not a number.
TEST_F(ClassValuesTest, AStoredTextThatIsNoListReadsAsEmptyWithALogLine) {
    const std::vector<std::string> bad = {"",       "[",   "0,1",   "[1,2",   "1,2]", "[1,,2]",
                                          "[1,2,]", "[a]", "[1;2]", "[1e99]", "[nan]"};
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        // The count is taken anew for each text, so every refused text must add exactly one
        // warning of its own.
        const int before = log().Count(engine::LogLevel::Warning);
        EXPECT_TRUE(ClassListText::ReadFloats(text, "heartlist").empty());
        EXPECT_EQ(log().Count(engine::LogLevel::Warning), before + 1);
    }
    // A fraction is fine for floats but makes an integer list unreadable; it is not cut to 1.
    EXPECT_TRUE(ClassListText::ReadInts("[1.5]", "heartlisttime").empty());
    // The loop runs once more than kMaxEntries and the last comma becomes the closing bracket. The
    // text is therefore well formed and is refused for its length alone.
    std::string huge = "[";
    for (std::size_t i = 0; i <= ClassListText::kMaxEntries; ++i) huge += "1,";
    huge.back() = ']';
    EXPECT_TRUE(ClassListText::ReadInts(huge, "heartlisttime").empty());
}

}  // namespace
