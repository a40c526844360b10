#pragma once
// Lines for a log callback, delivered in order by a thread of their own, so that a thread that
// logs never waits for the callback (which may write to a terminal or a file) nor for another
// thread that logs.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace standins::backend {

class LogQueue {
public:
    explicit LogQueue(std::function<void(const std::string&)> sink);
    // Delivers what is left, then ends the thread.
    ~LogQueue();
    LogQueue(const LogQueue&) = delete;
    LogQueue& operator=(const LogQueue&) = delete;

    void Push(std::string line);
    // Returns once every line pushed before has been delivered.
    void Flush();

    // The text with every control character (C0, DEL, C1), every backslash and every byte that
    // is not part of well-formed UTF-8 written as "\xHH": one line that says what it holds.
    [[nodiscard]] static std::string Escaped(std::string_view text);

private:
    void Deliver();

    std::function<void(const std::string&)> sink_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable delivered_;
    std::vector<std::string> lines_;  // guarded by mutex_
    std::uint64_t pushed_ = 0;        // guarded by mutex_
    std::uint64_t done_ = 0;          // guarded by mutex_
    bool stopping_ = false;           // guarded by mutex_
    std::thread thread_;
};

}  // namespace standins::backend
