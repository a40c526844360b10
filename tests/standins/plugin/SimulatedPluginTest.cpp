/*
 * Calls the simulated plug-in by method name with boxed arguments and checks the typed answers and
 * the state of its simulated parts. Call boxes the arguments, Get unwraps the answer, and
 * BindMachine brings the fixture's plug-in to a bound machine for the tests that read machine
 * values. Its time stands still until a test advances it, so delays can be checked just before and
 * at their due moment. The last test runs on the engine's clock instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/HostValue.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"

namespace standins {
namespace {

using engine::HostAnswer;
using engine::HostArg;

class SimulatedPluginTest : public ::testing::Test {
protected:
    // Boxes each argument under the type it is passed with. The plug-in refuses an int32 where it
    // expects an int16, so integer arguments need their exact width spelled out at the call.
    template <class... A>
    HostAnswer Call(std::string_view method, A... args) {
        const std::vector<HostArg> boxed = {HostArg(args)...};
        return plugin.Call(method, boxed);
    }
    template <class R, class... A>
    R Get(std::string_view method, A... args) {
        const HostAnswer answer = Call(method, args...);
        // A refused call answers a HostFailure, so a misspelt method or wrong argument shows up
        // here as an unexpected kind; the test then goes on with a default R.
        const R* value = std::get_if<R>(&answer);
        EXPECT_NE(value, nullptr) << method << " answered kind " << engine::HostKindName(answer);
        return value ? *value : R{};
    }
    // Turns an absent list into one holding "absent", which keeps it distinct from a present but
    // empty list when a test compares the result.
    std::vector<std::string> Names() {
        return Get<engine::HostStringArray>("GetBluetoothDeviceNameList")
            .value_or(std::vector<std::string>{"absent"});
    }
    // Starts the service, scans until everything is found and binds the machine with that name prefix.
    void BindMachine(const std::string& prefix) {
        Call("ConnectDevice", std::int32_t{1});
        Call("ScanBluetoothDevice", true);
        // Three seconds cover the scan, whose fifth machine appears at 2.5 s; the bind then takes
        // 1 s. A prefix that matches nothing fails the assertion below, which ends this helper but
        // not the calling test.
        plugin.Advance(3);
        for (const SimNearbyMachine& machine : plugin.link().nearbyMachines())
            if (machine.name.rfind(prefix, 0) == 0)
                Call("ConnectBluetoothDevice", machine.address);
        plugin.Advance(1.0);
        ASSERT_TRUE(Get<bool>("Kelvo_ConnectSuccess"));
    }
    static constexpr std::int16_t kPid = 0;

    SimulatedPlugin plugin{SimulatedPlugin::Clock::Manual};
};

TEST_F(SimulatedPluginTest, ListsAreAbsentUntilTheDeviceServiceStarts) {
    EXPECT_FALSE(Get<engine::HostStringArray>("GetBluetoothDeviceNameList").has_value());
    Call("ScanBluetoothDevice", true);
    plugin.Advance(5);
    EXPECT_FALSE(Get<engine::HostStringArray>("GetBluetoothDeviceAddressList").has_value());
    Call("ConnectDevice", std::int32_t{1});
    EXPECT_EQ(Names(), std::vector<std::string>{});
}

TEST_F(SimulatedPluginTest, ScanFindsTheMachinesOneAfterAnother) {
    Call("ConnectDevice", std::int32_t{1});
    Call("ScanBluetoothDevice", true);
    // Each row is a step and the count after it, so the moments are 0.4, 0.5, 1.0, 2.0 and 2.5 s:
    // one machine per half second, with two of them found within the 1 s step.
    const std::vector<std::pair<double, std::size_t>> timeline = {
        {0.4, 0}, {0.1, 1}, {0.5, 2}, {1.0, 4}, {0.5, 5}};
    for (const auto& [step, expected] : timeline) {
        plugin.Advance(step);
        EXPECT_EQ(Names().size(), expected) << "at " << plugin.now();
    }
    const std::vector<std::string> names = Names();
    const std::vector<std::string> prefixes = {"KelvoYN_HC", "KelvoYN_PT", "KelvoYN_WT", "KelvoYN_HX",
                                               "KelvoranYN_JSH"};
    for (std::size_t i = 0; i < prefixes.size(); ++i)
        EXPECT_EQ(names[i].rfind(prefixes[i], 0), 0u) << names[i];
    EXPECT_EQ(Get<engine::HostStringArray>("GetBluetoothDeviceAddressList")->size(), names.size());
}

TEST_F(SimulatedPluginTest, StoppedScanKeepsItsListAndANewScanStartsEmpty) {
    Call("ConnectDevice", std::int32_t{1});
    Call("ScanBluetoothDevice", true);
    // By 1.2 s the machines due at 0.5 and 1.0 s are listed. The one due at 1.5 s stays out
    // through the 5 s after the stop, and a new scan empties the list at once, before time moves.
    plugin.Advance(1.2);
    Call("ScanBluetoothDevice", false);
    plugin.Advance(5);
    EXPECT_EQ(Names().size(), 2u);
    Call("ScanBluetoothDevice", true);
    EXPECT_EQ(Names().size(), 0u);
}

TEST_F(SimulatedPluginTest, BindingSucceedsOrFailsAfterTheDelay) {
    struct Case {
        const char* name;
        std::string address;
        bool bindSucceeds;
        bool connected;
    };
    const std::vector<Case> cases = {
        {"known machine", "C4:7F:51:00:00:01", true, true},
        {"unknown address", "00:00:00:00:00:00", true, false},
        {"failing binds", "C4:7F:51:00:00:01", false, false},
    };
    for (const Case& c : cases) {
        SimulatedPlugin fresh(SimulatedPlugin::Clock::Manual);
        fresh.link().SetBindSucceeds(c.bindSucceeds);
        const std::vector<HostArg> link = {std::int32_t{1}};
        fresh.Call("ConnectDevice", link);
        const std::vector<HostArg> address = {c.address};
        fresh.Call("ConnectBluetoothDevice", address);
        fresh.Advance(0.9);
        EXPECT_FALSE(fresh.link().connected()) << c.name;
        // Until the bind is decided at 1.0 s neither flag is set; afterwards exactly one is, so
        // connectOver tells a failed attempt from one still running.
        EXPECT_FALSE(fresh.link().connectOver()) << c.name;
        fresh.Advance(0.1);
        EXPECT_EQ(fresh.link().connected(), c.connected) << c.name;
        EXPECT_EQ(fresh.link().connectOver(), !c.connected) << c.name;
    }
}

TEST_F(SimulatedPluginTest, BoundMachineReportsItsKindNameAndAddress) {
    BindMachine("KelvoYN_HX");
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetDeviceType"), 210);
    EXPECT_EQ(Get<std::string>("GetDeviceName"), "KelvoYN_HX0004");
    EXPECT_EQ(Get<std::string>("GetConnectedAddress"), "C4:7F:51:00:00:04");
}

TEST_F(SimulatedPluginTest, LostLinkKeepsTheRememberedMachineUntilLocalDataIsCleared) {
    BindMachine("KelvoYN_HC");
    plugin.link().LoseLink();
    EXPECT_FALSE(Get<bool>("Kelvo_ConnectSuccess"));
    EXPECT_TRUE(Get<bool>("Kelvo_ConnectOver"));
    EXPECT_EQ(Get<std::string>("GetConnectedAddress"), "");
    // The kind survives the lost link while the connected address is already empty, so a non-zero
    // type does not prove a connection.
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetDeviceType"), 209);
    Call("ClearLocalData");
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetDeviceType"), 0);
    EXPECT_EQ(Get<std::string>("GetDeviceName"), "");
}

TEST_F(SimulatedPluginTest, StopDeviceDropsTheLinkAndStopsScanning) {
    BindMachine("KelvoYN_PT");
    Call("StopDevice");
    EXPECT_FALSE(plugin.link().connected());
    EXPECT_FALSE(plugin.link().scanning());
    EXPECT_FALSE(Get<engine::HostStringArray>("GetBluetoothDeviceNameList").has_value());
}

TEST_F(SimulatedPluginTest, RowingMachineStrokesAtItsRate) {
    BindMachine("KelvoYN_HC");
    plugin.rowing().SetPullForce(60);
    plugin.rowing().SetStrokeRate(24);
    // 24 strokes a minute is one every 2.5 s, so at 2.4 s there is none yet, and the pull force
    // reads 0 until the first stroke has been made.
    plugin.Advance(2.4);
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetRowingCount", kPid), 0);
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetPullForce", kPid), 0);
    plugin.Advance(0.1);
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetRowingCount", kPid), 1);
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetPullForce", kPid), 60);
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetTempo", kPid), 24);
    // A minute in frames of 1/60 s adds 24 strokes to the first, giving 25; at 0.25 kcal each that
    // is 6.25, read as the whole number 6.
    for (int frame = 0; frame < 60 * 60; ++frame) plugin.Advance(1.0 / 60);
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetRowingCount", kPid), 25);
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetCalorie", kPid), 6);  // 0.25 kcal per stroke
    Call("InitRowingData");
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetRowingCount", kPid), 0);
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetCalorie", kPid), 0);
}

TEST_F(SimulatedPluginTest, MachineValuesReadZeroForAnotherKindOrWithoutLink) {
    // 30 strokes a minute for 10 s would make five strokes, yet the count reads 0 without a link.
    // It still does with a bicycle bound, whose resistance does answer.
    plugin.rowing().SetStrokeRate(30);
    plugin.Advance(10);
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetRowingCount", kPid), 0);
    BindMachine("KelvoYN_PT");
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetRowingCount", kPid), 0);
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetCurrentResistance", kPid), 1);
}

TEST_F(SimulatedPluginTest, BicyclePulsesOncePerFourMetres) {
    BindMachine("KelvoYN_PT");
    plugin.bicycle().SetWheelSpeed(8);  // a pulse every 0.5 s
    const double start = plugin.now();
    std::vector<double> risingEdges;
    std::int32_t last = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        plugin.Advance(1.0 / 60);
        const auto level = Get<std::int32_t>("Kelvo_GetSpeedSignal", kPid);
        // The signal is a level, so a pulse is counted where it goes from 0 to 1. Edges come at
        // 0.25, 0.75, 1.25 and 1.75 s, the first after half a period, which makes four in the 2 s
        // sampled.
        if (level == 1 && last == 0)
            risingEdges.push_back(plugin.now() - start);
        last = level;
    }
    ASSERT_EQ(risingEdges.size(), 4u);
    EXPECT_NEAR(risingEdges[0], 0.25, 1e-6);
    for (std::size_t i = 1; i < risingEdges.size(); ++i)
        EXPECT_NEAR(risingEdges[i] - risingEdges[i - 1], 0.5, 1e-6);
}

TEST_F(SimulatedPluginTest, BicycleThatMeasuresItsSpeedReportsSignalTwo) {
    BindMachine("KelvoYN_WT");
    plugin.bicycle().SetWheelSpeed(5);
    plugin.bicycle().SetReportsSpeed(true);
    // Signal 2 stands apart from the pulse levels 0 and 1 and goes with a speed read directly, in
    // km/h: 5 m/s × 3.6 = 18.
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetSpeedSignal", kPid), 2);
    EXPECT_FLOAT_EQ(Get<float>("Kelvo_GetDeviceSpeed", kPid), 18.0f);
}

TEST_F(SimulatedPluginTest, SetResistanceChangesTheBoundMachine) {
    BindMachine("KelvoYN_PT");
    Call("SetResistance", std::int32_t{12});
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetCurrentResistance", kPid), 12);
    EXPECT_EQ(plugin.ski().resistance(), 1);
}

TEST_F(SimulatedPluginTest, SkiPedalsPressDownAndRightInTurn) {
    BindMachine("KelvoYN_HX");
    plugin.ski().SetCadence(100);                      // a press every 0.6 s
    std::vector<std::pair<int, std::int16_t>> events;  // (frame, code)
    for (int frame = 1; frame <= 80; ++frame) {
        plugin.Advance(1.0 / 60);
        // A code is handed out once, so all four indexes are read in every frame; the recorded
        // frame is then the one where the key changed.
        for (std::int16_t index = 0; index < 4; ++index) {
            const auto code = Get<std::int16_t>("Kelvo_GetKeys", kPid, index);
            if (code != 0)
                events.emplace_back(frame, code);
        }
    }
    // Index 1 gives 20 on press and 21 on release, index 3 gives 40 on press. Presses land on
    // frames 36 and 72; the release follows 15 frames (0.25 s) later at 51, and the one due at 87
    // lies past the 80 frames run.
    const std::vector<std::pair<int, std::int16_t>> expected = {{36, 20}, {51, 21}, {72, 40}};
    EXPECT_EQ(events, expected);
}

TEST_F(SimulatedPluginTest, KeyCodesArriveOnceAndTheWordShowsHeldKeys) {
    BindMachine("KelvoYN_HC");
    plugin.keys().Press(SimKey::Left);
    // The word shows what is held now, while a code is an event that its first read uses up: 30
    // comes once, then 0. Left's value 4 is 1 << 2, with 2 the index its codes are read at.
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetKey", kPid), 4);
    EXPECT_EQ(Get<std::int16_t>("Kelvo_GetKeys", kPid, std::int16_t{2}), 30);
    EXPECT_EQ(Get<std::int16_t>("Kelvo_GetKeys", kPid, std::int16_t{2}), 0);
    plugin.keys().Tap(SimKey::Up, 0.2);
    EXPECT_EQ(Get<std::int16_t>("Kelvo_GetKeys", kPid, std::int16_t{0}), 10);
    plugin.Advance(0.2);
    EXPECT_EQ(Get<std::int16_t>("Kelvo_GetKeys", kPid, std::int16_t{0}), 11);
    plugin.keys().Release(SimKey::Left);
    EXPECT_EQ(Get<std::int16_t>("Kelvo_GetKeys", kPid, std::int16_t{2}), 31);
    EXPECT_EQ(Get<std::int32_t>("Kelvo_GetKey", kPid), 0);
}

TEST_F(SimulatedPluginTest, HeartRateBandConnectsThroughItsDialog) {
    plugin.band().nearby = true;
    plugin.band().bpm = 128;
    EXPECT_FALSE(Get<bool>("GetHeartRateDeviceConnect"));
    EXPECT_EQ(Get<std::int32_t>("GetHeartRateDeviceHR"), 0);
    Call("ShowHRDeviceScanningDialog");
    EXPECT_TRUE(Get<bool>("GetHeartRateDeviceConnect"));
    EXPECT_EQ(Get<std::int32_t>("GetHeartRateDeviceHR"), 128);
    Call("DisconnectHeartRateDevice");
    EXPECT_FALSE(Get<bool>("GetHeartRateDeviceConnect"));
}

TEST_F(SimulatedPluginTest, TensionScaleAnswersItsReadings) {
    plugin.scale() = SimTensionScale{"AA:BB", 1000, 77, 2, 3};
    EXPECT_EQ(Get<std::string>("GetLLCAddress"), "AA:BB");
    EXPECT_EQ(Get<std::int32_t>("GetLLCWeight"), 1000);
    EXPECT_EQ(Get<std::int32_t>("GetLLCResistor"), 77);
    EXPECT_EQ(Get<std::int32_t>("GetLLCUnit"), 2);
    EXPECT_EQ(Get<std::int32_t>("GetLLCDecimals"), 3);
    Call("StartUseLaLiCheng");
    EXPECT_TRUE(plugin.scale().inUse);
}

TEST_F(SimulatedPluginTest, MessagingLoginAnswersTheScriptAfterItsDelay) {
    plugin.messaging().ScriptAnswers({"-1", "-2", "-3"});
    for (const char* expected : {"-1", "-2", "-3"}) {
        Call("WXLogin");
        plugin.Advance(0.5);
        // From the second round on this also shows that the previous answer no longer reads back,
        // so an old code can't be taken for the new one.
        EXPECT_EQ(Get<std::string>("GetWXCode"), "");
        plugin.Advance(0.5);
        EXPECT_EQ(Get<std::string>("GetWXCode"), expected);
    }
    Call("WXQrcodeAuth", std::string("ticket-1"));
    plugin.Advance(1);
    EXPECT_EQ(Get<std::string>("GetWXCode"), "SIMWXCODE1");
    EXPECT_EQ(plugin.messaging().lastTicket(), "ticket-1");
}

TEST_F(SimulatedPluginTest, PhotoPathIsThePickedPhoto) {
    EXPECT_EQ(Get<std::string>("GetPhotoPath"), "");
    plugin.messaging().SetPhotoToPick("/tmp/photo.jpg");
    EXPECT_EQ(Get<std::string>("GetPhotoPath"), "");
    Call("TakeLocalPhoto");
    EXPECT_EQ(Get<std::string>("GetPhotoPath"), "/tmp/photo.jpg");
}

TEST_F(SimulatedPluginTest, EveryCallIsRecordedWithItsArguments) {
    Call("ConnectDevice", std::int32_t{1});
    plugin.Advance(2);
    Call("SendWechatShareImage", std::int32_t{1}, std::string("/tmp/share.png"));
    Call("NoSuchMethod");
    // The unknown method is recorded too, although it fails, while Advance leaves no entry. Entry
    // 1 is the share call, stamped with the simulated time of 2 s.
    ASSERT_EQ(plugin.record().calls().size(), 3u);
    const SimCall& share = plugin.record().calls()[1];
    EXPECT_EQ(share.method, "SendWechatShareImage");
    EXPECT_EQ(std::get<std::int32_t>(share.args[0]), 1);
    EXPECT_EQ(std::get<std::string>(share.args[1]), "/tmp/share.png");
    EXPECT_DOUBLE_EQ(share.time, 2);
    EXPECT_EQ(plugin.record().CountOf("ConnectDevice"), 1u);
    EXPECT_EQ(plugin.record().CallsTo("NoSuchMethod").size(), 1u);
    EXPECT_EQ(plugin.lastSharedImage(), "/tmp/share.png");
}

TEST_F(SimulatedPluginTest, CountsOutliveTheKeptCalls) {
    plugin.record().SetKeepCalls(false);
    for (int i = 0; i < 5; ++i) Call("Kelvo_GetTempo", kPid);
    EXPECT_TRUE(plugin.record().calls().empty());
    EXPECT_EQ(plugin.record().CountOf("Kelvo_GetTempo"), 5u);
}

TEST_F(SimulatedPluginTest, UnknownMethodsAndWrongArgumentsFail) {
    struct Case {
        const char* method;
        std::vector<HostArg> args;
        const char* failure;
    };
    // The last row has the right argument type but a value the method refuses. Texts are matched
    // as a part of the failure, so a row may leave out the method name in front.
    const std::vector<Case> cases = {
        {"GetBTPermission", {}, "no method GetBTPermission"},
        {"Kelvo_GetTempo", {}, "Kelvo_GetTempo expects (int16), got ()"},
        {"Kelvo_GetTempo", {std::int32_t{0}}, "Kelvo_GetTempo expects (int16), got (int32)"},
        {"SendWechatShareImage", {std::int32_t{1}, true}, "expects (int32, text), got (int32, bool)"},
        {"ConnectDevice", {std::int32_t{2}}, "ConnectDevice: unknown link type 2"},
    };
    for (const Case& c : cases) {
        const HostAnswer answer = plugin.Call(c.method, c.args);
        const auto* failure = std::get_if<engine::HostFailure>(&answer);
        ASSERT_NE(failure, nullptr) << c.method;
        EXPECT_NE(failure->text.find(c.failure), std::string::npos) << failure->text;
    }
}

class SimulatedPluginClockTest : public engine::testing::EngineTest {};

TEST_F(SimulatedPluginClockTest, FollowsTheEngineClock) {
    // Built without Clock::Manual, the plug-in takes its time from the engine, so stepping the
    // loop stands in for Advance.
    SimulatedPlugin plugin;
    plugin.rowing().SetStrokeRate(60);
    StepSeconds(3.0f);
    const std::vector<HostArg> none;
    plugin.Call("GetInfoStr", none);
    EXPECT_NEAR(plugin.now(), 3.0, 1e-4);
    // At 60 strokes a minute 3 s make three. The count is read from the machine itself, since
    // Kelvo_GetRowingCount answers 0 while no machine is bound.
    EXPECT_EQ(plugin.rowing().rowingCount(), 3);
}

}  // namespace
}  // namespace standins
