// The object runtime. Sections, in file order:
//   Objects       objects and components made, scene and template builds, activation
//   Destroys      marking, destroy hooks, freeing at the end of the frame, scene-wide destroys
//   Frame phases  starts, the per-hook update lists, quit and pause, the end of the frame, reset
//   Timed calls   Invoke, the timed-call phase, cancelling and queries
//   Routines      starting, resuming, stopping and freeing routines
// The loop calls the phases; their order within a frame is described in Loop.h.

#include "engine/core/Runtime.h"

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

template <class T, class Pred>
void EraseIf(std::vector<T>& items, Pred pred) {
    items.erase(std::remove_if(items.begin(), items.end(), pred), items.end());
}

// A routine whose frame is gone and that is not on the stack: its entry can be freed.
bool IsFreeable(const detail::RoutineEntry& entry) {
    return !entry.handle && !entry.running;
}

constexpr double kNever = std::numeric_limits<double>::infinity();  // a time no clock reaches

}  // namespace

Runtime& Runtime::Get() {
    static Runtime runtime;
    return runtime;
}

// --- Objects -----------------------------------------------------------------------------

GameObject& Runtime::CreateObject(std::string name) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject& object = *objects_.back();
    if (buildDepth_ > 0) {
        object.building_ = true;
        buildObjects_.push_back(&object);
    }
    return object;
}

void Runtime::RegisterComponent(Component& component) {
    component.serial_ = nextSerial_++;
    component.registered_ = true;
    newComponents_.push_back(&component);
    GameObject& object = component.gameObject();
    if (object.building_) {
        buildComponents_.push_back(&component);
        return;
    }
    if (!object.activeInHierarchy())
        return;  // awakened on first activation
    Awaken(component);
    if (component.enabled_ && object.activeInHierarchy())
        NotifyEnabled(component, true);
}

void Runtime::Awaken(Component& component) {
    if (component.awoken_)
        return;
    component.awoken_ = true;
    startQueue_.push_back(&component);
    component.Awake();
}

void Runtime::NotifyEnabled(Component& component, bool enabled) {
    if (component.enableNotified_ == enabled)
        return;
    component.enableNotified_ = enabled;
    if (enabled) {
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

void Runtime::BeginBuild() {
    ++buildDepth_;
}

void Runtime::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0)
        return;
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    objects.swap(buildObjects_);
    components.swap(buildComponents_);
    for (GameObject* object : objects) object->building_ = false;
    // Every component of the build is awake before any of them is enabled.
    for (Component* c : components)
        if (!c->destroyRequested() && c->gameObject().activeInHierarchy())
            Awaken(*c);
    for (Component* c : components)
        if (!c->destroyRequested() && c->awoken_ && c->enabled_ && c->gameObject().activeInHierarchy())
            NotifyEnabled(*c, true);
}

void Runtime::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active)
        return;
    object.activeSelf_ = active;
    ApplyActivation(object);
}

void Runtime::OnHierarchyChanged(GameObject& object) {
    ApplyActivation(object);
}

void Runtime::SetEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled)
        return;
    component.enabled_ = enabled;
    if (component.awoken_ && component.gameObject().activeInHierarchy())
        NotifyEnabled(component, enabled);
}

void Runtime::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) const {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), out);
}

void Runtime::ApplyActivation(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<GameObject*> activated;
    std::vector<GameObject*> deactivated;
    for (GameObject* o : subtree) {  // parents come before their children
        GameObject* parent = o->ParentObject();
        bool active = o->activeSelf_ && (!parent || parent->activeInHierarchy_);
        if (active == o->activeInHierarchy_)
            continue;
        o->activeInHierarchy_ = active;
        if (o->building_)
            continue;  // the build's end runs the hooks
        (active ? activated : deactivated).push_back(o);
    }
    for (GameObject* o : deactivated) {
        std::vector<Component*> components;
        for (auto& c : o->components_) components.push_back(c.get());
        for (Component* c : components) {
            NotifyEnabled(*c, false);
            StopRoutines(*c, {});  // a routine dies with its object's activity
        }
    }
    std::vector<Component*> woken;
    for (GameObject* o : activated)
        for (auto& c : o->components_) woken.push_back(c.get());
    for (Component* c : woken)
        if (c->gameObject().activeInHierarchy_ && !c->destroyRequested())
            Awaken(*c);
    for (Component* c : woken)
        if (c->awoken_ && c->enabled_ && c->gameObject().activeInHierarchy_)
            NotifyEnabled(*c, true);
}

