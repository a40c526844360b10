/*
 * Checks the race protocol at the byte level, in both directions and without a socket. Requests
 * are compared with byte strings put together by hand. Server messages are built the same way and
 * run through ReadAll, which decodes until the bytes end or a message cannot be read and reports
 * which it was. One narrows that to a single message of a given type. The later tests rest on the
 * difference between the end states: Ok at a message boundary, Closed for a message cut short,
 * FramingLost for lengths that cannot be right. Non-finite numbers are a case of their own, as the
 * stream goes on after them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "games/rooms/cycling/CCDecoder.h"
#include "games/rooms/cycling/CCProtocolCommand.h"
#include "games/rooms/cycling/CCRequests.h"
#include "net/ByteSource.h"
#include "net/FieldReader.h"
#include "tests/support/gameserver/WireBytes.h"

namespace cyclingrooms::testing {
namespace {

using C = CCProtocolCommand;
using engine::Quaternion;
using engine::Vector3;

// Every message of the stream, and why the reading stopped (Ok: at the end of the stream).
std::vector<CCServerMessage> ReadAll(const net::Bytes& stream, net::ReadStatus& end) {
    net::BufferSource source(stream);
    std::vector<CCServerMessage> messages;
    while (source.remaining() > 0) {
        // A new reader is made for each message, so the status taken on failure belongs to the
        // message that failed. The messages before it are still returned.
        net::FieldReader fields(source);
        auto message = ReadCCServerMessage(fields);
        if (!message) {
            end = fields.status();
            return messages;
        }
        messages.push_back(std::move(*message));
    }
    // An empty stream ends here as well: no messages, and Ok.
    end = net::ReadStatus::Ok;
    return messages;
}

template <class Message>
Message One(const net::Bytes& bytes) {
    // Both the end state and the count are checked, so bytes left over behind the message fail the
    // test just as missing ones do.
    net::ReadStatus end{};
    const auto messages = ReadAll(bytes, end);
    EXPECT_EQ(end, net::ReadStatus::Ok);
    EXPECT_EQ(messages.size(), 1u);
    // This check guards the get below, which throws when the variant holds another type. A default
    // message is returned instead, so the test goes on and reports its other failures too.
    if (messages.size() != 1 || !std::holds_alternative<Message>(messages[0])) {
        ADD_FAILURE() << "not the message expected";
        return {};
    }
    return std::get<Message>(messages[0]);
}

// A B1 race record: userid, name, pose, animation, distance, sportstime, status.
WireBytes RaceRecord(std::int32_t userid, std::u16string_view name, float x, float z, float sportstime) {
    // The fixed fields take 4 for the id, 4 for the name length, 28 for the pose and 16 for the
    // last four, 52 bytes in all besides the name. The pose is the position followed by the
    // rotation with w first, so 1, 0, 0, 0 is no rotation.
    return WireBytes()
        .I32(userid)
        .Text(name)
        .Pose(x, 0, z, 1, 0, 0, 0)
        .I32(2)
        .F32(1.5f)
        .F32(sportstime)
        .I32(1011);
}

// A B2 start record: userid, name, seat, status, pose, animation.
WireBytes StartRecord(std::int32_t userid, std::u16string_view name, std::int32_t seat) {
    // 4 for the id, 4 for the name length, 8 for seat and status, 28 for the pose and 4 for the
    // animation make 48 bytes besides the name. Seat and status come before the pose here, unlike
    // in the race record.
    return WireBytes().I32(userid).Text(name).I32(seat).I32(1010).Pose(1, 2, 3, 1, 0, 0, 0).I32(0);
}

TEST(CCWireTest, EveryClientMessageIsBuiltWholeAsTheTableGivesIt) {
    const Vector3 at(1.5f, -2, 300);
    // Quaternion takes w last but the wire has it first, so the expected poses below begin their
    // rotation with 0.8660254. A turn with differing parts shows a mix-up that the identity might
    // hide.
    const Quaternion turned(0.f, 0.5f, 0.f, 0.8660254f);  // x, y, z, w
    struct Case {
        const char* what;
        net::Bytes built;
        WireBytes expected;
    };
    // The codes are written as plain numbers, not through the protocol's constants, so a constant
    // changed by mistake fails here. The bicycle sign needs two UTF-16 units, which makes that
    // name three units or 6 bytes long. An empty name still sends its length of 0.
    const std::vector<Case> cases = {
        {"heartbeat", CCRequests::HeartPacket(), WireBytes().I32(999)},
        {"connect", CCRequests::Connect(1, 7, "小明", 12),
         WireBytes().I32(1000).I32(1).I32(7).Text(u"小明").I32(12)},
        {"connect with a name outside the basic plane", CCRequests::Connect(1, 7, "骑\U0001F6B4", -1),
         WireBytes().I32(1000).I32(1).I32(7).Text(u"骑\U0001F6B4").I32(-1)},
        {"connect with an empty name and a negative id", CCRequests::Connect(1, -5, "", -1),
         WireBytes().I32(1000).I32(1).I32(-5).Text(u"").I32(-1)},
        {"disconnect", CCRequests::Disconnect(), WireBytes().I32(1001)},
        {"room list", CCRequests::RoomList(0, 0), WireBytes().I32(1002).I32(0).I32(0)},
        {"room list slice", CCRequests::RoomList(-1, 5), WireBytes().I32(1002).I32(-1).I32(5)},
        {"create room", CCRequests::CreateRoom("周末骑行", 0, 600, 2, 8),
         WireBytes().I32(1003).Text(u"周末骑行").I32(0).I32(600).I32(2).I32(8)},
        {"create room without a name", CCRequests::CreateRoom("", 1, 5, 0, 8),
         WireBytes().I32(1003).Text(u"").I32(1).I32(5).I32(0).I32(8)},
        {"join", CCRequests::InRoom(-1), WireBytes().I32(1004).I32(-1)},
        {"leave", CCRequests::OutRoom(), WireBytes().I32(1005)},
        {"search", CCRequests::SearchRoom("海"), WireBytes().I32(1006).Text(u"海")},
        {"member list", CCRequests::RoomPlayerList(), WireBytes().I32(1007)},
        {"ready", CCRequests::RoomReady(), WireBytes().I32(1008)},
        {"start", CCRequests::RoomStart(-1), WireBytes().I32(1009).I32(-1)},
        {"race data", CCRequests::GameData(at, turned, 3, 2.25f, 41.5f),
         WireBytes().I32(1011).Pose(1.5f, -2, 300, 0.8660254f, 0, 0.5f, 0).I32(3).F32(2.25f).F32(41.5f)},
        {"time race over", CCRequests::GameOver(-1.5f), WireBytes().I32(1012).F32(-1.5f)},
        {"distance race over", CCRequests::GameOver2(at, turned, 0, 5, 120),
         WireBytes().I32(10121).Pose(1.5f, -2, 300, 0.8660254f, 0, 0.5f, 0).I32(0).F32(5).F32(120)},
        {"start data", CCRequests::GetRoomPlayerData(3), WireBytes().I32(1015).I32(3)},
    };
    // Whole byte strings are compared, so a surplus field at the end fails as well as a wrong one.
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected.bytes()) << c.what;
}

TEST(CCWireTest, TheRoomRecordsAreReadAtTheirPlaces) {
    // A record is id, name, status, mode, target, scene, people, maximum and member names. The
    // second room follows with an empty name and no member names, so it also shows that a text of
    // length 0 takes up just its length.
    const auto list = One<received::RoomList>(WireBytes()
                                                  .I32(C::EPT_ROOMLIST)
                                                  .I32(2)
                                                  .I32(4)
                                                  .Text(u"晨骑")
                                                  .I32(1)
                                                  .I32(1)
                                                  .I32(5)
                                                  .I32(2)
                                                  .I32(3)
                                                  .I32(8)
                                                  .Text(u"a,b,c")
                                                  .I32(9)
                                                  .Text(u"")
                                                  .I32(0)
                                                  .I32(0)
                                                  .I32(600)
                                                  .I32(0)
                                                  .I32(1)
                                                  .I32(8)
                                                  .Text(u""));
    ASSERT_EQ(list.rooms.size(), 2u);
    const auto& first = list.rooms[0];
    EXPECT_EQ(first.roomid, 4);
    EXPECT_EQ(first.roomname, "晨骑");
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(first.mode, 1);
    EXPECT_EQ(first.targetvalue, 5);
    EXPECT_EQ(first.sceneid, 2);
    EXPECT_EQ(first.roomPeoples, 3);
    EXPECT_EQ(first.roomMaxPeoples, 8);
    EXPECT_EQ(first.roomplaynames, "a,b,c");
    // The second room's target comes out right only if the first record was read to its exact end.
    EXPECT_EQ(list.rooms[1].targetvalue, 600);

    // A search reply has no status: its rooms show as waiting.
    const auto found = One<received::RoomList>(WireBytes()
                                                   .I32(C::EPT_SEARCHROOM)
                                                   .I32(1)
                                                   .I32(6)
                                                   .Text(u"海")
                                                   .I32(1)
                                                   .I32(10)
                                                   .I32(1)
                                                   .I32(2)
                                                   .I32(8)
                                                   .Text(u"x"));
    ASSERT_EQ(found.rooms.size(), 1u);
    // The reply holds 1 where a room list would have the status. Read by the wrong layout, the
    // mode would land in the status and the target of 10 in the mode.
    EXPECT_EQ(found.rooms[0].status, 0);
    EXPECT_EQ(found.rooms[0].targetvalue, 10);
    EXPECT_EQ(found.rooms[0].roomPeoples, 2);
    EXPECT_EQ(found.rooms[0].roomplaynames, "x");

    // After the result come id, name, mode, target and scene. Unlike a list record, there is no
    // status and no number of people.
    const auto made = One<received::CreateRoom>(WireBytes()
                                                    .I32(C::EPT_CREATEROOM)
                                                    .I32(C::EPT_CREATEROOM_SUCCESS)
                                                    .I32(3)
                                                    .Text(u"房")
                                                    .I32(0)
                                                    .I32(1200)
                                                    .I32(2));
    EXPECT_EQ(made.room.roomid, 3);
    EXPECT_EQ(made.room.roomname, "房");
    EXPECT_EQ(made.room.targetvalue, 1200);
    EXPECT_EQ(made.room.sceneid, 2);
    // A refusal ends after its result code. One also demands that the stream ends cleanly, so a
    // decoder that went on to read a room would fail here.
    EXPECT_EQ(
        One<received::CreateRoom>(WireBytes().I32(C::EPT_CREATEROOM).I32(C::EPT_CREATEROOM_FAIL)).result,
        C::EPT_CREATEROOM_FAIL);

    // The joining user and the seat come before the room, so the 8 and the 2 belong to the rider
    // and the 3 is the room id.
    const auto joined = One<received::InRoom>(WireBytes()
                                                  .I32(C::EPT_INROOM)
                                                  .I32(C::EPT_INROOM_SUCCESS)
                                                  .I32(8)
                                                  .I32(2)
                                                  .I32(3)
                                                  .Text(u"房")
                                                  .I32(1)
                                                  .I32(5)
                                                  .I32(1));
    EXPECT_EQ(joined.userid, 8);
    EXPECT_EQ(joined.index, 2);
    EXPECT_EQ(joined.room.mode, 1);
    EXPECT_EQ(joined.room.sceneid, 1);
    // All four refusals stop after the result, like a failed creation, and the exact code has to
    // come through because it tells the reasons apart.
    for (std::int32_t refusal :
         {C::EPT_INROOM_FAIL, C::EPT_INROOM_FAIL_NOTEXIST, C::EPT_INROOM_FAIL_FULL, C::EPT_INROOM_FAIL_START})
        EXPECT_EQ(One<received::InRoom>(WireBytes().I32(C::EPT_INROOM).I32(refusal)).result, refusal);
}

TEST(CCWireTest, TheMemberAndRaceRecordsAreReadAtTheirPlaces) {
    const auto members = One<received::RoomPlayerList>(
        WireBytes().I32(C::EPT_ROOMPLAYERLIST).I32(1).I32(8).Text(u"阿花").I32(3).I32(1008));
    ASSERT_EQ(members.members.size(), 1u);
    EXPECT_EQ(members.members[0].username, "阿花");
    EXPECT_EQ(members.members[0].index, 3);
    EXPECT_EQ(members.members[0].status, 1008);

    // A successful leave names the user who left; the refusal below it has no user field to read.
    EXPECT_EQ(
        One<received::OutRoom>(WireBytes().I32(C::EPT_OUTROOM).I32(C::EPT_OUTROOM_SUCCESS).I32(9)).userid, 9);
    EXPECT_EQ(One<received::OutRoom>(WireBytes().I32(C::EPT_OUTROOM).I32(C::EPT_OUTROOM_FAIL)).result,
              C::EPT_OUTROOM_FAIL);
    EXPECT_EQ(One<received::RoomPlayerReady>(
                  WireBytes().I32(C::EPT_ROOMPLAYERREADY).I32(C::EPT_ROOMPLAYERREADY_SUCCESS).I32(9))
                  .userid,
              9);
    EXPECT_EQ(One<received::RoomPlayerStart>(WireBytes().I32(C::EPT_ROOMPLAYERSTART).I32(10092)).result,
              10092);

    // B1 is 52 + n bytes; its sportstime comes 4 s back on receipt.
    const WireBytes record = RaceRecord(8, u"阿花", 12, -30, 10);
    // The two characters of the name take 4 bytes in UTF-16. This checks the test's own record
    // before the decoder is judged by it.
    ASSERT_EQ(record.bytes().size(), 52u + 4u);
    const auto data = One<received::GameData>(WireBytes().I32(C::EPT_GAMEDATA).Body(record));
    EXPECT_EQ(data.member.userid, 8);
    EXPECT_EQ(data.member.username, "阿花");
    EXPECT_EQ(data.member.position.x, 12.0f);
    EXPECT_EQ(data.member.position.z, -30.0f);
    EXPECT_EQ(data.member.rotation.w, 1.0f);
    EXPECT_EQ(data.member.animation, 2);
    EXPECT_EQ(data.member.distance, 1.5f);
    // 10 s on the wire less the 4 s gives 6.
    EXPECT_EQ(data.member.sportstime, 6.0f);
    EXPECT_EQ(data.member.status, 1011);
    // 3.5 less 4 would be -0.5; the time stops at 0 and does not turn negative.
    EXPECT_EQ(One<received::GameData>(WireBytes().I32(C::EPT_GAMEDATA).Body(RaceRecord(8, u"a", 0, 0, 3.5f)))
                  .member.sportstime,
              0.0f);

    // The end time and the number of results come first, then id, name, distance and calories for
    // a rider. These records have no body length around them.
    const auto over = One<received::GameOver>(
        WireBytes().I32(C::EPT_GAMEOVER).F32(601.5f).I32(1).I32(8).Text(u"阿花").F32(4.5f).F32(90));
    EXPECT_EQ(over.gametime, 601.5f);
    ASSERT_EQ(over.results.size(), 1u);
    EXPECT_EQ(over.results[0].distance, 4.5f);
    EXPECT_EQ(over.results[0].calorie, 90.0f);

    // The finish record stands without a body length too, and has the calories between distance
    // and time: 5, 100, 2.5.
    const auto finished = One<received::GameOver2>(WireBytes()
                                                       .I32(C::EPT_GAMEOVER2)
                                                       .I32(8)
                                                       .Text(u"阿花")
                                                       .Pose(1, 2, 3, 1, 0, 0, 0)
                                                       .I32(0)
                                                       .F32(5)
                                                       .F32(100)
                                                       .F32(2.5f)
                                                       .I32(10121));
    EXPECT_EQ(finished.member.calorie, 100.0f);
    // The 4 s come off here as well: 2.5 less 4 is held at 0.
    EXPECT_EQ(finished.member.sportstime, 0.0f);
    EXPECT_EQ(finished.member.status, 10121);

    // B2 is 48 + n bytes.
    const WireBytes start = StartRecord(8, u"阿花", 4);
    ASSERT_EQ(start.bytes().size(), 48u + 4u);
    // The wait length and the number of records come before the bodies, and each body carries its
    // own length.
    const auto seats =
        One<received::GetRoomPlayerData>(WireBytes().I32(C::EPT_GETROOMPLAYERDATA).F32(3).I32(1).Body(start));
    EXPECT_EQ(seats.waitlength, 3.0f);
    ASSERT_EQ(seats.members.size(), 1u);
    EXPECT_EQ(seats.members[0].index, 4);
    EXPECT_EQ(seats.members[0].status, 1010);
    EXPECT_EQ(seats.members[0].position.y, 2.0f);

    EXPECT_EQ(One<received::GameTime>(WireBytes().I32(C::EPT_GAMETIME).F32(0)).time, 0.0f);
    // A negative user id is passed through unchanged; the decoder does not take it for an error.
    EXPECT_EQ(One<received::Disconnect>(WireBytes().I32(C::EPT_DISCONNECT).I32(-3)).userid, -3);
}

TEST(CCWireTest, CodesWithoutFieldsReadNothing) {
    net::ReadStatus end{};
    // The last code, 4242, is not in the protocol and is treated like the ones without fields: 4
    // bytes are used up and reading goes on. Five codes must therefore give five messages.
    const auto messages = ReadAll(WireBytes().I32(999).I32(1010).I32(1013).I32(1014).I32(4242), end);
    EXPECT_EQ(end, net::ReadStatus::Ok);
    ASSERT_EQ(messages.size(), 5u);
    for (const auto& message : messages) EXPECT_TRUE(std::holds_alternative<received::NoFields>(message));
}

TEST(CCWireTest, ImpossibleLengthsAndCountsLoseTheFraming) {
    struct Case {
        const char* what;
        WireBytes bytes;
    };
    // UTF-16 text has two bytes to a unit, so a length of 3 cannot be right. A body has to match
    // its record exactly, neither longer nor shorter. In the case of the name passing its end, 44
    // of the 52 bytes are left after the name's length, far fewer than the 200 it claims.
    const std::vector<Case> cases = {
        {"odd name length", WireBytes().I32(C::EPT_ROOMPLAYERLIST).I32(1).I32(8).I32(3).I32(0).I32(0).I32(0)},
        {"negative name length", WireBytes().I32(C::EPT_ROOMPLAYERLIST).I32(1).I32(8).I32(-2).I32(0).I32(0)},
        {"name over 64 KiB",
         WireBytes().I32(C::EPT_CREATEROOM).I32(C::EPT_CREATEROOM_SUCCESS).I32(1).I32(70000)},
        {"room list of 1001", WireBytes().I32(C::EPT_ROOMLIST).I32(1001)},
        {"member list of 5000", WireBytes().I32(C::EPT_ROOMPLAYERLIST).I32(5000)},
        {"results of 2000", WireBytes().I32(C::EPT_GAMEOVER).F32(1).I32(2000)},
        {"start records of 1001", WireBytes().I32(C::EPT_GETROOMPLAYERDATA).F32(1).I32(1001)},
        {"race body with surplus bytes",
         WireBytes().I32(C::EPT_GAMEDATA).Body(RaceRecord(8, u"a", 0, 0, 5).I32(0))},
        {"race body short of its status",
         WireBytes()
             .I32(C::EPT_GAMEDATA)
             .Body(WireBytes().I32(8).Text(u"a").Pose(0, 0, 0, 1, 0, 0, 0).I32(0).F32(0).F32(0))},
        {"race body whose name passes its end",
         WireBytes()
             .I32(C::EPT_GAMEDATA)
             .Body(WireBytes().I32(8).I32(200).Pose(0, 0, 0, 1, 0, 0, 0).I32(0).F32(0).F32(0).I32(0))},
        {"start body with surplus bytes",
         WireBytes().I32(C::EPT_GETROOMPLAYERDATA).F32(1).I32(1).Body(StartRecord(8, u"a", 0).I32(7))},
        {"negative body length", WireBytes().I32(C::EPT_GAMEDATA).I32(-4)},
        {"body over its bound", WireBytes().I32(C::EPT_GAMEDATA).I32(1 << 30)},
    };
    for (const Case& c : cases) {
        net::ReadStatus end{};
        const auto messages = ReadAll(c.bytes.bytes(), end);
        EXPECT_TRUE(messages.empty()) << c.what;
        // Several cases end right after the impossible number, such as the room list of 1001.
        // Getting FramingLost and not Closed shows that the number is judged before any of its
        // entries are awaited. More bytes could not mend such a stream, whereas a stream that is
        // merely cut could still go on.
        EXPECT_EQ(end, net::ReadStatus::FramingLost) << c.what;
    }
}

TEST(CCWireTest, AStreamCutAtAnyByteGivesTheWholeMessagesBeforeTheCut) {
    std::vector<WireBytes> parts = {
        WireBytes()
            .I32(C::EPT_ROOMLIST)
            .I32(1)
            .I32(4)
            .Text(u"晨骑")
            .I32(0)
            .I32(0)
            .I32(600)
            .I32(1)
            .I32(2)
            .I32(8)
            .Text(u"a,b"),
        WireBytes()
            .I32(C::EPT_ROOMPLAYERLIST)
            .I32(2)
            .I32(7)
            .Text(u"小明")
            .I32(0)
            .I32(0)
            .I32(8)
            .Text(u"阿花")
            .I32(1)
            .I32(0),
        WireBytes().I32(C::EPT_GAMEDATA).Body(RaceRecord(8, u"阿花", 1, 2, 9)),
        WireBytes().I32(C::EPT_GETROOMPLAYERDATA).F32(3).I32(1).Body(StartRecord(8, u"阿花", 1)),
        WireBytes().I32(C::EPT_GAMETIME).F32(12),
    };
    WireBytes stream;
    // The offsets at which the messages end, counted from the start of the stream. The first
    // message is 54 bytes long, so the first entry is 54.
    std::vector<std::size_t> ends;
    for (const WireBytes& part : parts) {
        stream.Then(part);
        ends.push_back(stream.bytes().size());
    }
    const net::Bytes& all = stream.bytes();
    // The cuts run from 0 to one byte short of the full length, so the last message is incomplete
    // in all of them.
    for (std::size_t cut = 0; cut < all.size(); ++cut) {
        const net::Bytes prefix(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(cut));
        net::ReadStatus end{};
        const auto messages = ReadAll(prefix, end);
        // Counts the messages that end at or before the cut, which is what the decoder should
        // return: 0 for a cut at 53, 1 for a cut at 54.
        std::size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= cut) ++whole;
        EXPECT_EQ(messages.size(), whole) << "cut at " << cut;
        // A cut exactly between two messages looks like a normal end and gives Ok, as does an
        // empty stream. Cut at 54 is such a boundary; at 53 or 55 a message has been begun and the
        // end is Closed.
        const bool atBoundary = cut == 0 || (whole > 0 && ends[whole - 1] == cut);
        EXPECT_EQ(end, atBoundary ? net::ReadStatus::Ok : net::ReadStatus::Closed) << "cut at " << cut;
    }
}

TEST(CCWireTest, ANonFiniteValueChangesNothingAndTheStreamStaysInStep) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        WireBytes bytes;
    };
    // The bad number stands in different places: alone, in a plain record, in a body with its own
    // length, and within the pose. In the start records a single bad rotation turns the whole
    // message into NonFinite. For the race time, taking 4 s from infinity leaves infinity, so the
    // subtraction does not hide it.
    const std::vector<Case> cases = {
        {"race position", WireBytes().I32(C::EPT_GAMEDATA).Body(RaceRecord(8, u"a", nan, 0, 5))},
        {"race time", WireBytes().I32(C::EPT_GAMEDATA).Body(RaceRecord(8, u"a", 0, 0, inf))},
        {"result distance",
         WireBytes().I32(C::EPT_GAMEOVER).F32(10).I32(1).I32(8).Text(u"a").F32(nan).F32(1)},
        {"end time", WireBytes().I32(C::EPT_GAMEOVER).F32(inf).I32(0)},
        {"finish calories", WireBytes()
                                .I32(C::EPT_GAMEOVER2)
                                .I32(8)
                                .Text(u"a")
                                .Pose(0, 0, 0, 1, 0, 0, 0)
                                .I32(0)
                                .F32(1)
                                .F32(nan)
                                .F32(1)
                                .I32(10121)},
        {"start rotation",
         WireBytes()
             .I32(C::EPT_GETROOMPLAYERDATA)
             .F32(3)
             .I32(1)
             .Body(WireBytes().I32(8).Text(u"a").I32(0).I32(1010).Pose(0, 0, 0, nan, 0, 0, 0).I32(0))},
        {"wait length", WireBytes().I32(C::EPT_GETROOMPLAYERDATA).F32(nan).I32(0)},
        {"race clock", WireBytes().I32(C::EPT_GAMETIME).F32(-inf)},
    };
    for (const Case& c : cases) {
        net::ReadStatus end{};
        // A good race clock of 7 follows the bad message. It can be read only if the bad one was
        // used up to its last byte, including the fields after the bad number.
        const auto messages = ReadAll(WireBytes().Then(c.bytes).I32(C::EPT_GAMETIME).F32(7).bytes(), end);
        EXPECT_EQ(end, net::ReadStatus::Ok) << c.what;
        // This has to be an ASSERT because the lines below index both messages.
        ASSERT_EQ(messages.size(), 2u) << c.what;
        EXPECT_TRUE(std::holds_alternative<received::NonFinite>(messages[0])) << c.what;
        ASSERT_TRUE(std::holds_alternative<received::GameTime>(messages[1])) << c.what;
        EXPECT_EQ(std::get<received::GameTime>(messages[1]).time, 7.0f) << c.what;
    }
}

// The streams of the fuzz corpus, recorded from pelmar-cyclingroom ("handmade-…": the race
// messages that it does not send yet): whole ones decode to their last byte into messages of the
// server's table, broken ones ("broken-…") stop at the message that cannot be read.
TEST(CCWireTest, TheRecordedStreamsDecodeAsTheyShould) {
    const std::filesystem::path folder = std::filesystem::path(PELMAR_FIXTURES) / "fuzz" / "cycling_room";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Binary mode keeps the bytes as they are; text mode may change line ends on some
        // platforms and shift everything behind them.
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra brackets around the first iterator keep the line from being read as the
        // declaration of a function.
        const net::Bytes stream((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        net::ReadStatus end{};
        const auto messages = ReadAll(stream, end);
        const std::string name = entry.path().filename().string();
        if (name.starts_with("broken-")) {
            // Broken streams may end as Closed or as FramingLost, so the test asks for no
            // particular one.
            EXPECT_NE(end, net::ReadStatus::Ok) << name;
        } else {
            EXPECT_EQ(end, net::ReadStatus::Ok) << name;
            EXPECT_FALSE(messages.empty()) << name;
            // Unknown codes decode as NoFields, so a reader that slipped out of step could reach
            // the end with Ok on a run of them. Forbidding them here makes such a slip visible.
            for (const auto& message : messages)
                EXPECT_FALSE(std::holds_alternative<received::NoFields>(message)) << name;
        }
        ++files;
    }
    // With an empty folder the loop would check nothing and the test would pass, so a least number
    // of files is demanded. Broken and whole streams both count.
    EXPECT_GE(files, 4);
}

}  // namespace
}  // namespace cyclingrooms::testing
