/*
 * Checks the calibration view: one button starts and stops calibration, its sprite tells which
 * state holds, and two labels show stroke rate and pull force while it runs. A machine has to be
 * bound before the click, or the click ends in a tip and nothing starts. Values set on the
 * simulated plug-in reach the labels only after frames have been stepped.
 */
#include <gtest/gtest.h>

#include "app/state/ConstString.h"
#include "app/views/CalibrationControl.h"
#include "app/views/DeviceViews.h"
#include "engine/ui/UISprite.h"
#include "tests/app/views/devices/DeviceViewsTest.h"

namespace {

class CalibrationTest : public DeviceViewsTest {
protected:
    static std::string ButtonSprite(CalibrationControl& view) {
        return view.calibrationButton->GetComponent<engine::UISprite>()->spriteName();
    }
};

TEST_F(CalibrationTest, WithoutAMachineCalibrationIsRefused) {
    auto& view = Open<CalibrationControl>(DeviceViews::calibrationView);
    ASSERT_TRUE(Click(view, "Content/CalibrationButton"));
    EXPECT_EQ(TipText(), ConstString::PleaseConnectDevice);
    EXPECT_FALSE(view.isCalibration());
    EXPECT_EQ(ButtonSprite(view), "jiaozhun");
    // Ten frames give a view that polled in spite of the refusal the time to change the label.
    StepFrames(10);
    EXPECT_EQ(view.tempoLabel->text(), "0");
}

TEST_F(CalibrationTest, CalibratingShowsTheRowingMachinesRateAndForceUntilStopped) {
    BindSimulatedMachine("KelvoYN_HC");
    plugin().rowing().SetStrokeRate(24);
    plugin().rowing().SetPullForce(55);
    auto& view = Open<CalibrationControl>(DeviceViews::calibrationView);
    ASSERT_TRUE(Click(view, "Content/CalibrationButton"));
    EXPECT_TRUE(view.isCalibration());
    EXPECT_EQ(ButtonSprite(view), "zhangzai");

    StepSeconds(6);
    // Compared with the live value and not with the 24 set above, since the rate is worked out
    // from simulated strokes.
    EXPECT_EQ(view.tempoLabel->text(), std::to_string(KelvoGlobal::tempo));
    EXPECT_GT(KelvoGlobal::tempo, 0);
    EXPECT_EQ(view.pullforceLabel->text(), "55");

    ASSERT_TRUE(Click(view, "Content/CalibrationButton"));
    EXPECT_FALSE(view.isCalibration());
    EXPECT_EQ(ButtonSprite(view), "jiaozhun");
    plugin().rowing().SetPullForce(90);
    StepSeconds(6);
    EXPECT_EQ(view.pullforceLabel->text(), "55");  // no polling while stopped
}

TEST_F(CalibrationTest, TheExplanationHandlesNoKeysAndTheCalibrationViewGoesBackOnEscape) {
    auto& view = Open<CalibrationControl>(DeviceViews::calibrationView);
    ASSERT_TRUE(Click(view, "Content/ExplainButton"));
    Step();
    ASSERT_EQ(CurrentViewName(), DeviceViews::calibrationExplainView);
    PressEscape();
    EXPECT_EQ(CurrentViewName(), DeviceViews::calibrationExplainView);

    // Escape leaves the explanation open, so the test goes back through AppControl. The same key
    // then closes the calibration view, which shows that the key press itself arrives.
    AppControl::Instance->BackView();
    Step();
    ASSERT_EQ(CurrentViewName(), DeviceViews::calibrationView);
    PressEscape();
    EXPECT_EQ(CurrentViewName(), "LoginView");
}

}  // namespace
