#pragma once
// Routines: C++20 coroutines that the engine resumes frame by frame on the main thread.
//
//   engine::Routine Fade() {
//       co_await engine::WaitForSeconds(0.5f);   // scaled time
//       co_await engine::NextFrame();            // the next frame
//       co_await engine::WaitUntil([&] { return done; });
//   }
//   StartRoutine(Fade());
//
// The first step runs inside StartRoutine; every later step runs in the routine phase of a later
// frame (end-of-frame waits in the end-of-frame phase). A routine dies with its component and when
// its object becomes inactive; it is not resumed on reactivation. Any type can be awaited by
// returning a WaitUntil from its operator co_await (the web and scene layers do so).

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

enum class WaitKind { NextFrame, Seconds, RealSeconds, Condition, EndOfFrame };

// What a suspended routine waits for; read by the scheduler once per frame.
struct RoutineWait {
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;                 // for Seconds (scaled time) and RealSeconds
    std::function<bool()> condition;  // for Condition: resume when it returns true
    long long suspendFrame = 0;       // never resumed in the frame it suspended in
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame to the scheduler.
    [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Shared state of a started routine, readable through its handle after it ended.
struct RoutineState {
    bool finished = false;
};

// Returned by StartRoutine: stops the routine, tells whether it ended, and can be awaited by
// another routine (which then resumes in the frame after it ended).
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    [[nodiscard]] bool valid() const { return static_cast<bool>(state_); }
    [[nodiscard]] bool finished() const { return !state_ || state_->finished; }
    [[nodiscard]] const RoutineState* state() const { return state_.get(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> state_;
};

// --- Awaitables ---------------------------------------------------------------------------

// Waits the given seconds of scaled game time.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Waits the given seconds of unscaled time (unaffected by the time scale).
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after the overlay pass.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which the condition holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which the condition no longer holds.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

}  // namespace engine
