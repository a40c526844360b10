#pragma once
// Where "now" comes from. Everything that shows or stores the local date and time asks
// Clock::Current(), so a test can install a fixed clock and read exact texts.

#include <mutex>

#include "engine/text/DateTime.h"

namespace engine::text {

class Clock {
public:
    virtual ~Clock() = default;
    // The local date and time now.
    [[nodiscard]] virtual DateTime Now() const = 0;

    // The installed clock; the system's local clock unless one was installed.
    [[nodiscard]] static const Clock& Current();
    // Installs `clock` (observed, not owned: it must outlive its use) and returns the clock it
    // replaces, or nullptr for the system clock. nullptr restores the system clock.
    static const Clock* Install(const Clock* clock);
};

// The machine's local time.
class SystemClock final : public Clock {
public:
    [[nodiscard]] DateTime Now() const override;
};

// A clock that stands still until it is set or advanced. A test moves it on its own thread while
// the servers it drives read it on theirs, so every access is locked.
class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime now) : now_(now) {}
    [[nodiscard]] DateTime Now() const override {
        std::lock_guard lock(mutex_);
        return now_;
    }
    void Set(DateTime now) {
        std::lock_guard lock(mutex_);
        now_ = now;
    }
    void Advance(long long seconds) {
        std::lock_guard lock(mutex_);
        now_ = now_.AddSeconds(seconds);
    }

private:
    mutable std::mutex mutex_;
    DateTime now_;
};

// Installs a clock for the lifetime of the scope and puts the previous one back.
class ScopedClock {
public:
    explicit ScopedClock(const Clock& clock) : previous_(Clock::Install(&clock)) {}
    ~ScopedClock() { Clock::Install(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const Clock* previous_;
};

}  // namespace engine::text
