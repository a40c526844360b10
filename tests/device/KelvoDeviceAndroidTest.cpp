// The bridge with the simulated plug-in: lifecycle, the once-per-run device service, the resets,
// the readers' edge cases, keys, the tension scale and the messaging-service calls.

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "tests/device/DeviceTest.h"

namespace {

using standins::SimKey;

// The tests drive a simulated plug-in through plugin_ and compare three places: the calls it
// recorded, its own state, and the static fields of KelvoGlobal and AppGlobal.
// InstallSimulatedPlugin comes before CreateBridge, because creating the bridge already sends
// calls.
class KelvoDeviceAndroidTest : public DeviceTest {
protected:
    // Gives the method names in the order sent, without arguments, since the record was last
    // cleared. It dereferences plugin_, so the plug-in has to be installed first.
    std::vector<std::string> SentMethods() const {
        std::vector<std::string> methods;
        for (const standins::SimCall& call : plugin_->record().calls()) methods.push_back(call.method);
        return methods;
    }
    // One frame of a rowing screen: step, read, then the statistics step while running.
    static void RowingFrame(bool running = true) {
        // The step comes first because the read and the statistics work with the state and time of
        // the new frame. One step is 1/60 s, so 60 calls make a second.
        Step();
        KelvoDeviceAndroid::GetRowingData();
        // Skipping this models a paused workout: strokes are still read, but no time, distance or
        // speed hold is used up.
        if (running)
            KelvoDeviceAndroid::CalculateStatistics();
    }
};

TEST_F(KelvoDeviceAndroidTest, CreationStartsThePluginInOrder) {
    InstallSimulatedPlugin();
    // Left over from an earlier run, as it were: creation has to clear both values.
    KelvoGlobal::connect = true;
    KelvoGlobal::deviceName = "old";
    CreateBridge();
    EXPECT_FALSE(KelvoGlobal::connect);
    EXPECT_EQ(KelvoGlobal::deviceName, "");
    EXPECT_TRUE(log().Contains("jc init ok"));
    EXPECT_TRUE(log().Contains("jo init ok"));
    // The statistics reset asks the rowing machine to restart (the type reads 209 before any poll).
    EXPECT_EQ(SentMethods(),
              (std::vector<std::string>{"InitRowingData", "RegisterToWX", "InitHeartRateDevice"}));
    EXPECT_TRUE(plugin_->messaging().registered());
    // The plug-in's own state is checked besides the call names, so a call that arrives without
    // effect is noticed.
    EXPECT_TRUE(plugin_->band().prepared);
    EXPECT_EQ(KelvoGlobal::position, 1);
}

// The bridge is created inside the first scene, so an object tied to that scene would be gone
// after the second load. No plug-in is needed for this.
TEST_F(KelvoDeviceAndroidTest, BridgeSurvivesSceneLoadsAndIsFoundByName) {
    engine::SceneManager::Register("First", [] {});
    engine::SceneManager::Register("Second", [] { engine::GameObject::Create("SceneObject"); });
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately("First"));
    CreateBridge();
    engine::SceneManager::LoadScene("Second");
    // LoadScene only asks for the change; the step lets it happen. Finding SceneObject proves that
    // the second scene was built, without which the bridge's survival would mean nothing.
    Step();
    EXPECT_NE(engine::GameObject::Find("SceneObject"), nullptr);
    engine::GameObject* bridge = engine::GameObject::Find(KelvoDeviceAndroid::kObjectName);
    ASSERT_NE(bridge, nullptr);
    // The name alone could belong to another object, so the component is checked too.
    EXPECT_NE(bridge->GetComponent<KelvoDeviceAndroid>(), nullptr);
}

// ConnectDevice can be called again and again, for example on each choice in a menu, yet the
// service is started once. StopDevice lifts that mark.
TEST_F(KelvoDeviceAndroidTest, DeviceServiceStartsOncePerRunUntilStopped) {
    InstallSimulatedPlugin();
    CreateBridge();
    for (int choice = 0; choice < 3; ++choice)
        KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    const std::vector<standins::SimCall> connects = plugin_->record().CallsTo("ConnectDevice");
    // An ASSERT, because the next line indexes the first element.
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(connects[0].args[0]), 1);

    // A value other than zero makes the reset done by StopDevice visible.
    KelvoGlobal::pullforce = 9;
    KelvoDeviceAndroid::StopDevice();
    EXPECT_EQ(plugin_->record().CountOf("StopDevice"), 1u);
    EXPECT_EQ(KelvoGlobal::pullforce, 0);  // the device reset ran
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    // The record was not cleared, so 2 is the first start plus the one after the stop.
    EXPECT_EQ(plugin_->record().CountOf("ConnectDevice"), 2u);
}

