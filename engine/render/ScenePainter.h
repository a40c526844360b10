#pragma once
// The 3D scene of a game, drawn as wire frames through its camera: box, sphere, capsule and
// character-controller colliders as outlines (trigger zones, moving bodies and walkers each in a
// colour of their own), mesh colliders as their triangle edges, objects that are drawn but have
// no collider as a box of their scale in their material's colour, and 3D text as labels facing
// the camera at their projected size. Enough to follow a race; no surfaces, no lighting. A camera
// draws into its viewport only, and only the objects on the layers it sees.

#include <span>
#include <vector>

#include "engine/core/Fwd.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Canvas;
class HeightFieldCollider;

class ScenePainter {
public:
    static constexpr Color kSolidColor{0.75f, 0.8f, 0.85f, 1.f};
    static constexpr Color kBodyColor{0.4f, 0.8f, 1.f, 1.f};
    static constexpr Color kTriggerColor{1.f, 0.8f, 0.2f, 1.f};
    static constexpr Color kWalkerColor{1.f, 0.5f, 0.3f, 1.f};
    static constexpr Color kGroundColor{0.35f, 0.65f, 0.35f, 1.f};
    static constexpr int kCircleSegments = 24;

    explicit ScenePainter(Canvas& canvas);

    void Draw(const Camera& camera, const std::vector<GameObject*>& roots);

private:
    // The lines of one colour, as strips of connected canvas points.
    struct Batch {
        Color color;
        std::vector<std::vector<Vector2>> strips;
    };

    void Visit(const Camera& camera, const GameObject& object);
    void DrawObject(const GameObject& object);
    void DrawTexts(const GameObject& object);
    // A connected line through world points, cut where it passes behind the near plane.
    void Strip(std::span<const Vector3> points, const Color& color);
    void Line(const Vector3& a, const Vector3& b, const Color& color);
    void HeightField(const Transform& transform, const HeightFieldCollider& field, const Color& color);
    void Ring(const Vector3& centre, const Vector3& u, const Vector3& v, float radius, const Color& color,
              float fromDegrees = 0.f, float toDegrees = 360.f);
    void Box(const Transform& transform, const Vector3& centre, const Vector3& size, const Color& color);
    void Capsule(const Vector3& centre, const Vector3& axis, const Vector3& side, float radius, float height,
                 const Color& color);
    [[nodiscard]] Vector2 Project(const Vector3& view) const;

    Canvas& canvas_;
    Matrix4x4 view_;
    Matrix4x4 projection_;
    Rect area_;  // the camera's viewport on the canvas
    float near_ = 0.3f;
    float far_ = 1000.f;
    float fieldOfView_ = 60.f;
    std::vector<Batch> batches_;
    std::vector<const GameObject*> texts_;
};

}  // namespace engine
