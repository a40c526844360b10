// The road of a user from the hall into rowing target training against the stand-in, as `pelmar`
// runs it: the base mode of the rowing machine opens the menu, where the user makes a plan, finds
// it in a slot, previews it and deletes it, and pages through the stored records.

#include <gtest/gtest.h>

#include <string>

#include "device/KelvoGlobal.h"
#include "engine/ui/UIInput.h"
#include "tests/training/rowing/RowingTest.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTTrainingTexts.h"

namespace {

using rowing::BTGlobal;

class HallRoadTest : public RowingTest {};

TEST_F(HallRoadTest, FromTheHallAUserMakesPreviewsAndDeletesAPlanAndPagesTheRecords) {
    for (int i = 1; i <= 7; ++i) AddRecord(userid, "第" + std::to_string(i) + "次", "[]");
    EnterFromHall();
    EXPECT_TRUE(KelvoGlobal::connect);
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
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Shown("PannelMain/Slot0"));
    EXPECT_EQ(Text("PannelMain/Slot0/LabelTitle"), "午间四组");

    ASSERT_TRUE(Click("PannelMain/Slot0"));
    Step();
    EXPECT_EQ(Text("PannelStart/Title"), "午间四组");
    EXPECT_EQ(BTGlobal::targetList.size(), 7u);
    EXPECT_EQ(Text("PannelStart/TargetSelf/Step0/LabelValue"), "05:00");
    ASSERT_TRUE(Click("StartButtons/BackButton"));
    Step();

    ASSERT_TRUE(Click("PannelMain/Slot0/DeleteButton"));
    ASSERT_TRUE(Click("DeleteDialog/OKButton"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("PannelMain/Slot0"));
    EXPECT_TRUE(Plans(userid).empty());

    ASSERT_TRUE(Click("MainButtons/RecordButton"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Text("PannelRecord/Record0/LabelItem"), "第7次");
    ASSERT_TRUE(Click("PannelRecord/NextPage"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Text("PannelRecord/Record0/LabelItem"), "第2次");
    EXPECT_EQ(Text("PannelRecord/Record1/LabelId"), "2");
    EXPECT_FALSE(Shown("PannelRecord/Record2"));
}

}  // namespace
