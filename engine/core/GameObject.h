#pragma once
// A named object in the scene with a tag, a layer, an active flag, a Transform and components.
// Objects are owned by the runtime; create them with GameObject::Create or from a template, and
// end them with engine::Destroy (effective at the end of the frame).

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

namespace detail {
// The object a component under construction belongs to (components are made by AddComponent only).
GameObject*& ConstructingOwner();
void RegisterComponent(Component& component);

template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; }) {
        return T::kExecutionOrder;
    } else {
        return 0;
    }
}
}  // namespace detail

class GameObject final : public Object {
public:
    ~GameObject() override;

    // Makes an active object under the parent (a root object when parent is none).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object of that name in the loaded scene or among the kept objects.
    [[nodiscard]] static GameObject* Find(std::string_view name);
    [[nodiscard]] static GameObject* FindWithTag(std::string_view tag);
    [[nodiscard]] static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    [[nodiscard]] Transform& transform() const { return *transform_; }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    [[nodiscard]] int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True when the object's root was kept across scene loads.
    [[nodiscard]] bool keptAcrossLoads() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component class");
        detail::ConstructingOwner() = this;
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        detail::ConstructingOwner() = nullptr;
        T& component = *owned;
        component.executionOrder_ = detail::ExecutionOrderOf<T>();
        component.frameHooks_ = Component::FrameHooksOf<T>();
        components_.push_back(std::move(owned));
        detail::RegisterComponent(component);
        return component;
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested())
                return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested())
                found.push_back(t);
        return found;
    }
    // Depth first, this object included; inactive objects are skipped unless asked for.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& o) {
            if (!found)
                found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    // This object first, then its parents.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->ParentObject())
            if (T* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method on every component of this object that has it; no receiver is fine.
    void SendMessage(std::string_view method);
    void SendMessage(std::string_view method, std::any argument);
    // The same on this object and all its active descendants.
    void BroadcastMessage(std::string_view method);
    void BroadcastMessage(std::string_view method, std::any argument);
    // The same on this object and each of its parents.
    void SendMessageUpwards(std::string_view method);
    void SendMessageUpwards(std::string_view method, std::any argument);

private:
    friend class Runtime;
    friend class Transform;
    friend void DontDestroyOnLoad(GameObject& object);
    GameObject(std::string name);

    [[nodiscard]] GameObject* ParentObject() const;
    [[nodiscard]] const std::vector<Transform*>& ChildTransforms() const;
    [[nodiscard]] static GameObject& ObjectOf(const Transform* transform);
    // Calls visit on this object and its descendants (depth first) until it returns false.
    template <class Visit>
    bool VisitTree(bool includeInactive, Visit&& visit) const;
    void Deliver(std::string_view method, const std::any* argument);

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool building_ = false;  // made by a scene or template build that has not finished yet
    bool keptAcrossLoads_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Ends an object or a component at the end of this frame (or of the frame in which the delay has
// passed). A none pointer is ignored.
void Destroy(Object* object, float delay = 0);
inline void Destroy(Object& object, float delay = 0) {
    Destroy(&object, delay);
}
// Keeps a root object (and so its children) when another scene is loaded.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class Visit>
bool GameObject::VisitTree(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !activeInHierarchy_)
        return true;
    if (!visit(*this))
        return false;
    for (const Transform* child : ChildTransforms())
        if (!ObjectOf(child).VisitTree(includeInactive, visit))
            return false;
    return true;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
