// The cycling race in its scene against a scripted server over loopback: seating, the request
// for the race data, the wait and the 3-2-1, the ends of a time and a distance race, the quit
// button, and the loading scene before it all.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "device/KelvoGlobal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Utf.h"
#include "engine/ui/UILabel.h"
#include "games/rooms/cycling/CCGameClient.h"
#include "games/rooms/cycling/CCGameControl.h"
#include "games/rooms/cycling/CCGameUIControl.h"
#include "games/rooms/cycling/CCLoadingScene.h"
#include "games/rooms/cycling/CCNetPlayerControl.h"
#include "games/rooms/cycling/CCPlayerControl.h"
#include "games/rooms/cycling/CCQuitGameButton.h"
#include "games/rooms/cycling/CCRequests.h"
#include "games/rooms/cycling/CCSmallMapControl.h"
#include "games/rooms/cycling/TMGameGlobal.h"
#include "tests/games/rooms/cycling/CCClientFixture.h"

namespace cyclingrooms::testing {
namespace {

using Member = ClientData::CCRoomPlayer;

constexpr const char* kSea = "CCSeaScene";
constexpr std::int32_t kRival = 8;
constexpr std::int32_t kRoom = 3;

// The position keeps its default, so the member has a seat but no place yet; PlaceBoth or RaceData
// supplies the place later.
Member Listed(std::int32_t userid, const char* name, std::int32_t index) {
    Member m;
    m.userid = userid;
    m.username = name;
    m.index = index;
    m.status = C::EPT_GAMESTART;
    return m;
}

// A member's race data as the server relays it.
WireBytes RaceData(std::int32_t userid, std::u16string_view name, engine::Vector3 at, float km,
                   std::int32_t status = C::EPT_GAMEDATA) {
    return WireBytes()
        .I32(C::EPT_GAMEDATA)
        .Body(WireBytes()
                  .I32(userid)
                  .Text(name)
                  .Pose(at.x, at.y, at.z, 1, 0, 0, 0)
                  .I32(2)
                  .F32(km)
                  .F32(30)
                  .I32(status));
}

// Plays the server's side by hand: Deliver hands the client a message, NextSent takes the client's
// own messages off the connection in the order they were sent. A test normally begins with
// RunningRace, which enters the sea scene, consumes the request for the race data, places both
// riders and steps through the countdown. Tests about the start itself use EnterRace and do these
// steps one by one. The room, mode, target and member list are static state, so they are set
// before the scene loads and reads them.
class CCRaceFlowTest : public CCClientTest {
protected:
    void SetUp() override {
        CCClientTest::SetUp();
        CCGameGlobal::myRoomInfo.roomid = kRoom;
    }

    // What the client sent next, skipping heartbeats: its code and body, or none.
    struct Sent {
        std::int32_t code = 0;
        net::Bytes body;
    };
    std::optional<Sent> NextSent() {
        // Body sizes in bytes, without the four of the code. The stream is read as a code and then
        // exactly this many bytes, so a wrong size would make the next code be read from the
        // middle of a body.
        static const std::map<std::int32_t, std::size_t> kBodies = {{C::EPT_GAMEDATA, 40},
                                                                    {C::EPT_GAMEOVER, 4},
                                                                    {C::EPT_GAMEOVER2, 40},
                                                                    {C::EPT_GETROOMPLAYERDATA, 4},
                                                                    {C::EPT_OUTROOM, 0}};
        for (;;) {
            // Two seconds without a message count as silence and give none. No frame is stepped
            // during the wait, so whatever the race is to send must have been caused by earlier
            // steps.
            const auto code = peer->ReadInt(2s);
            if (!code)
                return std::nullopt;
            // A heartbeat is a bare code, so there is no body to skip.
            if (*code == C::EPT_HEARTPACKET)
                continue;
            const auto size = kBodies.find(*code);
            if (size == kBodies.end()) {
                // Without a known size the rest of the stream cannot be split into messages, so
                // the search ends here instead of going on to the next code.
                ADD_FAILURE() << "unexpected message " << *code;
                return std::nullopt;
            }
            Sent sent{*code, {}};
            // A body that does not arrive is left empty, and the caller's comparison of the bytes
            // then fails.
            if (size->second > 0)
                sent.body = peer->Read(size->second).value_or(net::Bytes{});
            return sent;
        }
    }
    // The next message that is not an own report.
    std::optional<Sent> NextNotReport() {
        // Reports are sent at the race's own pace and may stand before the message a test wants;
        // they are read and dropped. Silence still ends the search with none.
        for (;;) {
            auto sent = NextSent();
            if (!sent || sent->code != C::EPT_GAMEDATA)
                return sent;
        }
    }

