// The result of a class: the thinning of the samples to about 100 points and an end point, the
// zone colours of the heart-rate bars at their bounds, the date on the 12-hour clock, and the two
// saves 2 s after the panel shows (the class record and the workout statistics, each stored once
// with its exact fields), the back button after 3 s, and that leaving after the end saves nothing
// more and plays no clip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/text/Clock.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UISprite.h"
#include "games/common/CommonGlobal.h"
#include "tests/training/classes/ClassTest.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/ClassListText.h"
#include "training/classes/ClassResult.h"

namespace classtest {
namespace {

using classes::BikeClassResult;
using classes::ClassCurvesPanel;
using classes::ClassListText;
using gamekit::CommonGlobal;

// Parallel lists, as Thin takes them: times[i], in seconds, belongs to values[i], so both must
// grow together.
struct Samples {
    std::vector<int> times;
    std::vector<float> values;
};

// One sample every 5 s, the value its index.
Samples EveryFiveSeconds(int count) {
    Samples samples;
    for (int i = 0; i < count; ++i) {
        samples.times.push_back(5 * i);
        // Using the index as the value shows which sample a point came from. Of 200 samples the
        // last one taken is index 198, yet the end point must hold 199.
        samples.values.push_back(static_cast<float>(i));
    }
    return samples;
}

// An empty fixture is enough: the functions tested here are static and need no scene, machine or
// stored login.
class ClassThinningTest : public ::testing::Test {};

TEST_F(ClassThinningTest, AboutAHundredPointsAndTheEndPoint) {
    struct Case {
        int samples;
        std::size_t points;
        int lastTakenTime;  // of the point before the end point
    };
    // The figures follow a stride of count / 100 in whole numbers, at least 1, with at most 100
    // samples taken before the end point. 199 samples give stride 1 and stop at index 99, or 495
    // s; 200 give stride 2 and stop at index 198, or 990 s; 468 and 469 both give stride 4 and
    // stop at index 396, or 1980 s.
    const std::vector<Case> cases = {
        {1, 2, 0},       {60, 61, 295},   {99, 100, 490},   {100, 101, 495},
        {199, 101, 495}, {200, 101, 990}, {468, 101, 1980}, {469, 101, 1980},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.samples);
        const Samples samples = EveryFiveSeconds(c.samples);
        std::vector<int> times;
        std::vector<float> values;
        BikeClassResult::Thin(samples.times, samples.values, 2340, times, values);
        // The sizes are asserted because the checks below index by them; the smallest case has 2
        // points, so c.points - 2 never goes below 0.
        ASSERT_EQ(times.size(), c.points);
        ASSERT_EQ(values.size(), c.points);
        EXPECT_EQ(times.front(), 0);
        EXPECT_EQ(times[c.points - 2], c.lastTakenTime);
        EXPECT_EQ(times.back(), 2340);
        EXPECT_EQ(values.back(), static_cast<float>(c.samples - 1));  // the last sample's value
    }
    // The outputs start filled to show that empty input clears them and adds no end point, even
    // though a class length is given.
    std::vector<int> times = {7};
    std::vector<float> values = {7};
    BikeClassResult::Thin({}, {}, 2340, times, values);
    EXPECT_TRUE(times.empty());
    EXPECT_TRUE(values.empty());
}

TEST_F(ClassThinningTest, ClassZeroRiddenThroughoutGivesTheTimeListOfItsRecord) {
    // The last of 469 samples falls at 468 * 5 = 2340 s, exactly the class length.
    const Samples samples = EveryFiveSeconds(469);  // 0 to 2340 s
    std::vector<int> times;
    std::vector<float> values;
    BikeClassResult::Thin(samples.times, samples.values, 2340, times, values);
    std::string expected = "[";
    // Stride 4 at 5 s a sample is 20 s a point, so the 100 taken points end at 1980 and the end
    // point follows after a gap of 360 s.
    for (int t = 0; t <= 1980; t += 20) expected += std::to_string(t) + ",";
    expected += "2340]";
    EXPECT_EQ(ClassListText::SetJSONList(times), expected);
}

TEST_F(ClassThinningTest, HeartRateZonesChangeAbove169150131And113) {
    // Each bound belongs to the zone below it: 169 is still zone 1, 170 is zone 0. Zone 0 is the
    // highest, and a reading of 0 falls in zone 4.
    const std::vector<std::pair<float, int>> cases = {{200, 0}, {170, 0}, {169, 1}, {151, 1},
                                                      {150, 2}, {132, 2}, {131, 3}, {114, 3},
                                                      {113, 4}, {60, 4},  {0, 4}};
    for (const auto& [heart, zone] : cases) EXPECT_EQ(ClassCurvesPanel::ZoneOf(heart), zone) << heart;
}

// Runs once per machine family. The tests reach its members through Fixture:: or this->, since
// names in a base that depends on the type parameter are not found unqualified.
template <class Family>
class ClassResultTest : public ClassTest {
protected:
    using Global = classes::ClassGlobal<Family>;
    using Machine = MachineOf<Family>;
    static constexpr float kStep = Machine::kFrame;

