// The plan and record texts character by character, and their readers: round trips, the steps a
// stored plan runs, and texts that are not what the readers expect.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineTest.h"
#include "training/rowing/BTTrainingTexts.h"

namespace {

using rowing::BTGlobal;
using rowing::BTTrainingTexts;

class TrainingTextsTest : public engine::testing::EngineTest {};

// Each group adds a work element and then a relax, the last group included, so even one group ends
// in the relax that ReadPlan drops. Zero groups give an empty array, not an empty text, which
// ReadPlan would refuse.
TEST_F(TrainingTextsTest, APlanTextHoldsAWorkAndARelaxElementPerGroup) {
    struct Case {
        std::int32_t type, value, relax, groups;
        std::string text;
    };
    const std::vector<Case> cases = {
        {BTTrainingTexts::Time, 5, 1, 1, R"([{"type":"time","value":5},{"type":"relax","value":1}])"},
        {BTTrainingTexts::Time, 5, 1, 2,
         R"([{"type":"time","value":5},{"type":"relax","value":1},{"type":"time","value":5},{"type":"relax","value":1}])"},
        {BTTrainingTexts::Distance, 500, 2, 1,
         R"([{"type":"distance","value":500},{"type":"relax","value":2}])"},
        {BTTrainingTexts::Distance, 1200, 10, 0, "[]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BTTrainingTexts::PlanText(c.type, c.value, c.relax, c.groups), c.text) << c.text;
}

// The last element is dropped by its position, not by its type: a lone time element yields no
// steps.
TEST_F(TrainingTextsTest, AStoredPlanRunsEveryElementButItsLastRelax) {
    struct Case {
        std::string text;
        std::vector<BTGlobal::Target> steps;
    };
    // In the three-group row the text holds six elements; the sixth is the relax after the last
    // work, so five steps remain. The handwritten rows add an unknown type, a value given as text,
    // fractions and spaces between tokens.
    const std::vector<Case> cases = {
        {BTTrainingTexts::PlanText(BTTrainingTexts::Time, 5, 1, 1), {{"time", 5}}},
        {BTTrainingTexts::PlanText(BTTrainingTexts::Distance, 500, 1, 3),
         {{"distance", 500}, {"relax", 1}, {"distance", 500}, {"relax", 1}, {"distance", 500}}},
        // One element alone is the relax that is never run.
        {R"([{"type":"time","value":5}])", {}},
        {"[]", {}},
        // A title of no known kind is kept as it is; values read from their text.
        {R"([{"type":"sprint","value":"2.5"},{"type":"relax","value":1.5},{"type":"relax","value":1}])",
         {{"sprint", 2.5f}, {"relax", 1.5f}}},
        {" [ {\"type\" : \"time\", \"value\" : 12} , {\"type\":\"relax\",\"value\":3} ] ", {{"time", 12}}},
    };
    for (const Case& c : cases) EXPECT_EQ(BTTrainingTexts::ReadPlan(c.text), c.steps) << c.text;
}

TEST_F(TrainingTextsTest, APlanOfTwentyGroupsHoldsFortyElementsAndRunsThirtyNineSteps) {
    const std::string text = BTTrainingTexts::PlanText(BTTrainingTexts::Time, 3, 1, 20);
    std::size_t elements = 0;
    // Each search resumes one character past the last hit, so no match is counted twice. The
    // pattern includes the opening brace and so occurs once per element.
    for (std::size_t at = text.find("{\"type\""); at != std::string::npos;
         at = text.find("{\"type\"", at + 1))
        ++elements;
    EXPECT_EQ(elements, 40u);
    EXPECT_EQ(BTTrainingTexts::ReadPlan(text).size(), 39u);
}

TEST_F(TrainingTextsTest, ARecordTextWritesTheShortestFloatsAndNoCommaBeforeTheBracket) {
    struct Case {
        std::vector<BTGlobal::SportData> groups;
        std::string text;
    };
    // Whole values carry no decimal point, and a float gets just the digits that tell it from its
    // neighbours: 0.1f becomes 0.1, not the 0.10000000149 it would show once widened to double.
    // These digits still read back to the same float, which the exact comparison below relies on.
    const std::vector<Case> cases = {
        {{}, "[]"},
        {{{600, 250.5f, 12, 3.354f}}, R"([{"time":600,"distance":250.5,"calories":12,"speed":3.354}])"},
        {{{600, 2012.4f, 35, 3.354f}, {600, 1980, 33, 3.3f}},
         R"([{"time":600,"distance":2012.4,"calories":35,"speed":3.354},{"time":600,"distance":1980,"calories":33,"speed":3.3}])"},
        {{{45, 0, 0, 0}, {61, 0.1f, 1, 0.05f}, {3600, 12000, 480, 3.3333333f}},
         R"([{"time":45,"distance":0,"calories":0,"speed":0},{"time":61,"distance":0.1,"calories":1,"speed":0.05},{"time":3600,"distance":12000,"calories":480,"speed":3.3333333}])"},
    };
    for (const Case& c : cases) {
        const std::string text = BTTrainingTexts::RecordText(c.groups);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(BTTrainingTexts::ReadRecord(text), c.groups) << text;
    }
}

// Quoted numbers are accepted beside plain ones, and 33.0 counts as 33. A true fraction in the
// time is refused, as the 600.5 row of the last test shows.
TEST_F(TrainingTextsTest, ARecordReadsItsNumbersFromTheirText) {
    const std::vector<BTGlobal::SportData> groups =
        BTTrainingTexts::ReadRecord(R"([{"time":"590","distance":"1980.5","calories":33.0,"speed":"3"}])");
    EXPECT_EQ(groups, (std::vector<BTGlobal::SportData>{{590, 1980.5f, 33, 3}}));
}

// One bad element empties the whole result: a valid first element followed by a bare 7 or "x" is
// not kept.
TEST_F(TrainingTextsTest, TextsThatAreNotWhatTheReadersExpectReadAsEmptyWithALogLine) {
    const std::vector<std::string> plans = {
        "",
        "not json",
        R"({"type":"time","value":5})",
        R"([{"type":"time","value":5},{"type":"relax","value":1})",
        R"([{"type":"time"},{"type":"relax","value":1}])",
        R"([{"value":5},{"type":"relax","value":1}])",
        R"([{"type":"time","value":"five"},{"type":"relax","value":1}])",
        R"([{"type":"time","value":5},7])",
        R"([{"type":["time"],"value":5},{"type":"relax","value":1}])",
        R"([{"type":"time","value":5},{"type":"relax","value":1}]])",
    };
    for (const std::string& text : plans) {
        // Without this, the warning for an earlier text would satisfy the check. The warning has
        // to be checked as well, because an empty result alone could not tell a refusal from a
        // valid "[]".
        log().Clear();
        EXPECT_TRUE(BTTrainingTexts::ReadPlan(text).empty()) << text;
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "the plan text is not what it should be"))
            << text;
    }
    // The time 99999999999 exceeds the 32-bit limit of 2147483647 and must be refused, not
    // wrapped. The last row is valid JSON, but a string holding brackets, not an array.
    const std::vector<std::string> records = {
        "",
        "[",
        R"([{"time":600,"distance":1,"calories":2}])",
        R"([{"time":600.5,"distance":1,"calories":2,"speed":3}])",
        R"([{"time":99999999999,"distance":1,"calories":2,"speed":3}])",
        R"([{"time":600,"distance":null,"calories":2,"speed":3}])",
        R"([{"time":600,"distance":1,"calories":2,"speed":3},"x"])",
        R"("[]")",
    };
    for (const std::string& text : records) {
        log().Clear();
        EXPECT_TRUE(BTTrainingTexts::ReadRecord(text).empty()) << text;
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "the record text is not what it should be"))
            << text;
    }
}

}  // namespace
