#include "engine/core/Runtime.h"

#include <algorithm>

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

void Runtime::RunDestroyHooks(Component& component) {
    StopRoutines(component, {});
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

    auto gone = [](const Component* c) { return c->destroyRequested(); };
    for (Component*& c : updateOrder_)
        if (c && gone(c))
            c = nullptr;
    EraseIf(newComponents_, gone);
    EraseIf(startQueue_, gone);
    EraseIf(buildComponents_, gone);
    EraseIf(timedCalls_, [&](const TimedCall& call) { return gone(call.owner); });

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
    for (GameObject* o : doomedObjects) {
        Transform& t = o->transform();
        if (t.parent_ && !t.parent_->gameObject().destroyRequested())
            t.DetachFromParent();
        t.parent_ = nullptr;
        t.children_.clear();
        EraseIf(buildObjects_, [&](GameObject* b) { return b == o; });
    }
    EraseIf(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyRequested(); });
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

void Runtime::MergeNewComponents() {
    if (newComponents_.empty())
        return;
    for (Component* c : newComponents_) updateOrder_.push_back(c);
    newComponents_.clear();
    auto order = [](const Component* a, const Component* b) {
        if (!a || !b)
            return a != nullptr && b == nullptr;
        if (a->executionOrder() != b->executionOrder())
            return a->executionOrder() < b->executionOrder();
        return a->serial_ < b->serial_;
    };
    if (!std::is_sorted(updateOrder_.begin(), updateOrder_.end(), order))
        std::stable_sort(updateOrder_.begin(), updateOrder_.end(), order);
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

template <class Hook>
void Runtime::ForEachLive(Hook&& hook) {
    ++updateDepth_;
    for (std::size_t i = 0; i < updateOrder_.size(); ++i) {
        Component* c = updateOrder_[i];
        if (c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_)
            hook(*c);
    }
    --updateDepth_;
}

void Runtime::RunFixedUpdates() {
    ForEachLive([](Component& c) { c.FixedUpdate(); });
}
void Runtime::RunUpdates() {
    ForEachLive([](Component& c) { c.Update(); });
}
void Runtime::RunLateUpdates() {
    ForEachLive([](Component& c) { c.LateUpdate(); });
}
void Runtime::RunOverlay() {
    ForEachLive([](Component& c) { c.OnGUI(); });
}

void Runtime::NotifyQuit() {
    MergeNewComponents();
    for (Component* c : std::vector<Component*>(updateOrder_))
        if (c && c->awoken_)
            c->OnApplicationQuit();
}

void Runtime::NotifyPause(bool paused) {
    MergeNewComponents();
    for (Component* c : std::vector<Component*>(updateOrder_))
        if (c && c->awoken_)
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
    EraseIf(updateOrder_, [](const Component* c) { return c == nullptr; });
    EraseIf(timedCalls_, [](const TimedCall& call) { return call.cancelled; });
    EraseIf(routines_, [](const std::unique_ptr<RoutineEntry>& e) { return !e->handle && !e->running; });
}

void Runtime::Reset() {
    for (auto& entry : routines_)
        if (entry->handle)
            FinishRoutine(*entry);
    DestroyEverything();
    routines_.clear();
    timedCalls_.clear();
    delayedDestroys_.clear();
    destroyQueue_.clear();
    updateOrder_.clear();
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
    timedCalls_.push_back(
        {&owner, found, Time::timeAsDouble() + std::max(0.0f, delay), repeatRate, nextCallOrder_++});
}

void Runtime::RunTimedCalls() {
    double now = Time::timeAsDouble();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < timedCalls_.size(); ++i)
        if (!timedCalls_[i].cancelled && timedCalls_[i].due <= now)
            due.push_back(i);
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        const auto& x = timedCalls_[a];
        const auto& y = timedCalls_[b];
        return x.due != y.due ? x.due < y.due : x.order < y.order;
    });
    for (std::size_t i : due) {
        if (timedCalls_[i].cancelled)
            continue;  // cancelled by an earlier call of this frame
        if (timedCalls_[i].repeatRate > 0) {
            timedCalls_[i].due += timedCalls_[i].repeatRate;
        } else {
            timedCalls_[i].cancelled = true;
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
}

void Runtime::CancelInvoke(Component& owner, std::string_view method) {
    for (auto& call : timedCalls_)
        if (call.owner == &owner && (method.empty() || call.method->name == method))
            call.cancelled = true;
}

bool Runtime::IsInvoking(const Component& owner, std::string_view method) const {
    for (const auto& call : timedCalls_)
        if (!call.cancelled && call.owner == &owner && (method.empty() || call.method->name == method))
            return true;
    return false;
}

std::size_t Runtime::pendingTimedCalls() const {
    return static_cast<std::size_t>(std::count_if(timedCalls_.begin(), timedCalls_.end(),
                                                  [](const TimedCall& c) { return !c.cancelled; }));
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
    RoutineHandle handle(started->state);
    Resume(*started);  // the first step runs now
    return handle;
}

void Runtime::Resume(RoutineEntry& entry) {
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    if (entry.handle.done() || entry.stopRequested)
        FinishRoutine(entry);
}

void Runtime::FinishRoutine(RoutineEntry& entry) {
    entry.state->finished = true;
    Routine::Handle handle = std::exchange(entry.handle, {});
    handle.destroy();
}

void Runtime::StopRoutines(Component& owner, std::string_view methodName) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& entry = *routines_[i];
        if (entry.owner != &owner || !entry.handle)
            continue;
        if (!methodName.empty() && entry.methodName != methodName)
            continue;
        if (entry.running) {
            entry.stopRequested = true;  // it ends when it next suspends
        } else {
            FinishRoutine(entry);
        }
    }
}

void Runtime::StopRoutine(Component& owner, const RoutineState* state) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& entry = *routines_[i];
        if (entry.owner != &owner || !entry.handle || entry.state.get() != state)
            continue;
        if (entry.running) {
            entry.stopRequested = true;
        } else {
            FinishRoutine(entry);
        }
    }
}

void Runtime::ResumeRoutines(bool endOfFrame) {
    const long long frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double real = Time::realtimeSinceStartupAsDouble();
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
        if (ready)
            Resume(*entry);
    }
}

std::size_t Runtime::runningRoutines() const {
    return static_cast<std::size_t>(std::count_if(
        routines_.begin(), routines_.end(), [](const auto& e) { return static_cast<bool>(e->handle); }));
}

}  // namespace engine
