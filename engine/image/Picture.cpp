/*
 * Holds pixels in one packed byte vector and moves them to and from PNG and JPEG through stb.
 * Pixel access goes through Contains and then Offset, so coordinates outside the picture never
 * reach the vector. Loading works on local values and writes the members only once decoding has
 * succeeded, while encoding collects stb's output in a vector that is returned empty on failure.
 */
#include "engine/image/Picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Zero is allowed and makes an empty picture without a log line.
bool SideInRange(int side) {
    return side >= 0 && side <= Picture::kMaxSide;
}

// The write callback for stb, which may deliver one file in several pieces; context is the output
// vector, so each piece is appended.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// stb may have no reason to give, and building a string from a null pointer is undefined.
std::string FailureReason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown";
}

}  // namespace

Picture::Picture(int width, int height, PictureFormat format) : format_(format) {
    if (!SideInRange(width) || !SideInRange(height)) {
        Log::Error("image",
                   "Picture: refused size " + std::to_string(width) + " x " + std::to_string(height));
        // The sides stay 0 and there are no pixels, so empty() is true; the requested format is
        // kept.
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                       static_cast<std::size_t>(bytesPerPixel()),
                   0);
    // Zero bytes alone would read as transparent in RGBA32. Fill relies on the sides and the pixel
    // storage being set already.
    Fill(Color32{});
}

int Picture::BytesPerPixel(PictureFormat format) {
    return format == PictureFormat::RGB24 ? 3 : 4;
}

bool Picture::Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
}

// Valid only for coordinates that passed Contains. In an RGBA32 picture 10 wide, pixel (3, 2)
// starts at byte (2 * 10 + 3) * 4 = 92.
std::size_t Picture::Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
           static_cast<std::size_t>(bytesPerPixel());
}

Color32 Picture::GetPixel(int x, int y) const {
    if (!Contains(x, y))
        return Color32{0, 0, 0, 0};
    const std::uint8_t* p = pixels_.data() + Offset(x, y);
    return Color32{p[0], p[1], p[2], format_ == PictureFormat::RGBA32 ? p[3] : std::uint8_t{255}};
}

void Picture::SetPixel(int x, int y, const Color32& pixel) {
    if (!Contains(x, y))
        return;
    std::uint8_t* p = pixels_.data() + Offset(x, y);
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    // An RGB24 pixel has three bytes, so a fourth write would land in the next pixel or past the
    // end.
    if (format_ == PictureFormat::RGBA32)
        p[3] = pixel.a;
}

void Picture::Fill(const Color32& pixel) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, pixel);
}

bool Picture::LoadImage(std::span<const std::uint8_t> bytes) {
    // stb takes the length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::Error("image", "Picture: no picture in " + std::to_string(bytes.size()) + " bytes");
        return false;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The header alone tells the size, so an oversized picture is refused before any pixel is decoded.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        Log::Error("image", "Picture: bytes are not a PNG or JPEG picture (" + FailureReason() + ")");
        return false;
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::Error("image",
                   "Picture: refused picture of " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    // The last argument makes stb convert to this picture's format, whatever the file holds;
    // unique_ptr releases the buffer with stb's own function.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, bytesPerPixel()),
        &stbi_image_free);
    if (!decoded) {
        Log::Error("image", "Picture: could not decode the picture (" + FailureReason() + ")");
        return false;
    }
    // Uses bytesPerPixel(), not channels, because channels reports the file's own count. A 2 x 3
    // PNG with alpha loaded into an RGB24 picture yields 18 bytes, although channels is 4.
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                             static_cast<std::size_t>(bytesPerPixel());
    pixels_.assign(decoded.get(), decoded.get() + size);
    width_ = width;
    height_ = height;
    return true;
}

std::vector<std::uint8_t> Picture::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    if (empty()) {
        Log::Error("image", "Picture: cannot encode an empty picture");
        return out;
    }
    // The final argument is the row stride; rows have no padding, so it is width times pixel size.
    if (!stbi_write_png_to_func(&AppendBytes, &out, width_, height_, bytesPerPixel(), pixels_.data(),
                                width_ * bytesPerPixel())) {
        Log::Error("image", "Picture: PNG encoding failed");
        // Pieces may have been appended before the failure, so they are dropped and the caller can
        // take an empty result as failure.
        out.clear();
    }
    return out;
}

std::vector<std::uint8_t> Picture::EncodeToJPG(int quality) const {
    std::vector<std::uint8_t> out;
    if (empty()) {
        Log::Error("image", "Picture: cannot encode an empty picture");
        return out;
    }
    // Unlike the PNG writer this one takes no stride and expects packed rows. The clamp turns 0
    // into 1, where stb would read 0 as a request for its own default quality.
    if (!stbi_write_jpg_to_func(&AppendBytes, &out, width_, height_, bytesPerPixel(), pixels_.data(),
                                std::clamp(quality, 1, 100))) {
        Log::Error("image", "Picture: JPEG encoding failed");
        out.clear();
    }
    return out;
}

}  // namespace engine