// --- Destroys ----------------------------------------------------------------------------

void Runtime::RequestDestroy(Object& object, float delay) {
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<Object>(&object), Time::timeAsDouble() + delay});
        return;
    }
    MarkForDestroy(object);
}

void Runtime::MarkForDestroy(Object& object) {
    if (object.destroyRequested_)
        return;
    if (dynamic_cast<Transform*>(&object)) {
        Log::Error("core", "a Transform cannot be destroyed on its own; destroy its GameObject instead");
        return;
    }
    object.destroyRequested_ = true;
    destroyQueue_.push_back(&object);
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        for (auto& c : gameObject->components_) c->destroyRequested_ = true;
        for (Transform* child : gameObject->transform().children()) MarkForDestroy(child->gameObject());
    }
}

// Everything here touches only this component's own routines and timed calls, through its index.
void Runtime::RunDestroyHooks(Component& component) {
    StopRoutines(component, {});
    DetachRoutines(component);
    CancelInvoke(component, {});
    NotifyEnabled(component, false);
    if (component.awoken_)
        component.OnDestroy();
    component.awoken_ = false;
}

void Runtime::DestroyMarked() {
    std::vector<GameObject*> doomedObjects;
    std::vector<Component*> doomedComponents;  // destroyed on their own, their object stays
    // Hooks may destroy more objects; run until nothing new is queued.
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch;
        batch.swap(destroyQueue_);
        for (Object* o : batch) {
            if (auto* gameObject = dynamic_cast<GameObject*>(o)) {
                doomedObjects.push_back(gameObject);
                std::vector<Component*> components;
                for (auto& c : gameObject->components_) components.push_back(c.get());
                for (Component* c : components) RunDestroyHooks(*c);
            } else if (auto* component = dynamic_cast<Component*>(o)) {
                doomedComponents.push_back(component);
                RunDestroyHooks(*component);
            }
        }
    }
    if (doomedObjects.empty() && doomedComponents.empty())
        return;

    ForgetDestroyedComponents();

    // Refs read none from here on, also while the destructors run.
    for (GameObject* o : doomedObjects) {
        o->link()->target = nullptr;
        for (auto& c : o->components_) c->link()->target = nullptr;
    }
    for (Component* c : doomedComponents) c->link()->target = nullptr;

    for (Component* component : doomedComponents) {
        if (component->gameObject_->destroyRequested())
            continue;  // goes with its object
        EraseIf(component->gameObject_->components_,
                [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    }
    // A parent that stays loses all its doomed children in one pass over its child list.
    std::vector<Transform*> keptParents;
    for (GameObject* o : doomedObjects) {
        Transform& t = o->transform();
        if (t.parent_ && !t.parent_->gameObject().destroyRequested())
            keptParents.push_back(t.parent_);
        t.parent_ = nullptr;
        t.children_.clear();
    }
    std::sort(keptParents.begin(), keptParents.end());
    keptParents.erase(std::unique(keptParents.begin(), keptParents.end()), keptParents.end());
    for (Transform* parent : keptParents)
        EraseIf(parent->children_,
                [](const Transform* child) { return child->gameObject().destroyRequested(); });
    EraseIf(buildObjects_, [](const GameObject* o) { return o->destroyRequested(); });
    EraseIf(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyRequested(); });
}

// Takes the components that are about to be freed out of every list of the runtime.
void Runtime::ForgetDestroyedComponents() {
    auto gone = [](const Component* c) { return c->destroyRequested(); };
    for (auto& order : hookOrder_) {
        for (Component*& c : order) {
            if (c && gone(c)) {
                c = nullptr;  // a phase may be iterating this list; the end of the frame closes the hole
                hookOrderHasHoles_ = true;
            }
        }
    }
    EraseIf(newComponents_, gone);
    EraseIf(startQueue_, gone);
    EraseIf(buildComponents_, gone);
    EraseIf(timedCalls_, [&](const TimedCall& call) { return gone(call.owner); });
}

void Runtime::DestroySceneObjects() {
    for (auto& o : objects_)
        if (!o->transform().parent() && !o->keptAcrossLoads_)
            MarkForDestroy(*o);
    DestroyMarked();
}

