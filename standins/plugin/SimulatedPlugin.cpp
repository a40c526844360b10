/*
 * Answers host calls by method name from a set of simulated devices. Call first catches up with
 * the engine clock if that is in use, records the call, finds the name in a static table, checks
 * the argument kinds and only then runs the table's function on this object. Advance passes one
 * time step to the link, the machines, the keys and the messaging in a fixed order. The machine
 * models run on whether or not they are linked; the queries for machine readings check the link
 * and the bound kind before they read one.
 */
#include "standins/plugin/SimulatedPlugin.h"

#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Time.h"

namespace standins {

using engine::HostAnswer;
using engine::HostArg;

namespace {

// Argument kinds, as the alternatives of HostArg.
enum Kind : std::size_t { kInt16 = 0, kInt32 = 1, kBool = 2, kFloat = 3, kText = 4 };
// Call compares these numbers with HostArg::index(), so a reordered variant would let wrong types
// through the check. This stops the build instead.
static_assert(std::is_same_v<std::variant_alternative_t<kInt16, HostArg>, std::int16_t> &&
                  std::is_same_v<std::variant_alternative_t<kInt32, HostArg>, std::int32_t> &&
                  std::is_same_v<std::variant_alternative_t<kBool, HostArg>, bool> &&
                  std::is_same_v<std::variant_alternative_t<kFloat, HostArg>, float> &&
                  std::is_same_v<std::variant_alternative_t<kText, HostArg>, std::string>,
              "Kind must follow the alternatives of engine::HostArg");

constexpr std::int32_t kBleLink = 1;

// The index is not checked here, and std::get throws when the argument holds another type. Call
// has matched count and kinds by then, so a table function may read exactly the arguments that its
// own entry lists, with the same types.
template <class T>
const T& Arg(std::span<const HostArg> args, std::size_t index) {
    return std::get<T>(args[index]);
}

// Text of the kinds a method declares; ArgList does the same for the arguments received, so that
// the two can stand side by side in the mismatch message. An empty list gives an empty text.
std::string KindList(const std::vector<std::size_t>& kinds) {
    std::string text;
    for (std::size_t kind : kinds) {
        if (!text.empty())
            text += ", ";
        text += engine::HostArgKindName(kind);
    }
    return text;
}

std::string ArgList(std::span<const HostArg> args) {
    std::string text;
    for (const HostArg& arg : args) {
        if (!text.empty())
            text += ", ";
        text += engine::HostKindName(arg);
    }
    return text;
}

// The answer of a method without a result. In the table it follows a comma operator, so a one-line
// function can do its work and still return a HostAnswer.
HostAnswer None() {
    return std::monostate{};
}
// Returns HostAnswer rather than a number, which gives every return of a lambda the same type;
// without a declared return type the lambda would not compile otherwise.
HostAnswer Int(std::int32_t value) {
    return value;
}

}  // namespace

// One table entry: the exact argument kinds in order, and the function to run. The function is a
// plain pointer, so the lambdas capture nothing and receive the object as a parameter, which lets
// one table serve all instances.
struct SimulatedPlugin::Method {
    std::vector<std::size_t> kinds;
    HostAnswer (*run)(SimulatedPlugin&, Args);
};

// Returns null for an unknown name. The table is built on the first call and lives until the
// program ends, so the returned pointer stays valid; its string_view keys refer to string literals
// and must go on doing so. Being a member lets the lambdas reach private state.
const SimulatedPlugin::Method* SimulatedPlugin::FindMethod(std::string_view name) {
    using P = SimulatedPlugin;
    static const std::unordered_map<std::string_view, Method> table = {
        // Application set-up and the device service.
        {"RegisterToWX", {{}, [](P& p, Args) { return p.messaging_.Register(), None(); }}},
        {"InitHeartRateDevice", {{}, [](P& p, Args) { return p.band_.prepared = true, None(); }}},
        {"InitRowingData", {{}, [](P& p, Args) { return p.rowing_.ResetCounters(), None(); }}},
        {"ConnectDevice",
         {{kInt32},
          [](P& p, Args a) -> HostAnswer {
              // Any other link type fails and leaves the service as it was. The lambda declares
              // its return type because HostFailure and HostAnswer differ.
              if (Arg<std::int32_t>(a, 0) != kBleLink)
                  return engine::HostFailure{"ConnectDevice: unknown link type " +
                                             std::to_string(Arg<std::int32_t>(a, 0))};
              p.link_.StartService();
              return None();
          }}},
        {"StopDevice", {{}, [](P& p, Args) { return p.link_.StopService(), None(); }}},
        {"CheckPermission", {{}, [](P& p, Args) { return ++p.permissionChecks_, None(); }}},
        {"ClearLocalData", {{}, [](P& p, Args) { return p.link_.ClearBinding(), None(); }}},
        // Scanning and binding.
        {"SetAutoScan", {{kBool}, [](P& p, Args a) { return p.link_.SetAutoScan(Arg<bool>(a, 0)), None(); }}},
        {"ScanBluetoothDevice",
         {{kBool}, [](P& p, Args a) { return p.link_.Scan(Arg<bool>(a, 0)), None(); }}},
        {"GetBluetoothDeviceNameList",
         {{}, [](P& p, Args) { return HostAnswer(engine::HostStringArray(p.link_.foundNames())); }}},
        {"GetBluetoothDeviceAddressList",
         {{}, [](P& p, Args) { return HostAnswer(engine::HostStringArray(p.link_.foundAddresses())); }}},
        {"GetConnectedAddress", {{}, [](P& p, Args) { return HostAnswer(p.link_.connectedAddress()); }}},
        {"ConnectBluetoothDevice",
         {{kText}, [](P& p, Args a) { return p.link_.Bind(Arg<std::string>(a, 0)), None(); }}},
        {"Kelvo_ConnectSuccess", {{}, [](P& p, Args) { return HostAnswer(p.link_.connected()); }}},
        {"Kelvo_ConnectOver", {{}, [](P& p, Args) { return HostAnswer(p.link_.connectOver()); }}},
        {"Kelvo_GetDeviceType",
         {{}, [](P& p, Args) { return Int(static_cast<std::int32_t>(p.link_.kind())); }}},
        {"GetDeviceName", {{}, [](P& p, Args) { return HostAnswer(p.link_.deviceName()); }}},
        {"SetResistance",
         {{kInt32},
          [](P& p, Args a) {
              // Tests the remembered kind, not the link, so a level set while the link is down
              // still reaches the machine. For other kinds the call has no effect.
              if (p.link_.kind() == SimMachineKind::Bicycle)
                  p.bicycle_.SetResistance(Arg<std::int32_t>(a, 0));
              if (p.link_.kind() == SimMachineKind::SkiMachine)
                  p.ski_.SetResistance(Arg<std::int32_t>(a, 0));
              return None();
          }}},
        // Rowing machine.
        {"Kelvo_GetPullForce",
         {{kInt16},
          [](P& p, Args) { return Int(p.Connected(SimMachineKind::Rowing) ? p.rowing_.pullForce() : 0); }}},
        {"Kelvo_GetTempo",
         {{kInt16},
          [](P& p, Args) { return Int(p.Connected(SimMachineKind::Rowing) ? p.rowing_.tempo() : 0); }}},
        {"Kelvo_GetSpo",
         {{kInt16},
          [](P& p, Args) { return Int(p.Connected(SimMachineKind::Rowing) ? p.rowing_.spo() : 0); }}},
        {"Kelvo_GetBattery",
         {{kInt16},
          [](P& p, Args) { return Int(p.Connected(SimMachineKind::Rowing) ? p.rowing_.battery() : 0); }}},
        {"Kelvo_GetCalorie",
         {{kInt16},
          [](P& p, Args) { return Int(p.Connected(SimMachineKind::Rowing) ? p.rowing_.calorie() : 0); }}},
        {"Kelvo_GetRowingCount",
         {{kInt16},
          [](P& p, Args) { return Int(p.Connected(SimMachineKind::Rowing) ? p.rowing_.rowingCount() : 0); }}},
        {"Kelvo_GetRealForce",
         {{kInt16},
          [](P& p, Args) { return Int(p.Connected(SimMachineKind::Rowing) ? p.rowing_.realForce() : 0); }}},
        {"Kelvo_GetSpoAndHeartrateState",
         {{kInt16},
          [](P& p, Args) { return Int(p.Connected(SimMachineKind::Rowing) ? p.rowing_.sensorState() : 0); }}},
        // Any machine: its heart-rate sensor, speed signal, resistance and keys.
        {"Kelvo_GetHeartrate",
         {{kInt16},
          [](P& p, Args) {
              // At most one of these tests can hold, since the link has a single kind. A
              // treadmill, like a link that is down, reads 0; the chest band has its own method.
              if (p.Connected(SimMachineKind::Rowing))
                  return Int(p.rowing_.heartRate());
              if (p.Connected(SimMachineKind::Bicycle))
                  return Int(p.bicycle_.heartRate());
              if (p.Connected(SimMachineKind::SkiMachine))
                  return Int(p.ski_.heartRate());
              return Int(0);
          }}},
        {"Kelvo_GetSpeedSignal",
         {{kInt16},
          [](P& p, Args) {
              return Int(p.Connected(SimMachineKind::Bicycle) ? p.bicycle_.speedSignal() : 0);
          }}},
        {"Kelvo_GetCurrentResistance",
         {{kInt16},
          [](P& p, Args) {
              // Both machines start at level 1, so 0 comes from a missing link or another kind
              // unless the application itself set 0.
              if (p.Connected(SimMachineKind::Bicycle))
                  return Int(p.bicycle_.resistance());
              if (p.Connected(SimMachineKind::SkiMachine))
                  return Int(p.ski_.resistance());
              return Int(0);
          }}},
        {"Kelvo_GetDeviceSpeed",
         {{kInt16},
          [](P& p, Args) {
              // A bicycle that sends pulses also reads 0 here, even while moving. One that reports
              // its speed reads 18 at 5 m/s (5 * 3.6).
              return HostAnswer(p.Connected(SimMachineKind::Bicycle) ? p.bicycle_.speedKmh() : 0.0f);
          }}},
        {"Kelvo_GetKey",
         {{kInt16}, [](P& p, Args) { return Int(p.link_.connected() ? p.keys_.word() : 0); }}},
        {"Kelvo_GetKeys",
         {{kInt16, kInt16},
          [](P& p, Args a) {
              // The second argument picks the key. The code is taken before the link is looked at,
              // so an event polled while the link is down is used up and does not appear after a
              // reconnect.
              const std::int16_t code = p.keys_.TakeCode(Arg<std::int16_t>(a, 1));
              // The typed zero keeps both branches std::int16_t; a plain 0 would turn the answer
              // into an int.
              return HostAnswer(p.link_.connected() ? code : std::int16_t{0});
          }}},
        {"GetInfoStr", {{}, [](P& p, Args) { return HostAnswer(p.InfoText()); }}},
        {"Kelvo_GetDeviceData", {{}, [](P& p, Args) { return HostAnswer(p.DeviceDataText()); }}},
        // Heart-rate band.
        {"ShowHRDeviceScanningDialog",
         {{},
          [](P& p, Args) {
              // With no band nearby the state stays unchanged, so an existing connection is kept.
              if (p.band_.nearby)
                  p.band_.connected = true;
              return None();
          }}},
        {"DisconnectHeartRateDevice", {{}, [](P& p, Args) { return p.band_.connected = false, None(); }}},
        {"GetHeartRateDeviceConnect", {{}, [](P& p, Args) { return HostAnswer(p.band_.connected); }}},
        {"GetHeartRateDeviceHR", {{}, [](P& p, Args) { return Int(p.band_.connected ? p.band_.bpm : 0); }}},
        // Tension scale.
        {"StartUseLaLiCheng", {{}, [](P& p, Args) { return p.scale_.inUse = true, None(); }}},
        {"StopUseLaLiCheng", {{}, [](P& p, Args) { return p.scale_.inUse = false, None(); }}},
        {"GetLLCAddress", {{}, [](P& p, Args) { return HostAnswer(p.scale_.address); }}},
        {"GetLLCWeight", {{}, [](P& p, Args) { return Int(p.scale_.weight); }}},
        {"GetLLCResistor", {{}, [](P& p, Args) { return Int(p.scale_.resistor); }}},
        {"GetLLCUnit", {{}, [](P& p, Args) { return Int(p.scale_.unit); }}},
        {"GetLLCDecimals", {{}, [](P& p, Args) { return Int(p.scale_.decimals); }}},
        // Messaging service, photos, sharing and the plug-in's own views.
        {"WXLogin", {{}, [](P& p, Args) { return p.messaging_.StartLogin(), None(); }}},
        {"GetWXCode", {{}, [](P& p, Args) { return HostAnswer(p.messaging_.code()); }}},
        {"WXQrcodeAuth",
         {{kText},
          [](P& p, Args a) { return p.messaging_.StartQrcodeAuth(Arg<std::string>(a, 0)), None(); }}},
        {"TakeLocalPhoto", {{}, [](P& p, Args) { return p.messaging_.TakePhoto(), None(); }}},
        {"GetPhotoPath", {{}, [](P& p, Args) { return HostAnswer(p.messaging_.photoPath()); }}},
        {"HideSoftKeyboard", {{}, [](P&, Args) { return None(); }}},
        {"HideConnectView",
         {{kBool}, [](P& p, Args a) { return p.connectViewHidden_ = Arg<bool>(a, 0), None(); }}},
        {"SendWechatShareImage",
         {{kInt32, kText}, [](P& p, Args a) { return p.lastSharedImage_ = Arg<std::string>(a, 1), None(); }}},
        {"StartFloatData", {{}, [](P& p, Args) { return p.floatWindowShown_ = true, None(); }}},
        {"StopFloatData", {{}, [](P& p, Args) { return p.floatWindowShown_ = false, None(); }}},
    };
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

SimulatedPlugin::SimulatedPlugin(Clock clock) : clock_(clock) {
    // Counting starts at the present engine time; otherwise the first call would advance the
    // devices by all the time that the engine had already run.
    if (clock_ == Clock::Engine)
        lastEngineTime_ = engine::Time::realtimeSinceStartupAsDouble();
}

HostAnswer SimulatedPlugin::Call(std::string_view method, std::span<const HostArg> args) {
    // Must come first, so that the recorded time and the state the method reads both belong to the
    // moment of the call.
    if (clock_ == Clock::Engine)
        SyncWithEngineClock();
    // Recorded before any check, so unknown methods and calls with wrong arguments are counted
    // too.
    record_.Add(method, args, now_);
    const Method* found = FindMethod(method);
    if (!found)
        return engine::HostFailure{"no method " + std::string(method)};
    // A wrong count leaves the loop unentered, which keeps the index within kinds. Kinds must
    // match exactly and nothing is converted: an int32 sent for an int16 parameter is refused.
    bool fits = args.size() == found->kinds.size();
    for (std::size_t i = 0; fits && i < args.size(); ++i) fits = args[i].index() == found->kinds[i];
    if (!fits)
        return engine::HostFailure{std::string(method) + " expects (" + KindList(found->kinds) + "), got (" +
                                   ArgList(args) + ")"};
    return found->run(*this, args);
}

// A negative step counts as 0, so now_ does not go back.
void SimulatedPlugin::Advance(double seconds) {
    if (seconds < 0)
        seconds = 0;
    now_ += seconds;
    link_.Advance(seconds);
    rowing_.Advance(seconds);
    bicycle_.Advance(seconds);
    // Timed key releases first, so a pedal press made during this step keeps its full hold.
    keys_.Advance(seconds);
    // The pedal presses land in the same keys_ that the key methods read, which is why the ski
    // machine needs them passed in.
    ski_.Advance(seconds, keys_);
    messaging_.Advance(seconds);
}

// With a last time of 10.0, a reading of 10.5 advances by 0.5. If the clock then restarts and
// reads 2.0, the step is 0 and 2.0 becomes the new base, so a reading of 2.3 advances by 0.3.
void SimulatedPlugin::SyncWithEngineClock() {
    const double engineTime = engine::Time::realtimeSinceStartupAsDouble();
    // A restarted engine clock starts a new count; nothing runs backwards.
    Advance(engineTime > lastEngineTime_ ? engineTime - lastEngineTime_ : 0);
    lastEngineTime_ = engineTime;
}

// Both tests are needed: the link still names the remembered machine's kind after the connection
// has dropped.
bool SimulatedPlugin::Connected(SimMachineKind kind) const {
    return link_.connected() && link_.kind() == kind;
}

// A started service with no scan and no link gives "service:on scan:off link:down".
std::string SimulatedPlugin::InfoText() const {
    std::string text = "service:";
    text += link_.serviceStarted() ? "on" : "off";
    text += " scan:";
    text += link_.scanning() ? "on" : "off";
    text += " link:";
    text += link_.connected() ? "up " + link_.deviceName() : "down";
    return text;
}

// Uses the same link test as the single queries, so the text agrees with them. A bicycle at level
// 1 with its contact closed gives "signal:1 resistance:1"; a treadmill or a missing link gives an
// empty text.
std::string SimulatedPlugin::DeviceDataText() const {
    if (Connected(SimMachineKind::Rowing))
        return "count:" + std::to_string(rowing_.rowingCount()) +
               " tempo:" + std::to_string(rowing_.tempo()) + " force:" + std::to_string(rowing_.pullForce());
    if (Connected(SimMachineKind::Bicycle))
        return "signal:" + std::to_string(bicycle_.speedSignal()) +
               " resistance:" + std::to_string(bicycle_.resistance());
    if (Connected(SimMachineKind::SkiMachine))
        return "presses:" + std::to_string(ski_.pressCount()) +
               " resistance:" + std::to_string(ski_.resistance());
    return "";
}

}  // namespace standins
