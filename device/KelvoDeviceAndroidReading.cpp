// KelvoDeviceAndroid: the per-frame machine readers, the statistics steps, the power estimate,
// the tension scale and the keys.

#include <algorithm>

#include "app/state/AppGlobal.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "device/KelvoKeyCode.h"
#include "device/KelvoPower.h"
#include "device/KelvoTensionScale.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"

namespace {

// Stands for no training machine at all, so GetDeviceData reads nothing but the heart-rate band
// for this code.
constexpr std::int32_t kBandOnly = 0;
constexpr std::int32_t kBicycle = static_cast<std::int32_t>(AppGlobal::DeviceType::Bicycle);
constexpr std::int32_t kRowing = static_cast<std::int32_t>(AppGlobal::DeviceType::Rowing);
constexpr std::int32_t kSkiMachine = static_cast<std::int32_t>(AppGlobal::DeviceType::SkiMachine);
// Stored in shstate whenever the band supplies the heart rate, replacing what a rowing machine
// reported there.
constexpr std::int32_t kBandSensorState = 2;

std::string Str(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

// --- Readers -----------------------------------------------------------------------------------

bool KelvoDeviceAndroid::BeginMachineRead() {
    // Without the plug-in object the reader that called this returns at once, so the live state
    // keeps the values of the last successful read instead of dropping to zero.
    if (!jo)
        return false;
    // Both calls come before the debug header and before the caller's own branch, because these
    // test or print connect and deviceType straight from the live state.
    GetConnect();
    GetDeviceType();
    if (debugTextShown)
        RebuildDebugHeader();
    return true;
}

// Assigns str instead of appending, which starts the debug text afresh. The readers, the key step
// and the statistics steps then add their lines with +=, so this has to run before them; otherwise
// it would wipe their lines, and without it the text would grow every frame.
void KelvoDeviceAndroid::RebuildDebugHeader() {
    using engine::text::Bool;
    // TestData gets here without checking jo, so a null plug-in object yields empty strings.
    const std::string info = jo ? jo->Call<std::string>("GetInfoStr") : "";
    const std::string data = jo ? jo->Call<std::string>("Kelvo_GetDeviceData") : "";
    const std::string link =
        hardwareType == HardwareType::BLE ? "BLE" : std::to_string(static_cast<int>(hardwareType));
    str = "HardwareType:" + link + " InfoStr:" + info + "\nConnect:" + Bool(KelvoGlobal::connect) +
          " DeviceType:" + engine::text::Hex(static_cast<std::uint32_t>(KelvoGlobal::deviceType), 2) +
          "\nDeviceName:" + KelvoGlobal::deviceName + "\nDeviceData:\n" + data + "\n";
}

// Runs after the machine branch of each reader so that a connected band wins over the machine's
// own figure, even over the 0 written for a lost machine: machine 0 and band 120 leave heartrate
// at 120. Without a band the machine's figure stands. Only the rowing reader passes true, since it
// alone fills shstate from the machine.
void KelvoDeviceAndroid::ApplyHeartRateBand(bool setsSensorState) {
    if (!GetHeartRateDeviceConnect())
        return;
    KelvoGlobal::heartrate = GetHeartRateDeviceHR();
    if (setsSensorState)
        KelvoGlobal::shstate = kBandSensorState;
}

void KelvoDeviceAndroid::GetRowingData() {
    if (!BeginMachineRead())
        return;
    // A connection alone is not enough: with another machine kind linked, the rowing fields are
    // cleared as if nothing were connected.
    if (KelvoGlobal::connect && KelvoGlobal::deviceType == kRowing) {
        KelvoGlobal::pullforce = jo->Call<std::int32_t>("Kelvo_GetPullForce", pid);
        KelvoGlobal::tempo = jo->Call<std::int32_t>("Kelvo_GetTempo", pid);
        KelvoGlobal::heartrate = jo->Call<std::int32_t>("Kelvo_GetHeartrate", pid);
        KelvoGlobal::spo = jo->Call<std::int32_t>("Kelvo_GetSpo", pid);
        KelvoGlobal::battery = jo->Call<std::int32_t>("Kelvo_GetBattery", pid);
        KelvoGlobal::calorie = jo->Call<std::int32_t>("Kelvo_GetCalorie", pid);
        KelvoGlobal::rowingcount = jo->Call<std::int32_t>("Kelvo_GetRowingCount", pid);
        KelvoGlobal::realforce = jo->Call<std::int32_t>("Kelvo_GetRealForce", pid);
        KelvoGlobal::shstate = jo->Call<std::int32_t>("Kelvo_GetSpoAndHeartrateState", pid);
        // A changed count marks a new stroke. Going from 41 to 42 with a pull force of 50 gives 50
        // * 7.1 * 0.01 = 3.55 m/s and starts the hold time. Frames with an unchanged count leave
        // the speed alone, and CalculateRowingStatistics lets it run out. The test is for
        // inequality, so a machine counter that restarts lower also counts as a stroke.
        if (KelvoGlobal::rowingcount != KelvoGlobal::lastrowingcount) {
            KelvoGlobal::lastrowingcount = KelvoGlobal::rowingcount;
            KelvoGlobal::playerDeviceSpeed = speedMeter.StartStroke(KelvoGlobal::pullforce);
        }
    } else {
        // The counters of the machine keep their last values.
        KelvoGlobal::pullforce = KelvoGlobal::tempo = KelvoGlobal::heartrate = KelvoGlobal::spo = 0;
        KelvoGlobal::realforce = KelvoGlobal::shstate = 0;
        KelvoGlobal::playerDeviceSpeed = 0;
    }
    // Placed before the debug lines, so they show the heart rate and sensor state that the screens
    // will read.
    ApplyHeartRateBand(true);
    if (!debugTextShown)
        return;
    str += "pid:" + Str(pid) + " battery:" + Str(KelvoGlobal::battery) +
           "\nrealforce:" + Str(KelvoGlobal::realforce) + " pullforce:" + Str(KelvoGlobal::pullforce) +
           " tempo:" + Str(KelvoGlobal::tempo) + "\nshstate:" + Str(KelvoGlobal::shstate) +
           " spo:" + Str(KelvoGlobal::spo) + " heartrate:" + Str(KelvoGlobal::heartrate) +
           "\ncalorie:" + Str(KelvoGlobal::calorie) + " rowingcount:" + Str(KelvoGlobal::rowingcount) +
           "\ndevicespeed:" + engine::text::General(KelvoGlobal::playerDeviceSpeed) + "\n";
}

// Refreshes the bicycle's live values once per frame. The speed left here in km/h is what
// CalculateBicycleStatistics integrates afterwards, so the reader has to run before the statistics
// step for that step to use this frame's speed.
void KelvoDeviceAndroid::GetBicycleData() {
    if (!BeginMachineRead())
        return;
    if (KelvoGlobal::connect && KelvoGlobal::deviceType == kBicycle) {
        KelvoGlobal::heartrate = jo->Call<std::int32_t>("Kelvo_GetHeartrate", pid);
        KelvoGlobal::speedSignal = jo->Call<std::int32_t>("Kelvo_GetSpeedSignal", pid);
        // Below 2 the signal is a contact level and the speed comes from timing its changes, so
        // the filter needs a call with the frame time every frame. From 2 upward the machine's own
        // speed is taken and the filter's timer stands still.
        if (KelvoGlobal::speedSignal < 2) {
            KelvoGlobal::playerDeviceSpeed =
                speedMeter.BicycleSpeed(KelvoGlobal::speedSignal, engine::Time::deltaTime());
        } else {
            KelvoGlobal::playerDeviceSpeed = jo->Call<float>("Kelvo_GetDeviceSpeed", pid);
        }
        KelvoGlobal::resistance = jo->Call<std::int32_t>("Kelvo_GetCurrentResistance", pid);
    } else {
        // The statistics step and the power estimate read these fields without checking the
        // machine kind, so old values would keep counting after a change of machine.
        KelvoGlobal::heartrate = 0;
        KelvoGlobal::playerDeviceSpeed = 0;
        KelvoGlobal::resistance = KelvoGlobal::speedSignal = 0;
    }
    ApplyHeartRateBand(false);
    AppendPedalMachineLines();
}

// Works like the bicycle reader except for the source of the speed: the rhythm of two pedal keys
// sets both the speed and the level, while speedSignal is read only for display.
void KelvoDeviceAndroid::GetSkiMachineData() {
    if (!BeginMachineRead())
        return;
    if (KelvoGlobal::connect && KelvoGlobal::deviceType == kSkiMachine) {
        KelvoGlobal::heartrate = jo->Call<std::int32_t>("Kelvo_GetHeartrate", pid);
        KelvoGlobal::speedSignal = jo->Call<std::int32_t>("Kelvo_GetSpeedSignal", pid);
        // Has to precede SkiSpeed, which judges this frame's pedals by the held flags decoded
        // here. With the order swapped each press would be seen one frame late.
        GetKeyData();
        // Either pedal counts as held, so pressing the second while the first is still down is no
        // new press; both must be up for at least one frame in between.
        const KelvoSpeedMeter::SkiReading reading = speedMeter.SkiSpeed(
            KelvoGlobal::playerRTKey || KelvoGlobal::playerRBKey, engine::Time::deltaTime());
        KelvoGlobal::playerSpeed = reading.level;
        KelvoGlobal::playerDeviceSpeed = reading.speed;
        // pressAccepted is true in just the frame where a press begins, so holding a pedal for
        // many frames adds one.
        if (reading.pressAccepted)
            KelvoGlobal::skicount += 1;
        KelvoGlobal::resistance = jo->Call<std::int32_t>("Kelvo_GetCurrentResistance", pid);
    } else {
        KelvoGlobal::heartrate = 0;
        // A lost ski machine also stops the speed level, so no game keeps moving the skier.
        KelvoGlobal::playerSpeed = 0;
        KelvoGlobal::playerDeviceSpeed = 0;
        KelvoGlobal::resistance = KelvoGlobal::speedSignal = 0;
    }
    ApplyHeartRateBand(false);
    AppendPedalMachineLines();
}

// Shared by the bicycle and ski readers, whose figures have the same form; it follows the band
// step so that the heart rate shown is the final one.
void KelvoDeviceAndroid::AppendPedalMachineLines() {
    if (!debugTextShown)
        return;
    str += "pid:" + Str(pid) + "\nheartrate:" + Str(KelvoGlobal::heartrate) +
           "\ndevicespeed:" + engine::text::Fixed(KelvoGlobal::playerDeviceSpeed, 1) +
           "\nresistance:" + Str(KelvoGlobal::resistance) + "\nspeedSignal:" + Str(KelvoGlobal::speedSignal) +
           "\n";
}

// Refreshes the type first, so that a machine change takes effect in the same frame, then hands
// over to one reader. That reader checks connection and type again for itself, because it can also
// be called directly. A code outside the four cases changes no reading.
void KelvoDeviceAndroid::GetDeviceData() {
    if (!jo)
        return;
    GetDeviceType();
    switch (KelvoGlobal::deviceType) {
        case kBandOnly:
            // ApplyHeartRateBand would leave the old figure when the band is gone. With no machine
            // to write a 0 first, the loss has to be handled here.
            if (GetHeartRateDeviceConnect()) {
                KelvoGlobal::heartrate = GetHeartRateDeviceHR();
                KelvoGlobal::shstate = kBandSensorState;
            } else {
                KelvoGlobal::heartrate = KelvoGlobal::shstate = 0;
            }
            break;
        case kBicycle:
            GetBicycleData();
            break;
        case kRowing:
            GetRowingData();
            break;
        case kSkiMachine:
            GetSkiMachineData();
            break;
        default:
            break;
    }
}

// Builds the header whether or not the debug text is shown, and works without a plug-in object.
void KelvoDeviceAndroid::TestData() {
    RebuildDebugHeader();
}

// --- Statistics --------------------------------------------------------------------------------

void KelvoDeviceAndroid::CalculateStatistics() {
    // Goes by the type stored at the last refresh and asks the plug-in nothing. With only a band
    // connected no step runs, so not even the workout time advances.
    switch (KelvoGlobal::deviceType) {
        case kBicycle:
            CalculateBicycleStatistics(1);
            break;
        case kRowing:
            CalculateRowingStatistics();
            break;
        case kSkiMachine:
            CalculateSkiStatistics(1);
            break;
        default:
            break;
    }
}

void KelvoDeviceAndroid::CalculateRowingStatistics() {
    const float elapsed = engine::Time::deltaTime();
    // Runs before the connection check so the stroke hold counts down in any case, and before the
    // integration so a stroke that has just expired adds no distance.
    KelvoGlobal::playerDeviceSpeed = speedMeter.HoldStroke(KelvoGlobal::playerDeviceSpeed, elapsed);
    KelvoGlobal::Statistics& statistics = KelvoGlobal::playerStatistics;
    // Workout time goes on without a connection; distance and speed samples do not.
    statistics.Second += elapsed;
    if (!KelvoGlobal::connect)
        return;
    // Speed is already in m/s here, so no conversion is needed: 3.55 m/s over 0.02 s adds 0.071 m.
    statistics.Distance += KelvoGlobal::playerDeviceSpeed * elapsed;
    KelvoGlobal::speedlist.push_back(KelvoGlobal::playerDeviceSpeed);
    AppendStatisticsLine();
}

void KelvoDeviceAndroid::CalculateBicycleStatistics(float radio) {
    const float elapsed = engine::Time::deltaTime();
    KelvoGlobal::Statistics& statistics = KelvoGlobal::playerStatistics;
    statistics.Second += elapsed;
    if (!KelvoGlobal::connect)
        return;
    const float speed = KelvoGlobal::playerDeviceSpeed;
    // Dividing by 3.6 turns km/h into m/s: 36 km/h for 0.5 s with radio 1 adds 5 m. The radio
    // factor scales distance only, not calories.
    statistics.Distance += speed * elapsed * radio / 3.6f;
    // Resistance counts as at least 1, so riding at level 0 still burns something. At 36 km/h for
    // 0.5 s, level 0 adds 36 * 1 * 0.5 * 0.004 = 0.072 and level 5 adds 0.36.
    statistics.Calories +=
        speed * static_cast<float>(std::max(KelvoGlobal::resistance, 1)) * elapsed * 0.004f;
    KelvoGlobal::speedlist.push_back(speed);
    AppendStatisticsLine();
}

// The ski speed is in km/h as well, so the bicycle's formulas apply unchanged.
void KelvoDeviceAndroid::CalculateSkiStatistics(float radio) {
    CalculateBicycleStatistics(radio);
}

void KelvoDeviceAndroid::AppendStatisticsLine() {
    if (!debugTextShown)
        return;
    const KelvoGlobal::Statistics& statistics = KelvoGlobal::playerStatistics;
    str += "Second:" + engine::text::Fixed(statistics.Second, 0) +
           " Distance:" + engine::text::General(statistics.Distance) +
           " Calorie:" + engine::text::General(statistics.Calories) + "\n";
}

// Uses the force of the level last passed to SetCurrentResistance, not the resistance read back
// from the machine. Level 9 has force 10, which at 20 km/h gives about 75.4 W.
float KelvoDeviceAndroid::CalculatePower() {
    return KelvoPower::Power(force, KelvoGlobal::playerDeviceSpeed);
}

void KelvoDeviceAndroid::SetCurrentResistance(std::int32_t level) {
    // Stored before the connection check, so the power estimate follows the chosen level even when
    // no machine receives it.
    force = KelvoPower::ForceOfLevel(level);
    if (jo && KelvoGlobal::connect)
        jo->Call("SetResistance", level);
}

// --- Tension scale -----------------------------------------------------------------------------

void KelvoDeviceAndroid::CalculateLLCData() {
    if (!KelvoGlobal::isLLCUse)
        return;
    GetDeviceType();
    if (jo) {
        KelvoGlobal::llcAddress = jo->Call<std::string>("GetLLCAddress");
        // An empty address means no scale is present, so the raw fields keep their last values and
        // the force is cleared further down.
        if (!KelvoGlobal::llcAddress.empty()) {
            KelvoGlobal::llcWeight = jo->Call<std::int32_t>("GetLLCWeight");
            KelvoGlobal::llcResistor = jo->Call<std::int32_t>("GetLLCResistor");
            KelvoGlobal::llcUnit = jo->Call<std::int32_t>("GetLLCUnit");
            KelvoGlobal::llcDecimals = jo->Call<std::int32_t>("GetLLCDecimals");
        }
    }
    // While the scale is in use it takes over the shared connect flag, which the machine readers
    // and statistics steps test too.
    KelvoGlobal::connect = !KelvoGlobal::llcAddress.empty();
    if (!KelvoGlobal::connect) {
        KelvoGlobal::llcForce = 0;
        return;
    }
    KelvoGlobal::llcForce = KelvoTensionScale::ForceInKilograms(KelvoGlobal::llcWeight, KelvoGlobal::llcUnit,
                                                                KelvoGlobal::llcDecimals);
}

// --- Keys --------------------------------------------------------------------------------------

void KelvoDeviceAndroid::GetKeyData() {
    if (!jo)
        return;
    if (KelvoGlobal::connect) {
        KelvoGlobal::playerKey = jo->Call<std::int32_t>("Kelvo_GetKey", pid);
        // Slots 0 to 3 are up, down, left and right, the order my_keybd_event expects. Swapping
        // two would set the wrong held flags.
        KelvoGlobal::playerKey1 = jo->Call<std::int16_t>("Kelvo_GetKeys", pid, std::int16_t{0});
        KelvoGlobal::playerKey2 = jo->Call<std::int16_t>("Kelvo_GetKeys", pid, std::int16_t{1});
        KelvoGlobal::playerKey3 = jo->Call<std::int16_t>("Kelvo_GetKeys", pid, std::int16_t{2});
        KelvoGlobal::playerKey4 = jo->Call<std::int16_t>("Kelvo_GetKeys", pid, std::int16_t{3});
        KelvoKeyCode::my_keybd_event(pid, KelvoGlobal::playerKey1, KelvoGlobal::playerKey2,
                                     KelvoGlobal::playerKey3, KelvoGlobal::playerKey4);
    } else {
        // No release code can arrive from a lost machine, so a key held at that moment would stay
        // held. The latches are cleared too, so the first press after reconnecting counts as new.
        KelvoGlobal::playerLTKey = KelvoGlobal::playerLBKey = KelvoGlobal::playerRTKey =
            KelvoGlobal::playerRBKey = false;
        KelvoGlobal::playerKey = 0;
        KelvoGlobal::playerKey1 = KelvoGlobal::playerKey2 = KelvoGlobal::playerKey3 =
            KelvoGlobal::playerKey4 = 0;
        KelvoGlobal::playerKeyDown1 = KelvoGlobal::playerKeyDown2 = false;
        KelvoGlobal::playerKeyDown3 = KelvoGlobal::playerKeyDown4 = false;
    }
    if (!debugTextShown)
        return;
    using engine::text::Bool;
    str += "curkey:" + Str(KelvoGlobal::playerKey) + " key1:" + Str(KelvoGlobal::playerKey1) +
           " key2:" + Str(KelvoGlobal::playerKey2) + " key3:" + Str(KelvoGlobal::playerKey3) +
           " key4:" + Str(KelvoGlobal::playerKey4) + "\nltkey:" + Bool(KelvoGlobal::playerLTKey) +
           " lbkey:" + Bool(KelvoGlobal::playerLBKey) + " rtkey:" + Bool(KelvoGlobal::playerRTKey) +
           " rbkey:" + Bool(KelvoGlobal::playerRBKey) + "\n";
}

// Each of these four pairs one held flag with its own latch, and the pairs must not be mixed, or
// releasing one key would rearm another. A true result uses up the press, so a second caller in
// the same frame gets false.
bool KelvoDeviceAndroid::SimulateKeyDownUp(std::int16_t /*id*/) {
    return KelvoKeyCode::TakePressEdge(KelvoGlobal::playerLTKey, KelvoGlobal::playerKeyDown1);
}

// The down key is playerRTKey, but its latch is number 2.
bool KelvoDeviceAndroid::SimulateKeyDownDown(std::int16_t /*id*/) {
    return KelvoKeyCode::TakePressEdge(KelvoGlobal::playerRTKey, KelvoGlobal::playerKeyDown2);
}

// The left key is playerLBKey with latch 3, so the flags do not follow the latch order.
bool KelvoDeviceAndroid::SimulateKeyDownLeft(std::int16_t /*id*/) {
    return KelvoKeyCode::TakePressEdge(KelvoGlobal::playerLBKey, KelvoGlobal::playerKeyDown3);
}

bool KelvoDeviceAndroid::SimulateKeyDownRight(std::int16_t /*id*/) {
    return KelvoKeyCode::TakePressEdge(KelvoGlobal::playerRBKey, KelvoGlobal::playerKeyDown4);
}
