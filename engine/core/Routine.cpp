/*
 * Each await_suspend writes a wait record into the awaiting coroutine's promise and leaves it
 * suspended; the runtime's routine pass reads that record to decide when to resume. Timed waits
 * store an absolute deadline, so 0.5 seconds awaited at 10.0 gives 10.5. A Routine owns its
 * coroutine frame until Release hands it over.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

void Suspend(Routine::Handle handle, WaitKind kind, double until = 0, std::function<bool()> condition = {}) {
    auto& wait = handle.promise().wait;
    wait.kind = kind;
    wait.until = until;
    wait.condition = std::move(condition);
    // Waits other than end-of-frame need a larger frame count than this, so even a condition
    // already true waits a frame.
    wait.suspendFrame = Time::frameCount();
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Failures between components are not signalled by exceptions; one escaping a routine ends it.
    try {
        // Rethrowing recovers the exception's type; returning normally afterwards takes the
        // coroutine to its final suspend.
        throw;
    } catch (const std::exception& e) {
        Log::Error("core", std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("core", "routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

void RoutineHandle::await_suspend(Routine::Handle handle) const {
    // The captured copy keeps the state alive after the awaited routine's entry is freed; an empty
    // handle counts as finished.
    Suspend(handle, WaitKind::Condition, 0, [state = state_] { return !state || state->finished; });
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
    Suspend(handle, WaitKind::Seconds, Time::timeAsDouble() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const {
    Suspend(handle, WaitKind::RealSeconds, Time::realtimeSinceStartupAsDouble() + seconds);
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    Suspend(handle, WaitKind::NextFrame);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const {
    Suspend(handle, WaitKind::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle handle) {
    Suspend(handle, WaitKind::Condition, 0, std::move(condition));
}

void WaitWhile::await_suspend(Routine::Handle handle) {
    Suspend(handle, WaitKind::Condition, 0, [c = std::move(condition)] { return !c(); });
}

}  // namespace engine
