/*
 * Checks how a message's leading code picks the reader of its fields. ReadCodeThenFields() takes
 * the code from the stream and passes it to Decode(), which chooses one of two tables; the row
 * found there reads the fields into one of the variant's types. Messages follow one another in a
 * single source, so a reader that took too much or too little would spoil the next code. A message
 * that breaks off or breaks a limit gives no value, and the reader's status tells which it was.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "net/ByteSource.h"
#include "net/CommandTable.h"
#include "net/FieldReader.h"
#include "net/MessageBuilder.h"

namespace {

using net::Bytes;
using net::FieldReader;
using net::MessageBuilder;

// A protocol of three commands: 1 a number, 2 a list of numbers, and 3 and 4 a left member (one
// reader for both codes).
struct Number {
    std::int32_t value = 0;
};
struct Numbers {
    std::vector<std::int32_t> values;
};
struct Left {
    std::int32_t code = 0;
    std::int32_t userid = 0;
};
// The result for a code without a row; it keeps the code, so the caller can still tell what
// arrived.
struct NoFields {
    std::int32_t code = 0;
};
using Message = std::variant<Number, Numbers, Left, NoFields>;

// Reads one entry; List() takes the count itself and calls this for the entries.
std::int32_t ReadInt(FieldReader& in) {
    return in.Int();
}

Message ReadNumber(FieldReader& in) {
    return Number{in.Int()};
}

Message ReadNumbers(FieldReader& in) {
    return Numbers{in.List(&ReadInt)};
}

constexpr std::array kTable{
    net::CommandReader<Message>{1, &ReadNumber},
    net::CommandReader<Message>{2, &ReadNumbers},
};

// Gets the code as well as the fields, because two rows share this reader and the result must tell
// 3 from 4.
Message ReadLeft(std::int32_t code, FieldReader& in) {
    return Left{code, in.Int()};
}

constexpr std::array kCodedTable{
    net::CommandReader<Message, Message (*)(std::int32_t, FieldReader&)>{3, &ReadLeft},
    net::CommandReader<Message, Message (*)(std::int32_t, FieldReader&)>{4, &ReadLeft},
};

std::optional<Message> Decode(std::int32_t code, FieldReader& fields) {
    // The tables have different reader signatures and so cannot be one array. Codes below 3,
    // listed or not, go to the plain table, so 0 is looked up there and not found.
    if (code >= 3)
        return net::DecodeByTable<NoFields>(kCodedTable, code, fields);
    return net::DecodeByTable<NoFields>(kTable, code, fields);
}

TEST(CommandTableTest, EachCodeIsReadByItsRowAndAnUnlistedCodeHasNoFields) {
    // The stream falls into 1, 7 (a number), 2, 2, 5, 6 (a list of two), 4, 9 (a left member), 0
    // (no row) and a final 8 that stays unread.
    const Bytes bytes =
        MessageBuilder(1).Int(7).Int(2).Int(2).Int(5).Int(6).Int(4).Int(9).Int(0).Int(8).Take();
    net::BufferSource source(bytes);
    FieldReader in(source);

    const auto number = net::ReadCodeThenFields(in, &Decode);
    ASSERT_TRUE(number && std::holds_alternative<Number>(*number));
    EXPECT_EQ(std::get<Number>(*number).value, 7);

    const auto numbers = net::ReadCodeThenFields(in, &Decode);
    ASSERT_TRUE(numbers && std::holds_alternative<Numbers>(*numbers));
    EXPECT_EQ(std::get<Numbers>(*numbers).values, (std::vector<std::int32_t>{5, 6}));

    const auto left = net::ReadCodeThenFields(in, &Decode);
    ASSERT_TRUE(left && std::holds_alternative<Left>(*left));
    EXPECT_EQ(std::get<Left>(*left).code, 4);
    EXPECT_EQ(std::get<Left>(*left).userid, 9);

    // Code 0 is in no table: nothing is read for it, so the next four bytes are the next code.
    const auto unlisted = net::ReadCodeThenFields(in, &Decode);
    ASSERT_TRUE(unlisted && std::holds_alternative<NoFields>(*unlisted));
    EXPECT_EQ(std::get<NoFields>(*unlisted).code, 0);
    EXPECT_EQ(source.remaining(), 4u);
}

TEST(CommandTableTest, AMessageThatCannotBeReadWholeGivesNone) {
    struct Case {
        const char* what;
        Bytes bytes;
        net::ReadStatus expected;
    };
    // Data that ends too early gives Closed: two bytes where a code needs four, or a count of 3
    // with a single entry behind it. A count over the bound gives FramingLost at once, before any
    // entry is looked for.
    const std::vector<Case> cases = {
        {"no code", Bytes{1, 0}, net::ReadStatus::Closed},
        {"a number cut short", MessageBuilder(1).Short(7).Take(), net::ReadStatus::Closed},
        {"a list that ends inside its entries", MessageBuilder(2).Int(3).Int(5).Take(),
         net::ReadStatus::Closed},
        {"a list over the bound", MessageBuilder(2).Int(FieldReader::kMaxListCount + 1).Take(),
         net::ReadStatus::FramingLost},
    };
    for (const Case& c : cases) {
        net::BufferSource source(c.bytes);
        FieldReader in(source);
        EXPECT_FALSE(net::ReadCodeThenFields(in, &Decode)) << c.what;
        EXPECT_EQ(in.status(), c.expected) << c.what;
    }
}

}  // namespace
