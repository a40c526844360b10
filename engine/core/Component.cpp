/*
 * Gives a component access to its owner's properties and to timed calls, routines and calls by
 * method name. Name, tag and transform come from the owning object, while timing and routines are
 * handed to the Runtime with the component as their owner. Calls by name look the method up in the
 * MethodTable of the component, and a routine made that way is started under its registered name,
 * so it can later be stopped by that name.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// The owner is picked up during construction, so the constructor of a derived component can
// already use its game object.
Component::Component() : Object(""), gameObject_(detail::ConstructingOwner()) {
    // Components are made only through GameObject::AddComponent, which names the owner.
    if (!gameObject_)
        Log::Error("core", "a component was made outside GameObject::AddComponent");
}

void Component::RegisterMethods(MethodTable& /*table*/) {}

const std::string& Component::name() const {
    return gameObject_->name();
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

// The change is handed to the runtime instead of being written to enabled_ here.
void Component::SetEnabled(bool enabled) {
    Runtime::Get().SetEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::Invoke(std::string_view method, float delay) {
    // A repeat rate of 0 stands for a single call.
    Runtime::Get().Invoke(*this, method, delay, 0);
}

void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    Runtime::Get().Invoke(*this, method, delay, repeatRate);
}

void Component::CancelInvoke() {
    // An empty name stands for every method of this component.
    Runtime::Get().CancelInvoke(*this, {});
}

void Component::CancelInvoke(std::string_view method) {
    // Without this test an empty name would reach the runtime as "every method" and cancel all
    // pending calls.
    if (!method.empty())
        Runtime::Get().CancelInvoke(*this, method);
}

bool Component::IsInvoking() const {
    return Runtime::Get().IsInvoking(*this, {});
}

bool Component::IsInvoking(std::string_view method) const {
    return !method.empty() && Runtime::Get().IsInvoking(*this, method);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Started without a name, so StopRoutine by name cannot pick it out; the returned handle or
    // StopAllRoutines can.
    return Runtime::Get().StartRoutine(*this, std::move(routine), {});
}

RoutineHandle Component::StartRoutine(std::string_view method) {
    const Method* found = MethodTable::For(*this).Find(method);
    // The kind is tested before the call, since calling an ordinary method would already run it.
    if (!found || !found->isRoutine) {
        Log::Error("core", "StartRoutine: \"" + gameObject_->name() + "\" has no routine \"" +
                               std::string(method) + "\"");
        return {};
    }
    Routine routine;
    // The call makes the routine and puts it in `routine`; the runtime starts it below. A null
    // argument means none was given, which fails for a routine that needs one.
    if (!found->call(*this, nullptr, routine)) {
        Log::Error("core", "StartRoutine: routine \"" + std::string(method) + "\" needs an argument");
        return {};
    }
    return Runtime::Get().StartRoutine(*this, std::move(routine), found->name);
}

RoutineHandle Component::StartRoutine(std::string_view method, std::any argument) {
    const Method* found = MethodTable::For(*this).Find(method);
    if (!found || !found->isRoutine) {
        Log::Error("core", "StartRoutine: \"" + gameObject_->name() + "\" has no routine \"" +
                               std::string(method) + "\"");
        return {};
    }
    Routine routine;
    // The argument is passed by pointer, to tell it from no argument at all; a type that does not
    // fit makes the call fail and nothing is started.
    if (!found->call(*this, &argument, routine)) {
        Log::Error("core", "StartRoutine: the argument does not fit routine \"" + std::string(method) + "\"");
        return {};
    }
    return Runtime::Get().StartRoutine(*this, std::move(routine), found->name);
}

void Component::StopRoutine(std::string_view method) {
    // An empty name would mean all routines to the runtime, which is left to StopAllRoutines.
    if (!method.empty())
        Runtime::Get().StopRoutines(*this, method);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle.valid())
        Runtime::Get().StopRoutine(*this, handle.state());
}

void Component::StopAllRoutines() {
    Runtime::Get().StopRoutines(*this, {});
}

bool Component::HasMethod(std::string_view method) {
    return MethodTable::For(*this).Find(method) != nullptr;
}

// Serves ordinary methods and routines alike. An ordinary method has done its work once the call
// returns and leaves `routine` invalid; a routine is only made by the call and is started
// afterwards. False means that the name is unknown or the argument does not fit, each with a log
// line.
bool Component::CallMethod(std::string_view method, const std::any* argument) {
    const Method* found = MethodTable::For(*this).Find(method);
    if (!found) {
        Log::Error("core", "\"" + gameObject_->name() + "\" has no method \"" + std::string(method) + "\"");
        return false;
    }
    Routine routine;
    if (!found->call(*this, argument, routine)) {
        Log::Error("core", "method \"" + found->name + "\" of \"" + gameObject_->name() +
                               "\" needs an argument of another type");
        return false;
    }
    if (routine.valid())
        Runtime::Get().StartRoutine(*this, std::move(routine), found->name);
    return true;
}

}  // namespace engine
