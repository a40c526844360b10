/*
 * Derives what a camera covers and how points map between world and screen from its settings, its
 * transform and the current screen size. Nothing is cached, so a moved camera or a resized screen
 * counts from the next call. pixelRect feeds the aspect, and through it the projection and both
 * point conversions. WorldToScreenPoint goes through the matrices while ScreenToWorldPoint works
 * from the field of view directly, so the two must keep the same conventions.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"

namespace engine {

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Rect Camera::pixelRect() const {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    return Rect(rect_.x * width, rect_.y * height, rect_.width * width, rect_.height * height);
}

bool Camera::Sees(const GameObject& object) const {
    const int layer = object.layer();
    // The range test comes first because shifting by a negative count or by 32 or more is
    // undefined. A mask of 5 sees layers 0 and 2.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask_) >> layer) & 1u) != 0;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The unit scale keeps the object's own scale out of the view, and the flip comes after the
    // inverse: a point 10 units ahead gets view z -10.
    return Matrix4x4::Scale({1, 1, -1}) *
           Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector3 device = projectionMatrix().MultiplyPoint(view);
    const Rect pixels = pixelRect();
    // Device coordinates run from -1 to 1, so device x 0 in a viewport 800 pixels wide from x 0
    // lands at 400. Negating view z gives back the distance in front.
    return {pixels.x + (device.x + 1) * 0.5f * pixels.width, pixels.y + (device.y + 1) * 0.5f * pixels.height,
            -view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    const float deviceX = pixels.width > 0 ? (position.x - pixels.x) / pixels.width * 2 - 1 : 0.0f;
    const float deviceY = pixels.height > 0 ? (position.y - pixels.y) / pixels.height * 2 - 1 : 0.0f;
    // Half the height of the view at that distance: 60 degrees at z 10 gives tan(30°) * 10, about
    // 5.77.
    const float halfHeight = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * position.z;
    const Vector3 local{deviceX * halfHeight * aspect(), deviceY * halfHeight, position.z};
    // The camera's scale plays no part in what it sees.
    return transform().position() + transform().rotation() * local;
}

Camera* Camera::main() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag("MainCamera"))
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->enabled())
                return camera;
    return nullptr;
}

}  // namespace engine
