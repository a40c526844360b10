#pragma once
// How a surface is drawn, as state for a front end: a tint colour and the placement of its main
// texture (scale is the tiling, offset the shift, both in texture widths).

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Material {
    std::string name;
    Color color = Color::white();
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};
};

}  // namespace engine
