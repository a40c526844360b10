#pragma once
// The engine's object runtime: owns every GameObject, keeps the update order of components, runs
// the lifecycle hooks, the timed calls and the routines, and carries out deferred destroys.
// Internal to the engine: application code uses GameObject, Component and Loop.

#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;
struct Method;

namespace detail {
// A started routine. Owned by the runtime; listed in its component's index until it is freed, or
// until the component's destroy hooks detach it (owner none from then on).
struct RoutineEntry {
    Component* owner;
    Routine::Handle handle;
    std::shared_ptr<RoutineState> state;
    std::string methodName;
    bool running = false;
    bool stopRequested = false;
};
}  // namespace detail

class Runtime {
public:
    static Runtime& Get();

    // --- Objects -------------------------------------------------------------------------
    GameObject& CreateObject(std::string name);
    void RegisterComponent(Component& component);
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    void RequestDestroy(Object& object, float delay);
    void OnHierarchyChanged(GameObject& object);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    // Destroys every object that is not kept across loads (used by scene loads).
    void DestroySceneObjects();
    // Destroys every object, with their hooks (used by a reset between tests).
    void DestroyEverything();

    // A scene or template build: hooks of the objects it makes wait until the outermost build ends.
    void BeginBuild();
    void EndBuild();

    // --- Frame phases, called by the loop ------------------------------------------------
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunOverlay();
    void ResumeRoutines(bool endOfFrame);
    void RunTimedCalls();
    void EndFrame();
    void NotifyQuit();
    void NotifyPause(bool paused);
    void Reset();

    // --- Timed calls ---------------------------------------------------------------------
    void Invoke(Component& owner, std::string_view method, float delay, float repeatRate);
    void CancelInvoke(Component& owner, std::string_view method);  // empty name: all
    [[nodiscard]] bool IsInvoking(const Component& owner, std::string_view method) const;
    [[nodiscard]] std::size_t pendingTimedCalls() const;

    // --- Routines ------------------------------------------------------------------------
    RoutineHandle StartRoutine(Component& owner, Routine routine, std::string methodName);
    void StopRoutines(Component& owner, std::string_view methodName);  // empty name: all
    void StopRoutine(Component& owner, const RoutineState* state);
    [[nodiscard]] std::size_t runningRoutines() const;

private:
    using RoutineEntry = detail::RoutineEntry;
    struct TimedCall {
        Component* owner;
        const Method* method;
        double due;
        float repeatRate;  // <= 0: once
        unsigned long long order;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    using FrameHook = Component::FrameHook;

    Runtime() = default;

    void Awaken(Component& component);
    void NotifyEnabled(Component& component, bool enabled);
    void ApplyActivation(GameObject& object);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) const;
    void MarkForDestroy(Object& object);
    void RunDestroyHooks(Component& component);
    void DestroyMarked();
    void ForgetDestroyedComponents();
    void Resume(RoutineEntry& entry);
    void NoteWait(const RoutineWait& wait);
    [[nodiscard]] bool MayResumeAny(bool endOfFrame, double now);
    void Stop(RoutineEntry& entry);
    void FinishRoutine(RoutineEntry& entry);
    void DetachRoutines(Component& owner);
    void FreeFinishedRoutines();
    [[nodiscard]] bool IsCancelled(const TimedCall& call) const;
    [[nodiscard]] static bool RunsBefore(const Component* a, const Component* b);
    void MergeNewComponents();
    [[nodiscard]] std::vector<Component*> AllComponentsInOrder();
    template <class Call>
    void ForEachLive(FrameHook hook, Call&& call);

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Per frame hook, the components that have it, sorted by (execution order, serial); none = removed.
    std::vector<Component*> hookOrder_[Component::kFrameHookCount];
    bool hookOrderHasHoles_ = false;
    std::vector<Component*> newComponents_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> buildComponents_;
    std::vector<GameObject*> buildObjects_;
    int buildDepth_ = 0;
    std::vector<TimedCall> timedCalls_;
    double nextCallDue_ = std::numeric_limits<double>::infinity();  // no pending call is due before
    bool timedCallsHaveCancelled_ = false;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    bool routinesHaveFinished_ = false;
    // What the suspended routines wait for, noted whenever one suspends (which happens only inside
    // Resume), so that a routine pass that cannot resume any of them is skipped. A stopped routine
    // may leave a stale note, which costs one pass that finds nothing.
    struct WaitNotes {
        double earliestSeconds = std::numeric_limits<double>::infinity();  // no scaled wait ends earlier
        bool eachFrame = false;   // a wait for the next frame, a condition or unscaled seconds
        bool endOfFrame = false;  // a wait for the end of the frame
    };
    WaitNotes waits_;
    std::vector<Object*> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    unsigned long long nextSerial_ = 1;
    unsigned long long nextCallOrder_ = 1;
};

}  // namespace engine
