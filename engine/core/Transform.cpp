/*
 * Implements a tree of transforms that stores only local position, rotation and scale; world
 * values are worked out on each call by walking up the parents, so nothing cached can go stale.
 * World setters convert back into the parent's space before storing. SetParent relinks the tree,
 * keeps the world pose on request and then tells the runtime.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// An axis with zero scale gives 0 instead of infinity or NaN; what was flattened on that axis
// cannot be recovered.
Vector3 Divide(const Vector3& v, const Vector3& scale) {
    auto safe = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {safe(v.x, scale.x), safe(v.y, scale.y), safe(v.z, scale.z)};
}

}  // namespace

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
}

// Multiplies the scales axis by axis and ignores rotations, so it is only approximate when a
// rotated child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Applies scale, rotation and offset, then the same for each ancestor. With scale 2, offset 1 and
// no rotation, x = 3 becomes 7.
Vector3 Transform::TransformPoint(const Vector3& point) const {
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse: the ancestors first, then offset, rotation and scale. In the
// same example, 7 becomes (7 - 1) / 2 = 3.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    return Divide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this)
        return;
    if (parent && parent->IsChildOf(*this))
        return;  // would make a cycle
    // The world values must be read before the links change, since they are computed through the
    // old parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 1 under a parent of scale 2 is stored as 0.5.
        localScale_ = parent_ ? Divide(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Comes last, so the runtime sees the new links and the final local values.
    Runtime::Get().OnHierarchyChanged(gameObject());
}

// Leaves the local values as they are and does not notify the runtime.
void Transform::DetachFromParent() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The list is already without this transform here. Moving A to 1 in A, B, C leaves B, C and
    // gives B, A, C; any index from 2 up means last, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_)
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::FindDirectChild(std::string_view name) const {
    // A child whose destruction is requested is passed over, so a replacement of the same name is
    // found even while the old one is still listed.
    for (Transform* child : children_)
        if (child->gameObject().name() == name && !child->gameObject().destroyRequested())
            return child;
    return nullptr;
}

// Goes down one name per round: "a/b" looks for a child "a", then for "b" among the children of
// "a". A missing part ends the search with none.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current && !path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        current = current->FindDirectChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Still being at the start means the path was empty, which also gives none.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// A transform counts as a child of itself, as SetParent's cycle check expects.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    Vector3 worldMove = relativeTo == Space::Self ? TransformDirection(translation) : translation;
    SetPosition(position() + worldMove);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; on the left, as below,
        // about the world's.
        localRotation_ = localRotation_ * turn;
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        localRotation_ = localRotation_ * Quaternion::AngleAxis(degrees, axis);
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation is kept.
    if (direction.sqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

}  // namespace engine
