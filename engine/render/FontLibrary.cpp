/*
 * Reads the font file into memory once and opens a font from those bytes when a size and style is
 * first asked for, keeping it in a map for later calls. The constructor tries one size, and if
 * that fails At() gives null from then on.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

FontLibrary::FontLibrary(std::string path) : path_(std::move(path)) {
    if (TTF_Init() != 0) {
        Log::Error("render", std::string("font: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    const std::optional<std::string> bytes = Files::Read(path_);
    if (!bytes || bytes->empty()) {
        Log::Error("render", "font: cannot read " + path_ + "; texts are not drawn");
        return;
    }
    bytes_.assign(bytes->begin(), bytes->end());
    loaded_ = true;
    if (!At(20)) {
        Log::Error("render", "font: " + path_ + " is not a font SDL_ttf can open (" + TTF_GetError() +
                                 "); texts are not drawn");
        loaded_ = false;
    }
}

FontLibrary::~FontLibrary() {
    // The fonts must be closed before TTF_Quit(); left to the member's own destruction, they would
    // be closed after it.
    fonts_.clear();
    if (ttfStarted_)
        TTF_Quit();
}

TTF_Font* FontLibrary::At(int pixelSize, int style) {
    if (!loaded_)
        return nullptr;
    // Clamped before the lookup, so sizes 0 and -5 share the entry of size 1.
    const auto key = std::make_pair(std::clamp(pixelSize, 1, kMaxPixelSize), style);
    if (auto found = fonts_.find(key); found != fonts_.end())
        return found->second.get();
    // Index 0 of a collection is its proportional face.
    SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    // The 1 makes SDL_ttf free the source. The source only points into bytes_, which must stay
    // unchanged while a font is open.
    TTF_Font* font = source ? TTF_OpenFontIndexRW(source, 1, key.first, 0) : nullptr;
    if (!font)
        return nullptr;
    TTF_SetFontStyle(font, style);
    fonts_.emplace(key, std::unique_ptr<TTF_Font, CloseFont>(font));
    return font;
}

}  // namespace engine
