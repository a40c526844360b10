#pragma once
// Fixture of the free-training tests: the logged-in application of the training tests (the end
// panel uploads the workout to the stand-in), with the machines' addresses and the scene's control.

#include <string>

#include "tests/support/standin/LoggedInAppTest.h"
#include "training/free/FreeExerciseControl.h"

namespace freetest {

class FreeTest : public engine::testing::LoggedInAppTest {
public:
    static constexpr const char* kBicycle = "C4:7F:51:00:00:02";
    static constexpr const char* kSkiMachine = "C4:7F:51:00:00:04";

protected:
    // Short enough that every pedal press of the ski machine is seen held and released.
    static constexpr float kFrame = 0.125f;

    FreeTest()
        : LoggedInAppTest({.folderName = "pelmar-free-backend", .workerThreads = 2, .phone = "13800000003"}) {
    }

    // Binds the simulated machine at that address before the scene starts.
    void BindMachine(const char* address) { LoggedInAppTest::BindMachine(address, kFrame); }
    static void Load(const std::string& scene) { LoggedInAppTest::Load(scene, kFrame); }
    [[nodiscard]] static freetraining::FreeExerciseControl& control();
};

}  // namespace freetest
