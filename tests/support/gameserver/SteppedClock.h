#pragma once
// A clock for a stand-in server that runs inside the test: it stands still until the test moves
// it (with the frames it steps), and the server's threads may read it at any time.

#include <atomic>
#include <chrono>

namespace engine::testing {

class SteppedClock {
public:
    using Clock = std::chrono::steady_clock;

    [[nodiscard]] Clock::time_point Now() const { return start_ + Clock::duration(offset_.load()); }
    void Advance(Clock::duration by) { offset_ += by.count(); }
    // The server's reading of this clock.
    [[nodiscard]] auto Reader() const {
        return [this] { return Now(); };
    }

private:
    const Clock::time_point start_ = Clock::now();
    std::atomic<Clock::rep> offset_{0};
};

}  // namespace engine::testing