// With no service started, StopDevice returns before both the plug-in call and the device reset,
// so the 9 survives.
TEST_F(KelvoDeviceAndroidTest, StopDeviceBeforeConnectDeviceDoesNothing) {
    InstallSimulatedPlugin();
    CreateBridge();
    KelvoGlobal::pullforce = 9;
    KelvoDeviceAndroid::StopDevice();
    EXPECT_EQ(plugin_->record().CountOf("StopDevice"), 0u);
    EXPECT_EQ(KelvoGlobal::pullforce, 9);
}

// Shutdown reaches the bridge without an explicit StopDevice, and the service must not outlive the
// application.
TEST_F(KelvoDeviceAndroidTest, QuittingStopsTheDeviceService) {
    InstallSimulatedPlugin();
    CreateBridge();
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    engine::Loop::Shutdown();
    EXPECT_EQ(plugin_->record().CountOf("StopDevice"), 1u);
    EXPECT_FALSE(plugin_->link().serviceStarted());
}

// Every field the two resets touch, set to a value no reset gives it.
void DirtyLiveState() {
    KelvoGlobal::deviceType = 208;
    KelvoGlobal::connect = true;
    KelvoGlobal::deviceName = "bike";
    KelvoGlobal::playerSpeed = 4;
    KelvoGlobal::playerDeviceSpeed = 9;
    KelvoGlobal::playerLTKey = KelvoGlobal::playerLBKey = KelvoGlobal::playerRTKey =
        KelvoGlobal::playerRBKey = true;
    // Four held bits, 1 + 2 + 4 + 8, as if the four keys were down together.
    KelvoGlobal::playerKey = 15;
    KelvoGlobal::playerKey1 = 10;
    KelvoGlobal::playerKey2 = 20;
    KelvoGlobal::playerKey3 = 30;
    KelvoGlobal::playerKey4 = 40;
    KelvoGlobal::playerKeyDown1 = KelvoGlobal::playerKeyDown2 = true;
    KelvoGlobal::playerKeyDown3 = KelvoGlobal::playerKeyDown4 = true;
    KelvoGlobal::pullforce = KelvoGlobal::tempo = KelvoGlobal::heartrate = KelvoGlobal::spo = 7;
    KelvoGlobal::battery = KelvoGlobal::calorie = KelvoGlobal::rowingcount = KelvoGlobal::lastrowingcount = 7;
    KelvoGlobal::realforce = KelvoGlobal::shstate = KelvoGlobal::resistance = KelvoGlobal::speedSignal = 7;
    KelvoGlobal::leftForce = KelvoGlobal::rightForce = KelvoGlobal::skicount = 7;
    // The device reset gives 1 here, not 0, so the dirty value has to differ from both.
    KelvoGlobal::position = 2;
    KelvoGlobal::isLLCUse = true;
    KelvoGlobal::llcAddress = "scale";
    KelvoGlobal::llcWeight = KelvoGlobal::llcUnit = 3;
    KelvoGlobal::llcForce = 3;
    // The values go in by position: Distance gets 2 and Count 6, which the reset tests look for.
    // Reordering the members of Statistics would break those checks.
    KelvoGlobal::playerStatistics = {1, 2, 3, 4, 5, 6, "2024-01-01"};
    KelvoGlobal::speedlist = {1, 2};
    KelvoGlobal::isScaning = true;
    KelvoGlobal::deviceNameList = {"n"};
    KelvoGlobal::deviceAddressList = {"a"};
    KelvoGlobal::isConnecting = true;
}

// The expected values repeat those set in DirtyLiveState, so the two functions have to change
// together. They cover the connection, the scale and the scan results, which belong to neither
// reset.
void ExpectUntouchedByBothResets() {
    EXPECT_TRUE(KelvoGlobal::connect);
    EXPECT_EQ(KelvoGlobal::deviceName, "bike");
    EXPECT_TRUE(KelvoGlobal::isLLCUse);
    EXPECT_EQ(KelvoGlobal::llcAddress, "scale");
    EXPECT_EQ(KelvoGlobal::llcWeight, 3);
    EXPECT_EQ(KelvoGlobal::llcForce, 3);
    EXPECT_TRUE(KelvoGlobal::isScaning);
    EXPECT_EQ(KelvoGlobal::deviceNameList.size(), 1u);
    EXPECT_EQ(KelvoGlobal::deviceAddressList.size(), 1u);
    EXPECT_TRUE(KelvoGlobal::isConnecting);
}

