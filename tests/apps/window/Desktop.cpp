/*
 * Starts programs with posix_spawn, collects what they write or how they end, and copies screen
 * pixels through Xlib. Child and RunProgram both go through Spawn, which wires up the descriptors
 * and builds the environment. XServer keeps its server in a Child and learns the display number
 * through a pipe read by ReadUntil, the same helper that gathers RunProgram's output. Capture
 * stands apart: it opens its own connection to a named display for each shot, so that display must
 * already be up.
 */
#include "tests/apps/window/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

extern char** environ;

namespace windowtest {

namespace {

// The pause between two looks at a child in Stop, so an end is noticed roughly 20 ms late at worst
// on an idle machine.
constexpr std::chrono::milliseconds kPollStep{20};

std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        // Inherited entries named in `changes` are left out here, so a changed variable can't
        // appear twice. With HOME=/tmp/a and an empty DISPLAY in `changes`, the result has the new
        // HOME once and no DISPLAY.
        if (!changes.count(text.substr(0, text.find('='))))
            entries.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty())
            entries.push_back(name + "=" + value);
    return entries;
}

// The pointers lead into the strings of `texts`, which must outlive them and stay unmodified until
// the spawn is done. The closing null marks the end of the array for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the program with its standard output to `outFd` (or the log file) and its errors to the
// log file; the pid, or -1.
pid_t Spawn(std::vector<std::string> args, const std::map<std::string, std::string>& environment,
            const std::string& logFile, int outFd, int extraFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // The actions run in the child in the order they were added. Descriptor 2 is already the log
    // file here, so copying it to 1 sends both streams there.
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else
        posix_spawn_file_actions_adddup2(&actions, 2, 1);
    if (extraFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, extraFd, 3);
    std::vector<std::string> env = Environment(environment);
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so the first argument has to be a path such as FindProgram
    // returns. It reports failure by its return value, and the pid is then reset because its
    // content is unspecified.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Reads what the descriptor gives until it closes or `until` returns true for what was read so far.
std::optional<std::string> ReadUntil(int fd, Clock::time_point deadline, bool (*until)(const std::string&)) {
    std::string text;
    char buffer[4096];
    while (Clock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        // Rounded up to at least 1 ms: a negative time-out would make poll wait without limit, and
        // 0 would make the loop spin. After a time-out or an interrupting signal the loop checks
        // the deadline again.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(&wait, 1, static_cast<int>(std::max<long long>(1, left.count()))) <= 0)
            continue;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // A closed pipe ends the reading with what has arrived, possibly an empty string. No value
        // at all means that the deadline passed.
        if (got <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
        if (until && until(text))
            return text;
    }
    return std::nullopt;
}

// The number of zero bits below the mask's lowest set bit: 0xff00 gives 8. An empty mask gives 0
// instead of looping forever.
int ShiftOf(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

}  // namespace

std::optional<std::string> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return std::nullopt;
}

Child::Child(const std::vector<std::string>& args, const std::map<std::string, std::string>& environment,
             const std::string& logFile, int extraFd)
    : pid_(Spawn(args, environment, logFile, -1, extraFd)) {}

Child::~Child() {
    Stop(SIGTERM, std::chrono::seconds(5));
}

bool Child::running() {
    if (pid_ <= 0 || status_)
        return false;
    int status = 0;
    // WNOHANG makes this a look without waiting. A child can be reaped once, so its status is
    // kept; later calls return early and never wait on a pid the system may have given to another
    // process.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        return false;
    }
    return true;
}

std::optional<int> Child::Stop(int signal, std::chrono::milliseconds timeout) {
    if (pid_ <= 0)
        return std::nullopt;
    // A child that has already ended gets no signal, and its stored status is returned. That lets
    // the destructor call Stop again after an explicit Stop.
    if (running()) {
        kill(pid_, signal);
        const Clock::time_point deadline = Clock::now() + timeout;
        while (running() && Clock::now() < deadline) std::this_thread::sleep_for(kPollStep);
    }
    if (running()) {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        status_ = status;
        return std::nullopt;
    }
    // The raw wait status, to be taken apart with WIFEXITED and its relatives: an exit code of 1
    // is not the value 1 here.
    return status_;
}

std::optional<std::string> RunProgram(const std::vector<std::string>& args,
                                      const std::map<std::string, std::string>& environment,
                                      std::chrono::milliseconds timeout) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t pid = Spawn(args, environment, "/dev/null", out[1], -1);
    // The parent's copy of the write end has to go, or the read end would never report the end of
    // the output.
    close(out[1]);
    if (pid <= 0) {
        close(out[0]);
        return std::nullopt;
    }
    const std::optional<std::string> text = ReadUntil(out[0], Clock::now() + timeout, nullptr);
    close(out[0]);
    if (!text)
        kill(pid, SIGKILL);
    int status = 0;
    // Reaps the child on both paths, after a normal end or after the kill, so that no zombie stays
    // behind.
    waitpid(pid, &status, 0);
    if (!text || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

XServer::XServer(int width, int height, const std::string& logFile) {
    const std::optional<std::string> xvfb = FindProgram("Xvfb");
    if (!xvfb) {
        error_ = "Xvfb is not installed (scripts/install-deps.sh installs it)";
        return;
    }
    int announce[2];
    if (pipe2(announce, O_CLOEXEC) != 0) {
        error_ = "no pipe for the display number";
        return;
    }
    // The server takes the first free display number and writes it to fd 3; it listens on its local
    // socket only.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_.emplace(
        std::vector<std::string>{*xvfb, "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"},
        std::map<std::string, std::string>{}, logFile, announce[1]);
    // With this copy closed, a server that exits early closes the pipe and ends the wait at once
    // instead of after 20 seconds.
    close(announce[1]);
    // The number may arrive in pieces, so reading goes on until the newline. "99" and a newline
    // become ":99"; an empty or non-digit answer leaves display_ empty and sets error_.
    const std::optional<std::string> number =
        ReadUntil(announce[0], Clock::now() + std::chrono::seconds(20),
                  [](const std::string& text) { return text.find('\n') != std::string::npos; });
    close(announce[0]);
    if (!server_->started() || !number || number->empty() || number->front() < '0' || number->front() > '9') {
        error_ = "Xvfb did not announce its display (see " + logFile + ")";
        return;
    }
    display_ = ":" + number->substr(0, number->find('\n'));
}

XServer::~XServer() {
    if (server_)
        server_->Stop(SIGTERM, std::chrono::seconds(5));
}

std::optional<Shot> Capture(const std::string& display, int x, int y, int width, int height) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        return std::nullopt;
    XImage* image = XGetImage(connection, DefaultRootWindow(connection), x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::optional<Shot> shot;
    if (image) {
        shot.emplace();
        shot->width = width;
        shot->height = height;
        shot->pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        // The channel positions come from the image's own masks instead of an assumed layout. With
        // a red mask of 0xff0000 the shift is 16, and the pixel 0x336699 gives red 0x33.
        const int red = ShiftOf(image->red_mask);
        const int green = ShiftOf(image->green_mask);
        const int blue = ShiftOf(image->blue_mask);
        // Row by row, left to right, the order that Shot::at relies on for its index.
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const unsigned long pixel = XGetPixel(image, column, row);
                shot->pixels.emplace_back(static_cast<std::uint8_t>((pixel & image->red_mask) >> red),
                                          static_cast<std::uint8_t>((pixel & image->green_mask) >> green),
                                          static_cast<std::uint8_t>((pixel & image->blue_mask) >> blue), 255);
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(connection);
    return shot;
}

}  // namespace windowtest
