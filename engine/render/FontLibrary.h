#pragma once
// The typeface of the front end, opened once per pixel size and style. The font file is read into
// memory once, since a CJK font is large and the labels ask for many sizes.

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FontLibrary {
public:
    // Debian's fonts-wqy-microhei: draws every Chinese, Latin and digit text of the application.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr int kMaxPixelSize = 512;

    // A font file that is missing or is no font is logged once; the library then has no font and
    // every text is left undrawn (the rest of the frame still is).
    explicit FontLibrary(std::string path = kDefaultPath);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    [[nodiscard]] bool loaded() const { return loaded_; }
    [[nodiscard]] const std::string& path() const { return path_; }

    // The font at a pixel size (clamped to 1..kMaxPixelSize) with SDL_ttf style bits (TTF_STYLE_*);
    // none when there is no font.
    [[nodiscard]] TTF_Font* At(int pixelSize, int style = TTF_STYLE_NORMAL);

private:
    struct CloseFont {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    std::string path_;
    std::vector<char> bytes_;
    bool ttfStarted_ = false;
    bool loaded_ = false;
    std::map<std::pair<int, int>, std::unique_ptr<TTF_Font, CloseFont>> fonts_;
};

}  // namespace engine