// No bridge or plug-in is needed: the reset works on static fields alone. Its counterpart below
// checks the other half, so a field moved from one reset to the other fails in both places.
TEST_F(KelvoDeviceAndroidTest, DeviceResetFieldByField) {
    DirtyLiveState();
    KelvoDeviceAndroid::KelvoInitDevice();
    EXPECT_EQ(KelvoGlobal::playerSpeed, 0);
    EXPECT_EQ(KelvoGlobal::playerDeviceSpeed, 0);
    EXPECT_FALSE(KelvoGlobal::playerLTKey || KelvoGlobal::playerLBKey || KelvoGlobal::playerRTKey ||
                 KelvoGlobal::playerRBKey);
    EXPECT_EQ(KelvoGlobal::playerKey, 0);
    // The codes were 10, 20, 30 and 40, so any one left behind makes the sum differ from 0.
    EXPECT_EQ(
        KelvoGlobal::playerKey1 + KelvoGlobal::playerKey2 + KelvoGlobal::playerKey3 + KelvoGlobal::playerKey4,
        0);
    EXPECT_FALSE(KelvoGlobal::playerKeyDown1 || KelvoGlobal::playerKeyDown2 || KelvoGlobal::playerKeyDown3 ||
                 KelvoGlobal::playerKeyDown4);
    // The braced list takes a single element type, so a field added here must be an std::int32_t
    // as well.
    for (std::int32_t value :
         {KelvoGlobal::pullforce, KelvoGlobal::tempo, KelvoGlobal::heartrate, KelvoGlobal::spo,
          KelvoGlobal::battery, KelvoGlobal::calorie, KelvoGlobal::rowingcount, KelvoGlobal::lastrowingcount,
          KelvoGlobal::realforce, KelvoGlobal::shstate, KelvoGlobal::resistance, KelvoGlobal::speedSignal,
          KelvoGlobal::leftForce, KelvoGlobal::rightForce, KelvoGlobal::skicount})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(KelvoGlobal::position, 1);
    EXPECT_EQ(KelvoDeviceAndroid::CalculatePower(), 0);  // the power force is 0 again
    // The workout statistics are not the device reset's.
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 2);
    EXPECT_EQ(KelvoGlobal::speedlist.size(), 2u);
    // The kind of machine stays known, because InitStatistics depends on it to decide about the
    // rowing restart.
    EXPECT_EQ(KelvoGlobal::deviceType, 208);
    ExpectUntouchedByBothResets();
}

TEST_F(KelvoDeviceAndroidTest, StatisticsResetFieldByField) {
    DirtyLiveState();
    KelvoDeviceAndroid::InitStatistics();
    EXPECT_EQ(KelvoGlobal::playerSpeed, 0);
    EXPECT_EQ(KelvoGlobal::playerDeviceSpeed, 0);
    const KelvoGlobal::Statistics& s = KelvoGlobal::playerStatistics;
    // The five members held 1 to 5, a sum of 15. Count and addtime are left out because the reset
    // keeps them.
    EXPECT_EQ(s.Speed + s.Distance + s.Calories + s.Second + s.Power, 0);
    EXPECT_EQ(s.Count, 6);
    EXPECT_EQ(s.addtime, "2024-01-01");
    EXPECT_TRUE(KelvoGlobal::speedlist.empty());
    // Machine values are the device reset's.
    EXPECT_EQ(KelvoGlobal::pullforce, 7);
    EXPECT_TRUE(KelvoGlobal::playerLTKey);
    EXPECT_EQ(KelvoGlobal::position, 2);
    ExpectUntouchedByBothResets();
}

// The restart makes the rowing machine count from zero again, which fits only type 209; the other
// types must not be sent the call.
TEST_F(KelvoDeviceAndroidTest, StatisticsResetRestartsTheRowingMachineOnlyForType209) {
    InstallSimulatedPlugin();
    CreateBridge();
    for (int type : {208, 210, 0, 209}) {
        // Creating the bridge already sent InitRowingData once, which would spoil the count of the
        // first round.
        plugin_->record().Clear();
        KelvoGlobal::deviceType = type;
        KelvoDeviceAndroid::InitStatistics();
        EXPECT_EQ(plugin_->record().CountOf("InitRowingData"), type == 209 ? 1u : 0u) << type;
    }
}

