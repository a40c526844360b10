/*
 * Sends hand-built server messages from a test peer to a connected client and checks what they
 * leave behind in the client's static lists, in BJSSTGlobal and in the flags of the screens. A
 * typical test shows a screen, seeds the member list, delivers the bytes and reads the records
 * back by user id. Handlers raise flags such as refresh or toRoom on a shown screen, so a screen
 * has to be shown before the message that should reach it. The last test checks the order within a
 * frame: the message is applied first, the screens update after it.
 */
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tests/games/rooms/rowing/RoomRaceClientFixture.h"

namespace rowingrooms::testing {
namespace {

using C = BJSSTProtocolCommand;
using Player = BJSSTClientData::BJSSTRoomPlayer;

class RoomRaceEffectsTest : public RoomRaceClientTest {
protected:
    void SetUp() override {
        RoomRaceClientTest::SetUp();
        ConnectedClient();
    }

    // Returns a reference into the live list, so it must be fetched again after each message: a
    // merge may grow, sort or shrink the vector. An id that is not listed records a non-fatal
    // failure and yields a shared blank record, which lets the test run on instead of
    // dereferencing nothing.
    static Player& Member(std::int32_t userid) {
        for (Player& member : BJSSTClient::roomplayerList)
            if (member.userid == userid)
                return member;
        ADD_FAILURE() << "no member " << userid;
        static Player none;
        return none;
    }
    // Replaces the whole member list, so a test that calls it first does not depend on records
    // left from before.
    static void List(std::vector<Player> members) { BJSSTClient::roomplayerList = std::move(members); }
    // The rank follows the seat as in the client's own records: seat 2 gives rank 3. Tests of
    // merging count on the model staying 0 here, to show that a model in a message is not taken
    // over.
    static Player Listed(std::int32_t userid, const char* name, std::int32_t seat, std::int32_t status) {
        Player member(userid, name, 0, status);
        member.index = seat;
        member.rank = seat + 1;
        return member;
    }
    // Keeps the list's order, so one comparison checks both who is listed and how they are sorted.
    static std::vector<std::int32_t> ListedIds() {
        std::vector<std::int32_t> ids;
        for (const Player& member : BJSSTClient::roomplayerList) ids.push_back(member.userid);
        return ids;
    }
};

// Starts a message with its command code; the caller chains the fields in wire order. A code with
// nothing chained is a complete message too.
WireBytes Message(std::int32_t code) {
    return WireBytes().I32(code);
}

TEST_F(RoomRaceEffectsTest, ARoomListReplacesTheListAndRedrawsTheHallFromItsFirstPage) {
    auto& hall = Show<BJSSTHallControl>("Hall");
    // A page other than 0 and five stale rooms are set up first, so that a handler which appended
    // rooms or left the page alone would fail.
    hall.page = 3;
    BJSSTClient::roomList.resize(5);
    // After the count come seven integers a room: id, status, mode, target, one that is not
    // checked here, people and maximum. The second room is therefore id 9, status 1, mode 1,
    // target 10, with 6 of 6 people.
    Deliver(Message(C::EPT_ROOMLIST)
                .I32(2)
                .I32(4)
                .I32(0)
                .I32(0)
                .I32(500)
                .I32(0)
                .I32(1)
                .I32(6)
                .I32(9)
                .I32(1)
                .I32(1)
                .I32(10)
                .I32(0)
                .I32(6)
                .I32(6));
    ASSERT_EQ(BJSSTClient::roomList.size(), 2u);
    const auto& racing = BJSSTClient::roomList[1];
    EXPECT_EQ(racing.roomid, 9);
    EXPECT_EQ(racing.status, 1);
    EXPECT_EQ(racing.mode, 1);
    EXPECT_EQ(racing.targetvalue, 10);
    EXPECT_EQ(racing.roomPeoples, 6);
    EXPECT_EQ(racing.roomMaxPeoples, 6);
    EXPECT_TRUE(hall.updateRooms);
    EXPECT_EQ(hall.page, 0);
    EXPECT_TRUE(log().Contains("room 9"));

    // A count of 0 empties the list, unlike the member list, where an empty message removes
    // nobody.
    Deliver(Message(C::EPT_ROOMLIST).I32(0));
    EXPECT_TRUE(BJSSTClient::roomList.empty());
}

TEST_F(RoomRaceEffectsTest, ACreatedRoomBecomesTheUsersRoomWithTheChosenTarget) {
    auto& panel = Show<BJSSTCreateRoomControl>("CreateRoom");
    // The success reply carries only the result and the room id. Mode and target of the user's
    // room come from these two globals, so they must be set before the reply arrives; Time becomes
    // mode 1.
    BJSSTGlobal::targetMode = BJSSTGlobal::TargetMode::Time;
    BJSSTGlobal::targetValue = 10;
    Deliver(Message(C::EPT_CREATEROOM).I32(C::EPT_CREATEROOM_SUCCESS).I32(21));
    EXPECT_TRUE(panel.toRoom);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.roomid, 21);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.mode, 1);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.target, 10);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.status, 0);

    // A failure has no id after its result, and room 21 from the earlier success must survive it.
    Deliver(Message(C::EPT_CREATEROOM).I32(C::EPT_CREATEROOM_FAIL));
    EXPECT_TRUE(log().Contains("CreateRoomFail"));
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.roomid, 21);
}

