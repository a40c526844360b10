// Every process-wide state of the application returns to its initial value at one engine reset,
// with no list of resets kept by the fixtures. A state that is added without registering its
// reset fails here once it has its row.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/backend/AccountViews.h"
#include "app/backend/AppPhp.h"
#include "app/backend/AppUrl.h"
#include "app/kit/AppControl.h"
#include "app/kit/Capture.h"
#include "app/kit/LoadURLTexture.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/views/CalibrationControl.h"
#include "app/views/HallControl.h"
#include "app/views/HeartRateControl.h"
#include "app/views/LoginControl.h"
#include "app/views/PetControl.h"
#include "app/views/RegisterControl.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/host/HostBridge.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"
#include "training/course/BCGlobal.h"
#include "training/course/BCSelectClass.h"
#include "training/course/BCStageControl.h"
#include "training/course/BCTableControl.h"

namespace {

struct State {
    const char* name;
    std::function<void()> change;
    std::function<bool()> initial;
};

// A slot holding something that is no object: the test only looks at whether it empties.
template <class T>
State Slot(const char* name, engine::InstanceSlot<T>& slot) {
    return {name, [&slot] { slot.Set(reinterpret_cast<T*>(alignof(T))); }, [&slot] { return !slot; }};
}

std::vector<State> States() {
    return {
        {"AppGlobal",
         [] {
             AppGlobal::userid = "42";
             AppGlobal::isLogin = true;
             AppGlobal::sportEvent = "race";
         },
         [] { return AppGlobal::userid.empty() && !AppGlobal::isLogin && AppGlobal::sportEvent.empty(); }},
        {"KelvoGlobal",
         [] {
             KelvoGlobal::connect = true;
             KelvoGlobal::playerDeviceSpeed = 3;
             KelvoGlobal::speedlist = {1, 2};
         },
         [] {
             return !KelvoGlobal::connect && KelvoGlobal::playerDeviceSpeed == 0 &&
                    KelvoGlobal::speedlist.empty();
         }},
        {"KelvoDeviceAndroid",
         [] {
             engine::HostBridge::Install(std::make_shared<standins::SimulatedPlugin>());
             KelvoDeviceAndroid::AndroidInit();
         },
         [] { return !KelvoDeviceAndroid::hostReachable() && !engine::HostBridge::installed(); }},
        {"AppControl::hooks", [] { AppControl::hooks.showSetRestingHR = [] {}; },
         [] { return !AppControl::hooks.showSetRestingHR; }},
        {"LoadURLTexture",
         [] {
             LoadURLTexture::textureUrl = "file:///photo.png";
             LoadURLTexture::textureData = {1, 2, 3};
         },
         [] { return LoadURLTexture::textureUrl.empty() && LoadURLTexture::textureData.empty(); }},
        {"PetControl::sayHi", [] { PetControl::sayHi = false; }, [] { return PetControl::sayHi; }},
        {"AppUrl", [] { AppUrl::Fill("http://127.0.0.1:1"); },
         [] { return AppUrl::saveStatisticsUrl.empty(); }},
        Slot("AppControl::Instance", AppControl::Instance),
        Slot("TipsControl::Instance", TipsControl::Instance),
        Slot("Capture::Instance", Capture::Instance),
        Slot("AppPhp::Instance", AppPhp::Instance),
        Slot("LoginControl::Instance", LoginControl::Instance),
        Slot("RegisterControl::Instance", RegisterControl::Instance),
        Slot("HallControl::Instance", HallControl::Instance),
        Slot("CalibrationControl::Instance", CalibrationControl::Instance),
        Slot("HeartRateControl::Instance", HeartRateControl::Instance),
        Slot("AccountViews::login", AccountViews::login),
        Slot("AccountViews::registration", AccountViews::registration),
        Slot("AccountViews::setting", AccountViews::setting),
        Slot("AccountViews::userinfo", AccountViews::userinfo),
        Slot("AccountViews::updateUserinfo", AccountViews::updateUserinfo),
        Slot("AccountViews::hall", AccountViews::hall),
        {"course::BCGlobal",
         [] {
             course::BCGlobal::heartList = {120};
             course::BCGlobal::distanceList = {3000};
             course::BCGlobal::heartTarget = 130;
             course::BCGlobal::isFinishTotal = true;
         },
         [] {
             return course::BCGlobal::heartList.empty() && course::BCGlobal::distanceList.empty() &&
                    course::BCGlobal::heartTarget == 0 && !course::BCGlobal::isFinishTotal;
         }},
        {"course::BCStageControl",
         [] {
             course::BCStageControl::periodTimeList = {300, 60};
             course::BCStageControl::periodIndex = 1;
             course::BCStageControl::isOver = true;
         },
         [] {
             return course::BCStageControl::periodTimeList.empty() &&
                    course::BCStageControl::periodIndex == 0 && !course::BCStageControl::isOver;
         }},
        {"course::BCSelectClass",
         [] {
             course::BCSelectClass::index = 3;
             course::BCSelectClass::isAdd = true;
         },
         [] { return course::BCSelectClass::index == 0 && !course::BCSelectClass::isAdd; }},
        Slot("course::BCTableControl::Instance", course::BCTableControl::Instance),
    };
}

class ResetTest : public engine::testing::EngineTest {};

TEST_F(ResetTest, OneEngineResetReturnsEveryStateToItsInitialValue) {
    const std::vector<State> states = States();
    for (const State& state : states) {
        EXPECT_TRUE(state.initial()) << state.name << " before the test";
        state.change();
    }
    engine::Loop::Reset();
    for (const State& state : states) EXPECT_TRUE(state.initial()) << state.name;
}

}  // namespace
