#pragma once
// A picture in memory: width × height pixels, rows from the top, tightly packed, in one of two
// formats. Pictures are what texture widgets show, what a download or a photo decodes into and what
// a screen read-back fills. Decoding is defensive: bytes that are not a PNG or JPEG picture, or a
// picture larger than kMaxSide on a side, leave the picture unchanged and log why.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class PictureFormat { RGB24, RGBA32 };

class Picture {
public:
    // Largest width or height accepted, by construction and by decoding.
    static constexpr int kMaxSide = 8192;
    static constexpr int kDefaultJpegQuality = 75;

    // An empty 0 × 0 picture.
    Picture() = default;
    // Opaque black pixels. A side below 0 or above kMaxSide is logged and gives an empty picture.
    Picture(int width, int height, PictureFormat format = PictureFormat::RGBA32);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] PictureFormat format() const { return format_; }
    [[nodiscard]] bool empty() const { return width_ == 0 || height_ == 0; }
    [[nodiscard]] int bytesPerPixel() const { return BytesPerPixel(format_); }
    [[nodiscard]] static int BytesPerPixel(PictureFormat format);
    // The pixel bytes, rows from the top; RGB or RGBA order within a pixel.
    [[nodiscard]] const std::vector<std::uint8_t>& data() const { return pixels_; }

    // Outside the picture: transparent black. An RGB24 picture reads with alpha 255.
    [[nodiscard]] Color32 GetPixel(int x, int y) const;
    // Outside the picture: ignored. An RGB24 picture drops the alpha.
    void SetPixel(int x, int y, const Color32& pixel);
    void Fill(const Color32& pixel);

    // Decodes PNG or JPEG bytes. On success the picture takes the image's size and keeps its own
    // format (pixels are converted). On failure it returns false, logs the reason and changes nothing.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    // The encoded file bytes; empty (and logged) for an empty picture. JPEG drops alpha; quality is
    // clamped to 1..100.
    [[nodiscard]] std::vector<std::uint8_t> EncodeToPNG() const;
    [[nodiscard]] std::vector<std::uint8_t> EncodeToJPG(int quality = kDefaultJpegQuality) const;

private:
    [[nodiscard]] bool Contains(int x, int y) const;
    [[nodiscard]] std::size_t Offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    PictureFormat format_ = PictureFormat::RGBA32;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