// KelvoDataInit clears both the machine values and the workout statistics, while the connection,
// type and name stay, so a new workout can begin without connecting again.
TEST_F(KelvoDeviceAndroidTest, DataInitMidWorkoutKeepsTheMachine) {
    InstallSimulatedPlugin();
    CreateBridge();
    BindSimulatedMachine("KelvoYN_HC");
    plugin_->rowing().SetStrokeRate(30);
    // 240 frames are 4 s; at 30 strokes a minute, one every 2 s, that is long enough for strokes
    // to be counted.
    for (int frame = 0; frame < 240; ++frame) RowingFrame();
    // These must be above zero first, or the zeros after the reset would prove nothing.
    ASSERT_GT(KelvoGlobal::rowingcount, 0);
    ASSERT_GT(KelvoGlobal::playerStatistics.Distance, 0);
    KelvoDeviceAndroid::KelvoDataInit();
    EXPECT_EQ(KelvoGlobal::rowingcount, 0);
    EXPECT_EQ(KelvoGlobal::playerDeviceSpeed, 0);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 0);
    EXPECT_TRUE(KelvoGlobal::connect);
    EXPECT_EQ(KelvoGlobal::deviceType, 209);
    EXPECT_EQ(KelvoGlobal::deviceName, "KelvoYN_HC0001");
    RowingFrame();
    EXPECT_EQ(KelvoGlobal::rowingcount, 0);  // the machine restarted its counter too
}

// A stroke sets the speed, and the speed then lasts for 3 s of CalculateStatistics time. The hold
// is spent by the statistics step and not by the read, which is why a pause does not run it down.
TEST_F(KelvoDeviceAndroidTest, RowingStrokeSpeedHoldsThreeSecondsOfStatisticsAndNotWhilePaused) {
    InstallSimulatedPlugin();
    CreateBridge();
    BindSimulatedMachine("KelvoYN_HC");
    KelvoDeviceAndroid::KelvoDataInit();
    plugin_->rowing().SetPullForce(50);
    plugin_->rowing().Stroke();
    RowingFrame();
    EXPECT_NEAR(KelvoGlobal::playerDeviceSpeed, 3.55f, 1e-5f);
    EXPECT_EQ(KelvoGlobal::pullforce, 50);
    // Paused for 5 s: no statistics step, no decay.
    for (int frame = 0; frame < 300; ++frame) RowingFrame(false);
    EXPECT_NEAR(KelvoGlobal::playerDeviceSpeed, 3.55f, 1e-5f);
    // Two frames with the same counter do not renew the hold: it runs out after 3 s of steps.
    for (int frame = 0; frame < 179; ++frame) RowingFrame();
    // The frame that read the stroke already spent one step, so 1 + 179 = 180 steps, exactly 3 s,
    // are used up here. The next three frames carry it past the limit whatever the rounding of the
    // summed frame times.
    EXPECT_NEAR(KelvoGlobal::playerDeviceSpeed, 3.55f, 1e-5f);
    for (int frame = 0; frame < 3; ++frame) RowingFrame();
    EXPECT_EQ(KelvoGlobal::playerDeviceSpeed, 0);
    // The next stroke brings it back.
    plugin_->rowing().Stroke();
    RowingFrame();
    EXPECT_NEAR(KelvoGlobal::playerDeviceSpeed, 3.55f, 1e-5f);
}

// The machine's own sensor is used until a band is connected; from then on its rate replaces the
// machine's, and shstate goes from 1 to 2 to tell the source.
TEST_F(KelvoDeviceAndroidTest, HeartRateBandWinsOverTheMachine) {
    InstallSimulatedPlugin();
    CreateBridge();
    BindSimulatedMachine("KelvoYN_HC");
    plugin_->rowing().SetHeartRate(80);
    plugin_->rowing().SetSensorState(1);
    RowingFrame();
    EXPECT_EQ(KelvoGlobal::heartrate, 80);
    EXPECT_EQ(KelvoGlobal::shstate, 1);
    plugin_->band() = {true, true, 131, true};
    RowingFrame();
    EXPECT_EQ(KelvoGlobal::heartrate, 131);
    EXPECT_EQ(KelvoGlobal::shstate, 2);
}

