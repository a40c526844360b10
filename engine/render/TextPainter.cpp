/*
 * Lays out styled text, renders it into textures with SDL_ttf and keeps the results for reuse.
 * Render looks the request up by a key made from its content; on a miss, Arrange measures and
 * breaks the text into lines, and Draw paints those lines into one texture. Arrange and Draw must
 * choose fonts in the same way, or the glyphs would not fit the measured positions. EndFrame moves
 * the frame counter on and drops old images, so a reference returned by Render should not be held
 * across it.
 */
#include "engine/render/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/image/Picture.h"
#include "engine/render/FontLibrary.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {

constexpr float kScriptScale = 0.7f;  // sub- and superscript size against the text's size

int StyleBits(const TextRun& run) {
    int bits = TTF_STYLE_NORMAL;
    if (run.bold)
        bits |= TTF_STYLE_BOLD;
    if (run.italic)
        bits |= TTF_STYLE_ITALIC;
    if (run.underline)
        bits |= TTF_STYLE_UNDERLINE;
    if (run.strikethrough)
        bits |= TTF_STYLE_STRIKETHROUGH;
    return bits;
}

// Size 20 gives 14 for a sub- or superscript, and the result never falls below 1.
int RunSize(const TextRun& run, int pixelSize) {
    if (run.script == ScriptPosition::Normal)
        return pixelSize;
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * kScriptScale)));
}

// Characters from the CJK blocks on (and those outside the basic plane) may be broken after,
// as Chinese text has no spaces between words.
bool BreaksAnywhere(char16_t unit) {
    // Surrogates start at 0xD800, so both halves of a pair pass this test; the caller has to keep
    // them together.
    return unit >= 0x2E80;
}

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

// Scales the coverage of rendered glyphs (SDL_ttf gives ARGB8888, alpha in the top byte).
void ScaleAlpha(SDL_Surface& glyphs, float factor) {
    // SDL requires some surfaces to be locked before their pixels are touched.
    if (SDL_LockSurface(&glyphs) != 0)
        return;
    const std::uint32_t scale = Byte(factor);
    for (int y = 0; y < glyphs.h; ++y) {
        // Rows are found through the pitch, which is in bytes and may be larger than the width
        // times four.
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(glyphs.pixels) + y * glyphs.pitch);
        for (int x = 0; x < glyphs.w; ++x) {
            // A factor of 0.5 becomes 128, so coverage 200 turns into 200 * 128 / 255 = 100. The
            // colour bits stay as they are.
            const std::uint32_t alpha = (row[x] >> 24) * scale / 255;
            row[x] = (row[x] & 0x00FFFFFFu) | (alpha << 24);
        }
    }
    SDL_UnlockSurface(&glyphs);
}

// Whatever changes the picture has to be part of the key: text, colour, style and script of each
// run, then size, wrap width and alignment. A new request field that affects the result must be
// added here, or requests that differ in it would share one image. Alignment counts in hundredths.
std::string KeyOf(const TextRequest& request) {
    std::string key;
    for (const TextRun& run : request.runs) {
        key += run.text;
        const Color32 c(run.color);
        key += {'\x1f',
                static_cast<char>(c.r),
                static_cast<char>(c.g),
                static_cast<char>(c.b),
                static_cast<char>(c.a),
                static_cast<char>(StyleBits(run)),
                static_cast<char>(run.script)};
    }
    key += '\x1e' + std::to_string(request.pixelSize) + ',' + std::to_string(request.wrapWidth) + ',' +
           std::to_string(std::lround(request.align * 100.f));
    return key;
}

}  // namespace

// Wrap width and alignment keep their defaults; a caller sets them on the result.
TextRequest TextRequest::Plain(std::string text, const Color& color, int pixelSize) {
    TextRequest request;
    TextRun run;
    run.text = std::move(text);
    run.color = color;
    request.runs.push_back(std::move(run));
    request.pixelSize = pixelSize;
    return request;
}

struct TextPainter::Layout {
    struct Segment {
        std::string text;
        std::size_t run = 0;
        int x = 0;
        int width = 0;
    };
    struct Line {
        std::vector<Segment> segments;
        int contentWidth = 0;  // trailing spaces left out, so centred lines stay centred
        int endX = 0;          // trailing spaces included: where typing goes on
    };
    // One empty line from the start, so lines.back() is valid before any text is placed.
    std::vector<Line> lines{1};
    int width = 0;
    int lineHeight = 0;
    int ascent = 0;
};

