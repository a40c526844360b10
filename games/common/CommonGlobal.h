#pragma once
// The workout flags of the game or training scene that is running, shared by the rowing games and
// races, the rowing training screens, the rowing course, the guided classes and the slalom; the
// speed level the rowing games move their boat with; and the time texts of their screens.
//
// The flags are the contract between a scene's controller, its per-frame steps and the kit: the
// scene calls InitData when it is set up and sets `start` when its run begins; the end of the run
// clears `start` and sets `over`; every step that advances the run runs only while `start` is set
// and neither `over` nor `pause` is; the exit dialog (CommonButtonBack, CommonButtonCancel) and the
// scene's own pause buttons set and clear `pause`, which the music follows.
//
// Process-wide, main thread only. There is no reset at the end of a scene: a scene that does not
// call InitData inherits the last scene's flags.

#include <string>

namespace gamekit {

class CommonGlobal {
public:
    static inline bool start = false;
    static inline bool over = false;
    static inline bool pause = false;
    // Keyboard control: CalculateSpeed leaves the speed level to the scene.
    static inline bool keyControl = false;
    static inline float time = 0;
    static inline float distance = 0;
    static inline float spm = 0;
    static inline float calories = 0;
    static inline float bpm = 0;
    static inline float speed = 0;
    // Machine speeds at or below it count as standing still.
    static inline float minSpeed = 0.01f;

    // The result panel has started this run's statistics upload: a run uploads once however often
    // its panel is shown. InitData (the scene's set-up) clears it.
    static inline bool resultUploaded = false;

    // The flags and shown values of a new run; `speed` and `minSpeed` keep their values.
    static void InitData();
    // KelvoGlobal.playerSpeed from the rowing machine's speed KelvoGlobal.playerDeviceSpeed (m/s):
    // 0 when standing still, 1 to 6 in bands of 0.5 m/s from above 0.5 m/s; between standing
    // still and 0.5 m/s (and under keyboard control) the level stays as it was.
    static void CalculateSpeed();
    // Adds one frame to `time` and `distance`.
    static void CalculateSportData();
    // "mm:ss" of the whole seconds, the minutes not limited to 59.
    [[nodiscard]] static std::string SetTimeFormatMS(float t);
    // "hh:mm:ss" of the whole seconds.
    [[nodiscard]] static std::string SetTimeFormatHMS(float t);

    // The values of a fresh process.
    static void ResetToDefaults();

    CommonGlobal() = delete;
};

}  // namespace gamekit
