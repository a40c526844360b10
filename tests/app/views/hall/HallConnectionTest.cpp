// The hall's machine kinds, scans, binding, the link watched every frame, and the panels.

#include <string>
#include <vector>

#include "app/kit/FoundDeviceList.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppPrefs.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/host/HostBridge.h"
#include "tests/app/views/hall/HallTest.h"

namespace {

using Kind = AppGlobal::DeviceType;
using State = HallControl::State;

// Drives the hall against a simulated link whose nearby machines, bind delay, bind result and loss
// of connection are set by the tests. Choosing a kind waits half a second and then scans for ten;
// machines that fit the kind become rows, and a row's button starts a bind that is given up after
// thirty seconds. The state goes from Searching to Devices or Empty, on to Binded, and back to
// Searching when the link is lost. Panels may follow the state a frame later, which is why some
// tests step once more before they look.
TEST_F(HallTest, EachKindListsOnlyItsMachinesAndMarksItsButton) {
    struct Case {
        Kind kind;
        int button;  // index into deviceButtons
        std::vector<std::string> rows;
    };
    // The same machines are nearby in each case, and the start of the name decides who is listed.
    // Ski machine and treadmill share button 2. KelvoYN_WT0003 is listed for Bicycle but not for
    // More.
    const std::vector<Case> cases = {
        {Kind::Rowing, 0, {"KelvoYN_HC0001"}},
        {Kind::Bicycle, 1, {"KelvoYN_PT0002", "KelvoYN_WT0003"}},
        {Kind::SkiMachine, 2, {"KelvoYN_HX0004"}},
        {Kind::Treadmill, 2, {"KelvoranYN_JSH0005"}},
        // More admits rowing machines, bicycles of the first line and treadmills.
        {Kind::More, 3, {"KelvoYN_HC0001", "KelvoYN_PT0002", "KelvoranYN_JSH0005"}},
    };
    HallControl& view = StartHall();
    // One hall serves the whole loop, so a new kind must also remove the rows and the mark of the
    // kind before it.
    for (const Case& c : cases) {
        const std::string what = AppGlobal::DeviceTypeName(c.kind);
        ChooseAndScan(c.kind);
        EXPECT_EQ(AppGlobal::deviceType, c.kind) << what;
        EXPECT_EQ(view.state, State::Devices) << what;
        EXPECT_EQ(RowNames(), c.rows) << what;
        EXPECT_EQ(KelvoGlobal::deviceNameList, c.rows) << what;
        // Looks at the unmarked buttons too: two marked at once would fail here.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(view.deviceButtons[static_cast<std::size_t>(i)]->isSelected, i == c.button)
                << what << " " << i;
        EXPECT_EQ(view.currentDeviceButton.get(),
                  view.deviceButtons[static_cast<std::size_t>(c.button)].get());
        EXPECT_TRUE(Shown(view.bluetoothView) && Shown(view.btDragScroll)) << what;
        EXPECT_FALSE(Shown(view.gameView) || Shown(view.searchView)) << what;
    }
}

TEST_F(HallTest, TheKindButtonsChooseTheirKindAndScanHalfASecondLater) {
    HallControl& view = StartHall();
    ASSERT_TRUE(Click(*view.deviceButtons[1]));
    EXPECT_EQ(AppGlobal::deviceType, Kind::Bicycle);
    // The checks stand on both sides of the half second: no scan at 0.45 s, exactly one at 0.55 s.
    StepSeconds(0.45f);
    EXPECT_EQ(CallsTo("ScanBluetoothDevice"), 0u);
    StepSeconds(0.1f);
    EXPECT_EQ(CallsTo("ScanBluetoothDevice"), 1u);
    EXPECT_EQ(view.state, State::Searching);
    EXPECT_TRUE(plugin->link().scanning());
    EXPECT_FALSE(plugin->link().autoScan());
}

TEST_F(HallTest, AScanThatFindsNothingEndsAfterTenSecondsWithTheSearchButton) {
    plugin->link().SetNearbyMachines({});
    HallControl& view = StartHall();
    view.SelectDeviceType(Kind::Rowing);
    StepSeconds(0.6f);
    EXPECT_EQ(view.state, State::Searching);
    EXPECT_EQ(view.searchStateLabel->text(), "搜索设备中");
    EXPECT_EQ(view.bluetoothSprite->spriteName(), "lanya");
    EXPECT_TRUE(Shown(view.searchView));
    EXPECT_FALSE(Shown(view.searchButtonView) || Shown(view.gameView) || Shown(view.bluetoothView));

    StepSeconds(9.8f);  // 10.4 s after the choice, 9.9 s into the scan
    EXPECT_TRUE(plugin->link().scanning());
    EXPECT_EQ(view.state, State::Searching);
    // Now 10.6 s after the choice and 10.1 s into the scan, just past its ten seconds.
    StepSeconds(0.2f);
    EXPECT_FALSE(plugin->link().scanning());
    EXPECT_EQ(view.state, State::Empty);
    EXPECT_EQ(view.searchStateLabel->text(), "未搜索到设备，请重新搜索");
    EXPECT_EQ(view.bluetoothSprite->spriteName(), "lanya1");
    // Names count from 1, so index 0 expects "dian1-1". The points on both sides are left visible
    // when the scan ends, whichever of them were lit last.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(view.leftPoints[i]->spriteName(), "dian" + std::to_string(i + 1) + "-1");
        EXPECT_TRUE(view.leftPoints[i]->gameObject().activeSelf());
        EXPECT_TRUE(view.rightPoints[i]->gameObject().activeSelf());
    }
    EXPECT_TRUE(Shown(view.searchButtonView));
    EXPECT_FALSE(TipShown());

