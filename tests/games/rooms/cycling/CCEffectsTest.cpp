/*
 * Feeds hand-built server messages to a connected client and checks what they change. The results
 * land in static state (the member and room lists, the current room, the scene id) and in flags on
 * whichever screens are shown. A test first connects, then shows the screens it wants to observe,
 * then delivers bytes and reads the state. Lists and flags carry over from one message to the
 * next, so the loops put them back to known values before each delivery.
 */
#include <limits>
#include <string>
#include <vector>

#include "engine/text/Utf.h"
#include "games/rooms/cycling/CCCreateRoomControl.h"
#include "games/rooms/cycling/CCHallControl.h"
#include "games/rooms/cycling/CCRaceFlags.h"
#include "games/rooms/cycling/CCRoomControl.h"
#include "games/rooms/cycling/TMGameGlobal.h"
#include "tests/games/rooms/cycling/CCClientFixture.h"

namespace cyclingrooms::testing {
namespace {

using Member = ClientData::CCRoomPlayer;

// The count goes before the members, so an empty vector gives a valid message that ends after a
// count of 0. Names are UTF-8 in the test and are converted to UTF-16 for the wire.
WireBytes MemberList(const std::vector<Member>& members) {
    WireBytes bytes;
    bytes.I32(C::EPT_ROOMPLAYERLIST).I32(static_cast<std::int32_t>(members.size()));
    for (const Member& m : members) {
        bytes.I32(m.userid);
        bytes.Text(engine::text::ToUtf16(m.username));
        bytes.I32(m.index).I32(m.status);
    }
    return bytes;
}

// Fields not given here keep the defaults of Member. The race end test relies on that when it
// expects an untouched entry to have distance 0.
Member Listed(std::int32_t userid, std::string name, std::int32_t index, std::int32_t status) {
    Member m;
    m.userid = userid;
    m.username = std::move(name);
    m.index = index;
    m.status = status;
    return m;
}

// Only id, name, x, z and time vary. The height is 0, and the fixed distance 1.5 and status 1011
// are the values the tests look for to tell that the record was taken over.
WireBytes RaceData(std::int32_t userid, std::u16string_view name, float x, float z, float sportstime) {
    return WireBytes()
        .I32(C::EPT_GAMEDATA)
        .Body(WireBytes()
                  .I32(userid)
                  .Text(name)
                  .Pose(x, 0, z, 1, 0, 0, 0)
                  .I32(2)
                  .F32(1.5f)
                  .F32(sportstime)
                  .I32(1011));
}

TEST_F(CCClientTest, AMemberListMergesByIdAndNameAndOrdersBySeat) {
    ConnectedClient();
    auto& room = Show<CCRoomControl>("Room");
    // Sent with seats 2, 0, 1, so the expected order 7, 8, 9 can only come from sorting by seat,
    // not from arrival.
    Deliver(MemberList({Listed(9, "阿花", 2, 0), Listed(7, "小明", 0, 0), Listed(8, "阿强", 1, 0)}));
    ASSERT_EQ(CCClient::roomplayerList.size(), 3u);
    EXPECT_EQ(CCClient::roomplayerList[0].userid, 7);
    EXPECT_EQ(CCClient::roomplayerList[2].userid, 9);
    EXPECT_TRUE(room.userRefresh);

    // The same id under another name is another entry; a known one takes its new seat and status.
    room.userRefresh = false;
    // 小明 and 阿强 are not in this list and still stay: a list adds and updates but does not remove.
    // By seat the result is 小明 0, 阿花 0, 阿强 1, 改名 3, hence four entries with 阿花 second.
    Deliver(MemberList({Listed(8, "改名", 3, 1008), Listed(9, "阿花", 0, 1008)}));
    ASSERT_EQ(CCClient::roomplayerList.size(), 4u);
    // 阿花 moves to seat 0, behind 小明, who had it first.
    EXPECT_EQ(CCClient::roomplayerList[1].username, "阿花");
    EXPECT_EQ(CCClient::roomplayerList[1].status, 1008);
    EXPECT_EQ(CCClient::roomplayerList.back().username, "改名");
    EXPECT_EQ(CCClient::roomplayerList.back().index, 3);

    // A list of none changes no entry, and the view still redraws.
    room.userRefresh = false;
    Deliver(MemberList({}));
    EXPECT_EQ(CCClient::roomplayerList.size(), 4u);
    EXPECT_TRUE(room.userRefresh);
}

TEST_F(CCClientTest, AMemberWhoLeavesIsRemovedInTheRoomAndKeptAsFinishedInTheRace) {
    struct Case {
        const char* what;
        WireBytes leaving;
    };
    // Two different messages must have the same effect. Both name user 8, who is the second entry
    // in the lists set up below.
    const std::vector<Case> cases = {
        {"disconnect", WireBytes().I32(C::EPT_DISCONNECT).I32(8)},
        {"leave", WireBytes().I32(C::EPT_OUTROOM).I32(C::EPT_OUTROOM_SUCCESS).I32(8)},
    };
    ConnectedClient();
    auto& room = Show<CCRoomControl>("Room");
    for (const Case& c : cases) {
        // The status of the entries decides the outcome: with 1009 the leaver is erased, with 1010
        // the entry stays and is marked 10121.
        for (std::int32_t status : {1009, 1010}) {
            CCClient::roomplayerList = {Listed(7, "小明", 0, status), Listed(8, "阿花", 1, status)};
            // Set to something other than 0 so that the reset to 0 in the race case can be seen.
            CCClient::roomplayerList[1].animation = 3;
            // Cleared on each pass, because the 1009 pass sets it and the 1010 pass expects it to
            // stay false.
            room.userUpdate = false;
            Deliver(c.leaving);
            if (status == 1009) {
                ASSERT_EQ(CCClient::roomplayerList.size(), 1u) << c.what;
                EXPECT_TRUE(room.userUpdate) << c.what;
            } else {
                ASSERT_EQ(CCClient::roomplayerList.size(), 2u) << c.what;
                EXPECT_EQ(CCClient::roomplayerList[1].status, 10121) << c.what;
                EXPECT_EQ(CCClient::roomplayerList[1].animation, 0) << c.what;
                EXPECT_FALSE(room.userUpdate) << c.what;
            }
        }
    }
    // Someone not listed: nothing.
    CCClient::roomplayerList = {Listed(7, "小明", 0, 0)};
    Deliver(WireBytes().I32(C::EPT_DISCONNECT).I32(99));
    EXPECT_EQ(CCClient::roomplayerList.size(), 1u);
}

TEST_F(CCClientTest, RaceDataOutsideTheCourseAreIgnoredAndTimesComeFourSecondsBack) {
    struct Case {
        const char* what;
        float x, z, sportstime;
        bool applied;
        float stored;
    };
    // The limit of 2000 is inclusive and applies to both signs and to x and z alike. Stored times
    // are the sent ones less 4, but not below 0: 10 becomes 6, while 3.5 would give -0.5 and is
    // stored as 0.
    const std::vector<Case> cases = {
        {"on the edge", 2000, 0, 10, true, 6},
        {"past the edge in x", 2000.5f, 0, 10, false, 0},
        {"past the edge in z", 0, -2001, 10, false, 0},
        {"early in the race", 5, 5, 3.5f, true, 0},
    };
    ConnectedClient();
    for (const Case& c : cases) {
        CCClient::roomplayerList = {Listed(8, "阿花", 1, 1010)};
        Deliver(RaceData(8, u"阿花", c.x, c.z, c.sportstime));
        const Member& m = CCClient::roomplayerList[0];
        // The entry starts at 1010 and the message carries 1011, so a changed status shows that
        // the record was applied.
        EXPECT_EQ(m.status == 1011, c.applied) << c.what;
        if (c.applied) {
            EXPECT_EQ(m.position.x, c.x) << c.what;
            EXPECT_EQ(m.sportstime, c.stored) << c.what;
            EXPECT_EQ(m.distance, 1.5f) << c.what;
        }
    }
    // A rider not listed is added.
    CCClient::roomplayerList.clear();
    // The four seconds come off for a new entry too: 20 is stored as 16.
    Deliver(RaceData(5, u"新人", 1, 1, 20));
    ASSERT_EQ(CCClient::roomplayerList.size(), 1u);
    EXPECT_EQ(CCClient::roomplayerList[0].sportstime, 16.0f);
}

TEST_F(CCClientTest, TheRaceClockAndTheEndGoThroughTheAttachedRace) {
    ConnectedClient();
    // Without a race both are dropped.
    Deliver(WireBytes().I32(C::EPT_GAMETIME).F32(30));
    CCRaceFlags race;
    CCRaceFlags::Attach(&race);
    // Unlike a rider's time, the race clock may go below zero: 0 less 4 gives -4.
    Deliver(WireBytes().I32(C::EPT_GAMETIME).F32(0));
    EXPECT_EQ(race.gameTime, -4.0f);

    struct Case {
        float gametime;
        float ends;
    };
    // A sent time of 0.1 makes the race end at its own clock, set to 42 below. A sent 0.2 is taken
    // as it is, without the four seconds coming off.
    for (const Case c : {Case{0.1f, 42}, Case{0.2f, 0.2f}}) {
        race.gameTime = 42;
        race.multiGetOver = false;
        // Both entries have id 8, so a lookup by id alone would stop at the first one and update
        // the wrong rider.
        CCClient::roomplayerList = {Listed(8, "阿花", 1, 1011), Listed(8, "同号", 2, 1011)};
        Deliver(
            WireBytes().I32(C::EPT_GAMEOVER).F32(c.gametime).I32(1).I32(8).Text(u"同号").F32(4.5f).F32(90));
        EXPECT_EQ(race.multiGameTime, c.ends);
        EXPECT_TRUE(race.multiGetOver);
        // Found and updated by id and name: the second entry.
        EXPECT_EQ(CCClient::roomplayerList[0].distance, 0.0f);
        EXPECT_EQ(CCClient::roomplayerList[1].distance, 4.5f);
        EXPECT_EQ(CCClient::roomplayerList[1].calorie, 90.0f);
    }
    // The attached race is a local of this test, so it is detached before it goes out of scope.
    CCRaceFlags::Detach(&race);
}

TEST_F(CCClientTest, StartDataAndFinishesMergeAsTheirMessagesSay) {
    ConnectedClient();
    CCClient::roomplayerList = {Listed(7, "小明", 0, 1010), Listed(8, "阿花", 1, 1010)};
    // The wait length and the record count come first, then one record. Only 阿花 is named in it,
    // and she takes the new seat, status, position and animation from it.
    Deliver(WireBytes()
                .I32(C::EPT_GETROOMPLAYERDATA)
                .F32(3)
                .I32(1)
                .Body(WireBytes().I32(8).Text(u"阿花").I32(5).I32(1011).Pose(1, 2, 3, 1, 0, 0, 0).I32(2)));
    EXPECT_EQ(CCGameGlobal::waitlength, 3.0f);
    EXPECT_EQ(CCClient::roomplayerList[1].index, 5);
    EXPECT_EQ(CCClient::roomplayerList[1].position.z, 3.0f);
    EXPECT_EQ(CCClient::roomplayerList[1].animation, 2);

    // The sent time 304 is stored as 300, the same four seconds less as in race data, while
    // distance 5 and calories 120 are stored unchanged.
    Deliver(WireBytes()
                .I32(C::EPT_GAMEOVER2)
                .I32(8)
                .Text(u"阿花")
                .Pose(4, 5, 6, 1, 0, 0, 0)
                .I32(0)
                .F32(5)
                .F32(120)
                .F32(304)
                .I32(10121));
    // This refers into the list itself, so it is read before the next message is delivered, which
    // could change the list.
    const Member& finished = CCClient::roomplayerList[1];
    EXPECT_EQ(finished.status, 10121);
    EXPECT_EQ(finished.sportstime, 300.0f);
    EXPECT_EQ(finished.distance, 5.0f);
    EXPECT_EQ(finished.calorie, 120.0f);

    // The ready message names the member by id alone, and its status becomes 1008.
    Deliver(WireBytes().I32(C::EPT_ROOMPLAYERREADY).I32(C::EPT_ROOMPLAYERREADY_SUCCESS).I32(7));
    EXPECT_EQ(CCClient::roomplayerList[0].status, 1008);
}

TEST_F(CCClientTest, TheRoomRepliesReachTheirScreensAndAnAbsentScreenLosesOnlyItsFlag) {
    ConnectedClient();
    // No create form: the room is the user's all the same.
    Deliver(WireBytes()
                .I32(C::EPT_CREATEROOM)
                .I32(C::EPT_CREATEROOM_SUCCESS)
                .I32(3)
                .Text(u"房")
                .I32(0)
                .I32(1200)
                .I32(2));
    EXPECT_EQ(CCGameGlobal::myRoomInfo.roomid, 3);
    EXPECT_EQ(CCGameGlobal::myRoomInfo.roomname, "房");
    EXPECT_EQ(CCGameGlobal::myRoomInfo.mode, 0);
    EXPECT_EQ(CCGameGlobal::myRoomInfo.target, 1200);
    EXPECT_EQ(TMGameGlobal::sceneid, 2);

    // Now that a form is shown, the same success also raises its flag, besides setting the scene
    // id.
    auto& form = Show<CCCreateRoomControl>("Form");
    Deliver(WireBytes()
                .I32(C::EPT_CREATEROOM)
                .I32(C::EPT_CREATEROOM_SUCCESS)
                .I32(4)
                .Text(u"二")
                .I32(1)
                .I32(5)
                .I32(1));
    EXPECT_TRUE(form.createSuccess);
    EXPECT_EQ(TMGameGlobal::sceneid, 1);
    Deliver(WireBytes().I32(C::EPT_CREATEROOM).I32(C::EPT_CREATEROOM_FAIL));
    EXPECT_EQ(form.errorNum, C::EPT_CREATEROOM_FAIL);

    auto& hall = Show<CCHallControl>("Hall");
    // The hall gets the server's refusal code unchanged, so each reason can be told apart. The
    // codes differ, so a value left from the previous pass would not match.
    for (std::int32_t refusal : {C::EPT_INROOM_FAIL, C::EPT_INROOM_FAIL_NOTEXIST, C::EPT_INROOM_FAIL_FULL,
                                 C::EPT_INROOM_FAIL_START}) {
        Deliver(WireBytes().I32(C::EPT_INROOM).I32(refusal));
        EXPECT_EQ(hall.errorNum, refusal);
    }
    auto& room = Show<CCRoomControl>("Room");
    // Emptied so that an entry added by the join would show.
    CCClient::roomplayerList.clear();
    // Another user's join adds no entry: the view asks for the list.
    Deliver(WireBytes()
                .I32(C::EPT_INROOM)
                .I32(C::EPT_INROOM_SUCCESS)
                .I32(8)
                .I32(1)
                .I32(4)
                .Text(u"二")
                .I32(1)
                .I32(5)
                .I32(1));
    EXPECT_TRUE(CCClient::roomplayerList.empty());
    EXPECT_TRUE(room.userUpdate);
    EXPECT_FALSE(hall.inRoom);
    // Here the joining id is 7, the client's own user, so the hall is told to go in and the room
    // details are taken over. The join of user 8 above left the hall's flag false.
    Deliver(WireBytes()
                .I32(C::EPT_INROOM)
                .I32(C::EPT_INROOM_SUCCESS)
                .I32(7)
                .I32(1)
                .I32(9)
                .Text(u"三")
                .I32(0)
                .I32(600)
                .I32(0));
    EXPECT_TRUE(hall.inRoom);
    EXPECT_EQ(CCGameGlobal::myRoomInfo.roomid, 9);
    EXPECT_EQ(TMGameGlobal::sceneid, 0);

    Deliver(WireBytes().I32(C::EPT_ROOMPLAYERSTART).I32(C::EPT_ROOMPLAYERSTART_FAIL));
    EXPECT_EQ(room.errorNum, C::EPT_ROOMPLAYERSTART_FAIL);
    // The start reaches a room view only while it is shown.
    room.gameObject().SetActive(false);
    Deliver(WireBytes().I32(C::EPT_ROOMPLAYERSTART).I32(C::EPT_ROOMPLAYERSTART_SUCCESS));
    EXPECT_FALSE(room.startGame);
    room.gameObject().SetActive(true);
    // Disabling the component does not stop the start from arriving. What counts is that its
    // object is active, which is why the flag is set here but not above.
    room.SetEnabled(false);
    Deliver(WireBytes().I32(C::EPT_ROOMPLAYERSTART).I32(C::EPT_ROOMPLAYERSTART_SUCCESS));
    EXPECT_TRUE(room.startGame);
}

TEST_F(CCClientTest, ASearchReplyFillsTheListWithWaitingRooms) {
    ConnectedClient();
    auto& hall = Show<CCHallControl>("Hall");
    // Two records follow the count. Each has two numbers and a text after its scene, and all of
    // that must be read to reach the next record.
    Deliver(WireBytes()
                .I32(C::EPT_SEARCHROOM)
                .I32(2)
                .I32(6)
                .Text(u"海")
                .I32(1)
                .I32(10)
                .I32(1)
                .I32(2)
                .I32(8)
                .Text(u"x")
                .I32(7)
                .Text(u"山")
                .I32(0)
                .I32(600)
                .I32(2)
                .I32(8)
                .I32(8)
                .Text(u"y"));
    ASSERT_EQ(CCClient::roomList.size(), 2u);
    EXPECT_EQ(CCClient::roomList[0].status, 0);
    EXPECT_EQ(CCClient::roomList[1].status, 0);
    // The second name comes out right only if the first record was read to its very end.
    EXPECT_EQ(CCClient::roomList[1].roomname, "山");
    EXPECT_TRUE(hall.refreshRoom);
}

TEST_F(CCClientTest, ANonFiniteRaceRecordChangesNothingAndTheNextOneApplies) {
    ConnectedClient();
    CCClient::roomplayerList = {Listed(8, "阿花", 1, 1010)};
    // A NaN compares false with any number, so a check against the course limits alone could let
    // it through. It is sent ahead of a good record for the same rider.
    ASSERT_TRUE(peer->Send(RaceData(8, u"阿花", std::numeric_limits<float>::quiet_NaN(), 0, 10)));
    Deliver(RaceData(8, u"阿花", 12, 0, 10), 2);
    // Position 12 comes from the second record. The bad one costs only itself: the connection
    // stays up and a warning is logged.
    EXPECT_EQ(CCClient::roomplayerList[0].position.x, 12.0f);
    EXPECT_TRUE(CCClient::Instance->connected());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "not a number"));
}

}  // namespace
}  // namespace cyclingrooms::testing
