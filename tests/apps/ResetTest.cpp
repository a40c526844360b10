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
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCCreateRoomControl.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCHallControl.h"
#include "games/rooms/cycling/CCRaceFlags.h"
#include "games/rooms/cycling/CCRoomControl.h"
#include "games/rooms/cycling/CCTipsControl.h"
#include "games/rooms/cycling/TMGameGlobal.h"
#include "games/rooms/rowing/BJSSTBarrageCreate.h"
#include "games/rooms/rowing/BJSSTClient.h"
#include "games/rooms/rowing/BJSSTCreateRoomControl.h"
#include "games/rooms/rowing/BJSSTGameControl.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTHallControl.h"
#include "games/rooms/rowing/BJSSTRoomControl.h"
#include "games/rooms/rowing/BJSSTSceneControl.h"
#include "games/rooms/rowing/BJSSTStageDRControl.h"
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

// A race that the reset must detach from the client's seam.
cyclingrooms::CCRaceFlags detachedRace;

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
        {"BJSSTGlobal",
         [] {
             rowingrooms::BJSSTGlobal::myRoomInfo.roomid = 12;
             rowingrooms::BJSSTGlobal::waitlength = 3;
             rowingrooms::BJSSTGlobal::isDanRenGame = false;
         },
         [] {
             return rowingrooms::BJSSTGlobal::myRoomInfo.roomid == 0 &&
                    rowingrooms::BJSSTGlobal::waitlength == -1 && rowingrooms::BJSSTGlobal::isDanRenGame;
         }},
        {"BJSSTClient lists",
         [] {
             rowingrooms::BJSSTClient::roomList.resize(2);
             rowingrooms::BJSSTClient::roomplayerList.resize(3);
         },
         [] {
             return rowingrooms::BJSSTClient::roomList.empty() &&
                    rowingrooms::BJSSTClient::roomplayerList.empty();
         }},
        {"BJSSTSceneControl::tipOnReturn", [] { rowingrooms::BJSSTSceneControl::tipOnReturn = "tip"; },
         [] { return rowingrooms::BJSSTSceneControl::tipOnReturn.empty(); }},
        {"BJSSTStageDRControl::isOver", [] { rowingrooms::BJSSTStageDRControl::isOver = true; },
         [] { return !rowingrooms::BJSSTStageDRControl::isOver; }},
        Slot("BJSSTClient::Instance", rowingrooms::BJSSTClient::Instance),
        Slot("BJSSTSceneControl::Instance", rowingrooms::BJSSTSceneControl::Instance),
        Slot("BJSSTHallControl::Instance", rowingrooms::BJSSTHallControl::Instance),
        Slot("BJSSTCreateRoomControl::Instance", rowingrooms::BJSSTCreateRoomControl::Instance),
        Slot("BJSSTRoomControl::Instance", rowingrooms::BJSSTRoomControl::Instance),
        Slot("BJSSTGameControl::Instance", rowingrooms::BJSSTGameControl::Instance),
        Slot("BJSSTStageDRControl::Instance", rowingrooms::BJSSTStageDRControl::Instance),
        Slot("BJSSTBarrageCreate::Instance", rowingrooms::BJSSTBarrageCreate::Instance),
        {"CCGameGlobal",
         [] {
             cyclingrooms::CCGameGlobal::myRoomInfo.roomid = 12;
             cyclingrooms::CCGameGlobal::mode = cyclingrooms::CCMode::Distance;
             cyclingrooms::CCGameGlobal::waitlength = 3;
             cyclingrooms::CCGameGlobal::distance = 2;
         },
         [] {
             using cyclingrooms::CCGameGlobal;
             return CCGameGlobal::myRoomInfo.roomid == -1 && CCGameGlobal::myRoomInfo.mode == 1 &&
                    CCGameGlobal::mode == cyclingrooms::CCMode::Time && CCGameGlobal::waitlength == -1 &&
                    CCGameGlobal::distance == 0 && CCGameGlobal::serverVer == 1;
         }},
        {"TMGameGlobal",
         [] {
             cyclingrooms::TMGameGlobal::sceneid = 2;
             cyclingrooms::TMGameGlobal::pointIndex = 4;
         },
         [] {
             return cyclingrooms::TMGameGlobal::sceneid == 0 && cyclingrooms::TMGameGlobal::pointIndex == -1;
         }},
        {"CCClient lists",
         [] {
             cyclingrooms::CCClient::roomList.resize(2);
             cyclingrooms::CCClient::roomplayerList.resize(3);
         },
         [] {
             return cyclingrooms::CCClient::roomList.empty() &&
                    cyclingrooms::CCClient::roomplayerList.empty();
         }},
        {"CCHallControl selection",
         [] {
             cyclingrooms::CCHallControl::buttonID = 3;
             cyclingrooms::CCHallControl::pageId = 1;
             cyclingrooms::CCHallControl::pageMax = 2;
         },
         [] {
             return cyclingrooms::CCHallControl::buttonID == -1 && cyclingrooms::CCHallControl::pageId == 0 &&
                    cyclingrooms::CCHallControl::pageMax == 0;
         }},
        {"CCCreateRoomControl choice",
         [] {
             cyclingrooms::CCCreateRoomControl::modeNeo = 1;
             cyclingrooms::CCCreateRoomControl::targetNeo = 5;
             cyclingrooms::CCCreateRoomControl::sceneidNeo = 2;
             cyclingrooms::CCCreateRoomControl::btnIndex = 1;
         },
         [] {
             using cyclingrooms::CCCreateRoomControl;
             return CCCreateRoomControl::modeNeo == 0 && CCCreateRoomControl::targetNeo == 1 &&
                    CCCreateRoomControl::sceneidNeo == 0 && CCCreateRoomControl::btnIndex == 0;
         }},
        {"CCRaceFlags", [] { cyclingrooms::CCRaceFlags::Attach(&detachedRace); },
         [] { return cyclingrooms::CCRaceFlags::Current() == nullptr; }},
        Slot("CCClient::Instance", cyclingrooms::CCClient::Instance),
        Slot("CCHallControl::Instance", cyclingrooms::CCHallControl::Instance),
        Slot("CCCreateRoomControl::Instance", cyclingrooms::CCCreateRoomControl::Instance),
        Slot("CCRoomControl::Instance", cyclingrooms::CCRoomControl::Instance),
        Slot("CCTipsControl::Instance", cyclingrooms::CCTipsControl::Instance),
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
