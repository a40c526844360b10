#pragma once
// An observing handle to a scene object: reads as none once the object is destroyed, so a
// reference kept across frames can never dangle.

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a none handle reads naturally as `= nullptr`
    Ref(T* target) {        // NOLINT: implicit, like assigning a pointer
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> observes scene objects only");
        if (target)
            link_ = target->link();
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    [[nodiscard]] T* get() const {
        if (!link_ || !link_->target)
            return nullptr;
        return static_cast<T*>(link_->target);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset() { link_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    // Only the base Object is stored, so the cast back is exact for single inheritance.
    std::shared_ptr<ObjectLink> link_;
};

}  // namespace engine
