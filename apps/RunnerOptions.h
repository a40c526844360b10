#pragma once
// Command line of the pelmar executable.

#include <optional>
#include <string>
#include <vector>

struct RunnerOptions {
    bool headless = false;
    long long frames = -1;       // < 0: until quit
    std::string dataFolder;      // empty: the user's data folder
    std::string screenshotFile;  // empty: none; else the last frame, as PNG, when the run ends
    std::string fontPath;        // empty: the front end's default font
    std::string photoFile;       // empty: a photo pick is cancelled; else the file the pick returns
};

// The options, or none with a message in `error` for a bad command line.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error);
const char* RunnerUsage();
