// The road of a user from the hall into rowing training against the stand-in, as `pelmar` runs it:
// the base mode of the rowing machine opens the menu, where the user makes a plan, finds it in a
// slot, previews it and deletes it, and pages through the stored records; rows the 750 m × 3
// preset to its end; and rows freely to a result.

#include <gtest/gtest.h>

#include <string>

#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIInput.h"
#include "games/common/CommonGlobal.h"
#include "standins/backend/StatisticsTable.h"
#include "tests/training/rowing/RowingTest.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTTrainingTexts.h"
#include "training/rowing/RowingScenes.h"

namespace {

using rowing::BTGlobal;

// Adds nothing to the shared fixture, because each test is one long journey through several
// scenes. Every step relies on the panel the step before it left open, so clicks cannot be
// reordered or dropped on their own.
class HallRoadTest : public RowingTest {};

TEST_F(HallRoadTest, FromTheHallAUserMakesPreviewsAndDeletesAPlanAndPagesTheRecords) {
    // Seven records fill one page of five and leave two for the next. The newest comes first, so
    // the pages read 7, 6, 5, 4, 3 and then 2, 1.
    for (int i = 1; i <= 7; ++i) AddRecord(userid, "第" + std::to_string(i) + "次", "[]");
    EnterFromHall();
    EXPECT_TRUE(KelvoGlobal::connect);
    // The menu fetches the plans half a second after it opens. The wait passes that moment, and
    // Settle then lets the answer arrive; without both, the hidden slot below would prove nothing.
    StepSeconds(0.6f);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("PannelMain/Slot0"));

    ASSERT_TRUE(Click("PannelMain/CreateButton"));
    Step();
    ASSERT_TRUE(Click("PannelCreate/Data/Group/Minus"));
    At("PannelCreate/Data/NameInput").GetComponent<engine::UIInput>()->SetValue("午间四组");
    ASSERT_TRUE(Click("PannelCreate/Buttons/CreateButton"));
    Step();
    EXPECT_EQ(Text("PannelCreate/Confirm/Value0"), "24分钟");
    ASSERT_TRUE(Click("PannelCreate/Confirm/SaveButton"));
    // Two waits in a row leave room for a request that is sent only once the first has been
    // answered, so the slot is checked after the list has been refreshed.
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Shown("PannelMain/Slot0"));
    EXPECT_EQ(Text("PannelMain/Slot0/LabelTitle"), "午间四组");

    ASSERT_TRUE(Click("PannelMain/Slot0"));
    Step();
    EXPECT_EQ(Text("PannelStart/Title"), "午间四组");
    // Four groups give four work steps with a rest between neighbours: 4 + 3 = 7, with no rest
    // after the last.
    EXPECT_EQ(BTGlobal::targetList.size(), 7u);
    EXPECT_EQ(Text("PannelStart/TargetSelf/Step0/LabelValue"), "05:00");
    ASSERT_TRUE(Click("StartButtons/BackButton"));
    Step();

    ASSERT_TRUE(Click("PannelMain/Slot0/DeleteButton"));
    ASSERT_TRUE(Click("DeleteDialog/OKButton"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("PannelMain/Slot0"));
    // The hidden slot shows only what the menu believes; this looks in the backend to confirm that
    // the plan itself is gone.
    EXPECT_TRUE(Plans(userid).empty());

    ASSERT_TRUE(Click("MainButtons/RecordButton"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Text("PannelRecord/Record0/LabelItem"), "第7次");
    ASSERT_TRUE(Click("PannelRecord/NextPage"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Text("PannelRecord/Record0/LabelItem"), "第2次");
    // The label gives the row's place on the page: this is the seventh record overall, yet it
    // shows 2.
    EXPECT_EQ(Text("PannelRecord/Record1/LabelId"), "2");
    EXPECT_FALSE(Shown("PannelRecord/Record2"));
}

TEST_F(HallRoadTest, FromTheHallAUserRowsThePresetToItsEndAndThenRowsFreely) {
    EnterFromHall();
    StepSeconds(0.6f);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Click("PannelMain/Preset0"));
    Step();
    ASSERT_TRUE(Click("StartButtons/StartButton"));
    Step();
    // Asserted rather than expected, since the rest of the journey makes sense only in the target
    // scene.
    ASSERT_EQ(engine::SceneManager::activeSceneName(), rowing::RowingScenes::target);
    plugin->rowing().SetStrokeRate(30);
    // The limit is 72,000 steps, or 20 minutes at 60 steps a second, which leaves room above the
    // preset's estimate of 15:30. A run that does not finish fails here instead of looping on.
    ASSERT_TRUE(engine::Loop::StepUntil([] { return gamekit::CommonGlobal::over; }, 60 * 60 * 20));
    EXPECT_TRUE(Shown("PannelResult"));
    EXPECT_EQ(Text("PannelResult/LabelTitle"), "---750米×3组---");
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Settle());

    const auto records = Records(userid);
    ASSERT_EQ(records.size(), 1u) << "the later saves of the run replace its record";
    const std::vector<BTGlobal::SportData> groups =
        rowing::BTTrainingTexts::ReadRecord(records[0].trainingrecord);
    // Only the rowed groups are recorded; the two rests between them leave no entry.
    ASSERT_EQ(groups.size(), 3u);
    // A group ends once its distance has gone past the target, so the stored figure lies slightly
    // above 750 and is not equal to it.
    for (const BTGlobal::SportData& group : groups) EXPECT_GT(group.distance, 750);
    EXPECT_EQ(records[0].trainingtitle, "750米×3组");
    const auto uploads = standin->database().Transact([&](standins::backend::Connection& c) {
        return standins::backend::StatisticsTable(c).OfUser(userid);
    });
    // The statistics get one row per group, while the training record is a single row holding all
    // three groups.
    ASSERT_EQ(uploads.size(), 3u);
    for (const auto& upload : uploads) EXPECT_EQ(upload.sportevent, "目标训练");

    ASSERT_TRUE(Click("PannelResult/BackButton"));
    Step();
    Step();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), rowing::RowingScenes::menu);
    ASSERT_TRUE(Click("PannelMain/FreeButton"));
    Step();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), rowing::RowingScenes::free);
    Step();
    ASSERT_TRUE(Click("PannelMain/StartButton"));
    StepSeconds(60);
    ASSERT_TRUE(Click("PannelMain/EndButton"));
    ASSERT_TRUE(Click("ExitDialog/OverButton"));
    Step();
    EXPECT_TRUE(Shown("CommonResultPanel"));
    ASSERT_TRUE(Settle());
    const auto all = standin->database().Transact([&](standins::backend::Connection& c) {
        return standins::backend::StatisticsTable(c).OfUser(userid);
    });
    // Three rows from the preset's groups and one from the free workout, whose row comes last.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all.back().sportevent, "自由训练");
}

}  // namespace
