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
#include "community/circle/CircleDetailControl.h"
#include "community/circle/ClassArticleControl.h"
#include "community/circle/ClassControl.h"
#include "community/circle/NewCircleControl.h"
#include "community/circle/SocialCircleControl.h"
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
#include "games/online/scenic/SCAudioControl.h"
#include "games/online/scenic/SCClient.h"
#include "games/online/scenic/SCGameControl.h"
#include "games/online/scenic/SCGameUIControl.h"
#include "games/online/scenic/SCGlobal.h"
#include "games/online/scenic/SCHallControl.h"
#include "games/online/scenic/SCNetGlobal.h"
#include "games/online/scenic/SCPhp.h"
#include "games/rooms/common/BJSSTLoading.h"
#include "games/rooms/cycling/CCClient.h"
#include "games/rooms/cycling/CCCreateRoomControl.h"
#include "games/rooms/cycling/CCGameGlobal.h"
#include "games/rooms/cycling/CCHallControl.h"
#include "games/rooms/cycling/CCRaceFlags.h"
#include "games/rooms/cycling/CCRoomControl.h"
#include "games/rooms/cycling/CCTipsControl.h"
#include "games/rooms/cycling/TMGameGlobal.h"
#include "games/rooms/olderrowing/BGDRClient.h"
#include "games/rooms/olderrowing/BGDRGameControl.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "games/rooms/olderrowing/BGDRSceneControl.h"
#include "games/rooms/olderrowing/BGDRStageControl.h"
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
#include "games/solo/citycycling/CSAudioControl.h"
#include "games/solo/citycycling/CSGameControl.h"
#include "games/solo/citycycling/CSGameGlobal.h"
#include "games/solo/citycycling/CSGameUIControl.h"
#include "games/solo/citycycling/CSSelectSceneControl.h"
#include "games/solo/cityrow/BGStageControl.h"
#include "games/solo/dragonboat/BLZGlobal.h"
#include "games/solo/dragonboat/BLZStageControl.h"
#include "games/solo/shark/BSGlobal.h"
#include "games/solo/shark/BSPhp.h"
#include "games/solo/shark/BSStageControl.h"
#include "games/solo/ski/GSSJGlobal.h"
#include "games/solo/ski/SKIGlobal.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"
#include "training/classes/ClassGetData.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/ClassPhp.h"
#include "training/course/BCGlobal.h"
#include "training/course/BCSelectClass.h"
#include "training/course/BCStageControl.h"
#include "training/course/BCTableControl.h"
#include "training/rowing/BTFreeStageControl.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTNewTargetPlayerControl.h"
#include "training/rowing/BTPhp.h"
#include "training/rowing/BTTargetRecord.h"
#include "training/rowing/BTTargetRecordDetail.h"
#include "training/rowing/BTTargetResult.h"
#include "training/rowing/BTTargetStageControl.h"
#include "training/rowing/BTTargetStart.h"
#include "training/rowing/BTTargetVoiceControl.h"

