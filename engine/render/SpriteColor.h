#pragma once
// The interface has no sprite art: each sprite is drawn in a flat colour of its own, derived from
// its name, so that the same sprite looks the same everywhere and neighbours tell apart. The
// colours are muted and of middle brightness, so white and dark labels both read on them.

#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class SpriteColor {
public:
    // Opaque; a mid grey for a sprite without a name.
    [[nodiscard]] static Color ForName(std::string_view spriteName);
};

}  // namespace engine
