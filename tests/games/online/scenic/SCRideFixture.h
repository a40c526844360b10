#pragma once
// The ride scene on a short stretch of the mountain road, stepped at a fixed frame time, with
// helpers to press keys and to bind the simulated plug-in's bicycle as the hall does.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/state/AppGlobal.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/host/HostBridge.h"
#include "games/online/scenic/SCGameControl.h"
#include "games/online/scenic/SCGameUIControl.h"
#include "games/online/scenic/SCGlobal.h"
#include "games/online/scenic/SCPlayerControl.h"
#include "games/online/scenic/SCScenes.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SimulatedMachine.h"

namespace scenic::testing {

class SCRideTest : public engine::testing::EngineTest {
protected:
    static constexpr const char* kRide = "20210330mountain road_1";
    static constexpr float kShortRoad = 60;

    void SetUp() override {
        EngineTest::SetUp();
        SCScenes::Register();
        KelvoDeviceAndroid::RegisterTemplate();
        engine::SceneManager::Replace(kRide, [] { SCScenes::BuildRide(kShortRoad); });
        AppGlobal::userid = "7";
        AppGlobal::username = "小明";
    }

    // The ride, loaded and past its first frame.
    static void StartRide() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(kRide));
        Step();
    }

    static SCPlayerControl& Player() {
        return *SCGameControl::Instance->playerObj->GetComponent<SCPlayerControl>();
    }

    static void PressKey(engine::KeyCode key) {
        engine::Input::SetKey(key, true);
        Step();
        engine::Input::SetKey(key, false);
    }

    // The plug-in with its bridge object, and optionally its bicycle bound as the hall binds it.
    standins::SimulatedPlugin& InstallPlugin(bool bindBicycle) {
        plugin = std::make_shared<standins::SimulatedPlugin>();
        engine::HostBridge::Install(plugin);
        engine::Templates::Instantiate(KelvoDeviceAndroid::kObjectName);
        if (bindBicycle)
            engine::testing::BindSimulatedMachine("KelvoYN_PT");
        return *plugin;
    }

    std::shared_ptr<standins::SimulatedPlugin> plugin;
};

}  // namespace scenic::testing