TEST_F(RoomRaceEffectsTest, TheConfirmedRoomIsTheUsersEvenWithoutTheCreatePanel) {
    Deliver(Message(C::EPT_CREATEROOM).I32(C::EPT_CREATEROOM_SUCCESS).I32(5));
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.roomid, 5);
}

TEST_F(RoomRaceEffectsTest, TheUsersOwnJoinSwitchesTheHallAndAddsNoRecord) {
    auto& hall = Show<BJSSTHallControl>("Hall");
    // The fields after the result are user id, model, seat and status. The user's own id takes
    // another path than anybody else's: it only sets the hall's flag.
    Deliver(Message(C::EPT_INROOM).I32(C::EPT_INROOM_SUCCESS).I32(kOwnId).I32(0).I32(1).I32(1004));
    EXPECT_TRUE(hall.toRoom);
    EXPECT_TRUE(BJSSTClient::roomplayerList.empty());
}

TEST_F(RoomRaceEffectsTest, AnotherUsersJoinIsMergedBySeatAndStatusOnly) {
    auto& room = Show<BJSSTRoomControl>("Room");
    List({Listed(8, "阿强", 2, 1004)});
    // User 8 is already listed, so seat 4 and status 1009 are taken over while the model 1 in the
    // message is dropped and the name stays.
    Deliver(Message(C::EPT_INROOM).I32(C::EPT_INROOM_SUCCESS).I32(8).I32(1).I32(4).I32(1009));
    EXPECT_EQ(Member(8).username, "阿强");
    EXPECT_EQ(Member(8).index, 4);
    EXPECT_EQ(Member(8).status, 1009);
    EXPECT_EQ(Member(8).model, 0);
    EXPECT_TRUE(room.refresh);

    // User 9 is new, so the whole notice is used: model 1, and rank 4 from seat 3. The notice has
    // no name field, which leaves the name empty until another message brings one.
    Deliver(Message(C::EPT_INROOM).I32(C::EPT_INROOM_SUCCESS).I32(9).I32(1).I32(3).I32(1004));
    EXPECT_EQ(Member(9).username, "");
    EXPECT_EQ(Member(9).model, 1);
    EXPECT_EQ(Member(9).rank, 4);
}

