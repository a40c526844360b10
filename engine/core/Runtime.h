#pragma once
// The engine's object runtime: owns every GameObject, keeps the update order of components, runs
// the lifecycle hooks, the timed calls and the routines, and carries out deferred destroys.
// Internal to the engine: application code uses GameObject, Component and Loop.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;
struct Method;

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
    struct TimedCall {
        Component* owner;
        const Method* method;
        double due;
        float repeatRate;  // <= 0: once
        unsigned long long order;
        bool cancelled = false;
    };
    struct RoutineEntry {
        Component* owner;
        Routine::Handle handle;
        std::shared_ptr<RoutineState> state;
        std::string methodName;
        bool running = false;
        bool stopRequested = false;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };

    Runtime() = default;

    void Awaken(Component& component);
    void NotifyEnabled(Component& component, bool enabled);
    void ApplyActivation(GameObject& object);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) const;
    void MarkForDestroy(Object& object);
    void RunDestroyHooks(Component& component);
    void DestroyMarked();
    void Resume(RoutineEntry& entry);
    void FinishRoutine(RoutineEntry& entry);
    void MergeNewComponents();
    template <class Hook>
    void ForEachLive(Hook&& hook);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> updateOrder_;  // sorted by (execution order, serial); none = removed
    std::vector<Component*> newComponents_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> buildComponents_;
    std::vector<GameObject*> buildObjects_;
    int buildDepth_ = 0;
    std::vector<TimedCall> timedCalls_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<Object*> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    unsigned long long nextSerial_ = 1;
    unsigned long long nextCallOrder_ = 1;
    int updateDepth_ = 0;  // > 0 while a phase iterates the update order
};

}  // namespace engine
