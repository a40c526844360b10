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
#include "games/rooms/rowing/BJSSTBarrageCreate.h"
#include "games/rooms/rowing/BJSSTClient.h"
#include "games/rooms/rowing/BJSSTCreateRoomControl.h"
#include "games/rooms/rowing/BJSSTGameControl.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTHallControl.h"
#include "games/rooms/rowing/BJSSTRoomControl.h"
#include "games/rooms/rowing/BJSSTSceneControl.h"
#include "games/rooms/rowing/BJSSTStageDRControl.h"
#include "games/solo/bumperboats/PPCEffectControl.h"
#include "games/solo/bumperboats/PPCGameControl.h"
#include "games/solo/bumperboats/PPCGlobal.h"
#include "games/solo/bumperboats/PPCSoundControl.h"
#include "games/solo/bumperboats/PPCUIControl.h"
#include "games/solo/cityrow/BGStageControl.h"
#include "games/solo/dragonboat/BLZGlobal.h"
#include "games/solo/dragonboat/BLZStageControl.h"
#include "games/solo/shark/BSGlobal.h"
#include "games/solo/shark/BSPhp.h"
#include "games/solo/shark/BSStageControl.h"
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
        {"BSGlobal",
         [] {
             shark::BSGlobal::selectSceneId = 2;
             shark::BSGlobal::lockLevel = 1;
             shark::BSGlobal::saveLockLevel = 2;
             shark::BSGlobal::isGetLevel = true;
             shark::BSGlobal::isWin = true;
         },
         [] {
             return shark::BSGlobal::selectSceneId == 0 && shark::BSGlobal::lockLevel == 0 &&
                    shark::BSGlobal::saveLockLevel == 0 && !shark::BSGlobal::isGetLevel &&
                    !shark::BSGlobal::isWin;
         }},
        {"BLZGlobal",
         [] {
             dragonboat::BLZGlobal::playerDistance[1] = 40;
             dragonboat::BLZGlobal::playerName[0] = "龙舟";
         },
         [] {
             return dragonboat::BLZGlobal::playerDistance[1] == 0 &&
                    dragonboat::BLZGlobal::playerName[0].empty();
         }},
        {"rowing stages' isOver",
         [] {
             shark::BSStageControl::isOver = true;
             dragonboat::BLZStageControl::isOver = true;
             cityrow::BGStageControl::isOver = true;
         },
         [] {
             return !shark::BSStageControl::isOver && !dragonboat::BLZStageControl::isOver &&
                    !cityrow::BGStageControl::isOver;
         }},
        Slot("BSPhp::Instance", shark::BSPhp::Instance),
        {"PPCGlobal",
         [] {
             bumperboats::PPCGlobal::gameStart = true;
             bumperboats::PPCGlobal::gameScores[2] = 30;
             bumperboats::PPCGlobal::combo = 3;
             bumperboats::PPCGlobal::ranklist = {{2, 30}};
         },
         [] {
             const auto& ranks = bumperboats::PPCGlobal::ranklist;
             return !bumperboats::PPCGlobal::gameStart && bumperboats::PPCGlobal::gameScores[2] == 0 &&
                    bumperboats::PPCGlobal::combo == 0 && ranks.size() == 4 && ranks[0].playerid == 0 &&
                    ranks[3].playerid == 3;
         }},
        Slot("PPCGameControl::Instance", bumperboats::PPCGameControl::Instance),
        Slot("PPCUIControl::Instance", bumperboats::PPCUIControl::Instance),
        Slot("PPCSoundControl::Instance", bumperboats::PPCSoundControl::Instance),
        Slot("PPCEffectControl::Instance", bumperboats::PPCEffectControl::Instance),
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