TextPainter::TextPainter(FontLibrary& fonts, SDL_Renderer* renderer) : fonts_(fonts), renderer_(renderer) {}

TextPainter::~TextPainter() = default;

// Without a font, the pixel size stands in for the line height.
int TextPainter::LineHeight(int pixelSize) {
    TTF_Font* font = fonts_.At(pixelSize);
    return font ? TTF_FontLineSkip(font) : std::max(1, pixelSize);
}

const TextImage& TextPainter::Render(const TextRequest& request) {
    std::string key = KeyOf(request);
    if (auto found = cache_.find(key); found != cache_.end()) {
        // Marks the image as used in this frame, which keeps EndFrame from dropping it.
        found->second.lastUsed = frame_;
        return found->second.image;
    }
    Entry entry;
    entry.lastUsed = frame_;
    const Layout layout = Arrange(request);
    entry.image.width = std::min(layout.width, Picture::kMaxSide);
    entry.image.height =
        std::min(static_cast<int>(layout.lines.size()) * layout.lineHeight, Picture::kMaxSide);
    entry.image.lineHeight = layout.lineHeight;
    const Layout::Line& last = layout.lines.back();
    // Where typing would go on after the last line. With a widest line of 100, a last line of 40
    // and alignment 0.5, the line starts at 30, and its endX is added to that.
    const float lastOffset = static_cast<float>(layout.width - last.contentWidth) * request.align;
    entry.image.end =
        Vector2(lastOffset + static_cast<float>(last.endX),
                static_cast<float>((static_cast<int>(layout.lines.size()) - 1) * layout.lineHeight));
    // Without a renderer the measurements are still returned, with a null texture.
    if (renderer_ && entry.image.width > 0 && entry.image.height > 0)
        entry.texture = Draw(request, layout);
    entry.image.texture = entry.texture.get();
    return cache_.emplace(std::move(key), std::move(entry)).first->second.image;
}

// Places the text piece by piece, where a piece is a word, a space or a single freely breakable
// character. Without a base font the line height stays 0, so Render draws nothing.
TextPainter::Layout TextPainter::Arrange(const TextRequest& request) {
    Layout layout;
    TTF_Font* base = fonts_.At(request.pixelSize);
    if (!base)
        return layout;
    layout.lineHeight = TTF_FontLineSkip(base);
    layout.ascent = TTF_FontAscent(base);

    bool wrapped = false;  // the current line began at a wrap, so its leading spaces are dropped
    auto place = [&](const std::string& piece, std::size_t runIndex, bool space) {
        const TextRun& run = request.runs[runIndex];
        TTF_Font* font = fonts_.At(RunSize(run, request.pixelSize), StyleBits(run));
        int width = 0;
        if (!font || TTF_SizeUTF8(font, piece.c_str(), &width, nullptr) != 0)
            return;
        Layout::Line* line = &layout.lines.back();
        // A piece wraps only if something already stands on the line, so a word wider than the
        // limit gets a line to itself and sticks out. With a limit of 100 and 80 used, a word of
        // 30 moves down. Spaces never cause a wrap.
        if (request.wrapWidth > 0 && !space && line->endX > 0 && line->endX + width > request.wrapWidth) {
            layout.lines.emplace_back();
            line = &layout.lines.back();
            wrapped = true;
        }
        // Spaces after a wrap are dropped, but those after a line break in the text are kept as
        // indentation, because the break clears the flag.
        if (space && wrapped && line->endX == 0)
            return;
        // Adjoining pieces of the same run are joined, so that Draw renders them in one call.
        if (!line->segments.empty() && line->segments.back().run == runIndex &&
            line->segments.back().x + line->segments.back().width == line->endX) {
            line->segments.back().text += piece;
            line->segments.back().width += width;
        } else {
            line->segments.push_back({piece, runIndex, line->endX, width});
        }
        line->endX += width;
        // A space advances endX alone; the next word then takes it into the content width.
        if (!space)
            line->contentWidth = line->endX;
    };

    for (std::size_t r = 0; r < request.runs.size(); ++r) {
        const std::u16string units = text::ToUtf16(request.runs[r].text);
        std::u16string word;
        auto flush = [&] {
            if (!word.empty())
                place(text::ToUtf8(word), r, false);
            word.clear();
        };
        for (std::size_t i = 0; i < units.size(); ++i) {
            const char16_t unit = units[i];
            if (unit == u'\n') {
                flush();
                layout.lines.emplace_back();
                wrapped = false;
            } else if (unit == u'\r') {
                // Skipped, so a carriage return followed by a line feed counts as one break.
                continue;
            } else if (unit == u' ' || unit == u'\t') {
                flush();
                // A tab is set as a single space.
                place(" ", r, true);
            } else if (BreaksAnywhere(unit)) {
                flush();
                // A high surrogate takes the unit after it along, since half a pair is not a
                // character. The loop then steps over the second unit.
                const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size();
                place(text::ToUtf8(units.substr(i, pair ? 2 : 1)), r, false);
                if (pair)
                    ++i;
            } else {
                word += unit;
            }
        }
        // A word ends with its run, because a piece has one font and colour; a line may therefore
        // wrap where two runs meet inside a word.
        flush();
    }
    for (const Layout::Line& line : layout.lines) layout.width = std::max(layout.width, line.contentWidth);
    return layout;
}