TEST_F(RoomRaceEffectsTest, ARefusedJoinShowsItsText) {
    struct Refusal {
        std::int32_t result;
        const char* text;
    };
    auto& hall = Show<BJSSTHallControl>("Hall");
    // A room is remembered beforehand to show that a refusal does not overwrite it.
    BJSSTGlobal::RememberRoom(33);
    for (const Refusal& r :
         {Refusal{C::EPT_INROOM_FAIL, "进入房间失败"}, Refusal{C::EPT_INROOM_FAIL_NOTEXIST, "房间不存在"},
          Refusal{C::EPT_INROOM_FAIL_FULL, "该房间人数已满"},
          Refusal{C::EPT_INROOM_FAIL_START, "房间正在游戏中"}}) {
        // Cleared for each case, so the text of the previous refusal cannot pass for this one.
        hall.failMsg.clear();
        Deliver(Message(C::EPT_INROOM).I32(r.result));
        EXPECT_EQ(hall.failMsg, r.text) << r.result;
    }
    EXPECT_FALSE(hall.toRoom);
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.roomid, 33);  // the refused room stays the user's last
}

TEST_F(RoomRaceEffectsTest, LeavingRemovesAMemberInTheRoomButKeepsARacingBoatAsFinished) {
    auto& room = Show<BJSSTRoomControl>("Room");
    // The status decides what leaving does: 1009 is still in the room and the record goes, 1011 is
    // racing and the record stays.
    List({Listed(8, "阿强", 1, 1009), Listed(9, "小红", 2, 1011)});
    // Index 1 is user 9, the racing one. The animation starts at 3 so that its reset to 0 can be
    // seen.
    BJSSTClient::roomplayerList[1].animation = 3;
    Deliver(Message(C::EPT_OUTROOM).I32(C::EPT_OUTROOM_SUCCESS).I32(9));
    EXPECT_EQ(Member(9).status, C::EPT_GAMEOVER2);
    EXPECT_EQ(Member(9).animation, 0);
    EXPECT_FALSE(room.refresh);
    Deliver(Message(C::EPT_OUTROOM).I32(C::EPT_OUTROOM_SUCCESS).I32(8));
    EXPECT_EQ(ListedIds(), (std::vector<std::int32_t>{9}));
    EXPECT_TRUE(room.refresh);
    EXPECT_FALSE(room.outRoom);

    // The user's own leaving sets outRoom. The check after the failure below covers both messages:
    // neither touches the record of user 9.
    Deliver(Message(C::EPT_OUTROOM).I32(C::EPT_OUTROOM_SUCCESS).I32(kOwnId));
    EXPECT_TRUE(room.outRoom);
    Deliver(Message(C::EPT_OUTROOM).I32(C::EPT_OUTROOM_FAIL));
    EXPECT_EQ(ListedIds(), (std::vector<std::int32_t>{9}));
}

TEST_F(RoomRaceEffectsTest, AMemberListMergesNamesSeatsAndStatusesAndSortsBySeat) {
    auto& room = Show<BJSSTRoomControl>("Room");
    List({Listed(8, "旧名", 3, 1004), Listed(5, "留下", 1, 1004)});
    // Each record is id, name, model, seat, status. User 8 moves from seat 3 to 0 and user 9
    // arrives on seat 2, while user 5 is not in the message and keeps seat 1, which gives the
    // order 8, 5, 9.
    Deliver(Message(C::EPT_ROOMPLAYERLIST)
                .I32(2)
                .I32(9)
                .Text(u"小红")
                .I32(1)
                .I32(2)
                .I32(1004)
                .I32(8)
                .Text(u"阿强")
                .I32(0)
                .I32(0)
                .I32(1009));
    EXPECT_EQ(ListedIds(), (std::vector<std::int32_t>{8, 5, 9}));
    EXPECT_EQ(Member(8).username, "阿强");
    EXPECT_EQ(Member(8).status, 1009);
    EXPECT_EQ(Member(9).rank, 3);
    EXPECT_EQ(Member(9).model, 1);
    EXPECT_TRUE(room.refresh);
    EXPECT_TRUE(log().Contains("member 9 小红"));

    // Lowered by hand, so that the next check proves the empty list raises it again although no
    // record changes.
    room.refresh = false;
    Deliver(Message(C::EPT_ROOMPLAYERLIST).I32(0));
    EXPECT_EQ(BJSSTClient::roomplayerList.size(), 3u);
    EXPECT_TRUE(room.refresh);
}

