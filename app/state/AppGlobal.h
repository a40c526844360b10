#pragma once
// The state of the running application: the logged-in user, the messaging-service identifiers,
// the login and agreement flags, the machine kind chosen in the hall, the running workout's name,
// the Bluetooth name prefixes, the scene tables per machine kind and the bundle paths.
// Process-wide, main thread only; fields are read and written by name.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class AssetBundle;
}

class AppGlobal {
public:
    // The machines' own type bytes; the names are also the machine-kind texts of the uploads.
    enum class DeviceType : std::int32_t {
        None = -1,
        More = 160,
        Bicycle = 208,
        Rowing = 209,
        SkiMachine = 210,
        Treadmill = 211,
    };
    // The second index of the scene tables; its name is the event name of a mode just started.
    enum class GameMode : std::int32_t { Base = 0, Single = 1, Multi = 2, Coach = 3 };

    // One row of the distance ranking.
    struct RankPersonal {
        std::string username;
        std::string headurl;
        std::string gender;  // "1" or "2"
        std::string value;   // the ranked figure as the back end sends it
    };

    using SceneTable = std::array<std::string, 4>;

    // "Rowing", "Base", ...; a value outside the enumeration reads as its number.
    [[nodiscard]] static std::string DeviceTypeName(DeviceType type);
    [[nodiscard]] static std::string GameModeName(GameMode mode);

    static inline std::string userid;  // "" when nobody is logged in
    static inline std::string username;
    static inline std::string headurl;
    static std::string gender;  // "1" or "2"; "1" until somebody logs in
    static inline std::string birthday;
    static inline std::string height;
    static inline std::string weight;
    static inline std::string phone;
    static inline std::string city;
    static inline std::string restingHR;  // "0": not set yet
    static inline std::string wxname;
    static inline std::string sdk_ticket;
    static inline std::string wxCode;  // "" while no authorisation answer has arrived
    static inline std::string wxOpenid;
    static inline std::string wxUnionid;
    static inline std::string appkey;  // from the settings
    static inline bool isLogin = false;
    static inline bool agreement = false;
    static inline bool isSpecial = false;      // the review account is logged in
    static inline std::string specialAccount;  // from the settings
    static inline std::string sportEvent;
    static inline DeviceType deviceType = DeviceType::None;

    // Scene tables indexed by GameMode: scene name, bundle sub-folder, bundle name.
    static SceneTable rowingGameScene;
    static inline SceneTable rowingGameSubpaths;
    static inline SceneTable rowingGameABNames;
    static SceneTable bicycleGameScene;
    static inline SceneTable bicycleGameSubpaths;
    static inline SceneTable bicycleGameABNames;
    static SceneTable skiGameScene;
    static inline SceneTable skiGameSubpaths;
    static inline SceneTable skiGameABNames;
    static inline SceneTable treadmillGameScene;
    static inline SceneTable treadmillGameSubpaths;
    static inline SceneTable treadmillGameABNames;
    static SceneTable moreGameScene;
    static inline SceneTable moreGameSubpaths;
    static inline SceneTable moreGameABNames;

    // The content bundle loaded now; none at start. Unloaded when the application scene starts, on
    // logoff and when the application quits.
    static inline std::shared_ptr<engine::AssetBundle> ab;
    // Local folder of downloaded bundles (persistent data folder + "/AssetBundles/") and their
    // remote folder on the back-end host; set from the settings by ResetToDefaults.
    static inline std::string abSavePath;
    static inline std::string abDownloadUrl;

    // Bluetooth name prefixes of the machine kinds.
    static constexpr const char* RowingBaseName = "KelvoYN_HC";
    static constexpr const char* BicycleBaseName = "KelvoYN_PT";
    static constexpr const char* BicycleBaseName2 = "KelvoYN_WT";
    static constexpr const char* SkiMachineBaseName = "KelvoYN_HX";
    static constexpr const char* TreadmillBaseName = "KelvoranYN_JSH";

    // Every field to its initial value, the configured ones read from the current settings.
    // The application calls it once at start, after the persistent data folder is known.
    static void ResetToDefaults();

    AppGlobal() = delete;
};
