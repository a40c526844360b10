// The screens of the target run and of free rowing drawn as a phone shows them, at the moments a
// user sees them: every one is readable.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "engine/core/Loop.h"
#include "games/common/CommonGlobal.h"
#include "tests/training/rowing/RowingTest.h"
#include "tests/training/rowing/ScreenCheck.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTNewTargetPlayerControl.h"
#include "training/rowing/RowingScenes.h"

namespace {

using rowing::BTGlobal;

// Each test walks through one run in a single scene and has every screen looked at on the way.
class RunScreensTest : public RowingTest {
protected:
    // The base set-up comes first because it creates the plug-in used here. The machine is bound
    // and the sensor values are set before a scene is loaded, so the screens have a user and
    // figures to draw.
    void SetUp() override {
        RowingTest::SetUp();
        BindRowingMachine();
        AppGlobal::birthday = "1990-05-01";
        AppGlobal::username = "划船者";
        plugin->rowing().SetHeartRate(132);
        plugin->rowing().SetSpo(98);
        plugin->rowing().SetSensorState(2);
    }
    // reach starts from wherever the moment before it ended, so the order of a list matters and a
    // moment cannot be moved or dropped on its own.
    struct Moment {
        const char* name;
        std::function<void()> reach;
    };
    // The kit's result panel is the kit's screen.
    static void Check(const std::vector<Moment>& moments) {
        // One frame runs after reach so that the change is laid out before the look. An empty list
        // means no complaints, and a screen that fails does not stop the ones after it.
        for (const Moment& m : moments) {
            m.reach();
            Step();
            EXPECT_EQ(ScreenCheck::Look(m.name, {"CommonResultPanel"}), std::vector<std::string>()) << m.name;
        }
    }
};

TEST_F(RunScreensTest, EveryScreenOfTheTargetRunIsReadable) {
    // Two short distances with a rest between them are enough to pass through every screen. The
    // rest is entry 1, the index that the relax moment waits for.
    BTGlobal::targetList = {{"distance", 100}, {"relax", 1}, {"distance", 100}};
    BTGlobal::trainingTitle = "百米冲刺";
    plugin->rowing().SetStrokeRate(30);
    LoadScene(rowing::RowingScenes::target);
    // The times add up, so the run is looked at 18 seconds after loading. Each moment first closes
    // the dialog or panel that the last one opened. The banner appears when the link is lost
    // during the second distance, and the result needs the machine bound again so that the run can
    // finish.
    Check({
        {"target-count-in", [] { StepSeconds(4); }},
        {"target-run", [] { StepSeconds(14); }},
        {"target-pause", [] { Click("PannelMain/UIButtons/PauseButton"); }},
        {"target-hint",
         [] {
             Click("PauseDialog/ContinueButton");
             Click("PannelMain/UIButtons/HintButton");
         }},
        {"target-end",
         [] {
             Click("HintPanel/CloseButton");
             Click("PannelMain/UIButtons/EndButton");
         }},
        {"target-relax",
         [] {
             Click("EndDialog/CancelButton");
             engine::Loop::StepUntil(
                 [] { return rowing::BTNewTargetPlayerControl::Instance->pIndexSport == 1; }, 3600);
             StepSeconds(3);
         }},
        {"target-banner",
         [this] {
             Click("UIRelax/JumpRelaxButton");
             plugin->link().LoseLink();
         }},
        {"target-result",
         [this] {
             plugin->link().Bind("C4:7F:51:00:00:01");
             engine::Loop::StepUntil([] { return gamekit::CommonGlobal::over; }, 3600);
         }},
    });
}

TEST_F(RunScreensTest, EveryScreenOfFreeRowingIsReadable) {
    // Set before the scene loads, so the machine is already rowing when the start button is
    // pressed.
    plugin->rowing().SetStrokeRate(28);
    LoadScene(rowing::RowingScenes::free);
    // The first moment does nothing, as the waiting screen is what loading leaves. Rowing then
    // runs for 30 seconds to have figures to show, and the exit dialog has to be open before its
    // button can lead to the result.
    Check({
        {"free-waiting", [] {}},
        {"free-rowing",
         [] {
             Click("PannelMain/StartButton");
             StepSeconds(30);
             Click("PannelMain/LevelUp");
         }},
        {"free-exit", [] { Click("PannelMain/EndButton"); }},
        {"free-result", [] { Click("ExitDialog/OverButton"); }},
    });
}

}  // namespace
