#pragma once
// Ground as a grid of heights (terrain, long slopes): samplesX by samplesZ heights spread evenly
// over sizeX by sizeZ, starting at the object's origin and running along its +x and +z axes.
// Height [z * samplesX + x] is the local y at column x, row z. Static; scaled with the object.

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class HeightFieldCollider final : public Collider {
public:
    // Bad data (fewer than 2 samples a side, a wrong count, a size of 0 or less, a height that is
    // not finite) is logged and leaves the collider without ground.
    void SetHeights(int samplesX, int samplesZ, std::vector<float> heights, float sizeX, float sizeZ);
    [[nodiscard]] int samplesX() const { return samplesX_; }
    [[nodiscard]] int samplesZ() const { return samplesZ_; }
    [[nodiscard]] const std::vector<float>& heights() const { return heights_; }
    [[nodiscard]] float sizeX() const { return sizeX_; }
    [[nodiscard]] float sizeZ() const { return sizeZ_; }

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
    [[nodiscard]] Vector3 ShapeOffset(const Vector3& scale) const override;

private:
    [[nodiscard]] float MidHeight() const;

    int samplesX_ = 0;
    int samplesZ_ = 0;
    float sizeX_ = 0;
    float sizeZ_ = 0;
    std::vector<float> heights_;
};

}  // namespace engine
