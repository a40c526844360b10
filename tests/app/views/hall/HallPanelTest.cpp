// The hall's band dialog, skipping the machine, the review account, the More shortcut, the quit
// question and the clearing of the bound machine.

#include <string>
#include <vector>

#include "app/kit/FoundDeviceList.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppPrefs.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "tests/app/views/hall/HallTest.h"

namespace {

using Kind = AppGlobal::DeviceType;
using State = HallControl::State;

// One row of the table: the wish for a band stored in the preferences, the band state given to the
// plug-in, and how many times the scanning dialog is then expected to open.
struct BandCase {
    const char* what;
    int option;
    bool bandConnected;
    std::size_t dialogs;
};

class HallBandTest : public HallTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(HallBandTest, TheBandDialogFollowsAConnectionOnlyWhenWantedAndNoBandIsThere) {
    engine::Prefs::SetInt(AppPrefs::OpenHeartRateDevice, GetParam().option);
    // The preference and the band state are both in place before the scene loads, so the hall
    // finds them when the machine connects.
    plugin->band().connected = GetParam().bandConnected;
    HallControl& view = StartHall();
    ChooseAndScan(Kind::Rowing);
    // The bind must succeed before the count means anything: the two cases that expect 0 dialogs
    // would get that count without a connection too.
    ASSERT_TRUE(BindRow(kRowingAddress));
    StepSeconds(12.f);  // past the end of the scan, the found list kept
    EXPECT_EQ(CallsTo("ShowHRDeviceScanningDialog"), GetParam().dialogs);
    EXPECT_EQ(view.state, State::Binded);
}

// The dialog is expected for option 1 without a band and for nothing else in the table. The lambda
// makes `what` the suffix of the test name, so the names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Options, HallBandTest,
                         ::testing::Values(BandCase{"OnWithoutBand", 1, false, 1},
                                           BandCase{"Off", 0, false, 0}, BandCase{"OnWithBand", 1, true, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(HallTest, AConnectedMachineKeepsTheHallBindedWhenTheFoundListEmpties) {
    // The in-game connect panel may leave the found list empty; the hall must not run its
    // connection success (loading overlay, band dialog) again every frame because of it.
    engine::Prefs::SetInt(AppPrefs::OpenHeartRateDevice, 1);
    HallControl& view = StartHall();
    ChooseAndScan(Kind::Rowing);
    ASSERT_TRUE(BindRow(kRowingAddress));
    StepSeconds(11.f);
    // This count is the baseline: it must still be 1 after the list has been emptied and two more
    // seconds of frames have run.
    ASSERT_EQ(CallsTo("ShowHRDeviceScanningDialog"), 1u);
    FoundDeviceList::Clear();
    StepSeconds(2.f);
    EXPECT_EQ(view.state, State::Binded);
    EXPECT_EQ(CallsTo("ShowHRDeviceScanningDialog"), 1u);
    EXPECT_TRUE(Shown(view.gameView));
    // Without a connection an empty list shows the nothing-found panel as before.
    plugin->link().SetNearbyMachines({});
    // The nearby machines were removed first, so the rowing machine can't be listed again once the
    // link is lost. With neither a link nor a row, the hall has to leave Binded.
    plugin->link().LoseLink();
    StepSeconds(11.f);
    EXPECT_EQ(view.state, State::Empty);
}

TEST_F(HallTest, SkippingTheMachineShowsTheModesAndStopsPollingUntilAKindIsChosen) {
    engine::Prefs::SetInt(AppPrefs::OpenHeartRateDevice, 1);
    HallControl& view = StartHall();
    ChooseAndScan(Kind::Rowing);
    engine::Transform* skip = view.btDragScroll->transform().Find("SkipButton");
    ASSERT_TRUE(Click(skip->gameObject()));
    // No frame has been stepped since the click, so the dialog has to be requested by now; the
    // state is read after one more frame.
    EXPECT_EQ(CallsTo("ShowHRDeviceScanningDialog"), 1u);
    Step();
    EXPECT_EQ(view.state, State::Binded);
    EXPECT_TRUE(Shown(view.gameView));
    // Polling is measured as a difference. The scan before the skip made calls of its own, so the
    // total is noted here and must stay the same for two seconds.
    const std::size_t polls = CallsTo("Kelvo_ConnectSuccess");
    StepSeconds(2.f);
    EXPECT_EQ(CallsTo("Kelvo_ConnectSuccess"), polls);

    view.SelectDeviceType(Kind::Bicycle);
    // The choice withdraws the skip at once, before any frame runs.
    EXPECT_FALSE(view.skipDevice);
    // ChooseAndScan allows 0.5 s between the choice and the scan; 0.6 s gets just past that, into
    // Searching with new polls.
    StepSeconds(0.6f);
    EXPECT_EQ(view.state, State::Searching);
    EXPECT_GT(CallsTo("Kelvo_ConnectSuccess"), polls);
}

TEST_F(HallTest, TheReviewAccountSkipsScanningForTheWholeLogin) {
    // The flag is set before the scene loads because the hall is expected to be Binded after the
    // single frame that StartHall steps, with no machine chosen.
    AppGlobal::isSpecial = true;
    engine::Prefs::SetInt(AppPrefs::OpenHeartRateDevice, 1);
    HallControl& view = StartHall();
    EXPECT_EQ(view.state, State::Binded);
    view.SelectDeviceType(Kind::Rowing);
    // A usual scan lists its machines within about this time, so a scan started by the choice
    // would show up in the call counts below.
    StepSeconds(3.f);
    EXPECT_EQ(view.state, State::Binded);
    EXPECT_TRUE(Shown(view.gameView));
    EXPECT_EQ(CallsTo("GetBluetoothDeviceNameList"), 0u);
    // The band option is on, yet no dialog opens here, unlike after a click on the skip button.
    EXPECT_EQ(CallsTo("ShowHRDeviceScanningDialog"), 0u);
}

TEST_F(HallTest, MoreWithAConnectedMachineOfItsPrefixesOnlyRedrawsTheModes) {
    HallControl& view = StartHall();
    ChooseAndScan(Kind::SkiMachine);
    // The ski machine has to be the connected one: the test is about More accepting a machine that
    // was bound under another kind.
    ASSERT_TRUE(BindRow("C4:7F:51:00:00:04"));
    StepSeconds(11.f);
    // Choosing More must not add to this total, which already holds the scan that found the ski
    // machine.
    const std::size_t scans = CallsTo("ScanBluetoothDevice");
    view.SelectDeviceType(Kind::More);
    StepSeconds(1.f);
    EXPECT_EQ(CallsTo("ScanBluetoothDevice"), scans);
    EXPECT_EQ(view.state, State::Binded);
    // The redraw shows in the first button, which takes the sprite of the combined mode and stays
    // enabled while the second is disabled.
    EXPECT_EQ(view.gameButtons[0]->tweenTarget->GetComponent<engine::UISprite>()->spriteName(), "zonghegame");
    EXPECT_TRUE(view.gameButtons[0]->isEnabled());
    EXPECT_FALSE(view.gameButtons[1]->isEnabled());
}

TEST_F(HallTest, BeforeAKindIsChosenNothingIsScannedAndNoModeIsOffered) {
    HallControl& view = StartHall();
    StepSeconds(2.f);
    EXPECT_EQ(view.state, State::Free);
    EXPECT_EQ(view.currentDeviceButton.get(), nullptr);
    // The mode view is visible even in Free; the hint is shown with it and the buttons are
    // disabled, so it offers nothing to start.
    EXPECT_TRUE(Shown(view.gameView));
    EXPECT_TRUE(Shown(view.nogameTips));
    for (const auto& button : view.gameButtons) EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(CallsTo("GetBluetoothDeviceNameList"), 0u);
    EXPECT_EQ(CallsTo("Kelvo_GetDeviceType"), 0u);
}

TEST_F(HallTest, EscapeAsksBeforeTheApplicationEnds) {
    StartHall();
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Step();
    // The key is down for one frame and released for the next, so the hall sees a single press and
    // the question must outlast the release.
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Step();
    EXPECT_EQ(DialogText(), "是否确定退出?");
    // Escape alone must not end the application; the request may appear after the OK button is
    // clicked.
    EXPECT_FALSE(engine::Application::quitRequested());
    ASSERT_TRUE(Click(*TipsControl::Instance->dialogOkButton));
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(HallTest, TheClearButtonMakesThePluginForgetItsMachine) {
    StartHall();
    ChooseAndScan(Kind::Rowing);
    ASSERT_TRUE(BindRow(kRowingAddress));
    // The test builds its own object with a collider and the button component, so it doesn't
    // depend on where the scene keeps such a button.
    engine::GameObject& object = engine::GameObject::Create("ClearButton");
    object.AddComponent<engine::UIBoxCollider>();
    Click(object.AddComponent<ClearBindDeviceButton>());
    // The bind above left a rowing machine on the link, so None shows that the click reached the
    // plug-in and did more than show a tip.
    EXPECT_EQ(plugin->link().kind(), standins::SimMachineKind::None);
    EXPECT_EQ(TipText(), "数据已清除");
}

TEST_F(HallTest, TheSearchingAnimationCyclesThroughItsFourSteps) {
    // With no machine nearby no row can be listed, so the searching panel stays up while the
    // animation is sampled.
    plugin->link().SetNearbyMachines({});
    HallControl& view = StartHall();
    view.SelectDeviceType(Kind::Rowing);
    StepSeconds(0.5f);
    Step();  // the searching panel is drawn and its animation starts
    auto shownDots = [&] {
        int shown = 0;
        // Counts the active dots whatever their position, so the order in which they light up is
        // not checked here.
        for (std::size_t i = 0; i < 4; ++i) shown += view.leftPoints[i]->gameObject().activeSelf() ? 1 : 0;
        return shown;
    };
    std::vector<int> dots;
    std::vector<float> scales;
    // Five samples 0.2 s apart cover the four steps and the return to the first: the fifth sample
    // (step 4) is compared with entry 4 % 4 = 0 of changeScale.
    for (int step = 0; step < 5; ++step) {
        dots.push_back(shownDots());
        scales.push_back(view.bluetoothSprite->transform().localScale().x);
        StepSeconds(0.2f);
    }
    EXPECT_EQ(dots, (std::vector<int>{1, 2, 3, 4, 1}));
    for (std::size_t step = 0; step < scales.size(); ++step)
        EXPECT_FLOAT_EQ(scales[step], view.changeScale[step % 4].x) << step;
    // The loop steps 0.2 s more after its last sample, so by the same pattern two dots are lit
    // now. Index 3 being one of them means that the dots don't light up from index 0 upwards.
    EXPECT_TRUE(view.leftPoints[3]->gameObject().activeSelf());
}

}  // namespace
