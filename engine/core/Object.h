#pragma once
// Base of everything that lives in a scene: game objects and their components. An object is
// destroyed by the runtime at the end of a frame; observers hold Ref<T> handles, which read as
// none from then on.

#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every Ref to it; the object clears it when it goes away.
struct ObjectLink {
    Object* target = nullptr;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // True once Destroy was called on this object (it still exists until the end of the frame).
    [[nodiscard]] bool destroyRequested() const { return destroyRequested_; }

    [[nodiscard]] const std::shared_ptr<ObjectLink>& link() const { return link_; }

protected:
    explicit Object(std::string name);

private:
    friend class Runtime;
    std::string name_;
    std::shared_ptr<ObjectLink> link_;
    bool destroyRequested_ = false;
};

}  // namespace engine
