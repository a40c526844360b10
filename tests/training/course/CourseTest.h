#pragma once
// Fixture of the rowing course's tests: the application as `pelmar` runs it against the stand-in
// back end in-process (StandinAppTest), a rower registered and logged in (born 1990, the clock in
// May 2024: age 34), and the simulated rowing machine bound before a course scene is loaded.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "games/common/CommonGlobal.h"
#include "standins/backend/StatisticsTable.h"
#include "tests/support/standin/StandinAppTest.h"
#include "training/course/BCStageControl.h"

class CourseTest : public engine::testing::StandinAppTest {
protected:
    static constexpr const char* kRowingAddress = "C4:7F:51:00:00:01";
    static constexpr float kFrame = 0.05f;

    void SetUp() override;

    // Loads the course scene for the course index and runs its first frame.
    static course::BCStageControl& StartCourse(int index);
    // Presses the start button and steps through the count-down: row period 0 has begun.
    static void StartRowing();
    [[nodiscard]] static course::BCStageControl& Stage();

    [[nodiscard]] static engine::GameObject& At(const std::string& path);
    [[nodiscard]] static bool Shown(const std::string& path);
    [[nodiscard]] static std::string Text(const std::string& path);
    static bool Press(const std::string& path);
    // One frame with the key held, then one with it released.
    static void PressKey(engine::KeyCode key);

    // Steps whole seconds of the course in frames of kFrame.
    static void Row(float seconds) { StepSeconds(seconds, kFrame); }
    [[nodiscard]] std::vector<standins::backend::StatisticsRow> StoredStatistics();

    Account account;
};
