/*
 * Binds each family's hooks to the static calls of the device layer, so that the shared class
 * templates need not know which machine they drive.
 */
#include "training/classes/ClassFamily.h"

#include "device/KelvoDeviceAndroid.h"

namespace classes {

void BikeFamily::ReadMachine() {
    KelvoDeviceAndroid::GetKeyData();
    KelvoDeviceAndroid::GetBicycleData();
}

void BikeFamily::StatisticsStep() {
    KelvoDeviceAndroid::CalculateBicycleStatistics(1);
}

void SkiFamily::ReadMachine() {
    KelvoDeviceAndroid::GetSkiMachineData();
}

void SkiFamily::StatisticsStep() {
    KelvoDeviceAndroid::CalculateSkiStatistics(1);
}

}  // namespace classes
