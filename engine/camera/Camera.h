#pragma once
// A view of the scene: what a front end draws, and the projection between world and screen.
// Screen points are in pixels from the bottom-left corner of the screen; their z is the distance
// in front of the camera along its forward axis, in world units. The camera looks along its +z
// with +y up; the field of view is vertical, the aspect that of its part of the screen.
//
// A camera draws into its viewport (the whole screen unless set), after every camera of a lower
// depth, and sees only the objects on the layers of its culling mask: a small map is a second
// camera in a corner of the screen, at a higher depth, that alone sees the map's markers.

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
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
    // Viewport width over height (1 for a viewport of no height).
    [[nodiscard]] float aspect() const;

    // The viewport as fractions of the screen from its bottom-left corner: (0, 0, 1, 1) is all of it.
    [[nodiscard]] Rect rect() const { return rect_; }
    void SetRect(const Rect& rect) { rect_ = rect; }
    // The viewport in screen pixels.
    [[nodiscard]] Rect pixelRect() const;
    // Cameras draw in the order of their depth, the lowest first.
    [[nodiscard]] float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // One bit per object layer (GameObject::layer): the layers this camera sees.
    [[nodiscard]] int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    [[nodiscard]] bool Sees(const GameObject& object) const;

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
    Rect rect_{0, 0, 1, 1};
    float depth_ = 0;
    int cullingMask_ = ~0;
};

}  // namespace engine