    // The sea race with the user and a rival, the client connected.
    CCGameControl& EnterRace(CCMode mode, std::int32_t target) {
        ConnectedClient();
        CCGameGlobal::mode = mode;
        CCGameGlobal::target = target;
        // The order of the list gives the figures: the user gets figure 0 and the rival figure 1,
        // which the tests use as indices into netplayerObj.
        CCClient::roomplayerList = {Listed(kOwnId, "小明", 0), Listed(kRival, "阿花", 1)};
        EXPECT_TRUE(engine::SceneManager::LoadSceneImmediately(kSea));
        Step();
        return *CCGameControl::Instance.get();
    }
    // Answers the race-data request with the wait and the own place, then places the rival.
    void PlaceBoth(float wait) {
        // The reply lists one member, the user; the rival's place comes with its first race data,
        // as from a rider who reports for himself. With both placed the countdown starts without
        // the rest of the wait.
        Deliver(WireBytes()
                    .I32(C::EPT_GETROOMPLAYERDATA)
                    .F32(wait)
                    .I32(1)
                    .Body(WireBytes()
                              .I32(kOwnId)
                              .Text(u"小明")
                              .I32(0)
                              .I32(1011)
                              .Pose(150, 0, -3, 1, 0, 0, 0)
                              .I32(0)));
        Deliver(RaceData(kRival, u"阿花", {153, 0, -3}, 0));
    }
    // Through the 3-2-1 to the running race.
    CCGameControl& RunningRace(CCMode mode, std::int32_t target) {
        CCGameControl& game = EnterRace(mode, target);
        // The request goes out a second after the scene starts. It is taken off the stream here,
        // so that later reads begin with what the race itself sends.
        StepSeconds(1.05f);
        EXPECT_EQ(NextSent()->code, C::EPT_GETROOMPLAYERDATA);
        PlaceBoth(10);
        // Four steps of a second each, 3, 2, 1 and GO, and a little over; the wait of 10 s is cut
        // short because both riders are placed.
        StepSeconds(4.05f);
        EXPECT_TRUE(CCGameGlobal::gameStart);
        return game;
    }

    // Each of these three scenarios serves two tests, which differ in the arguments alone.
    void TimeRaceToTheEnd(bool serverAnswers);
    void LeaveBeforeTheStart(bool escape);
    void ServerClockEarly(CCMode mode, std::int32_t target);

