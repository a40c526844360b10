// The menu scene's panels drawn as a phone shows them: every panel a user reaches is readable.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UIInput.h"
#include "tests/training/rowing/RowingTest.h"
#include "tests/training/rowing/ScreenCheck.h"
#include "training/rowing/BTTrainingTexts.h"
#include "training/rowing/RowingScenes.h"

namespace {

using rowing::BTTrainingTexts;

// A single test walks through the panels in one scene and hands each to ScreenCheck, so this
// fixture needs no helpers of its own.
class MenuScreensTest : public RowingTest {};

TEST_F(MenuScreensTest, EveryPanelOfTheMenuIsReadable) {
    // Twenty groups make a preview of several pages, and the second plan is set by distance, so
    // both kinds of plan are on screen. The delete case also needs this second plan, because it
    // clicks Slot1.
    AddPlan(userid, "晨练二十组", BTTrainingTexts::PlanText(BTTrainingTexts::Time, 3, 1, 20));
    AddPlan(userid, "周末长距离", BTTrainingTexts::PlanText(BTTrainingTexts::Distance, 2000, 3, 4));
    // Seven records are more than one page of the record list holds, so the list is drawn full.
    for (int i = 1; i <= 7; ++i)
        AddRecord(userid, "750米×3组",
                  BTTrainingTexts::RecordText(
                      {{251, 750.4f, 31, 2.98f}, {255, 751.2f, 30, 2.94f}, {249, 750.9f, 32, 3.01f}}),
                  "2024-05-0" + std::to_string(i) + " 07:30:00");
    LoadScene(rowing::RowingScenes::menu);
    StepSeconds(0.6f);
    ASSERT_TRUE(Settle());
    // Each reach function starts from the panel the previous case left open and not from a fresh
    // menu. A case that is added, removed or moved must keep this chain of clicks whole.
    struct Case {
        const char* name;
        std::function<void()> reach;
    };
    const std::vector<Case> cases = {
        {"menu", [] {}},
        {"preview-preset", [] { Click("PannelMain/Preset0"); }},
        {"preview-self",
         [] {
             Click("StartButtons/BackButton");
             Step();
             Click("PannelMain/Slot0");
         }},
        {"create",
         [] {
             Click("StartButtons/BackButton");
             Step();
             Click("PannelMain/CreateButton");
             Step();
             Click("PannelCreate/Data/DistanceType");
         }},
        {"create-refused", [] { Click("PannelCreate/Buttons/CreateButton"); }},
        {"create-confirm",
         [] {
             // The case before this one pressed create without entering a name and was refused;
             // with a name filled in, the same button leads to the confirmation.
             At("PannelCreate/Data/NameInput").GetComponent<engine::UIInput>()->SetValue("周末长距离");
             Click("PannelCreate/Buttons/CreateButton");
         }},
        {"delete",
         [] {
             // Two panels lie over the menu here, the confirmation and the create form, and each
             // has to be closed by its own back button before a slot can be clicked.
             Click("PannelCreate/Confirm/BackButton");
             Step();
             Click("PannelCreate/Buttons/BackButton");
             Step();
             Click("PannelMain/Slot1/DeleteButton");
         }},
        {"records",
         [] {
             Click("DeleteDialog/CancelButton");
             Step();
             Click("MainButtons/RecordButton");
             Settle();
         }},
        {"record-detail", [] { Click("PannelRecord/Record0"); }},
    };
    for (const Case& c : cases) {
        c.reach();
        Step();
        // Look returns the list of complaints about the current screen. Comparing with an empty
        // list makes a failure print each of them.
        EXPECT_EQ(ScreenCheck::Look(std::string("menu-") + c.name), std::vector<std::string>()) << c.name;
    }
}

}  // namespace
