/*
 * Holds the process-wide state of the application behind static functions: its identity, data
 * folders, quit request, quit hooks and link opener. All of it lives in one AppState made on first
 * use. The data folders are worked out from the product name when first asked for and then kept,
 * so Configure has to run before that. Links go through a replaceable opener, which by default
 * starts the desktop's own as a child process.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

extern char** environ;

namespace engine {
namespace {

// The product's folder under the user's folder of a kind: $XDG_..._HOME, else ~/<homeFolder>,
// else /tmp/<product>-<kind>.
std::string DefaultFolder(const std::string& product, const char* xdgVariable, const char* homeFolder,
                          const char* kind) {
    // A variable that is set but empty counts as unset. Without the XDG variable, product
    // "application" has its data in ~/.local/share/application.
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg)
        return std::string(xdg) + "/" + product;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/" + homeFolder + "/" + product;
    return "/tmp/" + product + "-" + kind;
}

// The name is appended to a folder path, so a slash or ".." would lead out of that folder, and a
// zero byte would cut the path short in system calls.
bool PlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Openers started earlier; each is reaped once it has ended, so none is left as a zombie.
std::vector<pid_t>& RunningOpeners() {
    static std::vector<pid_t> pids;
    return pids;
}

void ReapOpeners() {
    std::erase_if(RunningOpeners(), [](pid_t pid) {
        int status = 0;
        // With WNOHANG, waitpid gives 0 while the child still runs. A pid means it has ended and
        // is now reaped, and -1 that there is nothing to wait for; both drop the entry.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

void OpenWithDesktop(const std::string& url) {
    // Ended openers are collected here, when the next link is opened, so opening a link never
    // waits for a browser.
    ReapOpeners();
    // No shell: the link is the opener's single argument.
    std::vector<char*> argv = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number instead of setting errno, and 0 on success. The
    // argument list must end with the null pointer.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Warning("core", "no desktop opener for links");
        return;
    }
    RunningOpeners().push_back(pid);
}

struct AppState {
    ApplicationInfo info;
    std::string persistentDataPath;
    std::string temporaryCachePath;
    bool quitRequested = false;
    std::vector<std::function<void()>> quitHooks;
    std::function<void(const std::string&)> urlOpener = OpenWithDesktop;
};

AppState& state() {
    static AppState s;
    return s;
}

// The fallback is used only while the path is empty, so a later product name does not move a
// folder already chosen. Creating the folder on each call brings it back if it was deleted; with
// the error code, a file system failure does not throw, and the path is returned regardless.
const std::string& EnsureFolder(std::string& path, const std::string& fallback) {
    if (path.empty())
        path = fallback;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return path;
}

}  // namespace

void Application::Configure(ApplicationInfo info) {
    AppState& s = state();
    if (!PlainFileName(info.productName)) {
        Log::Error("core", "application: the product name \"" + info.productName +
                               "\" cannot name a folder; the data folders keep the name " +
                               s.info.productName);
        // Only the name is put back, so the new version still takes effect below.
        info.productName = s.info.productName;
    }
    s.info = std::move(info);
}

const std::string& Application::productName() {
    return state().info.productName;
}

const std::string& Application::persistentDataPath() {
    return EnsureFolder(state().persistentDataPath,
                        DefaultFolder(productName(), "XDG_DATA_HOME", ".local/share", "data"));
}

void Application::SetPersistentDataPath(std::string path) {
    state().persistentDataPath = std::move(path);
}

const std::string& Application::temporaryCachePath() {
    return EnsureFolder(state().temporaryCachePath,
                        DefaultFolder(productName(), "XDG_CACHE_HOME", ".cache", "cache"));
}

void Application::SetTemporaryCachePath(std::string path) {
    state().temporaryCachePath = std::move(path);
}

RuntimePlatform Application::platform() {
    return RuntimePlatform::LinuxPlayer;
}

const std::string& Application::version() {
    return state().info.version;
}

void Application::Quit() {
    // Only a flag: the caller carries on, and the hooks wait for RunQuitHooks.
    state().quitRequested = true;
}
bool Application::quitRequested() {
    return state().quitRequested;
}
void Application::AddQuitHook(std::function<void()> hook) {
    state().quitHooks.push_back(std::move(hook));
}
void Application::SetPaused(bool paused) {
    Runtime::Get().NotifyPause(paused);
}

void Application::RunQuitHooks() {
    // Runs over a copy, so a hook may add another without upsetting the loop; one added that way
    // is not run in this pass.
    auto hooks = state().quitHooks;
    for (auto& hook : hooks) hook();
}

bool Application::OpenURL(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Log::Warning("core", "refused to open a link that is not http or https");
        return false;
    }
    if (state().urlOpener)
        state().urlOpener(url);
    // True means the link was accepted, not that a browser opened: the opener reports nothing
    // back.
    return true;
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    state().urlOpener = std::move(opener);
}

void Application::Reset() {
    auto& s = state();
    s.quitRequested = false;
    s.quitHooks.clear();
    s.urlOpener = OpenWithDesktop;
}

}  // namespace engine
