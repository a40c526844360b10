#pragma once
// The engine's log: info, warning and error lines to a sink, each with the tag of the module that
// wrote it ("web", "bundle", "hall"). The default sink writes "[warning] web: text" to stderr; a
// test swaps in a LogCapture to read the lines. Never log a secret.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string tag;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view tag, std::string_view text);
    static void Warning(std::string_view tag, std::string_view text);
    static void Error(std::string_view tag, std::string_view text);
    static void Write(LogLevel level, std::string_view tag, std::string_view text);

    // Replaces the sink and returns the previous one (so a scope can restore it).
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (the runner may quiet info lines).
    static void SetMinimumLevel(LogLevel level);
};

// Collects every line written while it lives; restores the previous sink on destruction.
class LogCapture {
public:
    explicit LogCapture(bool alsoPrint = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& lines() const { return lines_; }
    [[nodiscard]] bool Contains(std::string_view part) const;
    [[nodiscard]] bool Contains(LogLevel level, std::string_view part) const;
    [[nodiscard]] int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    Log::Sink previous_;
};

}  // namespace engine