    static engine::GameObject* At(const std::string& path) {
        engine::GameObject* root = engine::GameObject::Find("UI Root");
        engine::Transform* found = root ? root->transform().Find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    static bool Shown(const std::string& path) {
        const engine::GameObject* object = At(path);
        // Asks for the whole chain of parents: an active child of a hidden panel is not shown.
        return object && object->activeInHierarchy();
    }
    static std::string Text(const std::string& path) {
        const engine::GameObject* object = At(path);
        const auto* label = object ? object->GetComponent<engine::UILabel>() : nullptr;
        // Keeps a missing object or label apart from a label with an empty text.
        return label ? label->text() : "<none>";
    }
};

TEST_F(CCRaceFlowTest, TheLoadingSceneLoadsTheRoomsRaceSceneAfterASecondAndAHundredSteps) {
    struct Case {
        std::int32_t sceneid;
        const char* scene;
    };
    // The last case, 7, belongs to no scene of its own and falls back to the racetrack.
    for (const Case& c : {Case{0, "CCRacetrackScene"}, Case{1, "CCSeaScene"}, Case{2, "CCCountrysideScene"},
                          Case{7, "CCRacetrackScene"}}) {
        TMGameGlobal::sceneid = c.sceneid;
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(CCScenes::kLoading));
        Step();
        auto* loading = engine::GameObject::Find("UI Root")->GetComponent<CCLoadingScene>();
        // Still short of the one second before loading begins, so the progress must not have
        // moved; the ten frames after it cross that mark.
        StepSeconds(0.95f);
        EXPECT_EQ(loading->displayProgress, 0) << c.sceneid;
        StepFrames(10);
        const int climbed = loading->displayProgress;
        EXPECT_GT(climbed, 0);
        Step();
        EXPECT_EQ(loading->displayProgress, climbed + 1) << "one a frame";
        ASSERT_TRUE(StepUntil([&] { return engine::SceneManager::activeSceneName() != CCScenes::kLoading; }));
        EXPECT_EQ(engine::SceneManager::activeSceneName(), c.scene) << c.sceneid;
    }
}

TEST_F(CCRaceFlowTest, TheOwnFigureDrivesTheCameraFollowsItAndTheRaceDataAreAskedAfterASecond) {
    CCGameControl& game = EnterRace(CCMode::Time, 600);
    // The user is first in the member list, hence figure 0. It alone is driven by CCPlayerControl;
    // on the rival's figure that component stays disabled, or the user's input would move both.
    engine::GameObject& own = *game.netplayerObj[0];
    EXPECT_TRUE(own.activeSelf());
    EXPECT_TRUE(own.GetComponent<CCPlayerControl>()->enabled());
    EXPECT_EQ(own.tag(), "Player");
    EXPECT_EQ(game.followCamera->target(), own.transform().Find("CameraTarget"));
    EXPECT_EQ(game.gameClient->Player.get(), &own);
    engine::GameObject& rival = *game.netplayerObj[1];
    EXPECT_FALSE(rival.activeSelf()) << "shown with its first position";
    EXPECT_FALSE(rival.GetComponent<CCPlayerControl>()->enabled());

    StepSeconds(1.05f);
    const auto asked = NextSent();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->code, C::EPT_GETROOMPLAYERDATA);
    // The body is the room's id and nothing else.
    EXPECT_EQ(asked->body, WireBytes().I32(kRoom).bytes());
}

TEST_F(CCRaceFlowTest, TheWaitCountsDownUntilEveryRiderIsPlacedAndTheStepsShowASecondEach) {
    CCGameControl& game = EnterRace(CCMode::Time, 600);
    StepSeconds(1.05f);
    ASSERT_EQ(NextSent()->code, C::EPT_GETROOMPLAYERDATA);
    // A wait of 8 s and a place for the user only, so the start still hangs on the rival.
    Deliver(
        WireBytes()
            .I32(C::EPT_GETROOMPLAYERDATA)
            .F32(8)
            .I32(1)
            .Body(
                WireBytes().I32(kOwnId).Text(u"小明").I32(0).I32(1011).Pose(150, 0, -3, 1, 0, 0, 0).I32(0)));
    StepSeconds(0.05f);  // the network half's next physics step
    EXPECT_TRUE(Shown("StartDisplay/WaitTips"));
    EXPECT_EQ(Text("StartDisplay/WaitTips/CountdownLabel"), "8");
    StepSeconds(2);
    EXPECT_EQ(Text("StartDisplay/WaitTips/CountdownLabel"), "6");
    EXPECT_FALSE(game.multiPlayerStart) << "the rival has no place yet";

    // About 6 s of the wait are left. The last missing place ends it at once, and the next frame
    // already shows Step3.
    Deliver(RaceData(kRival, u"阿花", {153, 0, -3}, 0));
    Step();
    EXPECT_TRUE(game.multiPlayerStart);
    EXPECT_FALSE(Shown("StartDisplay/WaitTips"));
    // Each step is checked at the beginning of its second, and the loop then moves on to the
    // beginning of the next.
    for (const char* step : {"Step3", "Step2", "Step1", "StepGO"}) {
        EXPECT_TRUE(Shown(std::string("StartDisplay/Steps/") + step)) << step;
        StepSeconds(1);
    }
    Step();
    EXPECT_TRUE(CCGameGlobal::gameStart);
    EXPECT_FALSE(Shown("StartDisplay"));
    engine::GameObject* music = engine::GameObject::Find("BGM0");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->loop());
    EXPECT_FLOAT_EQ(music->GetComponent<engine::AudioSource>()->volume(), 0.5f);
}

