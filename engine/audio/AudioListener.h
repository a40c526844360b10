#pragma once
// What hears the sources: one volume over every sound, 0 to 1 (1 until set).

namespace engine {

class AudioListener {
public:
    [[nodiscard]] static float volume();
    // Values outside 0 to 1 are clamped.
    static void SetVolume(float volume);
};

}  // namespace engine
