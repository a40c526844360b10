// The scenic-ride wire format: the client's messages byte for byte, and the decoder of the
// server's messages, row by row and at the bounds of its framing.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "games/online/scenic/SCDecoder.h"
#include "games/online/scenic/SCRequests.h"
#include "net/ByteSource.h"
#include "tests/support/gameserver/WireBytes.h"

namespace scenic {
namespace {

const engine::Vector3 kPos(1.5f, -2, 3);
const engine::Quaternion kRot(0.1f, 0.2f, 0.3f, 0.9f);  // x, y, z, w

// The same pose as kPos and kRot, but in wire order: the rotation goes out with w first, while the
// Quaternion constructor takes w last.
WireBytes Pose() {
    return WireBytes().Pose(1.5f, -2, 3, 0.9f, 0.1f, 0.2f, 0.3f);
}

// Each expected message is spelled out field by field next to the built one, and whole buffers are
// compared, so a missing, extra or swapped field shows up as well as a wrong value.
TEST(SCWireTest, EverySenderBuildsItsWholeMessage) {
    struct Case {
        const char* what;
        net::Bytes built;
        WireBytes expected;
    };
    // "𝄞" lies outside the basic plane: two UTF-16 units, 4 bytes.
    const std::vector<Case> cases = {
        {"heartbeat", SCRequests::HeartPacket(), WireBytes().I32(999)},
        {"connect", SCRequests::Connect(42, "骑手𝄞", -1),
         WireBytes().I32(1000).I32(42).Text(u"骑手𝄞").I32(-1)},
        {"disconnect", SCRequests::Disconnect(), WireBytes().I32(1001)},
        {"online count", SCRequests::GetOnlineuser(0), WireBytes().I32(1002).I32(0)},
        {"in game", SCRequests::InGame(-1), WireBytes().I32(1003).I32(-1)},
        {"out game", SCRequests::OutGame(), WireBytes().I32(1004)},
        {"game start", SCRequests::GameStart(kPos, kRot, 2, 7, 12.5f, 150),
         WireBytes().I32(1005).Then(Pose()).I32(2).I32(7).F32(12.5f).F32(150)},
        {"game data", SCRequests::GameData(kPos, kRot, 3, 99, 210),
         WireBytes().I32(1006).Then(Pose()).I32(3).F32(99).F32(210)},
        {"player data", SCRequests::GetPlayerData(), WireBytes().I32(1007)},
        {"chat", SCRequests::Message("名𝄞", "hi"), WireBytes().I32(1008).Text(u"名𝄞").Text(u"hi")},
        {"like", SCRequests::Like(77), WireBytes().I32(1009).I32(77)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected.bytes()) << c.what;
}

// One rider record as the server sends it. The name is the one part of variable length; distance
// and model can be changed, the other numbers are fixed so that the tests can look for them.
WireBytes Record(std::int32_t userid, std::u16string_view name, float distance = 5, std::int32_t model = 3) {
    return WireBytes().I32(userid).Text(name).Then(Pose()).I32(1).I32(model).F32(distance).F32(120).I32(4);
}

// Decodes one message from a fresh source. The optional outputs are filled in even when no message
// comes back, which lets a test tell why decoding stopped and how many bytes were left.
std::optional<ServerMessage> Decode(const net::Bytes& bytes, net::ReadStatus* status = nullptr,
                                    std::size_t* left = nullptr) {
    net::BufferSource source(bytes);
    net::FieldReader fields(source);
    auto message = ReadServerMessage(fields);
    if (status)
        *status = fields.status();
    if (left)
        *left = source.remaining();
    return message;
}

// Goes through the message kinds one at a time. Where several fields have the same type their
// values differ, so that two of them read in the wrong order would be noticed.
TEST(SCWireTest, EachServerRowIsReadInFull) {
    {
        const auto left = Decode(WireBytes().I32(1004).I32(8).I32(0));
        ASSERT_TRUE(left);
        const auto& m = std::get<received::Left>(*left);
        EXPECT_EQ(m.code, 1004);
        EXPECT_EQ(m.userid, 8);
        EXPECT_EQ(m.sceneid, 0);
    }
    EXPECT_EQ(std::get<received::OnlineCount>(*Decode(WireBytes().I32(1002).I32(6))).count, 6);
    EXPECT_TRUE(std::holds_alternative<received::EnteredRide>(*Decode(WireBytes().I32(1003))));
    {
        // Body puts the record's byte length in front of it, so a rider message is the code, the
        // length and then the record.
        const auto rider = Decode(WireBytes().I32(1006).Body(Record(9, u"Ann")));
        const auto& m = std::get<received::Rider>(*rider);
        EXPECT_EQ(m.code, 1006);
        EXPECT_EQ(m.record.userid, 9);
        EXPECT_EQ(m.record.username, "Ann");
        EXPECT_EQ(m.record.position, kPos);
        // w is first on the wire but last in the constructor; a reader that took x first would
        // leave 0.9 in x and fail here.
        EXPECT_EQ(m.record.rotation.w, kRot.w);
        EXPECT_EQ(m.record.rotation.x, kRot.x);
        EXPECT_EQ(m.record.rotation.z, kRot.z);
        EXPECT_EQ(m.record.animationid, 1);
        EXPECT_EQ(m.record.model, 3);
        EXPECT_EQ(m.record.distance, 5);
        EXPECT_EQ(m.record.power, 120);
        EXPECT_EQ(m.record.like, 4);
    }
    {
        // A record with an empty name is 56 bytes.
        const WireBytes empty = Record(9, u"");
        // 4 for the user id, 4 for the name's length, 28 for the seven floats of the pose and 4
        // for each of the five numbers after it: 4 + 4 + 28 + 20 = 56.
        EXPECT_EQ(empty.bytes().size(), 56u);
        EXPECT_EQ(std::get<received::Rider>(*Decode(WireBytes().I32(1005).Body(empty))).record.username, "");
    }
    {
        // The count stands before the body length. The names differ in length, making records of
        // 58 and 60 bytes, so the second is found only if the first was read to its exact end.
        const auto list = Decode(WireBytes().I32(1007).I32(2).Body(Record(1, u"a").Then(Record(2, u"bb"))));
        const auto& m = std::get<received::RiderList>(*list);
        ASSERT_EQ(m.records.size(), 2u);
        EXPECT_EQ(m.records[1].username, "bb");
    }
    // An empty list still carries its body length, here 0, after the count.
    EXPECT_TRUE(std::get<received::RiderList>(*Decode(WireBytes().I32(1007).I32(0).I32(0))).records.empty());
    {
        // The colour tag has to arrive as plain text; the decoder does not interpret or strip it.
        const auto chat = Decode(WireBytes().I32(1008).Body(WireBytes().Text(u"名").Text(u"[FF0000]hi")));
        const auto& m = std::get<received::Chat>(*chat);
        EXPECT_EQ(m.username, "名");
        EXPECT_EQ(m.message, "[FF0000]hi");
    }
    {
        const auto like = Decode(WireBytes().I32(1009).I32(5).I32(12));
        EXPECT_EQ(std::get<received::Like>(*like).userid, 5);
        EXPECT_EQ(std::get<received::Like>(*like).likes, 12);
    }
}

TEST(SCWireTest, AnUnknownCommandHasNoFieldsAndTheStreamStaysInStep) {
    // The unknown code is followed directly by a known message. Reading must take just the 4 bytes
    // of the code: if more were taken, 1002 would be lost and the count of 3 would not come out.
    // Both reads share one source for this reason.
    const net::Bytes stream = WireBytes().I32(4242).I32(1002).I32(3);
    net::BufferSource source(stream);
    net::FieldReader fields(source);
    const auto unknown = ReadServerMessage(fields);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(std::get<received::NoFields>(*unknown).code, 4242);
    const auto next = ReadServerMessage(fields);
    ASSERT_TRUE(next);
    EXPECT_EQ(std::get<received::OnlineCount>(*next).count, 3);
}

TEST(SCWireTest, BrokenFramingGivesNoMessage) {
    struct Case {
        const char* what;
        WireBytes bytes;
    };
    // The broken values are lengths, counts or the agreement between them. A name is UTF-16, so 3
    // bytes cannot be a whole number of units. Two records announced with one in the body must
    // stop at the body's end, and a body with 4 bytes left after its last record is refused too.
    const std::vector<Case> cases = {
        {"negative list count", WireBytes().I32(1007).I32(-1).I32(0)},
        {"list count over the bound", WireBytes().I32(1007).I32(1001).I32(0)},
        {"odd name length", WireBytes().I32(1006).Body(WireBytes().I32(1).I32(3).I32(0))},
        {"negative body length", WireBytes().I32(1006).I32(-4)},
        {"body over 1 MiB", WireBytes().I32(1006).I32(kMaxWrappedBytes + 1)},
        {"record past its body", WireBytes().I32(1007).I32(2).Body(Record(1, u"a"))},
        {"body longer than its records", WireBytes().I32(1007).I32(1).Body(Record(1, u"a").I32(0))},
        {"chat body longer than its texts",
         WireBytes().I32(1008).Body(WireBytes().Text(u"a").Text(u"b").I32(7))},
    };
    for (const Case& c : cases) {
        // Starts as Ok, so a status that was not set by the decoder fails the comparison below.
        net::ReadStatus status = net::ReadStatus::Ok;
        EXPECT_FALSE(Decode(c.bytes, &status)) << c.what;
        // Having no message is not enough: the status must say that the framing is lost, because
        // the start of the next message can no longer be found in such a stream.
        EXPECT_EQ(status, net::ReadStatus::FramingLost) << c.what;
    }
}

TEST(SCWireTest, ARecordedStreamReadsThroughTheDecoder) {
    std::ifstream file(std::string(PELMAR_FIXTURES) + "/scenic/ride-stream.bin", std::ios::binary);
    ASSERT_TRUE(file);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const net::Bytes stream((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    net::BufferSource source(stream);
    net::FieldReader fields(source);
    std::vector<std::size_t> kinds;
    // Reads until the bytes are used up, so the recording must end exactly at a message boundary.
    // The ASSERT leaves the loop on the first failure, where reading on would have no sense.
    while (source.remaining() > 0) {
        const auto message = ReadServerMessage(fields);
        ASSERT_TRUE(message) << fields.problem();
        kinds.push_back(message->index());
    }
    // Count, arrival, a rider list, poses, chat, a like and a departure.
    EXPECT_EQ(kinds.size(), 8u);
}

}  // namespace
}  // namespace scenic