TEST_F(CCRaceFlowTest, AWaitThatEndsFirstAndRidersPlacedLaterGiveOneCountdown) {
    CCGameControl& game = EnterRace(CCMode::Time, 600);
    StepSeconds(1.05f);
    ASSERT_EQ(NextSent()->code, C::EPT_GETROOMPLAYERDATA);
    // A wait of 1 s and an empty list: nobody is placed when the wait runs out.
    Deliver(WireBytes().I32(C::EPT_GETROOMPLAYERDATA).F32(1).I32(0));
    // The wait takes the first second, so the countdown is about half a second into Step3.
    StepSeconds(1.5f);
    EXPECT_TRUE(Shown("StartDisplay/Steps/Step3"));
    EXPECT_FALSE(game.multiPlayerStart);
    PlaceBoth(1);
    // 0.5 s and 0.6 s make 1.1 s of countdown, which is Step2. Had the late places started a
    // second countdown, Step3 would still be up.
    StepSeconds(0.6f);
    EXPECT_TRUE(game.multiPlayerStart);
    EXPECT_TRUE(Shown("StartDisplay/Steps/Step2")) << "the running countdown goes on";
    // Brings the countdown to about 4.1 s, just past its four steps.
    StepSeconds(3);
    EXPECT_TRUE(CCGameGlobal::gameStart);
    EXPECT_FALSE(Shown("StartDisplay"));
}

// A time race of 600 s to its end panel, ended by the server or by the own fallback.
void CCRaceFlowTest::TimeRaceToTheEnd(bool serverAnswers) {
    {
        CCGameControl& game = RunningRace(CCMode::Time, 600);
        // The race clock is the server's less the 4 s countdown: 602.5 - 4 = 598.5.
        Deliver(WireBytes().I32(C::EPT_GAMETIME).F32(602.5f));
        EXPECT_NEAR(game.gameTime, 598.5f, 0.05f);
        // 598.5 + 2 would be 600.5, but the clock stops at the target of 600.
        StepSeconds(2);
        EXPECT_FLOAT_EQ(game.gameTime, 600);
        EXPECT_EQ(Text("Time"), "00:10:00");
        const auto end = NextNotReport();
        ASSERT_TRUE(end);
        ASSERT_EQ(end->code, C::EPT_GAMEOVER);
        EXPECT_EQ(end->body, WireBytes().F32(600).bytes());
        // Sending the own end does not finish the race; it now waits for the server's end or for
        // the fallback.
        EXPECT_FALSE(CCGameGlobal::gameOver);
        if (serverAnswers) {
            Deliver(
                WireBytes().I32(C::EPT_GAMEOVER).F32(600).I32(1).I32(kRival).Text(u"阿花").F32(4.5f).F32(90));
        } else {
            // The own end went out half a second before the clock was read.
            StepSeconds(4.3f);
            // 0.5 + 4.3 = 4.8 s since the own end, still under the five of the fallback; the next
            // second makes it 5.8.
            EXPECT_FALSE(CCGameGlobal::gameOver);
            StepSeconds(1);
        }
        EXPECT_TRUE(CCGameGlobal::gameOver);
        EXPECT_TRUE(Shown("EndEffect"));
        // Outlasts the end effect, after which the panel takes its place.
        StepSeconds(3.6f);
        EXPECT_FALSE(Shown("EndEffect"));
        ASSERT_TRUE(Shown("EndPanel"));
        // 600 s as minutes and seconds. Both rows show the length of the race, also when no end
        // with a ranking came from the server.
        EXPECT_EQ(Text("EndPanel/Row 0/TimeLabel"), "10分0秒");
        EXPECT_EQ(Text("EndPanel/Row 1/TimeLabel"), "10分0秒");
        EXPECT_FALSE(CCGameUIControl::Instance->enabled()) << "a time race's panel is filled once";
    }
}

TEST_F(CCRaceFlowTest, ATimeRaceEndsOnTheServersEnd) {
    TimeRaceToTheEnd(true);
}

TEST_F(CCRaceFlowTest, ATimeRaceEndsFiveSecondsAfterItsOwnEndWithoutTheServers) {
    TimeRaceToTheEnd(false);
}