    // The search button scans again.
    ASSERT_TRUE(Click(*view.searchButtonView));
    // A single frame is enough here: the search button does not wait the half second that choosing
    // a kind does.
    Step();
    EXPECT_EQ(view.state, State::Searching);
    EXPECT_TRUE(plugin->link().scanning());
}

TEST_F(HallTest, AMachineFoundLateInTheScanIsListedWhenItAppears) {
    // The last value is the time in seconds after the start of the scan at which the machine
    // appears.
    plugin->link().SetNearbyMachines({{kRowingName, kRowingAddress, standins::SimMachineKind::Rowing, 4.0}});
    HallControl& view = StartHall();
    view.SelectDeviceType(Kind::Rowing);
    // The half second before the scan is added, so this is 3.9 s into the scan, 0.1 s before the
    // machine appears. The next step reaches 4.1 s.
    StepSeconds(0.5f + 3.9f);
    EXPECT_EQ(view.state, State::Searching);
    EXPECT_TRUE(RowNames().empty());
    StepSeconds(0.2f);
    EXPECT_EQ(view.state, State::Devices);
    EXPECT_EQ(RowNames(), std::vector<std::string>{kRowingName});

    // After the scan the rows stay and the search button shows.
    StepSeconds(6.f);
    EXPECT_FALSE(plugin->link().scanning());
    EXPECT_EQ(view.state, State::Devices);
    EXPECT_EQ(RowNames(), std::vector<std::string>{kRowingName});
    EXPECT_TRUE(Shown(view.searchButtonView));
}

TEST_F(HallTest, WithoutThePluginEveryScanEndsInTheNothingFoundPanel) {
    // Removed before the hall starts, so the hall has no plugin from its first frame on. The end
    // of the scan must then come from the hall's own timing.
    engine::HostBridge::Uninstall();
    HallControl& view = StartHall();
    view.SelectDeviceType(Kind::Rowing);
    // Covers the half second of waiting and the ten seconds of the scan, with half a second to
    // spare.
    StepSeconds(11.f);
    EXPECT_EQ(view.state, State::Empty);
    EXPECT_TRUE(Shown(view.searchButtonView));
}

