#pragma once
// The running application: its name and version, data folders, platform, quitting, pausing and
// links. The executable tells the engine which application it runs (Configure) before anything
// reads the data folders; until then the engine's neutral defaults stand.

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android };

struct ApplicationInfo {
    // Names the data folders under the user's ($XDG_DATA_HOME or ~/.local/share, and the same for
    // the cache); a plain file name.
    std::string productName = "application";
    std::string version = "0.0.0";
};

class Application {
public:
    // The application that runs; a product name that is no plain file name is refused and logged,
    // keeping the last one (the version is taken either way). Kept by Reset.
    static void Configure(ApplicationInfo info);
    [[nodiscard]] static const std::string& productName();

    // Where the application keeps its files (preferences, settings, downloads). Made on first use.
    [[nodiscard]] static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Where short-lived files go (share pictures).
    [[nodiscard]] static const std::string& temporaryCachePath();
    static void SetTemporaryCachePath(std::string path);

    [[nodiscard]] static RuntimePlatform platform();
    [[nodiscard]] static const std::string& version();

    // Asks the loop to stop after this frame; components then hear OnApplicationQuit.
    static void Quit();
    [[nodiscard]] static bool quitRequested();
    // Runs after the components heard OnApplicationQuit.
    static void AddQuitHook(std::function<void()> hook);
    // Tells every component that the application went to the background or came back.
    static void SetPaused(bool paused);

    // Opens an http or https link in the desktop's browser; any other link is refused and logged.
    // The opener is run directly with the link as its one argument, never through a shell.
    static bool OpenURL(const std::string& url);
    // Replaces how links are opened (a test records them instead).
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    // Forgets a requested quit, the quit hooks and a replaced opener; the application's name,
    // version and data folders stay as the executable (or a test's fixture) set them.
    static void Reset();

private:
    friend class Loop;
    static void RunQuitHooks();
};

}  // namespace engine