TEST_F(CCRaceFlowTest, ADistanceRaceEndsWithTheOwnRankAndThePanelWaitsForARiderOnTheWay) {
    CCGameControl& game = RunningRace(CCMode::Distance, 5);
    Deliver(RaceData(kRival, u"阿花", {160, 0, 20}, 3.2f));
    // The server relays the own reports too: the ranking reads the own distance from the list.
    Deliver(RaceData(kOwnId, u"小明", {160, 0, 30}, 5));
    // The bicycle's distance is in metres and the target in kilometres: 5000 m reach the target of
    // 5.
    KelvoGlobal::playerStatistics.Distance = 5000;
    // The HUD takes the distance after the race controller has run: the end comes a frame later.
    StepFrames(2);
    EXPECT_TRUE(CCGameGlobal::gameOver);
    EXPECT_TRUE(game.multiSendOver);
    // 5 km against the rival's 3.2 puts the user first.
    EXPECT_EQ(Text("EndRank/RankLabel"), "第 1 名");
    const auto end = NextNotReport();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->code, C::EPT_GAMEOVER2);
    StepSeconds(3.6f);
    EXPECT_FALSE(Shown("EndRank"));
    EXPECT_FALSE(Shown("EndPanel")) << "the rival at 3.2 km is on the way";
    // A rival who never rode does not hold the panel back.
    Deliver(RaceData(kRival, u"阿花", {160, 0, 20}, 0));
    StepSeconds(0.6f);
    ASSERT_TRUE(Shown("EndPanel"));
    EXPECT_EQ(Text("EndPanel/Row 0/UsernameLabel"), "小明");
    // The marker stands on the user's own row, which is the first here as the rival is back at 0
    // km.
    EXPECT_TRUE(Shown("EndPanel/Row 0/MyRank"));
}

TEST_F(CCRaceFlowTest, AServerEndDuringADistanceRaceEndsItWithTheEndEffect) {
    RunningRace(CCMode::Distance, 5);
    // Neither rider has reached the 5 km. The end then comes from the server's message, which
    // shows the common end effect and not the own rank.
    Deliver(WireBytes().I32(C::EPT_GAMEOVER).F32(300).I32(0));
    Step();
    EXPECT_TRUE(CCGameGlobal::gameOver);
    EXPECT_TRUE(Shown("EndEffect"));
    EXPECT_FALSE(Shown("EndRank"));
}

TEST_F(CCRaceFlowTest, TheQuitButtonReportsTheFinishOnceInADistanceRaceAndLeavesAfterwards) {
    CCGameControl& game = RunningRace(CCMode::Distance, 5);
    auto* quit = At("Quit")->GetComponent<CCQuitGameButton>();
    // The first click during a distance race counts as a finish: it asks for the end panel and
    // reports the end, but does not leave the room.
    quit->DoOnClick();
    EXPECT_TRUE(CCGameUIControl::Instance->showEnd);
    EXPECT_FALSE(game.isQuit);
    const auto end = NextNotReport();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->code, C::EPT_GAMEOVER2);
    Step();
    EXPECT_TRUE(CCGameGlobal::gameOver);
    StepSeconds(0.6f);
    EXPECT_TRUE(Shown("EndPanel"));
    quit->DoOnClick();
    EXPECT_TRUE(game.isQuit);
    // The next message after the finish is the one for leaving, so a second finish report from the
    // second click would fail here.
    EXPECT_EQ(NextNotReport()->code, C::EPT_OUTROOM);
    // Leaving takes about a second before the hall is loaded.
    StepSeconds(1.1f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), CCScenes::kHall);
}

// Before the start the quit button leaves, as Escape always does.
void CCRaceFlowTest::LeaveBeforeTheStart(bool escape) {
    {
        CCGameControl& game = EnterRace(CCMode::Distance, 5);
        if (escape) {
            // Held for one frame, then released, so that the press does not carry over into later
            // steps.
            engine::Input::SetKey(engine::KeyCode::Escape, true);
            Step();
            engine::Input::SetKey(engine::KeyCode::Escape, false);
        } else {
            At("Quit")->GetComponent<CCQuitGameButton>()->DoOnClick();
        }
        EXPECT_TRUE(game.isQuit) << escape;
        // Less than a second has been stepped, so the request for the race data has not gone out
        // and leaving is the first message.
        EXPECT_EQ(NextNotReport()->code, C::EPT_OUTROOM);
        StepSeconds(1.1f);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), CCScenes::kHall);
    }
}