TEST_F(RoomRaceEffectsTest, TheStartOfTheRaceReachesTheRoomPanel) {
    auto& room = Show<BJSSTRoomControl>("Room");
    // The refusal comes first, while the flag is still down; after a success it could not be seen
    // whether a refusal had raised it.
    Deliver(Message(C::EPT_ROOMPLAYERSTART).I32(C::EPT_ROOMPLAYERSTART_FAIL));
    EXPECT_FALSE(room.startGame);
    Deliver(Message(C::EPT_ROOMPLAYERSTART).I32(C::EPT_ROOMPLAYERSTART_SUCCESS));
    EXPECT_TRUE(room.startGame);
}

WireBytes GameData(std::int32_t userid, std::u16string_view name, float seconds) {
    WireBytes body;
    body.I32(userid).Text(name).I32(1011).Pose(10, 0, 55, 1, 0, 0, 0).I32(2).F32(55.5f).F32(seconds);
    return Message(C::EPT_GAMEDATA).Body(body);
}

TEST_F(RoomRaceEffectsTest, RaceDataStartTheRaceAndMergeTheBoatState) {
    auto& room = Show<BJSSTRoomControl>("Room");
    List({Listed(8, "阿强", 1, 1010)});
    // No start message is sent here: race data alone raise startGame, so a client that missed the
    // start still gets into the race.
    Deliver(GameData(8, u"阿强", -3.5f));
    EXPECT_TRUE(room.startGame);
    EXPECT_EQ(Member(8).status, 1011);
    EXPECT_EQ(Member(8).position.z, 55.0f);
    EXPECT_EQ(Member(8).animation, 2);
    EXPECT_EQ(Member(8).distance, 55.5f);
    EXPECT_EQ(Member(8).sportstime, 0.0f);  // negative race seconds count as 0

    // An unlisted boat is added with rank 0, since the data hold no seat to derive a rank from.
    Deliver(GameData(12, u"", 10));
    EXPECT_EQ(Member(12).sportstime, 10.0f);
    EXPECT_EQ(Member(12).rank, 0);
}

// A member listed by a join notice has no name until a member list names it; when the race starts
// before that, the race data name it. A listed name is never replaced.
TEST_F(RoomRaceEffectsTest, RaceDataNameAMemberThatHasNoNameYet) {
    List({Listed(8, "", 1, 1009), Listed(9, "阿强", 2, 1009)});
    Deliver(GameData(8, u"小红", 3));
    Deliver(GameData(9, u"别名", 3));
    EXPECT_EQ(Member(8).username, "小红");
    EXPECT_EQ(Member(9).username, "阿强");

    // The same rule by the other route: the reply with the start states also fills in an empty
    // name.
    List({Listed(10, "", 3, 1009)});
    Deliver(
        Message(C::EPT_GETROOMPLAYERDATA)
            .F32(3)
            .I32(1)
            .Body(
                WireBytes().I32(10).Text(u"老李").I32(0).I32(3).I32(1010).Pose(9, 0, 0, 1, 0, 0, 0).I32(0)));
    EXPECT_EQ(Member(10).username, "老李");
}

TEST_F(RoomRaceEffectsTest, ATimeRacesResultsSetTheClockAndTheFinishTimes) {
    auto& game = Show<BJSSTGameControl>("Game");
    List({Listed(8, "阿强", 1, 1012)});
    // The race time comes first, then the count, then id, name, distance and calories for each
    // rower. The one time of 600.5 becomes the clock and the finish time of everyone in the
    // message, including user 9, who was not listed before.
    Deliver(Message(C::EPT_GAMEOVER)
                .F32(600.5f)
                .I32(2)
                .I32(8)
                .Text(u"阿强")
                .F32(2400)
                .F32(150)
                .I32(9)
                .Text(u"小红")
                .F32(2300)
                .F32(140));
    EXPECT_EQ(game.gameTime, 600.5f);
    EXPECT_TRUE(game.getOver);
    EXPECT_EQ(Member(8).distance, 2400.0f);
    EXPECT_EQ(Member(8).calorie, 150.0f);
    EXPECT_EQ(Member(8).sportstime, 600.5f);
    EXPECT_EQ(Member(9).sportstime, 600.5f);
}

