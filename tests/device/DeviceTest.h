#pragma once
// Fixture of the device-link tests: a fresh engine, live state, application state and bridge per
// test, with helpers to install the simulated plug-in and to bind one of its machines the way the
// hall does (start the service, scan, bind, poll the connection).

#include <memory>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Templates.h"
#include "engine/host/HostBridge.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SimulatedMachine.h"

// The device tests bind their machines by the prefix of the name the plug-in lists.
using engine::testing::BindSimulatedMachine;

class DeviceTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KelvoGlobal::ResetToDefaults();
        AppGlobal::ResetToDefaults();
        KelvoDeviceAndroid::ResetToDefaults();
        KelvoDeviceAndroid::RegisterTemplate();
    }
    void TearDown() override {
        KelvoDeviceAndroid::ResetToDefaults();
        EngineTest::TearDown();
    }

    standins::SimulatedPlugin& InstallSimulatedPlugin() {
        plugin_ = std::make_shared<standins::SimulatedPlugin>();
        engine::HostBridge::Install(plugin_);
        return *plugin_;
    }
    // Creates the persistent bridge object from its template (its awake starts the plug-in).
    static engine::GameObject& CreateBridge() {
        engine::GameObject* object = engine::Templates::Instantiate(KelvoDeviceAndroid::kObjectName);
        EXPECT_NE(object, nullptr);
        return *object;
    }

    std::shared_ptr<standins::SimulatedPlugin> plugin_;
};