void Runtime::DestroyEverything() {
    for (auto& o : objects_)
        if (!o->transform().parent())
            MarkForDestroy(*o);
    DestroyMarked();
}

// --- Frame phases ------------------------------------------------------------------------

// The update order: execution order, then creation order; removed entries (none) go last.
bool Runtime::RunsBefore(const Component* a, const Component* b) {
    if (!a || !b)
        return a != nullptr && b == nullptr;
    if (a->executionOrder_ != b->executionOrder_)
        return a->executionOrder_ < b->executionOrder_;
    return a->serial_ < b->serial_;
}

void Runtime::MergeNewComponents() {
    if (newComponents_.empty())
        return;
    for (Component* c : newComponents_)
        for (std::size_t hook = 0; hook < Component::kFrameHookCount; ++hook)
            if (c->frameHooks_ & Component::Bit(static_cast<FrameHook>(hook)))
                hookOrder_[hook].push_back(c);
    newComponents_.clear();
    for (auto& order : hookOrder_)
        if (!std::is_sorted(order.begin(), order.end(), RunsBefore))
            std::stable_sort(order.begin(), order.end(), RunsBefore);
}

void Runtime::RunStarts() {
    MergeNewComponents();
    if (startQueue_.empty())
        return;
    std::vector<Component*> waiting;
    // Start may add components; they are started in this pass too.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (c->started_ || c->destroyRequested())
            continue;
        if (!c->isActiveAndEnabled()) {
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    startQueue_.swap(waiting);
    MergeNewComponents();
}

template <class Call>
void Runtime::ForEachLive(FrameHook hook, Call&& call) {
    // By index, and re-reading the list: a hook may add components (they wait for the next merge)
    // or destroy a scene at once (its entries become none).
    const std::vector<Component*>& order = hookOrder_[static_cast<std::size_t>(hook)];
    for (std::size_t i = 0; i < order.size(); ++i) {
        Component* c = order[i];
        if (c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_)
            call(*c);
    }
}

void Runtime::RunFixedUpdates() {
    ForEachLive(FrameHook::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
}
void Runtime::RunUpdates() {
    ForEachLive(FrameHook::Update, [](Component& c) { c.Update(); });
}
void Runtime::RunLateUpdates() {
    ForEachLive(FrameHook::LateUpdate, [](Component& c) { c.LateUpdate(); });
}
void Runtime::RunOverlay() {
    ForEachLive(FrameHook::OnGUI, [](Component& c) { c.OnGUI(); });
}

// Every registered component that is not destroyed yet, in the update order.
std::vector<Component*> Runtime::AllComponentsInOrder() {
    MergeNewComponents();
    std::vector<Component*> all;
    for (const auto& o : objects_)
        for (const auto& c : o->components_)
            if (c->registered_)
                all.push_back(c.get());
    std::sort(all.begin(), all.end(), RunsBefore);
    return all;
}

void Runtime::NotifyQuit() {
    for (Component* c : AllComponentsInOrder())
        if (c->awoken_)
            c->OnApplicationQuit();
}

void Runtime::NotifyPause(bool paused) {
    for (Component* c : AllComponentsInOrder())
        if (c->awoken_)
            c->OnApplicationPause(paused);
}

void Runtime::EndFrame() {
    double now = Time::timeAsDouble();
    for (std::size_t i = 0; i < delayedDestroys_.size(); ++i) {
        if (delayedDestroys_[i].due > now)
            continue;
        if (Object* target = delayedDestroys_[i].target.get())
            MarkForDestroy(*target);
        delayedDestroys_[i].target.Reset();
    }
    EraseIf(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
    DestroyMarked();
    // The lists are compacted only in frames that left something to remove.
    if (std::exchange(hookOrderHasHoles_, false))
        for (auto& order : hookOrder_) EraseIf(order, [](const Component* c) { return c == nullptr; });
    if (std::exchange(timedCallsHaveCancelled_, false))
        EraseIf(timedCalls_, [&](const TimedCall& call) { return IsCancelled(call); });
    FreeFinishedRoutines();
}

void Runtime::Reset() {
    for (auto& entry : routines_)
        if (entry->handle)
            FinishRoutine(*entry);
    DestroyEverything();
    routines_.clear();
    routinesHaveFinished_ = false;
    waits_ = {};
    timedCalls_.clear();
    nextCallDue_ = kNever;
    timedCallsHaveCancelled_ = false;
    delayedDestroys_.clear();
    destroyQueue_.clear();
    for (auto& order : hookOrder_) order.clear();
    hookOrderHasHoles_ = false;
    newComponents_.clear();
    startQueue_.clear();
    buildComponents_.clear();
    buildObjects_.clear();
    buildDepth_ = 0;
}

// --- Timed calls -------------------------------------------------------------------------

void Runtime::Invoke(Component& owner, std::string_view method, float delay, float repeatRate) {
    const Method* found = MethodTable::For(owner).Find(method);
    if (!found) {
        Log::Error("core", "Invoke: \"" + owner.gameObject().name() + "\" has no method \"" +
                               std::string(method) + "\"");
        return;
    }
    const double due = Time::timeAsDouble() + std::max(0.0f, delay);
    timedCalls_.push_back({&owner, found, due, repeatRate, nextCallOrder_++});
    nextCallDue_ = std::min(nextCallDue_, due);
}

bool Runtime::IsCancelled(const TimedCall& call) const {
    return call.cancelled || call.order < call.owner->callsCancelledBefore_;
}

void Runtime::RunTimedCalls() {
    const double now = Time::timeAsDouble();
    if (now < nextCallDue_)
        return;  // nothing is due yet: no need to look at every pending call
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < timedCalls_.size(); ++i)
        if (timedCalls_[i].due <= now && !IsCancelled(timedCalls_[i]))
            due.push_back(i);
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        const auto& x = timedCalls_[a];
        const auto& y = timedCalls_[b];
        return x.due != y.due ? x.due < y.due : x.order < y.order;
    });
    for (std::size_t i : due) {
        if (IsCancelled(timedCalls_[i]))
            continue;  // cancelled by an earlier call of this frame
        if (timedCalls_[i].repeatRate > 0) {
            timedCalls_[i].due += timedCalls_[i].repeatRate;
        } else {
            timedCalls_[i].cancelled = true;
            timedCallsHaveCancelled_ = true;
        }
        Component& owner = *timedCalls_[i].owner;
        const Method& method = *timedCalls_[i].method;
        if (method.takesArgument) {
            Log::Error("core", "Invoke: method \"" + method.name + "\" needs an argument");
            continue;
        }
        Routine routine;
        method.call(owner, nullptr, routine);
        if (routine.valid())
            StartRoutine(owner, std::move(routine), method.name);
    }
    // Cancelled calls may still count here; that only makes a later frame look once more.
    nextCallDue_ = kNever;
    for (const TimedCall& call : timedCalls_)
        if (!call.cancelled)
            nextCallDue_ = std::min(nextCallDue_, call.due);
}

