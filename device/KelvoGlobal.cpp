/*
 * Puts the shared live state back to its starting values and registers that reset as an engine
 * hook during static initialisation. A field added to the class also needs a line here, or its
 * value survives a reset.
 */
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"

// Defined outside the class because the default initialisers of a nested struct cannot be used
// until the enclosing class is complete.
KelvoGlobal::Statistics KelvoGlobal::playerStatistics;

void KelvoGlobal::ResetToDefaults() {
    deviceType = kDeviceTypeBeforeFirstReport;
    connect = false;
    deviceName.clear();
    playerSpeed = 0;
    playerDeviceSpeed = 0;
    playerLTKey = playerLBKey = playerRTKey = playerRBKey = false;
    playerKey = 0;
    playerKey1 = playerKey2 = playerKey3 = playerKey4 = 0;
    playerKeyDown1 = playerKeyDown2 = playerKeyDown3 = playerKeyDown4 = false;
    pullforce = tempo = heartrate = spo = battery = calorie = 0;
    // Both stroke counts return to 0 together, so the reset itself never looks like a new stroke.
    rowingcount = lastrowingcount = realforce = shstate = 0;
    resistance = speedSignal = 0;
    leftForce = rightForce = position = skicount = 0;
    isLLCUse = false;
    llcAddress.clear();
    llcWeight = llcResistor = llcUnit = llcDecimals = 0;
    llcForce = 0;
    playerStatistics = Statistics{};
    speedlist.clear();
    isScaning = false;
    deviceNameList.clear();
    deviceAddressList.clear();
    isConnecting = false;
}

namespace {

// Every engine reset starts with no workout data.
const engine::ResetHook resetKelvoGlobal{&KelvoGlobal::ResetToDefaults};

}  // namespace