TEST_F(HallTest, RowsAreNumberedInOrderOfFirstSightAndAnAddressIsListedOnce) {
    using standins::SimMachineKind;
    // AA:02 is written first but appears at 0.2 s, after AA:01 at 0.1 s, so the order of the list
    // and the order of sight differ. Its second entry at 0.3 s must neither add a row nor change
    // the name. Names that are too short or empty must be passed over without an error.
    plugin->link().SetNearbyMachines({
        {"KelvoYN_HC_B", "AA:02", SimMachineKind::Rowing, 0.2},
        {"KelvoYN_HC_A", "AA:01", SimMachineKind::Rowing, 0.1},
        {"KelvoYN_HC_B again", "AA:02", SimMachineKind::Rowing, 0.3},
        {"Kelvo", "AA:03", SimMachineKind::Rowing, 0.3},  // shorter than every prefix
        {"", "AA:04", SimMachineKind::Rowing, 0.3},
        {"KelvoYN_HC_C", "AA:05", SimMachineKind::Rowing, 0.4},
    });
    HallControl& view = StartHall();
    ChooseAndScan(Kind::Rowing, 1.f);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"KelvoYN_HC_A", "KelvoYN_HC_B", "KelvoYN_HC_C"}));
    const std::vector<engine::Transform*>& rows = view.bluetoothView->transform().children();
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->localPosition(), view.btStartPosition + view.btInterval * static_cast<float>(i));
    EXPECT_EQ(RowOf("AA:01")
                  ->transform()
                  .Find("BindButton")
                  ->gameObject()
                  .GetComponent<BindBTButton>()
                  ->addressLabel->text(),
              "AA:01");
}

TEST_F(HallTest, ChoosingTheChosenKindAgainOnlyAsksForPermissions) {
    HallControl& view = StartHall();
    ChooseAndScan(Kind::Rowing);
    // The first choice has already scanned and asked for permissions, so both counts are taken
    // here and the second choice is measured against them.
    const std::size_t scans = CallsTo("ScanBluetoothDevice");
    const int permissions = plugin->permissionChecks();
    view.SelectDeviceType(Kind::Rowing);
    StepSeconds(1.f);
    EXPECT_EQ(plugin->permissionChecks(), permissions + 1);
    EXPECT_EQ(CallsTo("ScanBluetoothDevice"), scans);
    EXPECT_EQ(CallsTo("ConnectDevice"), 1u);
}

TEST_F(HallTest, ABindThatSucceedsShowsTheGamePanel) {
    HallControl& view = StartHall();
    ChooseAndScan(Kind::Rowing);
    engine::Transform* bind = RowOf(kRowingAddress)->transform().Find("BindButton");
    ASSERT_TRUE(Click(bind->gameObject()));
    EXPECT_TRUE(LoadingShown());
    EXPECT_TRUE(KelvoGlobal::isConnecting);
    EXPECT_EQ(CallsTo("ConnectBluetoothDevice"), 1u);
    EXPECT_FALSE(plugin->link().scanning());  // the bind ends the scan

    ASSERT_TRUE(engine::Loop::StepUntil([&] { return view.state == State::Binded; }, 120));
    EXPECT_FALSE(KelvoGlobal::isConnecting);
    EXPECT_FALSE(LoadingShown());
    // The state is set first and the panels are switched on the following frame.
    Step();
    EXPECT_TRUE(Shown(view.gameView));
    EXPECT_FALSE(Shown(view.searchView) || Shown(view.bluetoothView) || Shown(view.searchButtonView));
    EXPECT_EQ(KelvoGlobal::deviceName, kRowingName);
    // The pending give-up is cancelled: no tip 30 s later.
    StepSeconds(31.f);
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(view.state, State::Binded);
}

