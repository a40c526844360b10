/*
 * Exercises Picture: creation within size limits, pixel access, and encoding to and decoding from
 * PNG and JPEG. Generated pictures are encoded and loaded into another picture, then compared
 * exactly for PNG and within a tolerance for JPEG. Loading adopts the size of the encoded image
 * but keeps the target's own pixel format. When loading fails, the target must stay as it was and
 * one error must be logged.
 */
#include "engine/image/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A picture whose every pixel differs, so a transposed or shifted decode shows.
Picture Gradient(int width, int height, PictureFormat format) {
    // The divisors below are kept at 1 or more, so a picture one pixel wide or high does not
    // divide by zero. With width 37, x = 36 gives red 255. Alpha runs from 151 to 200, never 255,
    // so a lost alpha channel shows.
    Picture picture(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(
                x, y,
                Color32{static_cast<std::uint8_t>(x * 255 / std::max(1, width - 1)),
                        static_cast<std::uint8_t>(y * 255 / std::max(1, height - 1)),
                        static_cast<std::uint8_t>((x + y) % 256), static_cast<std::uint8_t>(200 - x % 50)});
    return picture;
}

// Returns the largest difference in red, green or blue. Alpha is left out because JPEG does not
// store it. The loops use the size of a, so b must be at least as large.
int MaxChannelDifference(const Picture& a, const Picture& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color32 p = a.GetPixel(x, y);
            const Color32 q = b.GetPixel(x, y);
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    return worst;
}

TEST(PictureTest, NewPictureIsOpaqueBlackOfItsSize) {
    const Picture picture(3, 2, PictureFormat::RGB24);
    EXPECT_EQ(picture.width(), 3);
    EXPECT_EQ(picture.height(), 2);
    // Three bytes per pixel without row padding: 3 x 2 x 3 = 18.
    EXPECT_EQ(picture.data().size(), 18u);
    // RGB24 stores no alpha, so it reads as 255.
    EXPECT_EQ(picture.GetPixel(2, 1), (Color32{0, 0, 0, 255}));
}

TEST(PictureTest, SizesOutsideTheLimitGiveAnEmptyPicture) {
    struct Case {
        int width;
        int height;
        bool accepted;
    };
    // The limit itself is allowed, and so is 0 x 0, which logs nothing. One bad side empties the
    // whole picture, so 1 x (kMaxSide + 1) ends as 0 x 0.
    const std::vector<Case> cases = {
        {Picture::kMaxSide, 1, true},      {1, Picture::kMaxSide, true},      {0, 0, true},
        {Picture::kMaxSide + 1, 1, false}, {1, Picture::kMaxSide + 1, false}, {-1, 4, false},
    };
    for (const Case& c : cases) {
        // Must exist before the picture, since the constructor is what logs the refusal. A new
        // capture for each case starts the count at zero.
        LogCapture log;
        const Picture picture(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(picture.width(), c.accepted ? c.width : 0);
        EXPECT_EQ(picture.height(), c.accepted ? c.height : 0);
        EXPECT_EQ(log.Count(LogLevel::Error), c.accepted ? 0 : 1);
    }
}

TEST(PictureTest, PixelAccessOutsideThePictureIsHarmless) {
    Picture picture(2, 2);
    picture.SetPixel(-1, 0, Color32{1, 2, 3, 4});
    // In a picture two pixels wide, an unchecked (2, 0) would land on (0, 1). The loop below would
    // find that pixel changed.
    picture.SetPixel(2, 0, Color32{1, 2, 3, 4});
    // Reading outside gives transparent black, which differs from the opaque black of a new pixel.
    EXPECT_EQ(picture.GetPixel(0, 2), (Color32{0, 0, 0, 0}));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(picture.GetPixel(x, y), (Color32{0, 0, 0, 255}));
}

TEST(PictureTest, PngRoundTripIsExactInBothFormats) {
    for (PictureFormat format : {PictureFormat::RGBA32, PictureFormat::RGB24}) {
        // Unequal, odd sides reveal swapped dimensions and padded rows: an RGB24 row is 37 x 3 =
        // 111 bytes, not a multiple of four.
        const Picture original = Gradient(37, 21, format);
        const std::vector<std::uint8_t> png = original.EncodeToPNG();
        ASSERT_FALSE(png.empty());
        // Starts with another size but the same format, so the raw bytes can be compared after
        // loading.
        Picture decoded(1, 1, format);
        ASSERT_TRUE(decoded.LoadImage(png));
        EXPECT_EQ(decoded.width(), 37);
        EXPECT_EQ(decoded.height(), 21);
        EXPECT_EQ(decoded.data(), original.data());
    }
}

TEST(PictureTest, JpegRoundTripKeepsSizeAndIsClose) {
    // A smooth gradient suits lossy compression. The largest values, 63 x 4 = 252 and 47 x 5 =
    // 235, still fit into a byte.
    Picture original(64, 48, PictureFormat::RGB24);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            original.SetPixel(
                x, y, Color32{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5), 128});
    const std::vector<std::uint8_t> jpeg = original.EncodeToJPG(95);
    ASSERT_GE(jpeg.size(), 2u);
    // A JPEG stream begins with the marker bytes FF D8.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    Picture decoded;
    ASSERT_TRUE(decoded.LoadImage(jpeg));
    EXPECT_EQ(decoded.width(), 64);
    EXPECT_EQ(decoded.height(), 48);
    EXPECT_LE(MaxChannelDifference(original, decoded), 12);
    EXPECT_EQ(decoded.GetPixel(10, 10).a, 255);  // JPEG has no alpha: an RGBA picture reads opaque
}

TEST(PictureTest, LowerJpegQualityGivesFewerBytes) {
    const Picture original = Gradient(64, 64, PictureFormat::RGB24);
    EXPECT_LT(original.EncodeToJPG(10).size(), original.EncodeToJPG(100).size());
    EXPECT_EQ(original.EncodeToJPG(-5), original.EncodeToJPG(1));  // clamped
}

TEST(PictureTest, DecodingConvertsToThePicturesOwnFormat) {
    const Picture rgba = Gradient(4, 4, PictureFormat::RGBA32);
    Picture rgb(1, 1, PictureFormat::RGB24);
    ASSERT_TRUE(rgb.LoadImage(rgba.EncodeToPNG()));
    EXPECT_EQ(rgb.format(), PictureFormat::RGB24);
    EXPECT_EQ(rgb.data().size(), 4u * 4u * 3u);
    // The source alpha here is 200 - 3 = 197. It is dropped on loading, so the RGB24 picture reads
    // 255 instead.
    const Color32 p = rgba.GetPixel(3, 2);
    EXPECT_EQ(rgb.GetPixel(3, 2), (Color32{p.r, p.g, p.b, 255}));
}

TEST(PictureTest, EncodingAnEmptyPictureFailsCleanly) {
    LogCapture log;
    // A default picture has no pixels to encode. Both encoders report that with an empty result
    // and one error each.
    const Picture empty;
    EXPECT_TRUE(empty.EncodeToPNG().empty());
    EXPECT_TRUE(empty.EncodeToJPG().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// Bytes of a valid PNG with the width in its header replaced.
std::vector<std::uint8_t> WithPngWidth(std::vector<std::uint8_t> png, std::uint32_t width) {
    // Signature (8), chunk length (4), "IHDR" (4), then the big-endian width.
    png[16] = static_cast<std::uint8_t>(width >> 24);
    png[17] = static_cast<std::uint8_t>(width >> 16);
    png[18] = static_cast<std::uint8_t>(width >> 8);
    png[19] = static_cast<std::uint8_t>(width);
    // Only the width changes; the header's checksum keeps its old value. The bytes were passed by
    // value, so the caller's PNG remains intact for other cases.
    return png;
}

TEST(PictureTest, BadBytesLeaveThePictureUnchanged) {
    const std::vector<std::uint8_t> png = Gradient(8, 8, PictureFormat::RGBA32).EncodeToPNG();
    const std::vector<std::uint8_t> jpeg = Gradient(16, 16, PictureFormat::RGB24).EncodeToJPG();
    const std::string text = "<html>not found</html>";
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        std::string reason;
    };
    // The cases fail at successive stages: no bytes, an unknown format, data that breaks off, and
    // a size over the limit. An empty reason means that only the error count is checked.
    const std::vector<Case> cases = {
        {"empty", {}, "no picture"},
        {"text", std::vector<std::uint8_t>(text.begin(), text.end()), "not a PNG or JPEG"},
        {"png signature only", std::vector<std::uint8_t>(png.begin(), png.begin() + 8), "not a PNG or JPEG"},
        {"png cut in its data", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2),
         "decode"},
        {"jpeg cut after its header", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 200), "decode"},
        {"png one pixel too wide", WithPngWidth(png, Picture::kMaxSide + 1), "refused"},
        {"png of absurd width", WithPngWidth(png, 0x7FFFFFFFu), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The size 3 x 5 matches none of the encoded pictures, so a target resized before the
        // failure was noticed would show.
        Picture target = Gradient(3, 5, PictureFormat::RGBA32);
        const std::vector<std::uint8_t> before = target.data();
        EXPECT_FALSE(target.LoadImage(c.bytes));
        EXPECT_EQ(target.width(), 3);
        EXPECT_EQ(target.height(), 5);
        EXPECT_EQ(target.data(), before);
        // Exactly one error: a failure must not be logged again on its way up.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        if (!c.reason.empty()) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
        }
    }
}

TEST(PictureTest, PictureAtTheSideLimitDecodes) {
    // Counterpart of the refused case of kMaxSide + 1: the limit itself must decode. A height of
    // one pixel keeps the picture small.
    const Picture wide(Picture::kMaxSide, 1, PictureFormat::RGB24);
    Picture decoded;
    ASSERT_TRUE(decoded.LoadImage(wide.EncodeToPNG()));
    EXPECT_EQ(decoded.width(), Picture::kMaxSide);
}

}  // namespace
}  // namespace engine