void Runtime::CancelInvoke(Component& owner, std::string_view method) {
    timedCallsHaveCancelled_ = true;
    if (method.empty()) {
        owner.callsCancelledBefore_ = nextCallOrder_;  // every call made so far, without a search
        return;
    }
    for (auto& call : timedCalls_)
        if (call.owner == &owner && call.method->name == method)
            call.cancelled = true;
}

bool Runtime::IsInvoking(const Component& owner, std::string_view method) const {
    for (const auto& call : timedCalls_)
        if (call.owner == &owner && !IsCancelled(call) && (method.empty() || call.method->name == method))
            return true;
    return false;
}

std::size_t Runtime::pendingTimedCalls() const {
    return static_cast<std::size_t>(std::count_if(timedCalls_.begin(), timedCalls_.end(),
                                                  [&](const TimedCall& c) { return !IsCancelled(c); }));
}

// --- Routines ----------------------------------------------------------------------------

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine, std::string methodName) {
    if (!routine.valid())
        return {};
    if (!owner.gameObject().activeInHierarchy() || owner.destroyRequested()) {
        Log::Error("core",
                   "a routine cannot start on \"" + owner.gameObject().name() + "\": the object is inactive");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->owner = &owner;
    entry->handle = routine.Release();
    entry->state = std::make_shared<RoutineState>();
    entry->methodName = std::move(methodName);
    RoutineEntry* started = entry.get();
    routines_.push_back(std::move(entry));
    owner.routines_.push_back(started);
    RoutineHandle handle(started->state);
    Resume(*started);  // the first step runs now
    return handle;
}

void Runtime::Resume(RoutineEntry& entry) {
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    if (entry.handle.done() || entry.stopRequested) {
        FinishRoutine(entry);
    } else {
        NoteWait(entry.handle.promise().wait);
    }
}

void Runtime::NoteWait(const RoutineWait& wait) {
    switch (wait.kind) {
        case WaitKind::Seconds:
            waits_.earliestSeconds = std::min(waits_.earliestSeconds, wait.until);
            break;
        case WaitKind::EndOfFrame:
            waits_.endOfFrame = true;
            break;
        case WaitKind::NextFrame:
        case WaitKind::RealSeconds:
        case WaitKind::Condition:
            waits_.eachFrame = true;
            break;
    }
}

// A routine on the stack ends when it next suspends; any other ends now.
void Runtime::Stop(RoutineEntry& entry) {
    if (entry.running) {
        entry.stopRequested = true;
    } else {
        FinishRoutine(entry);
    }
}

void Runtime::FinishRoutine(RoutineEntry& entry) {
    entry.state->finished = true;
    Routine::Handle handle = std::exchange(entry.handle, {});
    handle.destroy();
    routinesHaveFinished_ = true;
}

void Runtime::StopRoutines(Component& owner, std::string_view methodName) {
    // By index, re-reading the size: a routine's clean-up may start another, which is stopped too.
    for (std::size_t i = 0; i < owner.routines_.size(); ++i) {
        RoutineEntry& entry = *owner.routines_[i];
        if (entry.handle && (methodName.empty() || entry.methodName == methodName))
            Stop(entry);
    }
}

void Runtime::StopRoutine(Component& owner, const RoutineState* state) {
    for (std::size_t i = 0; i < owner.routines_.size(); ++i) {
        RoutineEntry& entry = *owner.routines_[i];
        if (entry.handle && entry.state.get() == state)
            Stop(entry);
    }
}

// The component is going away: its entries (one may still be on the stack) no longer point to it.
void Runtime::DetachRoutines(Component& owner) {
    for (RoutineEntry* entry : owner.routines_) entry->owner = nullptr;
    owner.routines_.clear();
}

void Runtime::FreeFinishedRoutines() {
    if (!std::exchange(routinesHaveFinished_, false))
        return;
    for (const auto& entry : routines_) {
        if (!IsFreeable(*entry) || !entry->owner)
            continue;
        // One pass over the owner's index takes out all of its freeable entries at once.
        EraseIf(entry->owner->routines_, [](RoutineEntry* e) {
            if (!IsFreeable(*e))
                return false;
            e->owner = nullptr;
            return true;
        });
    }
    EraseIf(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return IsFreeable(*e); });
}