// The rowing reader meets a connected bicycle. It still refreshes connect and deviceType, but
// zeroes the machine values and does not take over the bicycle's heart rate of 90.
TEST_F(KelvoDeviceAndroidTest, MachineOfAnotherKindCountsAsNotConnectedForTheReader) {
    InstallSimulatedPlugin();
    CreateBridge();
    BindSimulatedMachine("KelvoYN_PT");
    plugin_->bicycle().SetHeartRate(90);
    // Values above zero, so that the zeros below show a write by the reader.
    KelvoGlobal::pullforce = 5;
    KelvoGlobal::playerDeviceSpeed = 2;
    RowingFrame();
    EXPECT_TRUE(KelvoGlobal::connect);
    EXPECT_EQ(KelvoGlobal::deviceType, 208);
    EXPECT_EQ(KelvoGlobal::pullforce, 0);
    EXPECT_EQ(KelvoGlobal::heartrate, 0);
    EXPECT_EQ(KelvoGlobal::playerDeviceSpeed, 0);
}

// Live values drop to zero with the link, while totals and the last battery level stay, so the
// results of the workout are not lost.
TEST_F(KelvoDeviceAndroidTest, LostRowingMachineZeroesItsValuesButKeepsTheCounters) {
    InstallSimulatedPlugin();
    CreateBridge();
    BindSimulatedMachine("KelvoYN_HC");
    KelvoDeviceAndroid::KelvoDataInit();
    plugin_->rowing().SetStrokeRate(24);
    plugin_->rowing().SetHeartRate(100);
    for (int frame = 0; frame < 300; ++frame) RowingFrame();
    // Copies taken before the loss; the static fields go on changing with the next frame.
    const std::int32_t count = KelvoGlobal::rowingcount;
    const std::int32_t calorie = KelvoGlobal::calorie;
    const float distance = KelvoGlobal::playerStatistics.Distance;
    const float second = KelvoGlobal::playerStatistics.Second;
    // 300 frames are 5 s, and 24 strokes a minute means one every 2.5 s, hence 2.
    ASSERT_EQ(count, 2);
    plugin_->link().LoseLink();
    RowingFrame();
    EXPECT_FALSE(KelvoGlobal::connect);
    EXPECT_EQ(KelvoGlobal::pullforce + KelvoGlobal::tempo + KelvoGlobal::heartrate + KelvoGlobal::spo, 0);
    EXPECT_EQ(KelvoGlobal::playerDeviceSpeed, 0);
    EXPECT_EQ(KelvoGlobal::rowingcount, count);
    EXPECT_EQ(KelvoGlobal::calorie, calorie);
    EXPECT_EQ(KelvoGlobal::battery, 90);
    // The read zeroes the speed before the statistics step runs, so this frame adds no distance.
    // Its time is still added, as the next line checks.
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, distance);
    EXPECT_GT(KelvoGlobal::playerStatistics.Second, second);
}

TEST_F(KelvoDeviceAndroidTest, BicycleThatReportsItsSpeedIsReadUnfiltered) {
    InstallSimulatedPlugin();
    CreateBridge();
    BindSimulatedMachine("KelvoYN_WT");
    plugin_->bicycle().SetReportsSpeed(true);
    plugin_->bicycle().SetWheelSpeed(10);  // 36 km/h at once: the filter would have needed pulses
    Step();
    KelvoDeviceAndroid::GetBicycleData();
    // speedSignal 2 marks a speed given by the machine itself, and 10 m/s * 3.6 gives 36 km/h
    // after a single read.
    EXPECT_EQ(KelvoGlobal::speedSignal, 2);
    EXPECT_FLOAT_EQ(KelvoGlobal::playerDeviceSpeed, 36.0f);
}

TEST_F(KelvoDeviceAndroidTest, ResistanceIsSentOnlyToAConnectedMachine) {
    InstallSimulatedPlugin();
    CreateBridge();
    KelvoGlobal::playerDeviceSpeed = 20;
    KelvoDeviceAndroid::SetCurrentResistance(12);
    EXPECT_EQ(plugin_->record().CountOf("SetResistance"), 0u);
    // Level 12 stands for a force of 17, and the power follows from it at once: 17 * 20 * 1000 /
    // 9549 * 3.6, about 128.2. That nothing was sent makes no difference to it.
    EXPECT_FLOAT_EQ(KelvoDeviceAndroid::CalculatePower(), 17.0f * 20 * 1000 / 9549 * 3.6f);
    BindSimulatedMachine("KelvoYN_PT");
    KelvoDeviceAndroid::SetCurrentResistance(12);
    ASSERT_EQ(plugin_->record().CountOf("SetResistance"), 1u);
    Step();
    KelvoDeviceAndroid::GetBicycleData();
    EXPECT_EQ(KelvoGlobal::resistance, 12);
}

