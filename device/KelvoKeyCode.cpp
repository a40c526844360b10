/*
 * Turns key event codes into held flags in the live state, and held flags into single presses.
 * Each flag persists between calls, so an event needs to be seen only once.
 */
#include "device/KelvoKeyCode.h"

#include "device/KelvoGlobal.h"

namespace {
void Decode(std::int16_t code, std::int16_t press, std::int16_t release, bool& held) {
    // Any other code, including 0, falls through and keeps the flag.
    if (code == release) {
        held = false;
    } else if (code == press) {
        held = true;
    }
}
}  // namespace

void KelvoKeyCode::my_keybd_event(std::int16_t /*id*/, std::int16_t key1, std::int16_t key2,
                                  std::int16_t key3, std::int16_t key4) {
    Decode(key1, Kelvo_UP_KEY_P, Kelvo_UP_KEY_R, KelvoGlobal::playerLTKey);
    Decode(key2, Kelvo_DOWN_KEY_P, Kelvo_DOWN_KEY_R, KelvoGlobal::playerRTKey);
    Decode(key3, Kelvo_LEFT_KEY_P, Kelvo_LEFT_KEY_R, KelvoGlobal::playerLBKey);
    Decode(key4, Kelvo_RIGHT_KEY_P, Kelvo_RIGHT_KEY_R, KelvoGlobal::playerRBKey);
}

bool KelvoKeyCode::TakePressEdge(bool held, bool& latch) {
    if (!latch && held) {
        // Stays set while the key is held, which blocks repeats.
        latch = true;
        return true;
    }
    if (!held)
        latch = false;
    return false;
}
