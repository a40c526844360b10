#pragma once
// The static `Instance` of a controller or view: set on awake, cleared on destroy, and easy to
// guard at every call site:
//
//   static inline engine::InstanceSlot<LoginView> Instance;
//   void Awake() override { Instance.Set(this); }
//   void OnDestroy() override { Instance.Clear(this); }
//   ...
//   if (auto* view = LoginView::Instance.get()) view->ShowCode();
//
// A slot empties itself at every Loop::Reset, so it must be static (it registers its own address).

#include "engine/core/Loop.h"

namespace engine {

template <class T>
class InstanceSlot {
public:
    InstanceSlot() {
        Loop::AddResetHook([this] { Reset(); });
    }
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

    void Set(T* instance) { instance_ = instance; }
    // Clears the slot only if it still holds this instance (a newer one may have taken it).
    void Clear(const T* instance) {
        if (instance_ == instance)
            instance_ = nullptr;
    }
    void Reset() { instance_ = nullptr; }

    [[nodiscard]] T* get() const { return instance_; }
    T* operator->() const { return instance_; }
    explicit operator bool() const { return instance_ != nullptr; }

private:
    T* instance_ = nullptr;
};

}  // namespace engine