TEST_F(RoomRaceEffectsTest, AResultTimeOfAtMostATenthKeepsTheClockButEndsTheRace) {
    auto& game = Show<BJSSTGameControl>("Game");
    // The clock and the finish time start at values other than 0, so that an overwrite by 0.05
    // would show. Distance and calories do not depend on that threshold and are merged as usual.
    game.gameTime = 42;
    List({Listed(8, "阿强", 1, 1012)});
    BJSSTClient::roomplayerList[0].sportstime = 7;
    Deliver(Message(C::EPT_GAMEOVER).F32(0.05f).I32(1).I32(8).Text(u"阿强").F32(2400).F32(150));
    EXPECT_EQ(game.gameTime, 42.0f);
    EXPECT_EQ(Member(8).sportstime, 7.0f);
    EXPECT_EQ(Member(8).distance, 2400.0f);
    EXPECT_TRUE(game.getOver);
}

TEST_F(RoomRaceEffectsTest, AFinishMergesTheFinishersWholeState) {
    List({Listed(8, "阿强", 1, 1011)});
    // Here the status is the last field, after the pose, animation, distance, calories and
    // seconds; in race data it stands before the pose. The -3.5 seconds are stored as 0.
    Deliver(Message(C::EPT_GAMEOVER2)
                .I32(8)
                .Text(u"阿强")
                .Pose(3, 0, 500, 1, 0, 0, 0)
                .I32(0)
                .F32(500)
                .F32(31)
                .F32(-3.5f)
                .I32(C::EPT_GAMEOVER2));
    EXPECT_EQ(Member(8).status, C::EPT_GAMEOVER2);
    EXPECT_EQ(Member(8).distance, 500.0f);
    EXPECT_EQ(Member(8).calorie, 31.0f);
    EXPECT_EQ(Member(8).sportstime, 0.0f);
    EXPECT_EQ(Member(8).position.z, 500.0f);
}

TEST_F(RoomRaceEffectsTest, TheRaceDataReplySetsTheWaitAndEveryStartState) {
    List({Listed(8, "阿强", 1, 1009)});
    WireBytes mine;
    mine.I32(kOwnId).Text(u"小明").I32(0).I32(0).I32(1010).Pose(0, 0, 0, 1, 0, 0, 0).I32(0);
    WireBytes theirs;
    theirs.I32(8).Text(u"阿强").I32(1).I32(5).I32(1011).Pose(3, 0, 1, 1, 0, 0, 0).I32(1);
    // The reply holds the wait in seconds, the count and one body a rower. User 8 moves from seat
    // 1 to 5; the user's own record is not in the seeded list and is added by this message.
    Deliver(Message(C::EPT_GETROOMPLAYERDATA).F32(3).I32(2).Body(mine).Body(theirs));
    EXPECT_EQ(BJSSTGlobal::waitlength, 3.0f);
    EXPECT_EQ(Member(8).index, 5);
    EXPECT_EQ(Member(8).status, 1011);
    EXPECT_EQ(Member(8).model, 0);  // not among the merged fields
    EXPECT_EQ(Member(8).position.x, 3.0f);
    EXPECT_EQ(Member(kOwnId).status, 1010);
}

TEST_F(RoomRaceEffectsTest, TheServersClockRunsTwoSecondsAhead) {
    auto& game = Show<BJSSTGameControl>("Game");
    Deliver(Message(C::EPT_GAMETIME).F32(100));
    EXPECT_EQ(game.gameTime, 98.0f);
}

