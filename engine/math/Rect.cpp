/*
 * Tests a rectangle against points and other rectangles by comparing edges.
 */
#include "engine/math/Rect.h"

namespace engine {

bool Rect::Contains(const Vector2& point) const {
    // A zero or negative width or height contains no point.
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

}  // namespace engine
