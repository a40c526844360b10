#pragma once
// A view of the scene: what a front end draws, and the projection between world and screen.
// Screen points are in pixels from the bottom-left corner of the screen; their z is the distance
// in front of the camera along its forward axis, in world units. The camera looks along its +z
// with +y up; the field of view is vertical, the aspect that of the screen.

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera final : public Component {
public:
    // Degrees from the bottom to the top of the view.
    [[nodiscard]] float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    [[nodiscard]] float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    [[nodiscard]] float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    // Screen width over height (1 for a screen of no height).
    [[nodiscard]] float aspect() const;

    // World to the camera's view space (the engine's matrix convention: view looks down -z).
    [[nodiscard]] Matrix4x4 worldToCameraMatrix() const;
    [[nodiscard]] Matrix4x4 projectionMatrix() const;

    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& position) const;
    // The world point under the screen point, at its z distance in front of the camera.
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& position) const;

    // The first enabled camera on an active object tagged "MainCamera", or none.
    [[nodiscard]] static Camera* main();

private:
    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
};

}  // namespace engine
