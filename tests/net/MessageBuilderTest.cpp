/*
 * Checks the byte layout of built messages: ints take four bytes, low byte first, and texts in
 * UTF-16 and wrapped bodies follow their length in bytes.
 */
#include <gtest/gtest.h>

#include "net/MessageBuilder.h"

namespace {

using net::Bytes;
using net::MessageBuilder;

TEST(MessageBuilderTest, StartsWithTheCodeAndPutsTheByteCountBeforeEachText) {
    const Bytes message = MessageBuilder(1017).Text("abc").Text("").Take();
    const Bytes expected = {0xF9, 0x03, 0x00, 0x00,                                      // 1017
                            0x06, 0x00, 0x00, 0x00, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00,  // abc
                            0x00, 0x00, 0x00, 0x00};                                     // empty text
    EXPECT_EQ(message, expected);
}

TEST(MessageBuilderTest, ATextOutsideTheBasicPlaneCountsFourBytesACharacter) {
    const Bytes message = MessageBuilder().Text("a\xF0\x9F\x98\x80").Take();
    // Four bytes of count, then two for the letter and four for the surrogate pair.
    ASSERT_EQ(message.size(), 4u + 6u);
    EXPECT_EQ(message[0], 6);
}

TEST(MessageBuilderTest, AWrappedBodyIsItsByteCountAndItsBytes) {
    MessageBuilder body;
    body.Int(7).Flag(true);
    const Bytes message = MessageBuilder(1011).Body(body.bytes()).Take();
    // The flag takes a whole int, so the body counts 8 bytes.
    const Bytes expected = {0xF3, 0x03, 0, 0, 8, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(message, expected);
}

}  // namespace