namespace {

// One row of the table: a piece of state, a way to move it off its initial value and a way to tell
// whether it is back. The test calls initial before change and again after the reset, so a row
// needs no knowledge of how its state is reset.
struct State {
    // Kept as a bare pointer, which is fine for the string literals passed in the table but not
    // for a temporary string.
    const char* name;
    // Has to alter the values that initial looks at. A value that is checked but not changed
    // passes even when nothing resets it.
    std::function<void()> change;
    // Runs twice, so it should only read. It spells out the expected values itself, which means
    // that a changed default has to be changed here too.
    std::function<bool()> initial;
};

// A slot holding something that is no object: the test only looks at whether it empties.
template <class T>
State Slot(const char* name, engine::InstanceSlot<T>& slot) {
    // The address is the alignment of T, for example 8 for a type aligned to 8 bytes: not null and
    // properly aligned, but nothing lives there, so it must not be dereferenced. The slot is
    // captured by reference, so it must outlive the row; the slots in the table are static and do.
    return {name, [&slot] { slot.Set(reinterpret_cast<T*>(alignof(T))); }, [&slot] { return !slot; }};
}

// A race that the reset must detach from the client's seam.
cyclingrooms::CCRaceFlags detachedRace;
// The state of a class family: the chosen class, its tables, its samples and the record paging.
template <class Global>
State ClassGlobalState(const char* name) {
    // The lambdas capture nothing, because the fields are static members of Global and the
    // template argument alone picks the family. The bike and the ski row therefore each need their
    // own set of fields.
    return {name,
            [] {
                Global::classLevel = 4;
                // Leaves a single entry in the first table, where the initial state has seven, so
                // a reset that does nothing shows up in the size.
                Global::classTime[0] = {10};
                Global::heartList = {120};
                Global::startRecord = 15;
                Global::recordUser = "42";
            },
            [] {
                // The first table does not start empty: it has seven entries, and only their
                // number is compared. The sample list and the user, by contrast, start empty.
                return Global::classLevel == 0 && Global::classTime[0].size() == 7 &&
                       Global::heartList.empty() && Global::startRecord == 0 && Global::recordUser.empty();
            }};
}

// Builds the table anew on each call and changes nothing by doing so; the state moves only when a
// row's change is called. To cover a new state, add a row whose change touches each value that its
// check reads. A plain instance pointer needs no more than a Slot line.
std::vector<State> States() {
    return {
        {"AppGlobal",
         [] {
             // Three fields stand for the whole of AppGlobal here, and the check reads the same
             // three.
             AppGlobal::userid = "42";
             AppGlobal::isLogin = true;
             AppGlobal::sportEvent = "race";
         },
         [] { return AppGlobal::userid.empty() && !AppGlobal::isLogin && AppGlobal::sportEvent.empty(); }},
        {"KelvoGlobal",
         [] {
             KelvoGlobal::connect = true;
             KelvoGlobal::playerDeviceSpeed = 3;
             // Two entries are enough, since the check asks only whether the list is empty.
             KelvoGlobal::speedlist = {1, 2};
         },
         [] {
             return !KelvoGlobal::connect && KelvoGlobal::playerDeviceSpeed == 0 &&
                    KelvoGlobal::speedlist.empty();
         }},
        {"KelvoDeviceAndroid",
         [] {
             // The bridge gets its plugin before AndroidInit runs, so that the device finds a host
             // to reach. The check wants both gone after the reset, the device's link and the
             // bridge's plugin. It also holds before the change, so this fixture must not install
             // a plugin in its set-up as the desktop tests do.
             engine::HostBridge::Install(std::make_shared<standins::SimulatedPlugin>());
             KelvoDeviceAndroid::AndroidInit();
         },
         [] { return !KelvoDeviceAndroid::hostReachable() && !engine::HostBridge::installed(); }},
        {"AppControl::hooks", [] { AppControl::hooks.showSetRestingHR = [] {}; },
         [] { return !AppControl::hooks.showSetRestingHR; }},
        {"LoadURLTexture",
         [] {
             // The address is never loaded and the bytes are no picture; they only have to be
             // there, as the check looks for emptiness.
             LoadURLTexture::textureUrl = "file:///photo.png";
             LoadURLTexture::textureData = {1, 2, 3};
         },
         [] { return LoadURLTexture::textureUrl.empty() && LoadURLTexture::textureData.empty(); }},
        {"PetControl::sayHi", [] { PetControl::sayHi = false; }, [] { return PetControl::sayHi; }},
        {"AppUrl", [] { AppUrl::Fill("http://127.0.0.1:1"); },
         [] { return AppUrl::saveStatisticsUrl.empty(); }},
        {"BSGlobal",
         [] {
             // The three numbers start at 0 and the two flags at false, so each is set to
             // something else.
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
             // Only one element of each array is moved, and the check reads those same elements:
             // distance 1 and name 0.
             dragonboat::BLZGlobal::playerDistance[1] = 40;
             dragonboat::BLZGlobal::playerName[0] = "龙舟";
         },
         [] {
             return dragonboat::BLZGlobal::playerDistance[1] == 0 &&
                    dragonboat::BLZGlobal::playerName[0].empty();
         }},
        {"rowing stages' isOver",
         [] {
             // Three classes of three games each have an isOver of their own. They share a row, so
             // a failure names the group, and the single stage has to be found by hand.
             shark::BSStageControl::isOver = true;
             dragonboat::BLZStageControl::isOver = true;
             cityrow::BGStageControl::isOver = true;
         },
         [] {
             return !shark::BSStageControl::isOver && !dragonboat::BLZStageControl::isOver &&
                    !cityrow::BGStageControl::isOver;
         }},
        {"CSGameGlobal",
         [] {
             citycycling::CSGameGlobal::gameStart = true;
             citycycling::CSGameGlobal::gameOver = true;
             // Any text that is not empty would do; no scene is loaded by it.
             citycycling::CSGameGlobal::gameSceneName = "CSQingdaoScene";
             citycycling::CSGameGlobal::lastDistance = 12;
         },
         [] {
             return !citycycling::CSGameGlobal::gameStart && !citycycling::CSGameGlobal::gameOver &&
                    citycycling::CSGameGlobal::gameSceneName.empty() &&
                    citycycling::CSGameGlobal::lastDistance == 0;
         }},
        Slot("CSGameControl::Instance", citycycling::CSGameControl::Instance),
        Slot("CSAudioControl::Instance", citycycling::CSAudioControl::Instance),
        Slot("CSGameUIControl::Instance", citycycling::CSGameUIControl::Instance),
        Slot("CSSelectSceneControl::Instance", citycycling::CSSelectSceneControl::Instance),
        Slot("BSPhp::Instance", shark::BSPhp::Instance),
        ClassGlobalState<classes::BikeClassGlobal>("BikeClassGlobal"),
        ClassGlobalState<classes::SkiClassGlobal>("SkiClassGlobal"),
        {"GSSJGlobal",
         [] {
             // Covers four fields of different kinds, two running totals, a flag and a number, all
             // of which start at zero or false.
             ski::GSSJGlobal::score = 150;
             ski::GSSJGlobal::distance = 25;
             ski::GSSJGlobal::isInit = true;
             ski::GSSJGlobal::leftForceInit = 3;
         },
         [] {
             return ski::GSSJGlobal::score == 0 && ski::GSSJGlobal::distance == 0 &&
                    !ski::GSSJGlobal::isInit && ski::GSSJGlobal::leftForceInit == 0;
         }},
        {"SKIGlobal",
         [] {
             ski::SKIGlobal::keyControl = true;
             ski::SKIGlobal::over = true;
             // One entry is enough to tell the list from its empty initial state.
             ski::SKIGlobal::cubeDis = {10};
             ski::SKIGlobal::totalDis = 80;
         },
         [] {
             return !ski::SKIGlobal::keyControl && !ski::SKIGlobal::over && ski::SKIGlobal::cubeDis.empty() &&
                    ski::SKIGlobal::totalDis == 0;
         }},
        {"PPCGlobal",
         [] {
             bumperboats::PPCGlobal::gameStart = true;
             bumperboats::PPCGlobal::gameScores[2] = 30;
             bumperboats::PPCGlobal::combo = 3;
             // Replaces the whole list by a single entry for player 2, so that the length as well
             // as the order differs from the initial list.
             bumperboats::PPCGlobal::ranklist = {{2, 30}};
         },
         [] {
             // A reference, so the check reads the live list and makes no copy of it.
             const auto& ranks = bumperboats::PPCGlobal::ranklist;
             // The list starts filled, with four entries of which the first is player 0 and the
             // last player 3. The size is tested before the elements: with the one entry set by
             // the change, ranks[3] would lie outside the list, and the && stops before it gets
             // there.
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
             // This flag starts as true, so false is the changed value here.
             rooms::BJSSTLoading::isDanRenGame = false;
             // A name chosen to differ from the default, which is a real scene name and not an
             // empty text.
             rooms::BJSSTLoading::roomRace = "Elsewhere";
         },
         [] {
             // Not all of these start at zero: waitlength is -1, the flag is true and the race
             // scene is RoomScenes::kRace. A reset that simply cleared everything would fail here.
             return rowingrooms::BJSSTGlobal::myRoomInfo.roomid == 0 &&
                    rowingrooms::BJSSTGlobal::waitlength == -1 && rooms::BJSSTLoading::isDanRenGame &&
                    rooms::BJSSTLoading::roomRace == rooms::RoomScenes::kRace;
         }},
        {"BJSSTClient lists",
         [] {
             // resize fills the lists with default entries; what is in them does not matter, only
             // that the lists are no longer empty. They are static, so emptying the client's
             // Instance slot, which has its own row, would not clear them.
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
        {"BGDRGlobal", [] { olderrowing::BGDRGlobal::myRoomInfo.roomid = 12; },
         [] { return olderrowing::BGDRGlobal::myRoomInfo.roomid == 0; }},
        {"BGDRClient lists", [] { olderrowing::BGDRClient::roomList.resize(2); },
         [] { return olderrowing::BGDRClient::roomList.empty(); }},
        {"BGDRSceneControl::tipOnReturn", [] { olderrowing::BGDRSceneControl::tipOnReturn = "tip"; },
         [] { return olderrowing::BGDRSceneControl::tipOnReturn.empty(); }},
        {"BGDRStageControl::isOver", [] { olderrowing::BGDRStageControl::isOver = true; },
         [] { return !olderrowing::BGDRStageControl::isOver; }},
        Slot("BGDRClient::Instance", olderrowing::BGDRClient::Instance),
        Slot("BGDRGameControl::Instance", olderrowing::BGDRGameControl::Instance),
        Slot("BGDRStageControl::Instance", olderrowing::BGDRStageControl::Instance),
        {"CCGameGlobal",
         [] {
             // Room ids start at -1 in this game, while the two rowing games start at 0, so the
             // rows cannot be copied from one another unseen.
             cyclingrooms::CCGameGlobal::myRoomInfo.roomid = 12;
             cyclingrooms::CCGameGlobal::mode = cyclingrooms::CCMode::Distance;
             cyclingrooms::CCGameGlobal::waitlength = 3;
             cyclingrooms::CCGameGlobal::distance = 2;
         },
         [] {
             using cyclingrooms::CCGameGlobal;
             // The room's mode and serverVer are read although the change leaves them alone. Both
             // start at 1, so this catches a reset that writes plain zeros over the defaults.
             return CCGameGlobal::myRoomInfo.roomid == -1 && CCGameGlobal::myRoomInfo.mode == 1 &&
                    CCGameGlobal::mode == cyclingrooms::CCMode::Time && CCGameGlobal::waitlength == -1 &&
                    CCGameGlobal::distance == 0 && CCGameGlobal::serverVer == 1;
         }},
        {"TMGameGlobal",
         [] {
             cyclingrooms::TMGameGlobal::sceneid = 2;
             // The index starts at -1, not at 0 like the scene id beside it, and 4 differs from
             // both.
             cyclingrooms::TMGameGlobal::pointIndex = 4;
         },
         [] {
             return cyclingrooms::TMGameGlobal::sceneid == 0 && cyclingrooms::TMGameGlobal::pointIndex == -1;
         }},
        {"CCClient lists",
         [] {
             // The lists get different lengths, 2 and 3, but the check treats them alike: each has
             // to be empty again.
             cyclingrooms::CCClient::roomList.resize(2);
             cyclingrooms::CCClient::roomplayerList.resize(3);
         },
         [] {
             return cyclingrooms::CCClient::roomList.empty() &&
                    cyclingrooms::CCClient::roomplayerList.empty();
         }},
        {"CCHallControl selection",
         [] {
             // buttonID starts at -1, so even button 0 would count as a changed state; the two
             // page numbers start at 0.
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
             // The target starts at 1 while the other three choices start at 0. Setting it to 1
             // here would leave the row blind to a missing reset.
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
        Slot("BikeClassPhp::Instance", classes::BikeClassPhp::Instance),
        Slot("SkiClassPhp::Instance", classes::SkiClassPhp::Instance),
        Slot("BikeClassGetData::Instance", classes::BikeClassGetData::Instance),
        Slot("SkiClassGetData::Instance", classes::SkiClassGetData::Instance),
        {"rowing::BTGlobal",
         [] {
             // One entry made of three texts, in the order the entry type declares them.
             rowing::BTGlobal::targetListSelfStr = {{"1", "plan", "[]"}};
             rowing::BTGlobal::recordid = "7";
             // The time starts at 30, so 60 is a change, and a reset to 0 would be wrong as well.
             rowing::BTGlobal::time = 60;
             rowing::BTGlobal::sportDataList = {{600, 1, 2, 3}};
         },
         [] {
             return rowing::BTGlobal::targetListSelfStr.empty() && rowing::BTGlobal::recordid.empty() &&
                    rowing::BTGlobal::time == 30 && rowing::BTGlobal::sportDataList.empty();
         }},
        {"rowing paged lists",
         [] {
             // Four classes in one row. Three of them have a paging object of their own, and a
             // different field is moved in each: pageIndex, pageMaxIndex and pageLastIndex.
             rowing::BTTargetRecord::noData = true;
             rowing::BTTargetStart::paging.pageIndex = 2;
             rowing::BTTargetRecordDetail::paging.pageMaxIndex = 3;
             rowing::BTTargetResult::paging.pageLastIndex = 1;
         },
         [] {
             // Reads exactly the field that was moved in each class, so a change to one half of
             // the row has to be made in the other too.
             return !rowing::BTTargetRecord::noData && rowing::BTTargetStart::paging.pageIndex == 0 &&
                    rowing::BTTargetRecordDetail::paging.pageMaxIndex == 0 &&
                    rowing::BTTargetResult::paging.pageLastIndex == 0;
         }},
        {"rowing stage end flags",
         [] {
             // The target stage has only its end flag in this row, the free stage its end flag and
             // its pause flag.
             rowing::BTTargetStageControl::isOver = true;
             rowing::BTFreeStageControl::isOver = true;
             rowing::BTFreeStageControl::pause = true;
         },
         [] {
             return !rowing::BTTargetStageControl::isOver && !rowing::BTFreeStageControl::isOver &&
                    !rowing::BTFreeStageControl::pause;
         }},
        Slot("rowing::BTPhp::Instance", rowing::BTPhp::Instance),
        Slot("rowing::BTNewTargetPlayerControl::Instance", rowing::BTNewTargetPlayerControl::Instance),
        Slot("rowing::BTTargetVoiceControl::Instance", rowing::BTTargetVoiceControl::Instance),
        {"course::BCGlobal",
         [] {
             // Lists and single values are mixed on purpose of coverage: the two lists must be
             // emptied, the target go back to 0 and the flag to false.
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
             // Two periods with the index on the second, so the list and its index both differ
             // from the start. They have to go back together, because an index of 1 means nothing
             // in an empty list.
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
             // Both fields are static and so outlast any one view, which is why they need a reset
             // at all.
             course::BCSelectClass::index = 3;
             course::BCSelectClass::isAdd = true;
         },
         [] { return course::BCSelectClass::index == 0 && !course::BCSelectClass::isAdd; }},
        Slot("course::BCTableControl::Instance", course::BCTableControl::Instance),
        {"scenic::SCGlobal",
         [] {
             // The total distance starts at 10, so the changed value must not be 10.
             scenic::SCGlobal::totalDistance = 3;
             // The assignment runs from right to left and sets all three flags to true in one go;
             // the chart flags and the power sums below are set the same way.
             scenic::SCGlobal::gameStart = scenic::SCGlobal::gameOver = scenic::SCGlobal::saved = true;
             scenic::SCGlobal::volume = 0.2f;
             // Chat starts switched on, unlike the two charts, so its changed value is false.
             scenic::SCGlobal::showChat = false;
             scenic::SCGlobal::showHeartrateChart = scenic::SCGlobal::showPowerChart = true;
             scenic::SCGlobal::power = scenic::SCGlobal::sumPower = 5;
             scenic::SCGlobal::like = 4;
         },
         [] {
             using scenic::SCGlobal;
             // The defaults that are not zero are the distance of 10, the volume of 1 and the
             // visible chat. The volume can be compared exactly, since 1 has an exact float value.
             return SCGlobal::totalDistance == 10 && !SCGlobal::gameStart && !SCGlobal::gameOver &&
                    !SCGlobal::saved && SCGlobal::volume == 1 && SCGlobal::showChat &&
                    !SCGlobal::showHeartrateChart && !SCGlobal::showPowerChart && SCGlobal::power == 0 &&
                    SCGlobal::sumPower == 0 && SCGlobal::like == 0;
         }},
        {"scenic::SCNetGlobal",
         [] {
             // Scene 0 is a changed value here, because the initial one is -1.
             scenic::SCNetGlobal::sceneID = 0;
             // Adds one default user. The check asks for an empty list, so the entry needs no
             // contents.
             scenic::SCNetGlobal::userlist.emplace_back();
             scenic::SCNetGlobal::addlist = {1};
             scenic::SCNetGlobal::deletelist = {2};
             scenic::SCNetGlobal::umlist.push_back({"a", "b"});
         },
         [] {
             using scenic::SCNetGlobal;
             // The four lists must be empty as well as the scene unset, or users and messages of
             // an earlier session would still be there.
             return SCNetGlobal::sceneID == -1 && SCNetGlobal::userlist.empty() &&
                    SCNetGlobal::addlist.empty() && SCNetGlobal::deletelist.empty() &&
                    SCNetGlobal::umlist.empty();
         }},
        Slot("scenic::SCClient::Instance", scenic::SCClient::Instance),
        Slot("scenic::SCHallControl::Instance", scenic::SCHallControl::Instance),
        Slot("scenic::SCGameControl::Instance", scenic::SCGameControl::Instance),
        Slot("scenic::SCGameUIControl::Instance", scenic::SCGameUIControl::Instance),
        Slot("scenic::SCAudioControl::Instance", scenic::SCAudioControl::Instance),
        Slot("scenic::SCPhp::Instance", scenic::SCPhp::Instance),
        Slot("circle::SocialCircleControl::Instance", circle::SocialCircleControl::Instance),
        Slot("circle::CircleDetailControl::Instance", circle::CircleDetailControl::Instance),
        Slot("circle::NewCircleControl::Instance", circle::NewCircleControl::Instance),
        Slot("circle::ClassArticleControl::Instance", circle::ClassArticleControl::Instance),
        Slot("circle::ClassControl::Instance", circle::ClassControl::Instance),
        {"partner::TamsuGlobal",
         [] {
             partner::TamsuGlobal::playerid = 4;
             // Starts at -1, so 0 would be a changed value too; the model below starts at 3 rather
             // than 0.
             partner::TamsuGlobal::startPoint = 2;
             partner::TamsuGlobal::model = 21;
             partner::TamsuGlobal::notice = "公告";
             // Chat lines and winners go in through the class's own functions, the red packets
             // straight into their list. The check then wants umlist, hongbaolist and
             // redPacketList empty.
             partner::TamsuGlobal::AddChatLine({"a", "b"});
             partner::TamsuGlobal::AddWinner({"a", 1});
             partner::TamsuGlobal::redPacketList.push_back({});
         },
         [] {
             using partner::TamsuGlobal;
             // Three kinds of default meet here: zero for the player, -1 for the start point and 3
             // for the model. The texts and lists start empty.
             return TamsuGlobal::playerid == 0 && TamsuGlobal::startPoint == -1 && TamsuGlobal::model == 3 &&
                    TamsuGlobal::notice.empty() && TamsuGlobal::umlist.empty() &&
                    TamsuGlobal::hongbaolist.empty() && TamsuGlobal::redPacketList.empty();
         }},
        {"partner::Client statics",
         [] {
             // Static members again, apart from the client's Instance slot further down, which is
             // checked by a row of its own.
             partner::Client::userList.push_back({});
             partner::Client::avatarPlaced = true;
         },
         [] { return partner::Client::userList.empty() && !partner::Client::avatarPlaced; }},
        {"partner::GameClient queues",
         [] {
             // Each queue gets a different id, but only emptiness is compared afterwards.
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

// Adds nothing to the base fixture, so the test shows what the engine's own reset does without
// help from a set-up or tear-down written here.
class ResetTest : public engine::testing::EngineTest {};

TEST_F(ResetTest, OneEngineResetReturnsEveryStateToItsInitialValue) {
    // Built once and used by both loops, so the rows checked after the reset are the very ones
    // that were changed before it.
    const std::vector<State> states = States();
    // A row is checked and changed before the next one is looked at. The changes of earlier rows
    // are thus already in force when a later row is checked, so two rows must not cover the same
    // value, and a change must not disturb the state of a row further down.
    for (const State& state : states) {
        // Proves that the row's idea of the initial value is right to begin with; without this, a
        // wrong expectation would look like a missing reset. A failure does not stop the loop, so
        // one run lists all the rows concerned.
        EXPECT_TRUE(state.initial()) << state.name << " before the test";
        state.change();
    }
    // The one reset under test, called when every row has been changed. Resetting after each row
    // instead would hide a state that only comes back together with another.
    engine::Loop::Reset();
    // The name is the only hint to the failing row, as the check itself yields no more than true
    // or false.
    for (const State& state : states) EXPECT_TRUE(state.initial()) << state.name;
}

}  // namespace