    void SetUp() override {
        ClassTest::SetUp();
        BindMachine(Machine::kAddress);
        // The stored statistics are expected to carry this text as their sportevent.
        AppGlobal::sportEvent = "Coach";
    }
    // Rides a class of two 20 s segments to its end, at a heart rate of 171.
    void RideToTheEnd() {
        Global::classLevel = 0;
        Global::classSpeed[0] = {15, 15};
        // Segment ends counted from the class start, not durations: two segments of 20 s make a
        // class of 40 s.
        Global::classTime[0] = {20, 40};
        Global::classResistance[0] = {5, 8};
        Machine::RideFast(*plugin);
        Machine::SetHeartRate(*plugin, 171);
        Load(Family::kClassScene);
        ASSERT_TRUE(Click("GameTable/StartButton"));
        while (!CommonGlobal::over) Step(kStep);
    }
};

TYPED_TEST_SUITE(ClassResultTest, Families, FamilyNames);

TYPED_TEST(ClassResultTest, TwoSecondsAfterTheEndTheRecordAndTheStatisticsAreStoredOnce) {
    using Fixture = ClassResultTest<TypeParam>;
    using Global = typename Fixture::Global;
    // The clock is fixed before the ride because the result panel shows the date as soon as the
    // class ends. 14:05:09 reads 02:05:09, without a morning or afternoon mark.
    const engine::text::FixedClock clock({2024, 5, 1, 14, 5, 9});
    const engine::text::ScopedClock installed(clock);
    this->RideToTheEnd();
    EXPECT_EQ(Fixture::Text("PannelResult/LabelDateTime"), "2024-05-01 02:05:09");
    EXPECT_EQ(Fixture::Text("PannelResult/LabelName"), "骑行者");
    // The steps bracket the two delays: 1.75 s is before the save at 2 s, 2.25 s is after it, and
    // 3.25 s is past the back button's 3 s.
    Fixture::StepSeconds(1.75f, Fixture::kStep);
    ASSERT_TRUE(Fixture::Settle());
    EXPECT_TRUE(this->StoredRecords(Fixture::Machine::kRecordKind).empty());
    EXPECT_FALSE(Fixture::Shown("PannelResult/BackButton"));
    Fixture::StepSeconds(0.5f, Fixture::kStep);
    ASSERT_TRUE(Fixture::Settle());
    const auto records = this->StoredRecords(Fixture::Machine::kRecordKind);
    ASSERT_EQ(records.size(), 1u);
    const auto& record = records.front();
    // The name still belongs to class 0; only its segments were replaced.
    EXPECT_EQ(record.classname, "初级训练");
    EXPECT_EQ(record.sporttime, "40");
    EXPECT_EQ(record.calories, engine::text::General(Global::calories));
    EXPECT_EQ(record.distance, engine::text::General(Global::distance));
    EXPECT_EQ(record.avgheart, "171");
    EXPECT_EQ(record.avgpower, std::to_string(Global::avgpower));
    // Samples at 0 to 40 s, all kept, and the end point at the class length.
    EXPECT_EQ(record.heartlisttime, "[0,5,10,15,20,25,30,35,40,40]");
    // Nine samples and the end point, which repeats the last value.
    EXPECT_EQ(record.heartlist, "[171,171,171,171,171,171,171,171,171,171]");
    EXPECT_EQ(record.powerlisttime, "[0,5,10,15,20,25,30,35,40,40]");
    EXPECT_EQ(record.powerlist, Global::powerlist);
    EXPECT_EQ(Global::powerlist.rfind("[0,", 0), 0u);  // the power chart's first point is 0
    // The other family's records must stay empty, so a save under the wrong kind is caught.
    EXPECT_TRUE(this->StoredRecords(TypeParam::kName == std::string("BikeClass") ? "Ski" : "Bike").empty());
    const auto statistics = this->StoredStatistics();
    ASSERT_EQ(statistics.size(), 1u);
    EXPECT_EQ(statistics.front().sportevent, "Coach");
    EXPECT_EQ(statistics.front().devicetype, Fixture::Machine::kDeviceType);
    EXPECT_EQ(statistics.front().sportstime, "40");
    Fixture::StepSeconds(1, Fixture::kStep);
    EXPECT_TRUE(Fixture::Shown("PannelResult/BackButton"));
    // Ten more seconds on the open panel would reveal a save that repeats.
    Fixture::StepSeconds(10, Fixture::kStep);
    ASSERT_TRUE(Fixture::Settle());
    EXPECT_EQ(this->StoredRecords(Fixture::Machine::kRecordKind).size(), 1u);
    EXPECT_EQ(this->StoredStatistics().size(), 1u);
}

TYPED_TEST(ClassResultTest, TheBarsAreColouredByZone) {
    using Fixture = ClassResultTest<TypeParam>;
    this->RideToTheEnd();
    const engine::Transform& bars = Fixture::At("PannelResult/HeartPanel/RangeParent").transform();
    ASSERT_EQ(bars.childCount(), 10);
    // The colour is read from the component, so the test fixes the zone and not the shade.
    auto* result = Fixture::At("PannelResult").template GetComponent<classes::ClassResult<TypeParam>>();
    for (int i = 0; i < bars.childCount(); ++i) {
        const engine::GameObject& bar = bars.GetChild(i)->gameObject();
        EXPECT_EQ(bar.name(), "range" + std::to_string(i));
        EXPECT_EQ(bar.transform().localPosition(), engine::Vector3(15.f * static_cast<float>(i), 0, 0));
        EXPECT_TRUE(bar.activeSelf());
        const auto* sprite = bar.GetComponent<engine::UISprite>();
        // A full bar stands for 200 beats, so 171 fills 0.855 of it. The rate is constant through
        // the ride, which is why one expectation fits every bar.
        EXPECT_FLOAT_EQ(sprite->fillAmount(), 171.f / 200);
        EXPECT_EQ(sprite->color(), result->rangColor[0]);  // above 169
    }
    // The ticks are tenths of the class.
    EXPECT_EQ(Fixture::Text("PannelResult/LabelXDate/Label (1)"), "00:04");
    EXPECT_EQ(Fixture::Text("PannelResult/LabelXDate/Label (10)"), "00:40");
}

TYPED_TEST(ClassResultTest, LeavingAfterTheEndSavesNothingMoreAndPlaysNoClip) {
    using Fixture = ClassResultTest<TypeParam>;
    this->RideToTheEnd();
    // 3.5 s is past both the save and the button's appearance, so the counts after leaving can
    // only show additions.
    Fixture::StepSeconds(3.5f, Fixture::kStep);
    ASSERT_TRUE(Fixture::Settle());
    ASSERT_EQ(this->StoredStatistics().size(), 1u);
    ASSERT_TRUE(Fixture::Click("PannelResult/BackButton"));
    // Checked before the next step, after which the select scene is the active one.
    EXPECT_TRUE(Fixture::At("Voices/ClassVoiceUnfinish").activeSelf() == false);
    Fixture::Step(Fixture::kStep);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), TypeParam::kSelectScene);
    ASSERT_TRUE(Fixture::Settle());
    EXPECT_EQ(this->StoredStatistics().size(), 1u);
    EXPECT_EQ(this->StoredRecords(Fixture::Machine::kRecordKind).size(), 1u);
}

}  // namespace
}  // namespace classtest
