/*
 * Lines from other threads queue in one shared list under a mutex; the main thread moves them to
 * the engine's log at each frame start and before it writes a line of its own.
 */
#include "net/NetLog.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Loop.h"

namespace net {
namespace {

struct Pending {
    std::mutex mutex;
    std::vector<engine::LogLine> lines;
};

Pending& pending() {
    // Created on first use, so a line written during static initialisation already finds the list.
    static Pending p;
    return p;
}

// Static initialisation runs on the thread that later drives the loop.
const std::thread::id mainThread = std::this_thread::get_id();

[[maybe_unused]] const int flushAtFrameStart =
    engine::Loop::AddSystem(engine::FramePhase::FrameStart, &NetLog::Flush);
const engine::ResetHook resetNetLog{&NetLog::ResetToDefaults};

}  // namespace

void NetLog::Write(engine::LogLevel level, std::string_view tag, std::string text) {
    if (std::this_thread::get_id() == mainThread) {
        Flush();  // keep the order of lines written before by other threads
        engine::Log::Write(level, tag, text);
        return;
    }
    std::lock_guard lock(pending().mutex);
    pending().lines.push_back({level, std::string(tag), std::move(text)});
}

void NetLog::Flush() {
    std::vector<engine::LogLine> lines;
    {
        // The lock covers only the swap, so threads that add lines do not wait while these are
        // written out.
        std::lock_guard lock(pending().mutex);
        lines.swap(pending().lines);
    }
    for (const auto& line : lines) engine::Log::Write(line.level, line.tag, line.text);
}

void NetLog::ResetToDefaults() {
    std::lock_guard lock(pending().mutex);
    pending().lines.clear();
}

}  // namespace net
