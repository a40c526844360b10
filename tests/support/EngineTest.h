#pragma once
// The fixture of every engine-driven test: a fresh engine, a private data folder and a log
// capture per test. Step the loop with the helpers; only threads of a test's own servers and
// clients are given real time, through the two helpers made for them.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Log.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of the given length (default 1/60 s).
    static void Step(float seconds = 1.0f / 60.0f);
    static void StepFrames(int frames, float seconds = 1.0f / 60.0f);
    static void StepSeconds(float seconds, float frameSeconds = 1.0f / 60.0f);
    // For tests whose servers or clients run threads of their own: frames until the condition
    // holds, with a millisecond between them for those threads, at most `timeout` of real time;
    // and the same wait without frames.
    static bool StepWhileThreadsWork(const std::function<bool()>& condition,
                                     std::chrono::milliseconds timeout);
    static bool WaitForThreads(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

    [[nodiscard]] const std::string& dataFolder() const { return dataFolder_; }
    LogCapture& log() { return *log_; }

private:
    std::string dataFolder_;
    std::unique_ptr<LogCapture> log_;
};

// A new empty folder under the system's temporary folder, removed by the caller.
std::string MakeTempFolder(const std::string& prefix);

}  // namespace engine::testing