// The ski reader writes a speed level as well as the speed, and both have to fall to 0, or the
// player would keep moving after the link is lost.
TEST_F(KelvoDeviceAndroidTest, SkiMachineLostStopsTheSpeedLevelToo) {
    InstallSimulatedPlugin();
    CreateBridge();
    BindSimulatedMachine("KelvoYN_HX");
    KelvoDeviceAndroid::KelvoDataInit();
    plugin_->ski().SetCadence(80);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        KelvoDeviceAndroid::GetSkiMachineData();
    }
    // Checked before the link is cut, so that the later zero is a real change from level 5.
    ASSERT_EQ(KelvoGlobal::playerSpeed, 5);
    plugin_->link().LoseLink();
    Step();
    KelvoDeviceAndroid::GetSkiMachineData();
    EXPECT_EQ(KelvoGlobal::playerSpeed, 0);
    EXPECT_EQ(KelvoGlobal::playerDeviceSpeed, 0);
}

// GetDeviceData picks its way by the type the plug-in reports. With type 0 only the band is read;
// once a bicycle is bound, the bicycle's values are read.
TEST_F(KelvoDeviceAndroidTest, GenericReaderFollowsTheReportedKind) {
    InstallSimulatedPlugin();
    CreateBridge();
    plugin_->band() = {true, true, 66, true};
    KelvoGlobal::connect = true;  // not refreshed in the band-only case
    KelvoDeviceAndroid::GetDeviceData();
    EXPECT_EQ(KelvoGlobal::deviceType, 0);
    EXPECT_EQ(KelvoGlobal::heartrate, 66);
    EXPECT_EQ(KelvoGlobal::shstate, 2);
    EXPECT_TRUE(KelvoGlobal::connect);
    // When the band drops out, its last rate must not stay on show, so heartrate and shstate both
    // return to 0.
    plugin_->band().connected = false;
    KelvoDeviceAndroid::GetDeviceData();
    EXPECT_EQ(KelvoGlobal::heartrate, 0);
    EXPECT_EQ(KelvoGlobal::shstate, 0);

    BindSimulatedMachine("KelvoYN_PT");
    plugin_->bicycle().SetReportsSpeed(true);
    plugin_->bicycle().SetWheelSpeed(5);
    KelvoDeviceAndroid::GetDeviceData();
    // 5 m/s * 3.6 is 18 km/h, the bicycle's unit, so the bicycle path was taken.
    EXPECT_FLOAT_EQ(KelvoGlobal::playerDeviceSpeed, 18.0f);
}

// With showgui off a read must not build text, which would cost an extra GetInfoStr call each
// frame.
TEST_F(KelvoDeviceAndroidTest, DebugTextIsBuiltOnlyWhileShown) {
    InstallSimulatedPlugin();
    CreateBridge();
    BindSimulatedMachine("KelvoYN_HC");
    RowingFrame();
    EXPECT_EQ(KelvoDeviceAndroid::debugText(), "msg");
    EXPECT_EQ(plugin_->record().CountOf("GetInfoStr"), 0u);
    KelvoDeviceAndroid::TestData();  // the header is built on request
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with this string.
    EXPECT_EQ(KelvoDeviceAndroid::debugText().rfind("HardwareType:BLE InfoStr:", 0), 0u);
}

TEST_F(KelvoDeviceAndroidTest, DebugTextOfARowingRead) {
    InstallSimulatedPlugin();
    // showgui belongs to the component and is not static, so it is set through the created object.
    CreateBridge().GetComponent<KelvoDeviceAndroid>()->showgui = true;
    BindSimulatedMachine("KelvoYN_HC");
    plugin_->rowing().SetPullForce(50);
    plugin_->rowing().Stroke();
    RowingFrame();
    const std::string& text = KelvoDeviceAndroid::debugText();
    // Only the beginning is compared; text after it is free to change. The type appears in
    // hexadecimal, 209 being d1. Distance is one frame at 3.55 m/s, 3.55 / 60 = 0.05916667, so
    // that line is written after the statistics step.
    EXPECT_EQ(
        text.rfind(
            "HardwareType:BLE InfoStr:service:on scan:off link:up KelvoYN_HC0001\n"
            "Connect:True DeviceType:d1\nDeviceName:KelvoYN_HC0001\nDeviceData:\ncount:1 tempo:0 force:50\n"
            "pid:0 battery:90\nrealforce:50 pullforce:50 tempo:0\nshstate:0 spo:0 heartrate:0\n"
            "calorie:0 rowingcount:1\ndevicespeed:3.55\nSecond:0 Distance:0.05916667 Calorie:0\n",
            0),
        0u)
        << text;
    KelvoDeviceAndroid::TestData();
    // TestData starts the text afresh, so the lines of the earlier read are gone.
    EXPECT_EQ(KelvoDeviceAndroid::debugText().find("pid:"), std::string::npos);
}