// Skips a pass that the notes show cannot resume anything; a pass that runs notes every wait afresh.
bool Runtime::MayResumeAny(bool endOfFrame, double now) {
    if (endOfFrame)
        return std::exchange(waits_.endOfFrame, false);
    if (!waits_.eachFrame && now < waits_.earliestSeconds)
        return false;
    waits_.eachFrame = false;
    waits_.earliestSeconds = kNever;
    return true;
}

void Runtime::ResumeRoutines(bool endOfFrame) {
    const long long frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double real = Time::realtimeSinceStartupAsDouble();
    if (!MayResumeAny(endOfFrame, now))
        return;
    const std::size_t count = routines_.size();  // routines started during this pass wait
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry* entry = routines_[i].get();
        if (!entry->handle || entry->running)
            continue;
        const RoutineWait& wait = entry->handle.promise().wait;
        bool ready = false;
        if (endOfFrame) {
            ready = wait.kind == WaitKind::EndOfFrame;
        } else if (wait.kind != WaitKind::EndOfFrame && frame > wait.suspendFrame) {
            switch (wait.kind) {
                case WaitKind::NextFrame:
                    ready = true;
                    break;
                case WaitKind::Seconds:
                    ready = now >= wait.until;
                    break;
                case WaitKind::RealSeconds:
                    ready = real >= wait.until;
                    break;
                case WaitKind::Condition:
                    ready = !wait.condition || wait.condition();
                    break;
                case WaitKind::EndOfFrame:
                    break;
            }
        }
        if (ready) {
            Resume(*entry);  // notes its next wait
        } else if (!endOfFrame) {
            NoteWait(wait);
        }
    }
}

std::size_t Runtime::runningRoutines() const {
    return static_cast<std::size_t>(std::count_if(
        routines_.begin(), routines_.end(), [](const auto& e) { return static_cast<bool>(e->handle); }));
}

}  // namespace engine