std::unique_ptr<SDL_Texture, TextPainter::DestroyTexture> TextPainter::Draw(const TextRequest& request,
                                                                            const Layout& layout) {
    // The same limits as in Render, so the texture has the size that the image reports.
    const int width = std::min(layout.width, Picture::kMaxSide);
    const int height = std::min(static_cast<int>(layout.lines.size()) * layout.lineHeight, Picture::kMaxSide);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target)
        return nullptr;
    SDL_FillRect(target, nullptr, 0);
    for (std::size_t l = 0; l < layout.lines.size(); ++l) {
        const Layout::Line& line = layout.lines[l];
        const int lineX =
            static_cast<int>(std::lround(static_cast<float>(width - line.contentWidth) * request.align));
        const int lineTop = static_cast<int>(l) * layout.lineHeight;
        for (const Layout::Segment& segment : line.segments) {
            const TextRun& run = request.runs[segment.run];
            const int size = RunSize(run, request.pixelSize);
            TTF_Font* font = fonts_.At(size, StyleBits(run));
            if (!font)
                continue;
            // Glyphs are rendered opaque; the run's alpha is worked into their coverage
            // afterwards.
            const SDL_Color color{Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), 255};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, segment.text.c_str(), color);
            if (!glyphs)
                continue;
            if (run.color.a < 1.f)
                ScaleAlpha(*glyphs, run.color.a);
            // Copied, not blended: blending onto the transparent image would darken the glyphs' edges.
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            // Puts all fonts of a line on one baseline: with a line ascent of 20, a font of ascent
            // 14 starts 6 pixels lower. Scripts leave the baseline and align with the top or
            // bottom of the line instead.
            int y = lineTop + layout.ascent - TTF_FontAscent(font);
            if (run.script == ScriptPosition::Superscript)
                y = lineTop;
            else if (run.script == ScriptPosition::Subscript)
                y = lineTop + layout.lineHeight - TTF_FontHeight(font);
            SDL_Rect at{lineX + segment.x, y, glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, target, &at);
            SDL_FreeSurface(glyphs);
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, target);
    SDL_FreeSurface(target);
    // The image is transparent around the glyphs, so it has to be blended when drawn.
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SDL_Texture, DestroyTexture>(texture);
}

// Drops images in two steps: first those unused for kKeepFrames frames, then, if too many remain,
// all that this frame did not use. Images used in this frame survive even above the limit. The
// counter moves on last, as both tests compare with the frame just ended.
void TextPainter::EndFrame() {
    const long long frame = frame_;
    std::erase_if(cache_, [frame](const auto& item) { return frame - item.second.lastUsed >= kKeepFrames; });
    if (cache_.size() > kMaxImages)
        std::erase_if(cache_, [frame](const auto& item) { return item.second.lastUsed < frame; });
    ++frame_;
}

}  // namespace engine