TEST_F(RoomRaceEffectsTest, CommentsAndLikesArrivingInOneFrameAreAllKept) {
    auto& barrage = Show<BJSSTBarrageCreate>("Barrage");
    auto& stage = Show<BJSSTStageDRControl>("Stage");
    // Four messages in one run of bytes; the 4 at the end is the number of commands to expect.
    // Both screens queue what arrives, because a single field would keep just the last comment and
    // the last like.
    Deliver(Message(C::EPT_BARRAGE)
                .I32(8)
                .Text(u"加油")
                .Then(Message(C::EPT_BARRAGE).I32(9).Text(u"冲"))
                .Then(Message(C::EPT_LIKE).I32(8).I32(1))
                .Then(Message(C::EPT_LIKE).I32(8).I32(0)),
            4);
    EXPECT_EQ(barrage.pendingComments, (std::deque<std::string>{"加油", "冲"}));
    ASSERT_EQ(stage.pendingLikes.size(), 2u);
    EXPECT_EQ(stage.pendingLikes[0].likeid, 8);
    EXPECT_EQ(stage.pendingLikes[0].like, 1);
    EXPECT_EQ(stage.pendingLikes[1].like, 0);
    EXPECT_TRUE(log().Contains("likeid:8, like:0"));
}

// With no barrage screen to take it, the comment is dropped and not stored in the sender's record
// either.
TEST_F(RoomRaceEffectsTest, ACommentWhileNoRaceIsShownChangesNothing) {
    List({Listed(8, "阿强", 1, 1011)});
    Deliver(Message(C::EPT_BARRAGE).I32(8).Text(u"加油"));
    EXPECT_EQ(BJSSTClient::roomplayerList.size(), 1u);
    EXPECT_TRUE(BJSSTClient::roomplayerList[0].barrage.empty());
}

TEST_F(RoomRaceEffectsTest, AnotherUsersDisconnectRemovesItsRecord) {
    auto& room = Show<BJSSTRoomControl>("Room");
    // User 8 has the racing status 1011. Leaving with that status would keep the record as
    // finished, but a disconnect removes it.
    List({Listed(8, "阿强", 1, 1011), Listed(9, "小红", 2, 1004)});
    Deliver(Message(C::EPT_DISCONNECT).I32(8));
    EXPECT_EQ(ListedIds(), (std::vector<std::int32_t>{9}));
    EXPECT_TRUE(room.refresh);
}

TEST_F(RoomRaceEffectsTest, CodesWithoutFieldsAreSkippedAndTheStreamStaysInStep) {
    auto& game = Show<BJSSTGameControl>("Game");
    // The first two commands consist of the code alone. If either took further bytes, the time
    // after them would be misread; read in step, 12 becomes 10 by the two seconds the server runs
    // ahead.
    Deliver(Message(1010).Then(Message(4242)).Then(Message(C::EPT_GAMETIME).F32(12)), 3);
    EXPECT_EQ(game.gameTime, 10.0f);
    EXPECT_TRUE(log().Contains("command 4242 has no fields"));
}

// A screen that reads the room list in its own update.
class RoomListReader : public engine::Component {
public:
    std::size_t seen = 0;

protected:
    void Update() override { seen = BJSSTClient::roomList.size(); }
};

TEST_F(RoomRaceEffectsTest, TheHandOverIsAppliedBeforeTheScreensUpdateInTheSameFrame) {
    auto& reader = engine::GameObject::Create("Reader").AddComponent<RoomListReader>();
    Step();
    ASSERT_TRUE(
        peer->Send(Message(C::EPT_ROOMLIST).I32(1).I32(4).I32(0).I32(0).I32(500).I32(0).I32(1).I32(6)));
    // Just one Step follows this wait. If the message were applied after the updates, the reader
    // would still hold the count from before it.
    ASSERT_TRUE(WaitForHandOver(1));
    Step();
    EXPECT_EQ(reader.seen, 1u);
}

}  // namespace
}  // namespace rowingrooms::testing
