#pragma once
// What the end-to-end test of the window works with: child processes (an X server of its own, the
// application, xdotool) and the screen of that X server read back as pixels. Every wait is bounded
// by a time-out; a child still running when its handle goes is stopped.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace windowtest {

using Clock = std::chrono::steady_clock;

// A program found on PATH; none when it is not installed.
[[nodiscard]] std::optional<std::string> FindProgram(const std::string& name);

class Child {
public:
    // Starts the program with the environment changed by `environment` (an empty value removes
    // the variable), its output and errors to `logFile`, and `extraFd` (when >= 0) as its fd 3.
    Child(const std::vector<std::string>& args, const std::map<std::string, std::string>& environment,
          const std::string& logFile, int extraFd = -1);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    [[nodiscard]] bool started() const { return pid_ > 0; }
    [[nodiscard]] bool running();
    // Sends the signal and waits for the end; the exit status, or none when it did not end in time
    // (then it is killed).
    std::optional<int> Stop(int signal, std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs a program to its end (at most `timeout`) and returns its standard output; none when it
// could not run, failed or took too long.
[[nodiscard]] std::optional<std::string> RunProgram(const std::vector<std::string>& args,
                                                    const std::map<std::string, std::string>& environment,
                                                    std::chrono::milliseconds timeout);

// An X server of its own (Xvfb, on a display number it picks as free, no network listener).
class XServer {
public:
    XServer(int width, int height, const std::string& logFile);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when the server did not come up (see error()).
    [[nodiscard]] const std::string& display() const { return display_; }
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    std::optional<Child> server_;
    std::string display_;
    std::string error_;
};

// Pixels of a screen area, rows from the top.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;

    [[nodiscard]] const engine::Color32& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// An area of the display's root window as it shows now; none when it cannot be read.
[[nodiscard]] std::optional<Shot> Capture(const std::string& display, int x, int y, int width, int height);

}  // namespace windowtest
