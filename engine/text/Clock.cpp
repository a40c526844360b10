/*
 * Keeps one process-wide atomic pointer to the clock in use, where null stands for the system
 * clock, so lookups and swaps from several threads need no lock.
 */
#include "engine/text/Clock.h"

#include <atomic>
#include <ctime>

namespace engine::text {
namespace {

std::atomic<const Clock*>& Installed() {
    static std::atomic<const Clock*> clock{nullptr};
    return clock;
}

}  // namespace

const Clock& Clock::Current() {
    static const SystemClock system;
    const Clock* clock = Installed().load();
    return clock ? *clock : system;
}

const Clock* Clock::Install(const Clock* clock) {
    return Installed().exchange(clock);
}

DateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would share one static result
    // between threads.
    localtime_r(&now, &local);
    // A leap second (tm_sec 60) reads as the last second of its minute.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

}  // namespace engine::text