TEST_F(CCRaceFlowTest, BeforeTheStartTheQuitButtonLeaves) {
    LeaveBeforeTheStart(false);
}

TEST_F(CCRaceFlowTest, EscapeLeaves) {
    LeaveBeforeTheStart(true);
}

TEST_F(CCRaceFlowTest, ARivalGlidesToItsPlaceWithItsNameOnceAndStandsWhenItsDistanceStops) {
    CCGameControl& game = RunningRace(CCMode::Time, 600);
    engine::GameObject& rival = *game.netplayerObj[1];
    auto* remote = rival.GetComponent<CCNetPlayerControl>();
    ASSERT_TRUE(rival.activeSelf());
    EXPECT_EQ(remote->nameText->text(), "阿花");
    // Moves the rival from z -3 to 3 and sends another name with it, which must not replace the
    // one already written.
    Deliver(RaceData(kRival, u"别名", {153, 0, 3}, 0.2f));
    // Each physics step restarts the glide from where the figure stands: it closes the gap by the
    // step's share of the report interval, never past the reported place.
    float last = rival.transform().position().z;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const float z = rival.transform().position().z;
        ASSERT_GE(z, last);
        ASSERT_LE(z, 3.f);
        last = z;
    }
    EXPECT_NEAR(last, 3, 0.05f);
    EXPECT_EQ(remote->nameText->text(), "阿花") << "the name is written once";
    // The same 2 that RaceData sends after the pose.
    EXPECT_EQ(remote->animationID, 2);
    // No further report arrives, so the distance stays at 0.2 km past the five seconds after which
    // the figure stands.
    StepSeconds(5.2f);
    EXPECT_EQ(remote->animationID, 0) << "no change of distance for 5 s";
}

// The server's clock less the 4 s countdown, whatever the race: early on it reads below zero.
void CCRaceFlowTest::ServerClockEarly(CCMode mode, std::int32_t target) {
    CCGameControl& game = RunningRace(mode, target);
    // 2.5 - 4 = -1.5: the server's clock already ran during the countdown.
    Deliver(WireBytes().I32(C::EPT_GAMETIME).F32(2.5f));
    EXPECT_NEAR(game.gameTime, -1.5f, 0.05f);
    // The seconds are cut toward zero, so -1.5 reads -01 and not -02.
    EXPECT_EQ(Text("Time"), "00:00:-01");
}

TEST_F(CCRaceFlowTest, TheServersEarlyClockReadsBelowZeroInATimeRace) {
    ServerClockEarly(CCMode::Time, 600);
}

TEST_F(CCRaceFlowTest, TheServersEarlyClockReadsBelowZeroInADistanceRace) {
    ServerClockEarly(CCMode::Distance, 5);
}

// A scripted server may hand out a time race without a target (the stand-in refuses such rooms):
// it is over as soon as it starts.
TEST_F(CCRaceFlowTest, ATimeRaceWithoutATargetSendsItsEndAtOnceWithTheGaugeFull) {
    CCGameControl& game = RunningRace(CCMode::Time, 0);
    // No clock message was delivered: the target of 0 is reached as soon as the race runs.
    const auto end = NextNotReport();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->code, C::EPT_GAMEOVER);
    EXPECT_TRUE(game.multiSendOver);
    Step();
    // With a target of 0 there is no share to work out, and the gauge is expected full.
    EXPECT_FLOAT_EQ(CCGameUIControl::Instance->targetSprite->fillAmount(), 1);
    Deliver(WireBytes().I32(C::EPT_GAMEOVER).F32(0).I32(1).I32(kRival).Text(u"阿花").F32(0).F32(0));
    EXPECT_TRUE(CCGameGlobal::gameOver);
}

