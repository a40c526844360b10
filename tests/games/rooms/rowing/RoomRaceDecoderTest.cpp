/*
 * Checks how the room race's byte stream becomes typed messages, without a socket or an engine
 * loop. Each test builds a stream with WireBytes, or loads one from disk, and passes it to
 * ReadAll, which decodes message after message and reports how the stream ended. The messages
 * carry no common length, so reading one field too many or too few shifts everything behind it.
 * That is why the tests check the number of messages and the end status along with the values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "games/rooms/common/RoomRaceDecoder.h"
#include "games/rooms/rowing/BJSSTProtocolCommand.h"
#include "tests/support/gameserver/WireBytes.h"

namespace rowingrooms::testing {
namespace {

using C = BJSSTProtocolCommand;
namespace received = rooms::received;

// Every message of a recorded stream, in order, until the first that cannot be read; `end` is Ok
// when the stream ends after a whole message.
std::vector<rooms::ServerMessage> ReadAll(const net::Bytes& stream, net::ReadStatus& end) {
    net::BufferSource source(stream);
    std::vector<rooms::ServerMessage> messages;
    while (true) {
        // The end is tested before a read is begun. With no bytes left, a read would report
        // Closed, and a stream that ended cleanly could not be told from one cut inside a message.
        if (source.remaining() == 0) {
            end = net::ReadStatus::Ok;
            return messages;
        }
        // The reader is made anew for each message, so its status speaks of that message alone,
        // while the source keeps the position in the stream.
        net::FieldReader fields(source);
        auto message = rooms::ReadServerMessage(fields);
        if (!message) {
            end = fields.status();
            return messages;
        }
        messages.push_back(std::move(*message));
    }
}

TEST(RoomRaceDecoderTest, ARaceBodyWithAnEmptyNameIs52BytesWithTheStatusAtOffset8) {
    WireBytes body;
    // The 52 bytes are the id (4), the name length (4), no name, the status (4), seven pose floats
    // (28), then the stroke, distance and seconds (12). The status thus starts at offset 8, and
    // each letter of a longer name would move it by two.
    body.I32(8).Text(u"").I32(1011).Pose(1, 2, 3, 1, 0, 0, 0).I32(2).F32(40).F32(12);
    ASSERT_EQ(body.bytes().size(), 52u);
    // Integers go low byte first: 1011 is 0x3F3, so 0xF3 leads.
    EXPECT_EQ(body.bytes()[8], 0xF3);  // 1011
    net::ReadStatus end{};
    const auto messages = ReadAll(WireBytes().I32(C::EPT_GAMEDATA).Body(body), end);
    ASSERT_EQ(messages.size(), 1u);
    const auto& member = std::get<received::GameData>(messages[0]).member;
    EXPECT_EQ(member.status, 1011);
    EXPECT_EQ(member.position.y, 2.0f);
    EXPECT_EQ(member.distance, 40.0f);
    EXPECT_EQ(member.sportstime, 12.0f);
    EXPECT_EQ(end, net::ReadStatus::Ok);
}

TEST(RoomRaceDecoderTest, ANameOutsideTheBasicPlaneIsReadWhole) {
    net::ReadStatus end{};
    const auto messages = ReadAll(WireBytes().I32(C::EPT_BARRAGE).I32(8).Text(u"冲\xD83D\xDEA3"), end);
    ASSERT_EQ(messages.size(), 1u);
    // The two halves D83D and DEA3 form one character, U+1F6A3, which is four bytes in UTF-8.
    // Converting each half on its own would give no valid text.
    EXPECT_EQ(std::get<received::Barrage>(messages[0]).writer.barrage, "冲\xF0\x9F\x9A\xA3");
}

TEST(RoomRaceDecoderTest, UnknownCodesHaveNoFieldsAndTheStreamStaysInStep) {
    // Fieldless codes stand directly before others. Had the decoder taken even one integer after
    // 1013, it would have swallowed the game time's code and misread the rest.
    const net::Bytes stream = WireBytes()
                                  .I32(1013)
                                  .I32(C::EPT_GAMETIME)
                                  .F32(5)
                                  .I32(C::EPT_HEARTPACKET)
                                  .I32(C::EPT_ROOMPLAYERREADY)
                                  .I32(C::EPT_LIKE)
                                  .I32(8)
                                  .I32(1);
    net::ReadStatus end{};
    const auto messages = ReadAll(stream, end);
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(std::get<received::NoFields>(messages[0]).code, 1013);
    EXPECT_EQ(std::get<received::GameTime>(messages[1]).gameTime, 5.0f);
    EXPECT_EQ(std::get<received::NoFields>(messages[2]).code, C::EPT_HEARTPACKET);
    EXPECT_EQ(std::get<received::NoFields>(messages[3]).code, C::EPT_ROOMPLAYERREADY);
    EXPECT_EQ(std::get<received::Like>(messages[4]).likeid, 8);
}

TEST(RoomRaceDecoderTest, ResultsWithoutTheirFieldsReadOnlyTheResult) {
    // Eight integers make four messages of a code and one number each. A failed result brings no
    // ids, and reading on for them would eat the next code. The room count of -3 gives an empty
    // list, not a lost frame.
    const net::Bytes stream = WireBytes()
                                  .I32(C::EPT_CREATEROOM)
                                  .I32(C::EPT_CREATEROOM_FAIL)
                                  .I32(C::EPT_INROOM)
                                  .I32(C::EPT_INROOM_FAIL_FULL)
                                  .I32(C::EPT_OUTROOM)
                                  .I32(C::EPT_OUTROOM_FAIL)
                                  .I32(C::EPT_ROOMLIST)
                                  .I32(-3);
    net::ReadStatus end{};
    const auto messages = ReadAll(stream, end);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(std::get<received::InRoom>(messages[1]).result, C::EPT_INROOM_FAIL_FULL);
    EXPECT_TRUE(std::get<received::RoomList>(messages[3]).rooms.empty());
}

TEST(RoomRaceDecoderTest, NegativeRaceSecondsReadAsZero) {
    WireBytes body;
    // The seconds come last in the counted race body. In the second message, which has no body
    // length, they stand before the closing integer, so both layouts are tried with -3.5.
    body.I32(8).Text(u"a").I32(1011).Pose(0, 0, 0, 1, 0, 0, 0).I32(0).F32(0).F32(-3.5f);
    const net::Bytes stream = WireBytes()
                                  .I32(C::EPT_GAMEDATA)
                                  .Body(body)
                                  .I32(C::EPT_GAMEOVER2)
                                  .I32(8)
                                  .Text(u"a")
                                  .Pose(0, 0, 0, 1, 0, 0, 0)
                                  .I32(0)
                                  .F32(500)
                                  .F32(30)
                                  .F32(-3.5f)
                                  .I32(10121);
    net::ReadStatus end{};
    const auto messages = ReadAll(stream, end);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(std::get<received::GameData>(messages[0]).member.sportstime, 0.0f);
    EXPECT_EQ(std::get<received::GameOver2>(messages[1]).member.sportstime, 0.0f);
}

struct Broken {
    const char* what;
    net::Bytes bytes;
    // Closed means that the bytes ran out inside a message; FramingLost means that a length or
    // count contradicts the format, so the place of the next message is unknown.
    net::ReadStatus expected;
};

TEST(RoomRaceDecoderTest, BrokenMessagesGiveNothingAndSayWhy) {
    WireBytes shortBody;
    // This body is 16 bytes long and says so, but its fields go on past the status. The length is
    // at fault, not the stream, hence FramingLost.
    shortBody.I32(8).Text(u"ab").I32(1011);
    WireBytes startState;
    // These fields fill 52 bytes. The case below appends another integer, so the declared length
    // of 56 leaves four bytes over.
    startState.I32(8).Text(u"").I32(0).I32(1).I32(1010).Pose(0, 0, 0, 1, 0, 0, 0).I32(0);
    // Lengths such as 1 MiB and counts such as 1001 are followed by no data. A decoder that
    // accepted them would run out of bytes and report Closed, so FramingLost shows that the number
    // itself was refused.
    const std::vector<Broken> cases = {
        {"truncated member list", WireBytes().I32(C::EPT_ROOMPLAYERLIST).I32(2).I32(8).Text(u"a").I32(0),
         net::ReadStatus::Closed},
        {"odd name length", WireBytes().I32(C::EPT_ROOMPLAYERLIST).I32(1).I32(8).I32(5),
         net::ReadStatus::FramingLost},
        {"negative name length", WireBytes().I32(C::EPT_GAMEOVER2).I32(8).I32(-4),
         net::ReadStatus::FramingLost},
        {"name of 1 MiB", WireBytes().I32(C::EPT_BARRAGE).I32(8).I32(1 << 20), net::ReadStatus::FramingLost},
        {"room list of 1001", WireBytes().I32(C::EPT_ROOMLIST).I32(1001), net::ReadStatus::FramingLost},
        {"race body shorter than its fields", WireBytes().I32(C::EPT_GAMEDATA).Body(shortBody),
         net::ReadStatus::FramingLost},
        {"start state with a byte too many",
         WireBytes().I32(C::EPT_GETROOMPLAYERDATA).F32(3).I32(1).Body(WireBytes().Then(startState).I32(0)),
         net::ReadStatus::FramingLost},
        {"three bytes of a code", net::Bytes{0xF8, 0x03, 0x00}, net::ReadStatus::Closed},
    };
    for (const auto& c : cases) {
        net::ReadStatus end{};
        const auto messages = ReadAll(c.bytes, end);
        // The broken message is the first in its stream, so nothing at all may come out, not even
        // a partly filled member.
        EXPECT_TRUE(messages.empty()) << c.what;
        EXPECT_EQ(end, c.expected) << c.what;
    }
}

TEST(RoomRaceDecoderTest, TheRecordedStreamOfARoomDecodesWhole) {
    // A room's life as a server sends it: list, join, members, start, race data, finish, results.
    WireBytes race;
    // The two-character name adds four bytes to the 52 of a nameless body, and Body writes the
    // resulting 56 in front.
    race.I32(8).Text(u"阿强").I32(1011).Pose(3, 0, 10, 1, 0, 0, 0).I32(2).F32(10).F32(0);
    // Unlike the failures tested above, the successful join and leave carry fields after the
    // result: the join has four more integers, the leave one.
    const net::Bytes stream = WireBytes()
                                  .I32(C::EPT_ROOMLIST)
                                  .I32(1)
                                  .I32(4)
                                  .I32(0)
                                  .I32(0)
                                  .I32(500)
                                  .I32(0)
                                  .I32(1)
                                  .I32(6)
                                  .I32(C::EPT_INROOM)
                                  .I32(C::EPT_INROOM_SUCCESS)
                                  .I32(8)
                                  .I32(0)
                                  .I32(1)
                                  .I32(1004)
                                  .I32(C::EPT_ROOMPLAYERLIST)
                                  .I32(1)
                                  .I32(8)
                                  .Text(u"阿强")
                                  .I32(0)
                                  .I32(1)
                                  .I32(1004)
                                  .I32(C::EPT_ROOMPLAYERSTART)
                                  .I32(C::EPT_ROOMPLAYERSTART_SUCCESS)
                                  .I32(C::EPT_GAMEDATA)
                                  .Body(race)
                                  .I32(C::EPT_GAMEOVER)
                                  .F32(600)
                                  .I32(1)
                                  .I32(8)
                                  .Text(u"阿强")
                                  .F32(10)
                                  .F32(1)
                                  .I32(C::EPT_OUTROOM)
                                  .I32(C::EPT_OUTROOM_SUCCESS)
                                  .I32(8)
                                  .I32(C::EPT_DISCONNECT)
                                  .I32(8);
    net::ReadStatus end{};
    // The stream holds eight messages: room list, join, member list, start, race data, results,
    // leave and disconnect. A wrong field count in one would change this number or the end status.
    EXPECT_EQ(ReadAll(stream, end).size(), 8u);
    EXPECT_EQ(end, net::ReadStatus::Ok);
}

// The recorded streams of the fuzz corpus: whole ones decode to their last byte, broken ones
// ("broken-…") stop at the message that cannot be read.
TEST(RoomRaceDecoderTest, TheRecordedStreamsDecodeAsTheyShould) {
    const std::filesystem::path folder = std::filesystem::path(PELMAR_FIXTURES) / "fuzz" / "room_race";
    int files = 0;
    // The order of the files is unspecified, so each is judged alone by its own name. A missing
    // folder throws and fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being parsed as a
        // function declaration.
        const net::Bytes stream((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        net::ReadStatus end{};
        const auto messages = ReadAll(stream, end);
        const std::string name = entry.path().filename().string();
        if (name.starts_with("broken-")) {
            // Whole messages may precede the broken one, so only the end status is checked here,
            // not the number of messages.
            EXPECT_NE(end, net::ReadStatus::Ok) << name;
        } else {
            EXPECT_EQ(end, net::ReadStatus::Ok) << name;
            // An empty file would also end with Ok, so a whole stream must yield at least one
            // message.
            EXPECT_FALSE(messages.empty()) << name;
        }
        ++files;
    }
    // Without this lower bound, an empty folder would pass with nothing decoded.
    EXPECT_GE(files, 8);
}

}  // namespace
}  // namespace rowingrooms::testing
