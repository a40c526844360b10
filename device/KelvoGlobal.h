#pragma once
// The live training state: what the device link reads from the machine and what every training
// and game screen reads back. Process-wide, main thread only; fields are read and written by name.

#include <cstdint>
#include <string>
#include <vector>

class KelvoGlobal {
public:
    // One workout's figures: the running workout, and the rows the records screens receive.
    struct Statistics {
        float Speed = 0;     // mean speed of a stored row
        float Distance = 0;  // metres in the running workout
        float Calories = 0;  // kcal integrated by the bicycle and ski steps
        float Second = 0;
        float Power = 0;
        std::int32_t Count = 0;  // stroke or step count of a stored row
        std::string addtime;     // time stamp of a stored row
    };

    // Screens branch on the machine kind, so before the plug-in's first report it reads a rowing machine.
    static constexpr std::int32_t kDeviceTypeBeforeFirstReport = 209;

    // Machine type code as the plug-in last reported it (0: only a heart-rate band, 208 bicycle,
    // 209 rowing machine, 210 ski machine).
    static inline std::int32_t deviceType = kDeviceTypeBeforeFirstReport;
    static inline bool connect = false;
    static inline std::string deviceName;
    static inline std::int32_t playerSpeed = 0;  // speed level 0..6
    // Rowing machine in metres per second; bicycle and ski machine in km/h.
    static inline float playerDeviceSpeed = 0;

    // Held keys: up, left, down, right.
    static inline bool playerLTKey = false;
    static inline bool playerLBKey = false;
    static inline bool playerRTKey = false;
    static inline bool playerRBKey = false;
    static inline std::int64_t playerKey = 0;  // raw key word, for the debug text
    // Last codes read for up, down, left and right.
    static inline std::int16_t playerKey1 = 0;
    static inline std::int16_t playerKey2 = 0;
    static inline std::int16_t playerKey3 = 0;
    static inline std::int16_t playerKey4 = 0;
    // Latches of the one-shot press edges of up, down, left and right.
    static inline bool playerKeyDown1 = false;
    static inline bool playerKeyDown2 = false;
    static inline bool playerKeyDown3 = false;
    static inline bool playerKeyDown4 = false;

    static inline std::int32_t pullforce = 0;
    static inline std::int32_t tempo = 0;  // strokes per minute
    static inline std::int32_t heartrate = 0;
    static inline std::int32_t spo = 0;
    static inline std::int32_t battery = 0;
    static inline std::int32_t calorie = 0;  // the rowing machine's own counter
    static inline std::int32_t rowingcount = 0;
    static inline std::int32_t lastrowingcount = 0;
    static inline std::int32_t realforce = 0;
    static inline std::int32_t shstate = 0;  // 2: the heart-rate band supplies heartrate
    static inline std::int32_t resistance = 0;
    // Bicycle: 0/1 level of the wheel-pulse contact; 2 and above: the machine reports its speed.
    static inline std::int32_t speedSignal = 0;
    static inline std::int32_t leftForce = 0;
    static inline std::int32_t rightForce = 0;
    static inline std::int32_t position = 0;
    static inline std::int32_t skicount = 0;

    // Tension scale.
    static inline bool isLLCUse = false;
    static inline std::string llcAddress;
    static inline std::int32_t llcWeight = 0;  // raw reading, in steps of the resolution
    static inline std::int32_t llcResistor = 0;
    static inline std::int32_t llcUnit = 0;      // 1 kg, 2 lb, 3 st, 4 jin
    static inline std::int32_t llcDecimals = 0;  // 1: 0.1, 2: 0.05, 3: 0.01, 4: 0.2 units per step
    static inline float llcForce = 0;            // kilograms

    static Statistics playerStatistics;
    static inline std::vector<float> speedlist;  // one machine-speed sample per connected statistics step

    static inline bool isScaning = false;
    // Index-parallel lists of the machines the current scan found.
    static inline std::vector<std::string> deviceNameList;
    static inline std::vector<std::string> deviceAddressList;
    static inline bool isConnecting = false;

    // Back to the values of a fresh process (for tests and a restart of the application).
    static void ResetToDefaults();

    KelvoGlobal() = delete;
};
