#pragma once
// The running application: its data folders, platform and version, quitting, pausing and links.

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android };

class Application {
public:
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

    static void Reset();

private:
    friend class Loop;
    static void RunQuitHooks();
};

}  // namespace engine
