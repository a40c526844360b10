/*
 * Turns key presses and releases into one-shot event codes and a mask of held keys. A Tap is a
 * press whose release Advance carries out when its countdown ends. TakeCode hands a code out once,
 * and a newer event replaces one that was not yet read.
 */
#include "standins/plugin/SimKeys.h"

namespace standins {

namespace {
std::int16_t PressCode(SimKey key) {
    // Right has the value 3, so its press gives (3 + 1) * 10 = 40 and its release 41.
    return static_cast<std::int16_t>((static_cast<int>(key) + 1) * 10);
}
}  // namespace

void SimKeys::Press(SimKey key) {
    KeyState& k = state(key);
    k.held = true;
    k.pendingCode = PressCode(key);
    k.releaseIn = -1;
}

void SimKeys::Release(SimKey key) {
    KeyState& k = state(key);
    k.held = false;
    k.pendingCode = static_cast<std::int16_t>(PressCode(key) + 1);
    k.releaseIn = -1;
}

void SimKeys::Tap(SimKey key, double holdSeconds) {
    Press(key);
    // Set after Press, which cancels any timed release.
    state(key).releaseIn = holdSeconds;
}

void SimKeys::Advance(double seconds) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        KeyState& k = keys_[i];
        if (k.releaseIn < 0)
            continue;
        k.releaseIn -= seconds;
        if (k.releaseIn <= 0)
            Release(static_cast<SimKey>(i));
    }
}

std::int16_t SimKeys::TakeCode(int index) {
    if (index < 0 || index >= static_cast<int>(keys_.size()))
        return 0;
    KeyState& k = keys_[static_cast<std::size_t>(index)];
    const std::int16_t code = k.pendingCode;
    k.pendingCode = 0;
    return code;
}

std::int32_t SimKeys::word() const {
    std::int32_t bits = 0;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i].held)
            bits |= 1 << i;
    return bits;
}

void SimKeys::Clear() {
    keys_ = {};
}

}  // namespace standins
