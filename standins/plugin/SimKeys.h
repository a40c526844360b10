#pragma once
// The four direction keys of the connected machine. Each key reports the code of its last press
// or release event once, then 0 until the next event, the way the machine's key channel does.

#include <array>
#include <cstdint>

namespace standins {

enum class SimKey { Up = 0, Down = 1, Left = 2, Right = 3 };

class SimKeys {
public:
    void Press(SimKey key);
    void Release(SimKey key);
    // Presses now and releases after `holdSeconds` of simulated time.
    void Tap(SimKey key, double holdSeconds);
    void Advance(double seconds);

    [[nodiscard]] bool held(SimKey key) const { return state(key).held; }
    // The event code since the last read (10/11, 20/21, 30/31, 40/41), or 0; the read consumes it.
    [[nodiscard]] std::int16_t TakeCode(int index);
    // Bit i is set while key i is held.
    [[nodiscard]] std::int32_t word() const;
    // Back to all released, no pending events.
    void Clear();

private:
    struct KeyState {
        bool held = false;
        std::int16_t pendingCode = 0;
        double releaseIn = -1;  // < 0: no timed release
    };
    [[nodiscard]] const KeyState& state(SimKey key) const { return keys_[static_cast<std::size_t>(key)]; }
    [[nodiscard]] KeyState& state(SimKey key) { return keys_[static_cast<std::size_t>(key)]; }

    std::array<KeyState, 4> keys_{};
};

}  // namespace standins
