/*
 * Turns a checked grid of heights into a Bullet terrain shape. SetHeights stores the data, or
 * empties it when it is bad, and ShapeChanged then has the world ask for a new shape. MakeShape
 * and ShapeOffset must agree on scale and middle height, or the ground would lie off its place.
 */
#include "engine/physics/HeightFieldCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

// A height-field shape that owns the heights Bullet reads.
class OwnedHeightFieldShape final : public btHeightfieldTerrainShape {
public:
    // The base takes the raw pointer before heights is moved from, and moving a vector keeps its
    // buffer, so the pointer stays good.
    OwnedHeightFieldShape(int samplesX, int samplesZ, std::vector<float> heights, float minHeight,
                          float maxHeight)
        : btHeightfieldTerrainShape(samplesX, samplesZ, heights.data(), minHeight, maxHeight, 1, false),
          heights_(std::move(heights)) {}

private:
    std::vector<float> heights_;  // the buffer the base class was given, moved in unchanged
};

bool Valid(int samplesX, int samplesZ, const std::vector<float>& heights, float sizeX, float sizeZ) {
    // Written as !(size > 0) so that NaN is refused too.
    if (samplesX < 2 || samplesZ < 2 || !(sizeX > 0) || !(sizeZ > 0))
        return false;
    // Multiplied as size_t, since large sample counts could overflow an int.
    if (heights.size() != static_cast<std::size_t>(samplesX) * static_cast<std::size_t>(samplesZ))
        return false;
    return std::all_of(heights.begin(), heights.end(), [](float h) { return std::isfinite(h); });
}

}  // namespace

void HeightFieldCollider::SetHeights(int samplesX, int samplesZ, std::vector<float> heights, float sizeX,
                                     float sizeZ) {
    if (!Valid(samplesX, samplesZ, heights, sizeX, sizeZ)) {
        Log::Error("physics", "HeightFieldCollider \"" + gameObject().name() + "\": bad height field (" +
                                  std::to_string(samplesX) + " x " + std::to_string(samplesZ) + ", " +
                                  std::to_string(heights.size()) + " heights); it has no ground now");
        samplesX = samplesZ = 0;
        sizeX = sizeZ = 0;
        heights.clear();
    }
    samplesX_ = samplesX;
    samplesZ_ = samplesZ;
    sizeX_ = sizeX;
    sizeZ_ = sizeZ;
    heights_ = std::move(heights);
    ShapeChanged();
}

// Needs at least one height: on an empty grid both iterators are the end.
float HeightFieldCollider::MidHeight() const {
    const auto [low, high] = std::minmax_element(heights_.begin(), heights_.end());
    return (*low + *high) * 0.5f;
}

std::unique_ptr<btCollisionShape> HeightFieldCollider::MakeShape(const Vector3& scale) const {
    if (heights_.empty())
        return nullptr;
    const auto [low, high] = std::minmax_element(heights_.begin(), heights_.end());
    auto shape = std::make_unique<OwnedHeightFieldShape>(samplesX_, samplesZ_, heights_, *low, *high);
    const Vector3 s = Abs(scale);
    // Bullet's grid has a spacing of 1, so this is the cell size: 11 samples over a size of 10
    // make 10 cells of 1.
    shape->setLocalScaling(btVector3(sizeX_ / static_cast<float>(samplesX_ - 1) * s.x, s.y,
                                     sizeZ_ / static_cast<float>(samplesZ_ - 1) * s.z));
    return shape;
}

// Bullet centres the grid on its bounds: half the size along x and z, the middle height along y.
Vector3 HeightFieldCollider::ShapeOffset(const Vector3& scale) const {
    if (heights_.empty())
        return Vector3::zero();
    const Vector3 s = Abs(scale);
    // Heights from -2 to 6 give a middle of 2, so at scale 1 the centre lies 2 above the origin.
    return {sizeX_ * 0.5f * s.x, MidHeight() * s.y, sizeZ_ * 0.5f * s.z};
}

}  // namespace engine
