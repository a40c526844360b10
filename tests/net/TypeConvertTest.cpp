/*
 * Checks the conversion between values and their wire bytes in both directions. A table pins the
 * exact encoding, round trips show that decoding restores the value, and the remaining tests feed
 * in short or broken bytes. Numbers that lack bytes decode to zero and leave an error line in the
 * log, so those tests count log lines along with the values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/TypeConvert.h"
#include "tests/support/EngineTest.h"

namespace {

using net::Bytes;
using net::TypeConvert;

class TypeConvertTest : public engine::testing::EngineTest {
protected:
    // The count is a running total, so later expectations within a test include the errors before
    // them.
    [[nodiscard]] int ErrorLines() { return log().Count(engine::LogLevel::Error); }
};

// One table row: bytes comes from the converter, expected is written out by hand, and what names
// the row when the two differ.
struct Encoding {
    const char* what;
    Bytes bytes;
    Bytes expected;
};

TEST_F(TypeConvertTest, EncodesEveryFieldTypeLittleEndian) {
    // In the long, the first byte is the 1 and the sixth, with weight 2^40, is the other. The
    // character outside the basic plane becomes the pair D83D DE00, each half low byte first. The
    // quaternion is built as x, y, z, w but is sent with w in front.
    const std::vector<Encoding> cases = {
        {"int 1000", TypeConvert::GetBytes(std::int32_t{1000}), {0xE8, 0x03, 0x00, 0x00}},
        {"int -1", TypeConvert::GetBytes(std::int32_t{-1}), {0xFF, 0xFF, 0xFF, 0xFF}},
        {"short -2", TypeConvert::GetBytes(std::int16_t{-2}), {0xFE, 0xFF}},
        {"long 2^40 + 1", TypeConvert::GetBytes(std::int64_t{(1LL << 40) + 1}), {1, 0, 0, 0, 0, 1, 0, 0}},
        {"float 1", TypeConvert::GetBytes(1.0f), {0x00, 0x00, 0x80, 0x3F}},
        {"float -3.5", TypeConvert::GetBytes(-3.5f), {0x00, 0x00, 0x60, 0xC0}},
        {"text abc", TypeConvert::GetBytes("abc"), {0x61, 0x00, 0x62, 0x00, 0x63, 0x00}},
        {"empty text", TypeConvert::GetBytes(""), {}},
        {"text 中", TypeConvert::GetBytes("中"), {0x2D, 0x4E}},
        {"text outside the basic plane", TypeConvert::GetBytes("\xF0\x9F\x98\x80"), {0x3D, 0xD8, 0x00, 0xDE}},
        {"vector x, y, z",
         TypeConvert::GetBytes(engine::Vector3(1, 2, -1), true),
         {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x80, 0xBF}},
        {"identity rotation, w first",
         TypeConvert::GetBytes(engine::Quaternion(0, 0, 0, 1), false),
         {0x00, 0x00, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.bytes, c.expected) << c.what;
}

TEST_F(TypeConvertTest, ReadsBackWhatItEncodes) {
    EXPECT_EQ(TypeConvert::GetInt(TypeConvert::GetBytes(std::int32_t{-123456})), -123456);
    EXPECT_EQ(TypeConvert::GetShort(TypeConvert::GetBytes(std::int16_t{-2})), -2);
    EXPECT_EQ(TypeConvert::GetLong(TypeConvert::GetBytes(std::int64_t{-9000000000})), -9000000000);
    // Exact equality is right even for 0.1f, since the four bytes restore the same float without
    // rounding.
    EXPECT_EQ(TypeConvert::GetFloat(TypeConvert::GetBytes(0.1f)), 0.1f);
    EXPECT_EQ(TypeConvert::GetString(TypeConvert::GetBytes("划船 \xF0\x9F\x9A\xA3")),
              "划船 \xF0\x9F\x9A\xA3");
    const engine::Vector3 v(1.5f, -2, 3);
    const engine::Vector3 readV = TypeConvert::GetVector3(TypeConvert::GetBytes(v, true));
    EXPECT_EQ(readV.x, v.x);
    EXPECT_EQ(readV.y, v.y);
    EXPECT_EQ(readV.z, v.z);
    // Four different components, so a swapped order between writing and reading would show.
    const engine::Quaternion q(0.5f, -0.5f, 0.25f, 0.75f);
    const engine::Quaternion readQ = TypeConvert::GetQuaternion(TypeConvert::GetBytes(q, true));
    EXPECT_EQ(readQ.x, q.x);
    EXPECT_EQ(readQ.y, q.y);
    EXPECT_EQ(readQ.z, q.z);
    EXPECT_EQ(readQ.w, q.w);
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(TypeConvertTest, TooFewBytesGiveZeroAndOneErrorLineEach) {
    const Bytes two = {0x01, 0x02};
    EXPECT_EQ(TypeConvert::GetInt(two), 0);
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "error:"));
    EXPECT_EQ(TypeConvert::GetFloat(two), 0.0f);
    EXPECT_EQ(TypeConvert::GetLong(Bytes(7, 0xFF)), 0);
    EXPECT_EQ(TypeConvert::GetShort(Bytes{0x01}), 0);
    // One line from the int above and one each from the float, the long and the short.
    EXPECT_EQ(ErrorLines(), 4);
}

TEST_F(TypeConvertTest, AVectorOrRotationKeepsTheComponentsThatFit) {
    // Eight bytes hold two floats. Read as a vector they are x and y, and the missing z adds one
    // error line. Read as a rotation they are w and x, because w comes first, and the missing y
    // and z add two more, which makes three.
    Bytes eight = TypeConvert::GetBytes(1.0f);
    const Bytes y = TypeConvert::GetBytes(2.0f);
    eight.insert(eight.end(), y.begin(), y.end());
    const engine::Vector3 v = TypeConvert::GetVector3(eight);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.0f);
    EXPECT_EQ(v.z, 0.0f);
    EXPECT_EQ(ErrorLines(), 1);
    const engine::Quaternion q = TypeConvert::GetQuaternion(eight);
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(q.x, 2.0f);
    EXPECT_EQ(q.y, 0.0f);
    EXPECT_EQ(q.z, 0.0f);
    EXPECT_EQ(ErrorLines(), 3);
}

TEST_F(TypeConvertTest, BrokenUtf16ReadsAsReplacementCharacters) {
    EXPECT_EQ(TypeConvert::GetString(Bytes{0x61, 0x00, 0x62}), "a\xEF\xBF\xBD");  // odd last byte
    // 0xD83D opens a surrogate pair, but 0x0061 cannot close it. The first unit is replaced by
    // U+FFFD and the letter after it is kept.
    EXPECT_EQ(TypeConvert::GetString(Bytes{0x3D, 0xD8, 0x61, 0x00}),
              "\xEF\xBF\xBD"
              "a");  // lone surrogate
    EXPECT_EQ(TypeConvert::GetString(Bytes{}), "");
}

}  // namespace
