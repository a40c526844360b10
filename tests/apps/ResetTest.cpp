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
#include "games/online/partner/Client.h"
#include "games/online/partner/GameClient.h"
#include "games/online/partner/GameControl.h"
#include "games/online/partner/GameUIControl.h"
#include "games/online/partner/PlayerControler.h"
#include "games/online/partner/TamsuGlobal.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"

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
        {"partner::TamsuGlobal",
         [] {
             partner::TamsuGlobal::playerid = 4;
             partner::TamsuGlobal::startPoint = 2;
             partner::TamsuGlobal::model = 21;
             partner::TamsuGlobal::notice = "公告";
             partner::TamsuGlobal::AddChatLine({"a", "b"});
             partner::TamsuGlobal::AddWinner({"a", 1});
             partner::TamsuGlobal::redPacketList.push_back({});
         },
         [] {
             using partner::TamsuGlobal;
             return TamsuGlobal::playerid == 0 && TamsuGlobal::startPoint == -1 && TamsuGlobal::model == 3 &&
                    TamsuGlobal::notice.empty() && TamsuGlobal::umlist.empty() &&
                    TamsuGlobal::hongbaolist.empty() && TamsuGlobal::redPacketList.empty();
         }},
        {"partner::Client statics",
         [] {
             partner::Client::userList.push_back({});
             partner::Client::avatarPlaced = true;
         },
         [] { return partner::Client::userList.empty() && !partner::Client::avatarPlaced; }},
        {"partner::GameClient queues",
         [] {
             partner::GameClient::AddPlayerIdList = {1};
             partner::GameClient::DelPlayerIdList = {2};
         },
         [] {
             return partner::GameClient::AddPlayerIdList.empty() &&
                    partner::GameClient::DelPlayerIdList.empty();
         }},
        Slot("partner::Client::Instance", partner::Client::Instance),
        Slot("partner::GameControl::Instance", partner::GameControl::Instance),
        Slot("partner::GameUIControl::s_instance", partner::GameUIControl::s_instance),
        Slot("partner::PlayerControler::s_instance", partner::PlayerControler::s_instance),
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
