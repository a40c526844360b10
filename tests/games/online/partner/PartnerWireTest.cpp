/*
 * Checks the partner world's messages byte by byte in both directions, without a network
 * connection. What PartnerRequests builds is compared with the same fields written by hand through
 * WireBytes. Server messages are written the same way and decoded by ReadServerMessage, which
 * ReadAll calls again and again over one buffer until it is used up or a message fails. ReadOne
 * narrows that to a single message, and std::get then demands the expected type, throwing on any
 * other. The later tests look at how a stream ends: with lost framing, in step after commands
 * without fields, or whole for a recorded file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Quaternion.h"
#include "games/online/partner/PartnerDecoder.h"
#include "games/online/partner/PartnerRequests.h"
#include "tests/support/gameserver/WireBytes.h"

namespace partner::testing {
namespace {

// Every message of a stream, in order, until the first that cannot be read; `end` is Ok when the
// stream ends after a whole message.
std::vector<ServerMessage> ReadAll(const net::Bytes& stream, net::ReadStatus& end) {
    net::BufferSource source(stream);
    std::vector<ServerMessage> messages;
    while (true) {
        // Tested before a read begins, so an end between two messages counts as Ok, while an end
        // inside a message is reported by the reader.
        if (source.remaining() == 0) {
            end = net::ReadStatus::Ok;
            return messages;
        }
        // A new reader for each message, while the source keeps the place in the stream, so each
        // read goes on where the last one stopped.
        net::FieldReader fields(source);
        auto message = ReadServerMessage(fields);
        if (!message) {
            end = fields.status();
            return messages;
        }
        messages.push_back(std::move(*message));
    }
}

ServerMessage ReadOne(const net::Bytes& stream) {
    net::ReadStatus end{};
    auto messages = ReadAll(stream, end);
    EXPECT_EQ(end, net::ReadStatus::Ok);
    EXPECT_EQ(messages.size(), 1u);
    // An empty result must not reach front(). The Unknown put in its place makes a std::get for
    // another type throw, so the test still fails.
    return messages.empty() ? ServerMessage{received::Unknown{-1}} : messages.front();
}

// Four different values, so a swapped pair shows. The constructor takes w last but the wire
// carries it first, which is why the poses below read 0.9, 0.1, 0.2, 0.3.
const engine::Quaternion kTurned(0.1f, 0.2f, 0.3f, 0.9f);  // x, y, z, w

// --- Senders -------------------------------------------------------------------------------

struct SenderCase {
    const char* name;
    net::Bytes sent;
    WireBytes expected;
    // The length as a plain number, checked apart from the bytes, so a slip that the expected
    // bytes share with the sender still shows.
    std::size_t size;
};

TEST(PartnerWireTest, EverySenderBuildsItsWholeMessageAtTheTablesSize) {
    const engine::Vector3 at(1.5f, -2, 3);
    // The sizes add up from the fields. A user list has 4 for the code, 28 for the seven floats of
    // the pose, 4 for the name's length, then 2 + 2 + 4, which is 44. Its name adds 6: one unit of
    // 2 bytes and a surrogate pair of 4. A position is 4 + 28 + 2 = 34. A chat line is the code
    // and two lengths, 12, and 4 bytes for each text.
    const std::vector<SenderCase> cases{
        {"heartbeat", PartnerRequests::HeartPacket(), WireBytes().I32(999), 4},
        {"in game", PartnerRequests::InGame(), WireBytes().I32(1001), 4},
        {"quit", PartnerRequests::QuitGame(), WireBytes().I32(1002), 4},
        {"user list, a name outside the basic plane",
         PartnerRequests::UserList(at, kTurned, "划\xF0\x9F\x9A\xA3", -3, 12, 4711),
         WireBytes()
             .I32(1004)
             .Pose(1.5f, -2, 3, 0.9f, 0.1f, 0.2f, 0.3f)
             .Text(u"划\xD83D\xDEA3")
             .I16(-3)
             .I16(12)
             .I32(4711),
         44 + 6},
        {"position", PartnerRequests::Position(at, kTurned, 7),
         WireBytes().I32(1005).Pose(1.5f, -2, 3, 0.9f, 0.1f, 0.2f, 0.3f).I16(7), 34},
        {"message", PartnerRequests::Message("小明", "你好"),
         WireBytes().I32(1006).Text(u"小明").Text(u"你好"), 12 + 4 + 4},
        {"red packets", PartnerRequests::RedPacketsInfo(), WireBytes().I32(1007), 4},
        {"grab", PartnerRequests::GrabRedPacket(81, -2), WireBytes().I32(1008).I32(81).I32(-2), 12},
    };
    for (const SenderCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.sent, c.expected.bytes());
        EXPECT_EQ(c.sent.size(), c.size);
    }
}

// --- Decoder -------------------------------------------------------------------------------

TEST(PartnerWireTest, TheIdRowsReadTheirInt32) {
    EXPECT_EQ(std::get<received::PlayerId>(ReadOne(WireBytes().I32(1000).I32(-5))).playerid, -5);
    EXPECT_EQ(std::get<received::StartPoint>(ReadOne(WireBytes().I32(1001).I32(3))).startPoint, 3);
    EXPECT_EQ(std::get<received::QuitGame>(ReadOne(WireBytes().I32(1002).I32(9))).playerId, 9);
    // These three codes come without fields and share one type, which keeps only the code.
    for (std::int32_t logged : {999, 1004, 1010})
        EXPECT_EQ(std::get<received::Logged>(ReadOne(WireBytes().I32(logged))).code, logged);
    EXPECT_TRUE(std::holds_alternative<received::TimeUp>(ReadOne(WireBytes().I32(1011))));
    EXPECT_TRUE(std::holds_alternative<received::OtherLogin>(ReadOne(WireBytes().I32(1012))));
}

TEST(PartnerWireTest, AnAvatarRecordIs44BytesAndItsNameWithNegativeShortFields) {
    WireBytes record;
    record.I32(4).Text(u"阿\xD83D\xDEA3").Pose(1, 2, 3, 0.9f, 0.1f, 0.2f, 0.3f).I16(-1).I16(-12).I32(77);
    // The fixed part is 4 for the player, 4 for the name's length, 28 for the pose and 2 + 2 + 4
    // behind it. The name takes 6 bytes, as its second character is a surrogate pair.
    ASSERT_EQ(record.bytes().size(), 44u + 6);
    const AvatarRecord user = std::get<received::AddUser>(ReadOne(WireBytes().I32(1003).Body(record))).user;
    EXPECT_EQ(user.playerId, 4);
    EXPECT_EQ(user.username, "阿\xF0\x9F\x9A\xA3");
    EXPECT_EQ(user.position, engine::Vector3(1, 2, 3));
    // The rotation's first float on the wire is w. Read in x, y, z, w order, 0.9 would land in x.
    EXPECT_FLOAT_EQ(user.rotation.w, 0.9f);
    EXPECT_FLOAT_EQ(user.rotation.z, 0.3f);
    EXPECT_EQ(user.animation, -1);
    EXPECT_EQ(user.model, -12);
    EXPECT_EQ(user.userid, 77);
}

TEST(PartnerWireTest, APoseRecordIs36BytesWithTheModelBehind) {
    WireBytes record;
    record.I32(6).Pose(-1, 0, 4, 1, 0, 0, 0).I16(-7).I16(21);
    // 4 for the player, 28 for the pose and two 16-bit fields: animation first, then model.
    ASSERT_EQ(record.bytes().size(), 36u);
    const PoseRecord pose = std::get<received::Position>(ReadOne(WireBytes().I32(1005).Body(record))).pose;
    EXPECT_EQ(pose.playerId, 6);
    EXPECT_EQ(pose.position, engine::Vector3(-1, 0, 4));
    EXPECT_EQ(pose.animation, -7);
    EXPECT_EQ(pose.model, 21);
}

TEST(PartnerWireTest, AChatLineHoldsTwoTexts) {
    // The body's byte count encloses both texts, and each text has a length of its own: 4 + 4 and
    // 4 + 2 make a body of 14 bytes.
    const UserMessage line = std::get<received::Message>(
                                 ReadOne(WireBytes().I32(1006).Body(WireBytes().Text(u"小红").Text(u"嗨"))))
                                 .line;
    EXPECT_EQ(line.username, "小红");
    EXPECT_EQ(line.message, "嗨");
}

// Four 32-bit fields, one of 16 bits and another of 32 make 22 bytes. A struct laid over them
// would usually be padded to 24, so the fields have to be read one at a time. The money travels as
// whole cents: 150 is read as 1.5.
WireBytes Packet(std::int32_t id, std::int32_t index, std::int32_t cents, std::int32_t position,
                 std::int16_t grabbed, std::int32_t type) {
    return WireBytes().I32(id).I32(index).I32(cents).I32(position).I16(grabbed).I32(type);
}

TEST(PartnerWireTest, RedPacketsArePacked22BytesApartWithoutPadding) {
    WireBytes batch;
    batch.Then(Packet(90, 0, 150, 3, 0, 2))
        .Then(Packet(91, 1, 5, -1, 1, 0))
        .Then(Packet(92, 2, 999, 7, -1, 3));
    ASSERT_EQ(batch.bytes().size(), 66u);
    EXPECT_EQ(batch.bytes()[22], 91);  // the second record's id at offset 22
    EXPECT_EQ(batch.bytes()[44], 92);  // the third's at 44
    const auto info =
        std::get<received::RedPacketsInfo>(ReadOne(WireBytes().I32(1007).I32(-30).I32(3).Body(batch)));
    EXPECT_EQ(info.countdown, -30);
    ASSERT_EQ(info.packets.size(), 3u);
    EXPECT_EQ(info.packets[0].id, 90);
    EXPECT_FLOAT_EQ(info.packets[0].money, 1.5f);
    EXPECT_EQ(info.packets[0].position, 3);
    EXPECT_EQ(info.packets[0].type, 2);
    EXPECT_EQ(info.packets[1].index, 1);
    EXPECT_EQ(info.packets[1].isgrab, 1);
    EXPECT_FLOAT_EQ(info.packets[1].money, 0.05f);
    // The field is signed, so -1 must come back as -1 and not as 65535.
    EXPECT_EQ(info.packets[2].isgrab, -1);
    EXPECT_EQ(info.packets[2].type, 3);
}

TEST(PartnerWireTest, ABatchOfNoPacketsAndANoticeOfNoBytesAreWholeMessages) {
    // The two zeros are different counts: first the number of packets, then the byte count of the
    // body, which is there even when the body is empty.
    const auto info =
        std::get<received::RedPacketsInfo>(ReadOne(WireBytes().I32(1007).I32(60).I32(0).I32(0)));
    EXPECT_EQ(info.countdown, 60);
    EXPECT_TRUE(info.packets.empty());
    EXPECT_EQ(std::get<received::Notice>(ReadOne(WireBytes().I32(1013).I16(0))).text, "");
    // The notice's byte count is 16 bits, then the UTF-16LE units.
    EXPECT_EQ(std::get<received::Notice>(ReadOne(WireBytes().I32(1013).I16(4).I16(0x516C).I16(0x544A))).text,
              "公告");
}

TEST(PartnerWireTest, AWinnerNamesTheIndexAndThePlayer) {
    // Unlike a chat line, these fields follow the code directly, with no byte count for a body.
    const auto grab =
        std::get<received::GrabSuccess>(ReadOne(WireBytes().I32(1009).I32(2).I32(-4).Text(u"阿强")));
    EXPECT_EQ(grab.index, 2);
    EXPECT_EQ(grab.playerId, -4);
    EXPECT_EQ(grab.username, "阿强");
}

struct LossCase {
    const char* name;
    WireBytes stream;
};

TEST(PartnerWireTest, ABodyOfTheWrongSizeOrABadNoticeCountLosesTheFraming) {
    WireBytes shortPose;
    shortPose.I32(6).Pose(0, 0, 0, 1, 0, 0, 0).I16(1);  // 34 of 36 bytes
    WireBytes longPose;
    longPose.I32(6).Pose(0, 0, 0, 1, 0, 0, 0).I16(1).I16(2).I16(0);  // 38
    WireBytes oddNotice;
    // Units are 2 bytes each, so no text has 3 bytes. Four bytes follow, so it is the count that
    // is refused and not a lack of data.
    oddNotice.I32(1013).I16(3).I16(0x41).I16(0);
    WireBytes negativeNotice;
    negativeNotice.I32(1013).I16(-2).I16(0x41);
    WireBytes hugeBody;
    // One byte over the limit and no body behind it, so the refusal has to come from the count
    // alone.
    hugeBody.I32(1003).I32(kMaxBodyBytes + 1);
    // In each case two lengths disagree or a count is out of range. The batch one record short,
    // for example, announces 2 packets, 44 bytes, but its body holds 22. The avatar's name claims
    // 200 bytes where only 4 are left.
    const std::vector<LossCase> cases{
        {"a pose body two bytes short", WireBytes().I32(1005).Body(shortPose)},
        {"a pose body two bytes long", WireBytes().I32(1005).Body(longPose)},
        {"a batch body one record short",
         WireBytes().I32(1007).I32(10).I32(2).Body(Packet(1, 0, 100, 0, 0, 1))},
        {"a batch body of 21 bytes",
         WireBytes().I32(1007).I32(10).I32(0).Body(WireBytes().I32(1).I32(0).I32(0).I32(0).I32(0))},
        {"an avatar whose name runs past its body",
         WireBytes().I32(1003).Body(WireBytes().I32(1).I32(200).I32(0))},
        {"a chat body with a text too many",
         WireBytes().I32(1006).Body(WireBytes().Text(u"a").Text(u"b").Text(u"c"))},
        {"an odd notice count", oddNotice},
        {"a negative notice count", negativeNotice},
        {"a body over 1 MiB", hugeBody},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.name);
        net::ReadStatus end{};
        // No message may come out, not even one filled in part, and the status must say that the
        // place of the next message is unknown.
        EXPECT_TRUE(ReadAll(c.stream, end).empty());
        EXPECT_EQ(end, net::ReadStatus::FramingLost);
    }
}

TEST(PartnerWireTest, TheGrabAndUnknownCommandsReadNoFieldsAndTheStreamStaysInStep) {
    net::ReadStatus end{};
    // 1008 and 4242 take 4 bytes each and the two messages behind them 8 each, 24 in all. Had an
    // unknown code swallowed one more field, 1000 would be lost and 8 read as a code.
    const auto messages = ReadAll(WireBytes().I32(1008).I32(4242).I32(1000).I32(8).I32(1001).I32(2), end);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(std::get<received::Unknown>(messages[0]).code, 1008);
    EXPECT_EQ(std::get<received::Unknown>(messages[1]).code, 4242);
    EXPECT_EQ(std::get<received::PlayerId>(messages[2]).playerid, 8);
    EXPECT_EQ(std::get<received::StartPoint>(messages[3]).startPoint, 2);
    EXPECT_EQ(end, net::ReadStatus::Ok);
}

net::Bytes Fixture(const char* name) {
    const std::filesystem::path path = std::filesystem::path(PELMAR_FIXTURES) / "partner" / name;
    // Opened as binary so that no byte is changed on the way in. A file that cannot be opened
    // gives an empty result, not an error.
    std::ifstream in(path, std::ios::binary);
    return net::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PartnerWireTest, ARecordedStreamOfTheStandInReadsWhole) {
    const net::Bytes stream = Fixture("world-join.bin");
    // ReadAll ends with Ok on an empty stream, so without this check a missing file would get past
    // the status check.
    ASSERT_FALSE(stream.empty());
    net::ReadStatus end{};
    const auto messages = ReadAll(stream, end);
    EXPECT_EQ(end, net::ReadStatus::Ok);
    // The id, the start point, three arrivals and at least one pose. It also guards the indexing
    // of the first three messages below.
    ASSERT_GE(messages.size(), 6u);
    // The id at once, the start point, then the users present and their poses.
    EXPECT_TRUE(std::holds_alternative<received::PlayerId>(messages[0]));
    EXPECT_TRUE(std::holds_alternative<received::StartPoint>(messages[1]));
    int arrivals = 0;
    int poses = 0;
    for (const ServerMessage& message : messages) {
        // Adds 1 for a match and 0 otherwise, as a bool converts to int.
        arrivals += std::holds_alternative<received::AddUser>(message);
        poses += std::holds_alternative<received::Position>(message);
    }
    EXPECT_EQ(arrivals, 3);
    EXPECT_GT(poses, 0);
    // The arrivals come straight after the start point, so the first of them is message 2.
    const auto& first = std::get<received::AddUser>(messages[2]).user;
    EXPECT_EQ(first.model, 1);  // the simulated cyclist
}

}  // namespace
}  // namespace partner::testing
