/*
 * Turns each logging call into a LogLine and hands it to one process-wide sink. The three level
 * helpers go through Write, which filters by minimum level before it copies any text. LogCapture
 * takes over the sink for its lifetime and puts the earlier one back, so nested captures must end
 * in reverse order of creation.
 */
#include "engine/core/Log.h"

#include <iostream>

namespace engine {
namespace {

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

void PrintToStderr(const LogLine& line) {
    std::cerr << Prefix(line.level) << line.tag << ": " << line.text << '\n';
}

// A function-local static is built on first use, so logging already works during static
// initialisation elsewhere.
Log::Sink& CurrentSink() {
    static Log::Sink sink = PrintToStderr;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

}  // namespace

void Log::Info(std::string_view tag, std::string_view text) {
    Write(LogLevel::Info, tag, text);
}
void Log::Warning(std::string_view tag, std::string_view text) {
    Write(LogLevel::Warning, tag, text);
}
void Log::Error(std::string_view tag, std::string_view text) {
    Write(LogLevel::Error, tag, text);
}

void Log::Write(LogLevel level, std::string_view tag, std::string_view text) {
    if (level < MinimumLevel())
        return;
    auto& sink = CurrentSink();
    // An empty sink is allowed and discards the line.
    if (sink)
        sink(LogLine{level, std::string(tag), std::string(text)});
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}

LogCapture::LogCapture(bool alsoPrint) {
    // The lambda holds this, so the capture must stay at one address while installed.
    previous_ = Log::SetSink([this, alsoPrint](const LogLine& line) {
        lines_.push_back(line);
        if (alsoPrint)
            PrintToStderr(line);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

// Searches the text, not the tag; an empty part matches as soon as one line exists.
bool LogCapture::Contains(std::string_view part) const {
    for (const auto& line : lines_)
        if (line.text.find(part) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view part) const {
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(part) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.level == level)
            ++n;
    return n;
}

}  // namespace engine
