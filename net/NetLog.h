#pragma once
// Log lines of the network layer, from any thread. The engine's log belongs to the main thread:
// a line written there goes out at once, a line written by a receive or timer thread waits, in
// order, for the start of the main thread's next frame.

#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace net {

class NetLog {
public:
    static void Write(engine::LogLevel level, std::string_view tag, std::string text);
    static void Info(std::string_view tag, std::string text) {
        Write(engine::LogLevel::Info, tag, std::move(text));
    }
    static void Warning(std::string_view tag, std::string text) {
        Write(engine::LogLevel::Warning, tag, std::move(text));
    }
    static void Error(std::string_view tag, std::string text) {
        Write(engine::LogLevel::Error, tag, std::move(text));
    }

    // Writes the waiting lines to the engine's log; main thread only (the loop runs it at every
    // frame start).
    static void Flush();
    // Drops the waiting lines (between tests).
    static void ResetToDefaults();

    NetLog() = delete;
};

}  // namespace net
