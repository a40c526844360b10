/*
 * Checks the field reader against messages made by the builder or by hand. A BufferSource holds
 * the bytes, and a FieldReader takes fields from it in order, so the reads must mirror the writes.
 * Two kinds of failure are kept apart: Closed when the data ends before the field does, and
 * FramingLost when a length is impossible or a body does not match its fields. The first failure
 * stays with the reader, which is why the tests can read on and check the status at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/ByteSource.h"
#include "net/FieldReader.h"
#include "net/MessageBuilder.h"

namespace {

using net::Bytes;
using net::FieldReader;
using net::MessageBuilder;
using net::ReadStatus;

// One row of the failure table: the bytes, the read that must fail on them, and the status it must
// leave.
struct Malformed {
    const char* what;
    Bytes bytes;
    std::function<void(FieldReader&)> read;
    ReadStatus expected;
};

// The value is dropped, since only the status left in the reader matters to the table.
void ReadText(FieldReader& in) {
    (void)in.Text();
}

// Expects a body of exactly one number and one text; the cases below give it less, more or a wrong
// length.
void ReadBody(FieldReader& in) {
    in.Wrapped([](FieldReader& body) {
        (void)body.Int();
        (void)body.Text();
    });
}

// Puts the length of the inner bytes in front of them, so the outer length is right and only the
// content can be at fault.
Bytes BodyOf(const MessageBuilder& inside) {
    return MessageBuilder().Body(inside.bytes()).Take();
}

TEST(FieldReaderTest, ImpossibleLengthsAndShortDataAreToldApart) {
    // The bytes are chosen so that one rule fails at a time: 64 * 1024 + 2 is even, so only the
    // limit refuses it. In the short body a text length of 4 has nothing behind it inside the
    // body, which is FramingLost; the same shortage in the outer data is Closed. In the long body
    // the last number stays unread.
    const std::vector<Malformed> cases = {
        {"negative text length", MessageBuilder().Int(-2).Take(), &ReadText, ReadStatus::FramingLost},
        {"odd text length", MessageBuilder().Int(3).Int(0).Take(), &ReadText, ReadStatus::FramingLost},
        {"text over 64 KiB", MessageBuilder().Int(64 * 1024 + 2).Take(), &ReadText, ReadStatus::FramingLost},
        {"text longer than the data", MessageBuilder().Int(8).Int(0).Take(), &ReadText, ReadStatus::Closed},
        {"list of 1001", MessageBuilder().Int(1001).Take(), [](FieldReader& in) { (void)in.Count(); },
         ReadStatus::FramingLost},
        {"three bytes for an int", Bytes{1, 2, 3}, [](FieldReader& in) { (void)in.Int(); },
         ReadStatus::Closed},
        {"negative body length", MessageBuilder().Int(-1).Take(), &ReadBody, ReadStatus::FramingLost},
        {"body over the limit", MessageBuilder().Int(FieldReader::kMaxBodyBytes + 1).Take(), &ReadBody,
         ReadStatus::FramingLost},
        {"body shorter than its fields", BodyOf(MessageBuilder().Int(1).Int(4)), &ReadBody,
         ReadStatus::FramingLost},
        {"body longer than its fields", BodyOf(MessageBuilder().Int(1).Text("a").Int(0)), &ReadBody,
         ReadStatus::FramingLost},
        {"body longer than the data", MessageBuilder().Int(20).Int(1).Take(), &ReadBody, ReadStatus::Closed},
        {"body over a bound of its own", BodyOf(MessageBuilder().Int(1).Text("ab")),
         [](FieldReader& in) {
             // The body is 12 bytes: 4 for the number, 4 for the text's length and 4 for the two
             // UTF-16 units of "ab". That is over the bound of 8 given here.
             in.Wrapped(8, [](FieldReader& body) { (void)body.Int(), (void)body.Text(); });
         },
         ReadStatus::FramingLost},
        {"negative 16-bit text length", MessageBuilder().Short(-2).Take(),
         [](FieldReader& in) { (void)in.ShortText(); }, ReadStatus::FramingLost},
        {"odd 16-bit text length", MessageBuilder().Short(1).Short(0).Take(),
         [](FieldReader& in) { (void)in.ShortText(); }, ReadStatus::FramingLost},
    };
    for (const auto& c : cases) {
        net::BufferSource source(c.bytes);
        FieldReader reader(source);
        c.read(reader);
        EXPECT_EQ(reader.status(), c.expected) << c.what;
        // A failure must also leave a description, not only a status.
        EXPECT_FALSE(reader.problem().empty()) << c.what;
    }
}

TEST(FieldReaderTest, ReadsEveryFieldOfAWellFormedMessage) {
    MessageBuilder inside;
    inside.Int(7).Text("小明");
    MessageBuilder message;
    // The fields are written in the order in which they are read below; the closing 0 is read as
    // the count of an empty list.
    message.Int(-5).Short(-2).Float(2.5f).Text("abc").Position({1, 2, 3}).Rotation({0, 0, 0, 1}).Int(0);
    message.Body(inside.bytes());
    net::BufferSource source(message.bytes());
    FieldReader in(source);
    EXPECT_EQ(in.Int(), -5);
    EXPECT_EQ(in.Short(), -2);
    EXPECT_EQ(in.Float(), 2.5f);
    EXPECT_EQ(in.Text(), "abc");
    EXPECT_EQ(in.Position().z, 3.0f);
    EXPECT_EQ(in.Rotation().w, 1.0f);
    EXPECT_EQ(in.Count(), 0);
    std::string name;
    in.Wrapped([&](FieldReader& body) {
        EXPECT_EQ(body.Int(), 7);
        name = body.Text();
    });
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(name, "小明");
    // Nothing is left over, so the fields took exactly the bytes that were written for them.
    EXPECT_EQ(source.remaining(), 0u);
}

TEST(FieldReaderTest, ABodyWithinALargerBoundAndA16BitTextReadWhole) {
    // The 16-bit text is built by hand: a length of 4 bytes, then the two units 0x4E2D and 0x6587.
    const Bytes bytes =
        MessageBuilder()
            .Body(MessageBuilder().Text(std::string(30000, 'a')).Text(std::string(30000, 'b')).Take())
            .Short(4)
            .Short(0x4E2D)
            .Short(0x6587)
            .Take();
    net::BufferSource source(bytes);
    FieldReader reader(source);
    std::string first;
    std::string second;
    // Each text stays under the 64 KiB limit for a text, but the body holds 2 × (4 + 60,000) =
    // 120,008 bytes, so it needs the larger bound passed here.
    reader.Wrapped(1024 * 1024, [&](FieldReader& body) {
        first = body.Text();
        second = body.Text();
    });
    EXPECT_EQ(second.size(), 30000u);  // two texts of 60,000 bytes: a body over 65 KiB
    EXPECT_EQ(reader.ShortText(), "中文");
    EXPECT_TRUE(reader.ok());
}

TEST(FieldReaderTest, A16BitTextReadsBackWhatTheBuilderWrote) {
    // An ASCII character takes two bytes in UTF-16, so half the limit in characters fills the
    // limit exactly.
    const std::string longest(MessageBuilder::kMaxShortTextBytes / 2, 'x');
    const Bytes bytes = MessageBuilder().ShortText("中文 ok").ShortText("").ShortText(longest).Take();
    // The length counts bytes, not characters, with the low byte first: 5 units × 2 = 10.
    EXPECT_EQ(bytes[0], 10);  // five UTF-16 units
    net::BufferSource source(bytes);
    FieldReader in(source);
    EXPECT_EQ(in.ShortText(), "中文 ok");
    EXPECT_EQ(in.ShortText(), "");
    EXPECT_EQ(in.ShortText(), longest);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(source.remaining(), 0u);
}

// The bad length uses up the first four bytes. Int() then gives 0 instead of 42 and leaves its
// four bytes in the source, and the status is still that of the first failure.
TEST(FieldReaderTest, AFailureSticksAndLaterReadsTakeNothing) {
    const Bytes bytes = MessageBuilder().Int(-2).Int(42).Take();
    net::BufferSource source(bytes);
    FieldReader in(source);
    EXPECT_EQ(in.Text(), "");
    EXPECT_EQ(in.Int(), 0);
    EXPECT_EQ(source.remaining(), 4u);
    EXPECT_EQ(in.status(), ReadStatus::FramingLost);
}

// A negative count is read as 0 and is no failure, unlike a negative text or body length, which
// loses the framing.
TEST(FieldReaderTest, ACountOfZeroOrLessIsAnEmptyList) {
    const Bytes bytes = MessageBuilder().Int(0).Int(-7).Take();
    net::BufferSource source(bytes);
    FieldReader in(source);
    EXPECT_EQ(in.Count(), 0);
    EXPECT_EQ(in.Count(), 0);
    EXPECT_TRUE(in.ok());
}

}  // namespace
