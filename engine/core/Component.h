#pragma once
// A behaviour on a GameObject. Components are made only through GameObject::AddComponent and
// live until the end of the frame in which they (or their object) are destroyed.
//
// Lifecycle (the runtime calls the hooks; where each runs within a frame is told in Loop.h):
// - Awake once, when the object is first active; a scene or template build awakes all of its
//   components before it enables any of them.
// - OnEnable on every activation of an awake, enabled component; OnDisable on the way back.
// - Start once, before the first per-frame hook; then the per-frame hooks (Update, LateUpdate,
//   FixedUpdate, OnGUI) while the object is active and the component enabled.
// - OnDestroy at the end of the frame of Destroy (only if it was awake).
// Classes may declare `static constexpr int kExecutionOrder = N;` (lower runs first; equal orders
// run in creation order).

#include <any>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
// Declared for the physics layer, which defines them and calls the hooks below.
class Collider;
struct Collision;
struct ControllerColliderHit;
namespace detail {
struct RoutineEntry;
}

class Component : public Object {
public:
    ~Component() override = default;

    [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }
    // A component goes by its object's name.
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const;
    [[nodiscard]] int executionOrder() const { return executionOrder_; }

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

    // Timed calls by method name, in scaled time. They go on while the object is inactive and end
    // with the component. An unregistered name logs an error and schedules nothing.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    [[nodiscard]] bool IsInvoking() const;
    [[nodiscard]] bool IsInvoking(std::string_view method) const;

    // Routines: the first step runs inside the call.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string_view method);
    RoutineHandle StartRoutine(std::string_view method, std::any argument);
    // Stops the routines that were started by this method name.
    void StopRoutine(std::string_view method);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls a registered method (a routine method is started). Returns false, with an error line,
    // when the class has no such method or the argument does not fit.
    bool CallMethod(std::string_view method, const std::any* argument = nullptr);
    [[nodiscard]] bool HasMethod(std::string_view method);

protected:
    Component();

    // Lists the methods that may be called by name; a derived class calls its base's first.
    virtual void RegisterMethods(MethodTable& table);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The immediate-mode overlay pass, once per frame.
    virtual void OnGUI() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}

private:
    friend class Runtime;
    friend class GameObject;
    friend class MethodTable;
    friend class PhysicsEvents;

    // The hooks the frame calls on every live component. A phase visits only the components whose
    // class has a body of its own for its hook.
    enum class FrameHook : unsigned { Update, LateUpdate, FixedUpdate, OnGUI };
    static constexpr std::size_t kFrameHookCount = 4;
    static constexpr unsigned kEveryFrameHook = (1u << kFrameHookCount) - 1;
    [[nodiscard]] static constexpr unsigned Bit(FrameHook hook) { return 1u << static_cast<unsigned>(hook); }
    // The frame hooks T has a body of its own for. Named through T, a hook that T only inherits is
    // Component's own (reachable here); one that T or a base in between declares is either out of
    // reach from here or of another class, so it counts as T's own.
    template <class T>
    [[nodiscard]] static constexpr unsigned FrameHooksOf();

    GameObject* gameObject_;
    int executionOrder_ = 0;
    unsigned long long serial_ = 0;
    unsigned frameHooks_ = kEveryFrameHook;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable was called and OnDisable not yet
    bool registered_ = false;      // in the runtime's update lists
    // The runtime's index of this component's routines (in start order) and of its timed calls:
    // every call made before the order number `callsCancelledBefore_` is cancelled.
    std::vector<detail::RoutineEntry*> routines_;
    unsigned long long callsCancelledBefore_ = 0;
};

template <class T>
constexpr unsigned Component::FrameHooksOf() {
    using Hook = void (Component::*)();
    unsigned hooks = 0;
    if constexpr (!requires {
                      { &T::Update } -> std::same_as<Hook>;
                  })
        hooks |= Bit(FrameHook::Update);
    if constexpr (!requires {
                      { &T::LateUpdate } -> std::same_as<Hook>;
                  })
        hooks |= Bit(FrameHook::LateUpdate);
    if constexpr (!requires {
                      { &T::FixedUpdate } -> std::same_as<Hook>;
                  })
        hooks |= Bit(FrameHook::FixedUpdate);
    if constexpr (!requires {
                      { &T::OnGUI } -> std::same_as<Hook>;
                  })
        hooks |= Bit(FrameHook::OnGUI);
    return hooks;
}

}  // namespace engine

#include "engine/core/GameObject.h"
