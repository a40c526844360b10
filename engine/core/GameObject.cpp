/*
 * Implements object creation, lookup, message delivery and the requests to destroy or keep an
 * object. The runtime holds the list of objects, so creation, activation and destruction are
 * passed on to it, while each object owns its components. Messages from all three send variants
 * end in Deliver, which calls methods by name on one object's components. Lookups scan the
 * runtime's list from the front and pass over objects that are inactive or due for destruction.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace detail {
GameObject*& ConstructingOwner() {
    static GameObject* owner = nullptr;
    return owner;
}
void RegisterComponent(Component& component) {
    Runtime::Get().RegisterComponent(component);
}
}  // namespace detail

// The transform is built here rather than through AddComponent, so the owner slot is set and
// cleared by hand around its construction. components_ owns it; transform_ is only a shortcut to
// the same object.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    detail::ConstructingOwner() = this;
    transform_ = new Transform();
    detail::ConstructingOwner() = nullptr;
    transform_->awoken_ = true;  // a transform has no hooks of its own
    transform_->started_ = true;
    components_.push_back(std::unique_ptr<Component>(transform_));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    GameObject& object = Runtime::Get().CreateObject(std::move(name));
    if (parent)
        object.transform().SetParent(parent, false);
    return object;
}

GameObject* GameObject::Find(std::string_view name) {
    for (const auto& o : Runtime::Get().objects())
        if (o->activeInHierarchy_ && !o->destroyRequested() && o->name() == name)
            return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& o : Runtime::Get().objects())
        if (o->activeInHierarchy_ && !o->destroyRequested() && o->tag_ == tag)
            return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const auto& o : Runtime::Get().objects())
        if (o->activeInHierarchy_ && !o->destroyRequested() && o->tag_ == tag)
            found.push_back(o.get());
    return found;
}

void GameObject::SetActive(bool active) {
    Runtime::Get().SetActive(*this, active);
}

// The answer comes from the current root, so it can change when the object is moved to another
// tree.
bool GameObject::keptAcrossLoads() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().keptAcrossLoads_;
}

const std::vector<Transform*>& GameObject::ChildTransforms() const {
    return transform_->children();
}

GameObject& GameObject::ObjectOf(const Transform* transform) {
    return transform->gameObject();
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->parent();
    return parent ? &parent->gameObject() : nullptr;
}

// A called method may add or destroy components, so the receivers are collected as Refs before the
// first call. Components added meanwhile get nothing, and those gone by their turn are skipped.
void GameObject::Deliver(std::string_view method, const std::any* argument) {
    std::vector<Ref<Component>> receivers;
    for (auto& c : components_) receivers.emplace_back(c.get());
    for (auto& receiver : receivers) {
        Component* c = receiver.get();
        // CallMethod logs an error for an unknown method, so components without it are filtered
        // out first.
        if (!c || !c->HasMethod(method))
            continue;
        c->CallMethod(method, argument);
    }
}

void GameObject::SendMessage(std::string_view method) {
    Deliver(method, nullptr);
}
void GameObject::SendMessage(std::string_view method, std::any argument) {
    Deliver(method, &argument);
}

void GameObject::BroadcastMessage(std::string_view method) {
    std::vector<Ref<GameObject>> targets;
    // The targets are fixed before any method runs, so receivers can change the tree without
    // disturbing the walk. An inactive object ends its branch, so calling this on an inactive
    // object reaches nobody.
    VisitTree(false, [&](const GameObject& o) {
        targets.emplace_back(const_cast<GameObject*>(&o));
        return true;
    });
    for (auto& t : targets)
        if (t)
            t->Deliver(method, nullptr);
}

void GameObject::BroadcastMessage(std::string_view method, std::any argument) {
    std::vector<Ref<GameObject>> targets;
    VisitTree(false, [&](const GameObject& o) {
        targets.emplace_back(const_cast<GameObject*>(&o));
        return true;
    });
    for (auto& t : targets)
        if (t)
            t->Deliver(method, &argument);
}

void GameObject::SendMessageUpwards(std::string_view method) {
    // The parent is looked up after delivery, so a receiver that moves this object changes who is
    // called next. Unlike a broadcast, the climb does not test whether objects are active.
    for (GameObject* o = this; o; o = o->ParentObject()) o->Deliver(method, nullptr);
}

void GameObject::SendMessageUpwards(std::string_view method, std::any argument) {
    for (GameObject* o = this; o; o = o->ParentObject()) o->Deliver(method, &argument);
}

void Destroy(Object* object, float delay) {
    if (object)
        Runtime::Get().RequestDestroy(*object, delay);
}

void DontDestroyOnLoad(GameObject& object) {
    // Kept objects are whole trees: the flag lives on the root.
    Transform& root = object.transform().root();
    root.gameObject().keptAcrossLoads_ = true;
}

}  // namespace engine
