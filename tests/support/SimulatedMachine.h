#pragma once
// Binding a machine of the simulated plug-in the way the hall does it, for the tests that need a
// bound machine without going through the hall's screens.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"

namespace engine::testing {

// The hall's road to a machine: start the service, scan until a machine whose name starts with
// `namePrefix` is listed, bind it and poll the connection, then ask for its type.
inline void BindSimulatedMachine(const std::string& namePrefix) {
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    KelvoDeviceAndroid::ScanBluetoothDevice(true);
    std::string address;
    ASSERT_TRUE(Loop::StepUntil(
        [&] {
            const auto names = KelvoDeviceAndroid::GetBluetoothDeviceNameList();
            const auto addresses = KelvoDeviceAndroid::GetBluetoothDeviceAddressList();
            for (std::size_t i = 0; names && addresses && i < names->size(); ++i)
                if ((*names)[i].rfind(namePrefix, 0) == 0)
                    address = (*addresses)[i];
            return !address.empty();
        },
        600));
    KelvoDeviceAndroid::ScanBluetoothDevice(false);
    KelvoDeviceAndroid::ConnectBluetoothDevice(address);
    ASSERT_TRUE(Loop::StepUntil(
        [] {
            KelvoDeviceAndroid::GetConnect();
            return KelvoGlobal::connect;
        },
        600));
    KelvoGlobal::isConnecting = false;
    KelvoDeviceAndroid::GetDeviceType();
}

}  // namespace engine::testing
