#pragma once
// Texts as the front end draws them: runs of mark-up laid out in lines (broken at line breaks
// and, within a wrap width, between words and between CJK characters), rendered once into a
// texture and kept while the same text is drawn frame after frame.

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/LabelMarkup.h"

namespace engine {

class FontLibrary;

struct TextRequest {
    // The colour's alpha scales the run against the rest (1: as opaque as the text as a whole).
    std::vector<TextRun> runs;
    int pixelSize = 20;
    int wrapWidth = 0;  // pixels; 0: lines break only at line breaks
    float align = 0.f;  // where shorter lines sit: 0 left, 0.5 centred, 1 right

    // One run of plain text in one colour.
    [[nodiscard]] static TextRequest Plain(std::string text, const Color& color, int pixelSize);
};

struct TextImage {
    SDL_Texture* texture = nullptr;  // none for a text with nothing to draw, or without a font
    int width = 0;
    int height = 0;  // every line, empty ones included
    int lineHeight = 0;
    // Where a caret after the last character goes (the top of its line), in image pixels.
    Vector2 end;
};

class TextPainter {
public:
    // An image not drawn for this many frames is dropped.
    static constexpr long long kKeepFrames = 120;
    // Above this many images, those not drawn in the last frame are dropped as well.
    static constexpr std::size_t kMaxImages = 2048;

    // Without a renderer texts are laid out but not drawn.
    TextPainter(FontLibrary& fonts, SDL_Renderer* renderer);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // The image stays valid until the next EndFrame.
    [[nodiscard]] const TextImage& Render(const TextRequest& request);
    [[nodiscard]] int LineHeight(int pixelSize);
    void EndFrame();
    [[nodiscard]] std::size_t cachedImages() const { return cache_.size(); }

private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    struct Entry {
        TextImage image;
        std::unique_ptr<SDL_Texture, DestroyTexture> texture;
        long long lastUsed = 0;
    };
    struct Layout;

    [[nodiscard]] Layout Arrange(const TextRequest& request);
    [[nodiscard]] std::unique_ptr<SDL_Texture, DestroyTexture> Draw(const TextRequest& request,
                                                                    const Layout& layout);

    FontLibrary& fonts_;
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> cache_;
    long long frame_ = 0;
};

}  // namespace engine