// Follows key presses from the plug-in through GetKeyData to the held flags, the combined bits and
// the single press event, then checks that losing the link releases them.
TEST_F(KelvoDeviceAndroidTest, KeysDecodeTheMachinesCodesAndClearWithoutConnection) {
    InstallSimulatedPlugin();
    CreateBridge().GetComponent<KelvoDeviceAndroid>()->showgui = true;
    BindSimulatedMachine("KelvoYN_HC");
    plugin_->keys().Press(SimKey::Up);
    plugin_->keys().Press(SimKey::Right);
    KelvoDeviceAndroid::GetKeyData();
    EXPECT_TRUE(KelvoGlobal::playerLTKey);
    EXPECT_TRUE(KelvoGlobal::playerRBKey);
    EXPECT_EQ(KelvoGlobal::playerKey1, 10);
    EXPECT_EQ(KelvoGlobal::playerKey4, 40);
    // Up is bit 0 and right is bit 3: 1 + 8 = 9.
    EXPECT_EQ(KelvoGlobal::playerKey, 0b1001);
    // The key stays held, yet only the first call reports the press; the second finds it already
    // taken.
    EXPECT_TRUE(KelvoDeviceAndroid::SimulateKeyDownUp(0));
    EXPECT_FALSE(KelvoDeviceAndroid::SimulateKeyDownUp(0));
    KelvoDeviceAndroid::GetKeyData();  // no new events: the codes read 0, the flags hold
    EXPECT_EQ(KelvoGlobal::playerKey1, 0);
    EXPECT_TRUE(KelvoGlobal::playerLTKey);
    EXPECT_NE(KelvoDeviceAndroid::debugText().find("ltkey:True lbkey:False rtkey:False rbkey:True"),
              std::string::npos);

    plugin_->link().LoseLink();
    // GetConnect carries the loss of the link into KelvoGlobal::connect before the keys are read
    // again.
    KelvoDeviceAndroid::GetConnect();
    KelvoDeviceAndroid::GetKeyData();
    EXPECT_FALSE(KelvoGlobal::playerLTKey || KelvoGlobal::playerRBKey);
    // The mark for a press already taken is cleared with the held flags; left set, it would
    // swallow the first press after reconnecting.
    EXPECT_FALSE(KelvoGlobal::playerKeyDown1);
    EXPECT_EQ(KelvoGlobal::playerKey, 0);
}

TEST_F(KelvoDeviceAndroidTest, TensionScaleReading) {
    InstallSimulatedPlugin();
    CreateBridge();
    plugin_->scale() = standins::SimTensionScale{"SC:01", 1000, 42, 2, 3};
    // The plug-in already has a reading, but without StartUseLaLiCheng it is not fetched and the
    // address stays empty.
    KelvoDeviceAndroid::CalculateLLCData();  // not in use: nothing
    EXPECT_EQ(KelvoGlobal::llcAddress, "");
    KelvoDeviceAndroid::StartUseLaLiCheng();
    EXPECT_TRUE(plugin_->scale().inUse);
    KelvoDeviceAndroid::CalculateLLCData();
    // The scale sets the same connect flag as the machines; here it follows from having an
    // address.
    EXPECT_TRUE(KelvoGlobal::connect);
    EXPECT_EQ(KelvoGlobal::llcResistor, 42);
    // The weight of 1000 is scaled by 0.004535924.
    EXPECT_NEAR(KelvoGlobal::llcForce, 4.535924f, 1e-5f);
    // An empty address means that the scale is gone: connect and the force are cleared, while the
    // new weight of 5 is never read.
    plugin_->scale().address.clear();
    plugin_->scale().weight = 5;
    KelvoDeviceAndroid::CalculateLLCData();
    EXPECT_FALSE(KelvoGlobal::connect);
    EXPECT_EQ(KelvoGlobal::llcForce, 0);
    EXPECT_EQ(KelvoGlobal::llcWeight, 1000);  // not read without an address
}