TEST_F(CCRaceFlowTest, EveryFigureStandsAfterATimeRacesEnd) {
    CCGameControl& game = RunningRace(CCMode::Time, 600);
    auto* remote = game.netplayerObj[1]->GetComponent<CCNetPlayerControl>();
    Deliver(RaceData(kRival, u"阿花", {153, 0, 3}, 0.2f));
    StepSeconds(0.5f);
    ASSERT_EQ(remote->animationID, 2);
    // 604.5 - 4 = 600.5, past the target, so the time is up before the server's end arrives.
    Deliver(WireBytes().I32(C::EPT_GAMETIME).F32(604.5f));
    Step();
    Deliver(WireBytes().I32(C::EPT_GAMEOVER).F32(600).I32(1).I32(kRival).Text(u"阿花").F32(4.5f).F32(90));
    ASSERT_TRUE(CCGameGlobal::gameOver);
    // A report that comes after the end, with a new place and a greater distance, would otherwise
    // set the rival riding again.
    Deliver(RaceData(kRival, u"阿花", {153, 0, 6}, 0.3f));
    StepSeconds(0.5f);
    EXPECT_EQ(remote->animationID, 0) << "a rider still reported riding";
    EXPECT_EQ(game.netplayerObj[0]->GetComponent<CCPlayerControl>()->animationID, 0) << "the own figure";
}

// Eight figures, markers and live rows: a ninth member, even in the lead, gets none of them.
TEST_F(CCRaceFlowTest, ANinthMemberGetsNoFigureMarkerOrRankingRow) {
    CCGameControl& game = RunningRace(CCMode::Time, 600);
    // Seven more join the two already seated, nine in all: id 20 gets index 2 and x 150, id 26
    // gets index 8 and x 156. The place is written into the list directly, with no message from
    // the server.
    for (std::int32_t id = 20; id < 27; ++id) {
        Member member = Listed(id, ("骑手" + std::to_string(id)).c_str(), id - 18);
        member.position = engine::Vector3(static_cast<float>(130 + id), 0, -3);
        CCClient::roomplayerList.push_back(member);
    }
    // Puts the ninth member in the lead, so a ranking that took the first eight by distance would
    // show it and fail the test.
    CCClient::roomplayerList.back().distance = 9;
    const std::string ninth = CCClient::roomplayerList.back().username;
    StepSeconds(1);
    // -1 stands for a member without a figure; the eight before it keep the figure of their place
    // in the list.
    EXPECT_EQ(game.seats.FigureOf(CCClient::roomplayerList.back().userid), -1);
    for (std::size_t seat = 0; seat < CCClient::roomplayerList.size() - 1; ++seat)
        EXPECT_EQ(game.seats.FigureOf(CCClient::roomplayerList[seat].userid), static_cast<int>(seat));
    const CCGameUIControl& hud = *CCGameUIControl::Instance.get();
    for (const auto& name : hud.rankNameLabels) {
        // Slots in the row and marker lists may be empty and are passed over.
        if (name) {
            EXPECT_NE(name->text(), ninth) << "a live row for the ninth member";
        }
    }
    ASSERT_TRUE(game.smallMapControl);
    const CCSmallMapControl& map = *game.smallMapControl;
    for (const auto& label : map.smallmapLabels) {
        if (label) {
            EXPECT_NE(label->text(), ninth) << "a marker for the ninth member";
        }
    }
}

// The own reports, counted where the server reads them: riding at speed, never more than ten a
// second, whatever the frame rate.
TEST_F(CCRaceFlowTest, TheOwnRiderReportsAtMostTenTimesASecond) {
    RunningRace(CCMode::Time, 600);
    // One press is enough: the speed level stays after the key is released.
    engine::Input::SetKey(engine::KeyCode::Alpha6, true);
    Step();
    engine::Input::SetKey(engine::KeyCode::Alpha6, false);
    // Takes off what was sent before the measured ride, until two seconds of silence. The race
    // stands still meanwhile, as no frame is stepped.
    while (NextSent()) {
    }
    constexpr float kRide = 3;
    StepSeconds(kRide);
    int reports = 0;
    while (const auto sent = NextSent()) reports += sent->code == C::EPT_GAMEDATA ? 1 : 0;
    // Three seconds at ten a second give 30, and one more is allowed for a report on the edge of
    // the interval. The lower bound of 15 keeps a rider who sends nothing from passing.
    EXPECT_LE(reports, static_cast<int>(kRide * 10) + 1);
    EXPECT_GE(reports, static_cast<int>(kRide * 10) / 2) << "a moving rider reports";
}

}  // namespace
}  // namespace cyclingrooms::testing
