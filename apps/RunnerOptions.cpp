/*
 * Reads the arguments from left to right into a RunnerOptions that starts with its defaults. The
 * first unknown option or missing value stops the reading, and the caller gets no options but a
 * message in `error`. An option given twice keeps its last value, because each one simply
 * overwrites its field.
 */
#include "apps/RunnerOptions.h"

#include <charconv>

namespace {

// Accepts a text that is a whole number from end to end: "0" and "600" pass, while "1.5" stops at
// the point, "-5" is below zero and a number too large for long long fails to parse. A rejected
// number such as -5 is still written to `out`.
bool ParseCount(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

const char* RunnerUsage() {
    return "usage: pelmar [--headless] [--frames N] [--data DIR] [--screenshot FILE] [--font FILE]\n"
           "              [--photo FILE]\n"
           "  --headless         run without a window\n"
           "  --frames N         stop after N frames\n"
           "  --data DIR         keep preferences and downloads in DIR\n"
           "  --screenshot FILE  write the last frame drawn as a PNG file when the run ends\n"
           "  --font FILE        draw texts with this font (default: WenQuanYi Micro Hei)\n"
           "  --photo FILE       the photo that taking or picking one on the device returns (default:\n"
           "                     the pick is cancelled)\n";
}

std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` onto the value so that the loop does not read it again as an option; null when
        // the option is the last argument.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            const std::string* count = value();
            // Parses straight into the result, which is harmless on failure because the options
            // are dropped with the return below.
            if (!count || !ParseCount(*count, options.frames)) {
                error = "--frames needs a whole number";
                return std::nullopt;
            }
        } else if (arg == "--data") {
            const std::string* folder = value();
            if (!folder || folder->empty()) {
                error = "--data needs a folder";
                return std::nullopt;
            }
            options.dataFolder = *folder;
        } else if (arg == "--screenshot" || arg == "--font" || arg == "--photo") {
            const std::string* file = value();
            if (!file || file->empty()) {
                error = arg + " needs a file";
                return std::nullopt;
            }
            // The last branch takes whatever is neither --screenshot nor --font, so an option
            // added to the condition above needs its own case here or its file would land in
            // `photoFile`.
            std::string& target = arg == "--screenshot" ? options.screenshotFile
                                  : arg == "--font"     ? options.fontPath
                                                        : options.photoFile;
            target = *file;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return options;
}
