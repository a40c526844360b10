#pragma once
// The machine's key codes and their decoding into the held-key flags of the live state. The
// plug-in reports, per key, the code of the last press or release event (0 when nothing happened).

#include <cstdint>

class KelvoKeyCode {
public:
    static constexpr std::int16_t Kelvo_UP_KEY_P = 10;
    static constexpr std::int16_t Kelvo_UP_KEY_R = 11;
    static constexpr std::int16_t Kelvo_DOWN_KEY_P = 20;
    static constexpr std::int16_t Kelvo_DOWN_KEY_R = 21;
    static constexpr std::int16_t Kelvo_LEFT_KEY_P = 30;
    static constexpr std::int16_t Kelvo_LEFT_KEY_R = 31;
    static constexpr std::int16_t Kelvo_RIGHT_KEY_P = 40;
    static constexpr std::int16_t Kelvo_RIGHT_KEY_R = 41;

    // Up, down, left and right codes into playerLTKey, playerRTKey, playerLBKey, playerRBKey: a
    // key's press code sets its flag, its release code clears it, any other code leaves it, so a
    // flag holds from press to release however many frames pass. `id` is not used.
    static void my_keybd_event(std::int16_t id, std::int16_t key1, std::int16_t key2, std::int16_t key3,
                               std::int16_t key4);

    // One-shot press edge over a held flag and its latch: true once per press, and again only
    // after a call that saw the key released.
    [[nodiscard]] static bool TakePressEdge(bool held, bool& latch);

    KelvoKeyCode() = delete;
};