TEST_F(KelvoDeviceAndroidTest, MessagingLoginCodesReachTheApplicationState) {
    InstallSimulatedPlugin();
    CreateBridge();
    // The answers are handed out in order, the first to WXLogin and the second to WXQrcodeAuth.
    plugin_->messaging().ScriptAnswers({"-2", "AUTH123"});
    AppGlobal::wxCode = "stale";
    KelvoDeviceAndroid::WXLogin();
    // WXLogin empties the old code at once, so a caller that polls cannot take "stale" for the new
    // answer.
    EXPECT_EQ(AppGlobal::wxCode, "");
    KelvoDeviceAndroid::GetWXCode();
    EXPECT_EQ(AppGlobal::wxCode, "");
    // The answer arrives with a delay, so the earlier poll found nothing. A code such as "-2" is
    // passed on unchanged for the caller to judge.
    StepSeconds(1.1f);
    KelvoDeviceAndroid::GetWXCode();
    EXPECT_EQ(AppGlobal::wxCode, "-2");
    // WXQrcodeAuth takes its ticket from here, so it must be set before the call.
    AppGlobal::sdk_ticket = "ticket-9";
    KelvoDeviceAndroid::WXQrcodeAuth();
    StepSeconds(1.1f);
    KelvoDeviceAndroid::GetWXCode();
    EXPECT_EQ(AppGlobal::wxCode, "AUTH123");
    EXPECT_EQ(plugin_->messaging().lastTicket(), "ticket-9");
}

TEST_F(KelvoDeviceAndroidTest, PlainCallsReachThePluginWithTheirArguments) {
    InstallSimulatedPlugin();
    CreateBridge();
    plugin_->messaging().SetPhotoToPick("/photos/1.jpg");
    KelvoDeviceAndroid::TakeLocalPhoto();
    EXPECT_EQ(KelvoDeviceAndroid::GetPhotoPath(), "/photos/1.jpg");
    KelvoDeviceAndroid::SendWechatShareImage(1, "/cache/BoatTargetShare.png");
    EXPECT_EQ(plugin_->lastSharedImage(), "/cache/BoatTargetShare.png");
    KelvoDeviceAndroid::StartFloatData();
    EXPECT_TRUE(plugin_->floatWindowShown());
    KelvoDeviceAndroid::StopFloatData();
    EXPECT_FALSE(plugin_->floatWindowShown());
    KelvoDeviceAndroid::SetHideConnectView(true);
    EXPECT_TRUE(plugin_->connectViewHidden());
    KelvoDeviceAndroid::CheckPermission();
    EXPECT_EQ(plugin_->permissionChecks(), 1);
    KelvoDeviceAndroid::SetAutoScan(true);
    EXPECT_TRUE(plugin_->link().autoScan());
    // The scan can only connect a band that is nearby, so this has to be set before the dialog is
    // opened.
    plugin_->band().nearby = true;
    KelvoDeviceAndroid::ShowHRDeviceScanningDialog();
    EXPECT_TRUE(KelvoDeviceAndroid::GetHeartRateDeviceConnect());
    KelvoDeviceAndroid::DisconnectHeartRateDevice();
    EXPECT_FALSE(KelvoDeviceAndroid::GetHeartRateDeviceConnect());
    KelvoDeviceAndroid::HideSoftKeyboard();
    // This call leaves no state in the plug-in to look at, so the record is checked instead.
    EXPECT_EQ(plugin_->record().CountOf("HideSoftKeyboard"), 1u);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

// GetConnectOver tells that the attempt has ended, not that it succeeded. A caller has to ask
// GetConnect afterwards, which here leaves connect false.
TEST_F(KelvoDeviceAndroidTest, ConnectionAttemptThatFailsShowsConnectOver) {
    InstallSimulatedPlugin();
    CreateBridge();
    plugin_->link().SetBindSucceeds(false);
    // The service is started first; the connection to an address is a separate request.
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    KelvoDeviceAndroid::ConnectBluetoothDevice("C4:7F:51:00:00:01");
    EXPECT_TRUE(KelvoGlobal::isConnecting);
    // The limit of 120 ends the wait if the attempt never finishes, and the test then fails
    // instead of hanging.
    EXPECT_TRUE(engine::Loop::StepUntil([] { return KelvoDeviceAndroid::GetConnectOver(); }, 120));
    KelvoDeviceAndroid::GetConnect();
    EXPECT_FALSE(KelvoGlobal::connect);
    EXPECT_EQ(KelvoDeviceAndroid::GetConnectedAddress(), "");
}

}  // namespace