TEST_F(HallTest, ABindWithoutAnswerIsGivenUpAfterThirtySeconds) {
    // Far beyond the thirty seconds, so the hall's own limit ends the attempt and not an answer.
    plugin->link().SetBindDelay(100);
    HallControl& view = StartHall();
    ChooseAndScan(Kind::Rowing);
    ASSERT_TRUE(Click(RowOf(kRowingAddress)->transform().Find("BindButton")->gameObject()));
    // The limit is checked from both sides: still waiting at 29.8 s, given up at 30.1 s.
    StepSeconds(29.8f);
    EXPECT_FALSE(TipShown());
    EXPECT_TRUE(KelvoGlobal::isConnecting);
    StepSeconds(0.3f);
    EXPECT_EQ(TipText(), "连接失败");
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(KelvoGlobal::isConnecting);
    // Giving up keeps the rows, so the user can press the same machine again without a new scan.
    EXPECT_EQ(view.state, State::Devices);
    EXPECT_EQ(RowNames(), std::vector<std::string>{kRowingName});
    EXPECT_TRUE(Shown(view.searchButtonView));
}

TEST_F(HallTest, AnAttemptThePluginEndsFailsAtOnceAndOnlyOnce) {
    // The plugin ends the attempt itself here, long before the hall's limit.
    plugin->link().SetBindSucceeds(false);
    HallControl& view = StartHall();
    ChooseAndScan(Kind::Rowing);
    engine::Transform* bind = RowOf(kRowingAddress)->transform().Find("BindButton");
    ASSERT_TRUE(Click(bind->gameObject()));
    ASSERT_TRUE(engine::Loop::StepUntil([] { return TipShown(); }, 120));
    EXPECT_EQ(TipText(), "连接失败");
    EXPECT_FALSE(KelvoGlobal::isConnecting);
    CloseTip();
    // Passes the thirty second limit of the failed attempt. If its give-up were still pending, a
    // second tip would show now.
    StepSeconds(31.f);
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(view.state, State::Devices);
}

TEST_F(HallTest, ALostLinkStartsANewScanWithoutAMessage) {
    HallControl& view = StartHall();
    ChooseAndScan(Kind::Rowing);
    ASSERT_TRUE(BindRow(kRowingAddress));
    // Lets the earlier scan run out. Otherwise a scan seen after the loss could be the old one
    // still going.
    StepSeconds(12.f);
    ASSERT_FALSE(plugin->link().scanning());
    plugin->link().LoseLink();
    // One frame is enough to notice the loss, as the link is watched every frame; the panels
    // follow with the next Step.
    Step();
    EXPECT_EQ(view.state, State::Searching);
    EXPECT_TRUE(plugin->link().scanning());
    EXPECT_FALSE(TipShown());
    Step();
    EXPECT_TRUE(Shown(view.searchView));
    // The rescan lists the machine again, which can be bound again.
    StepSeconds(1.f);
    EXPECT_EQ(view.state, State::Devices);
    EXPECT_TRUE(BindRow(kRowingAddress));
}

TEST_F(HallTest, TheConnectedMachineIsListedWithoutItsBindButton) {
    HallControl& view = StartHall();
    // More lists three machines, so the connected row can be compared with one that is not
    // connected.
    ChooseAndScan(Kind::More);
    ASSERT_TRUE(BindRow(kRowingAddress));
    // Searches while the bind stays up, so the connected machine turns up among the rows again.
    view.SearchDevice();
    StepSeconds(3.f);
    EXPECT_EQ(RowNames().size(), 3u);
    EXPECT_FALSE(RowOf(kRowingAddress)->transform().Find("BindButton")->gameObject().activeSelf());
    EXPECT_TRUE(RowOf("C4:7F:51:00:00:02")->transform().Find("BindButton")->gameObject().activeSelf());
    // A scan that ends with rows and a connected machine shows no search button.
    StepSeconds(8.f);
    EXPECT_FALSE(Shown(view.searchButtonView));
}

}  // namespace
