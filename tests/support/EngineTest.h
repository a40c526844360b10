#pragma once
// The fixture of every engine-driven test: a fresh engine, a private data folder and a log
// capture per test. Step the loop with the helpers; never sleep.

#include <gtest/gtest.h>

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

    [[nodiscard]] const std::string& dataFolder() const { return dataFolder_; }
    LogCapture& log() { return *log_; }

private:
    std::string dataFolder_;
    std::unique_ptr<LogCapture> log_;
};

// A new empty folder under the system's temporary folder, removed by the caller.
std::string MakeTempFolder(const std::string& prefix);

}  // namespace engine::testing
