/*
 * Gives each engine-driven test a private data folder, a log capture and a freshly reset loop, and
 * clears them away afterwards. Frames run when a helper asks for them; the two waiting helpers
 * poll a condition against a real-time deadline, one running a frame per poll and the other just
 * sleeping.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Loop.h"

namespace engine::testing {

std::string MakeTempFolder(const std::string& prefix) {
    // mkdtemp fills in the six X in place, so the pattern has to be a modifiable string and holds
    // the new folder's name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        return std::filesystem::temp_directory_path().string();
    return pattern;
}

void EngineTest::SetUp() {
    log_ = std::make_unique<LogCapture>();
    dataFolder_ = MakeTempFolder("pelmar-test");
    Application::SetPersistentDataPath(dataFolder_ + "/data");
    Application::SetTemporaryCachePath(dataFolder_ + "/cache");
    Loop::Reset();
}

void EngineTest::TearDown() {
    // The loop is reset while the log capture still exists, and the folder goes last, without an
    // exception if it can't be deleted.
    Loop::Reset();
    log_.reset();
    std::error_code error;
    std::filesystem::remove_all(dataFolder_, error);
}

void EngineTest::Step(float seconds) {
    Loop::Step(seconds);
}

bool EngineTest::StepWhileThreadsWork(const std::function<bool()>& condition,
                                      std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    return true;
}

bool EngineTest::WaitForThreads(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void EngineTest::StepFrames(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) Loop::Step(seconds);
}

void EngineTest::StepSeconds(float seconds, float frameSeconds) {
    Loop::StepFor(seconds, frameSeconds);
}

}  // namespace engine::testing
