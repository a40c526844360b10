/*
 * Conducts a run from waiting to result through the start and over flags in SKIGlobal. Start
 * clears the flags, measures the checkpoint loop and launches StartHint, which opens the countdown
 * once the machine is connected; the flag that ends that wait is set elsewhere. Update reads the
 * machine and the keys in every phase, but adds to the statistics and the clock only during the
 * run. Once the run is over it shows the result on each frame.
 */
#include "games/solo/ski/SKIStageControl.h"

#include <string>
#include <vector>

#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "games/common/ObjectSwitch.h"
#include "games/solo/ski/SKIGlobal.h"

namespace ski {
namespace {

using gamekit::SetActive;

std::string TwoDigits(int value) {
    return engine::text::Padded(value, 2);
}

}  // namespace

void SKIStageControl::Start() {
    SKIGlobal::start = false;
    SKIGlobal::over = false;
    // Must be set before CalculatePathDis, which multiplies the lap length by it.
    SKIGlobal::lines = lines;
    curIndex = 0;
    totalDis = 0;
    pathNodeLength = path ? path->transform().childCount() : 0;
    CalculatePathDis();
    StartRoutine(StartHint());
}

engine::Routine SKIStageControl::StartHint() {
    while (!SKIGlobal::start) {
        const bool countingDown = CountDown && CountDown->activeSelf();
        if (KelvoGlobal::connect) {
            SetActive(WaitHint, false);
            // Showing the object is what starts the count, so this is done only while it is
            // hidden.
            if (CountDown && !countingDown)
                CountDown->SetActive(true);
        } else {
            // A keyboard run does not wait for the machine: its notice goes with the countdown.
            SetActive(WaitHint, !(SKIGlobal::keyControl && countingDown));
        }
        co_await engine::NextFrame();
    }
}

void SKIStageControl::Update() {
    KelvoDeviceAndroid::GetSkiMachineData();
    KeyEvent();
    if (SKIGlobal::start && !SKIGlobal::over) {
        KelvoDeviceAndroid::CalculateSkiStatistics(1);
        gameTime += engine::Time::deltaTime();
        igameTime = static_cast<int>(gameTime);
        SetUI();
    }
    if (SKIGlobal::over && !SKIGlobal::start)
        ShowResult();
}

// Called again on every frame after the finish, so each step here has to bear repeating.
void SKIStageControl::ShowResult() {
    SetActive(endMusic, true);
    if (bgMusic)
        bgMusic->SetVolume(kLoweredMusic);
    if (!Result)
        return;
    // The time is the one SetUI last stored; SetUI no longer runs once the run is over, so it
    // stands still.
    if (engine::Transform* time = Result->transform().Find("LabelTime"))
        if (auto* label = time->gameObject().GetComponent<engine::UILabel>())
            label->SetText(TwoDigits(min) + ":" + TwoDigits(sec));
    if (engine::Transform* distance = Result->transform().Find("LabelDis"))
        if (auto* label = distance->gameObject().GetComponent<engine::UILabel>())
            label->SetText(engine::text::Fixed(SKIGlobal::distance, 0) + "m");
    Result->SetActive(true);
}

void SKIStageControl::SetUI() {
    // Whole seconds are split for the clock: 125 gives min 2 and sec 5.
    min = igameTime / 60;
    sec = igameTime % 60;
    if (TimeLabel)
        TimeLabel->SetText(TwoDigits(min) + ":" + TwoDigits(sec));
}

void SKIStageControl::KeyEvent() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyUp(KeyCode::F12)) {
        // Marking the machine as connected lets StartHint open the countdown for a keyboard run.
        // It is set on either toggle, also when the mode is switched off.
        KelvoGlobal::connect = true;
        SKIGlobal::keyControl = !SKIGlobal::keyControl;
    }
    // Opens the countdown by hand without a connection, but only before a run and while none is
    // showing.
    if (Input::GetKeyUp(KeyCode::Space) && !SKIGlobal::start && !SKIGlobal::over && CountDown &&
        !CountDown->activeSelf())
        CountDown->SetActive(true);
    if (Input::GetKeyDown(KeyCode::Space) && SKIGlobal::over)
        engine::SceneManager::LoadScene(0);
    if (Input::GetKeyDown(KeyCode::Escape))
        engine::SceneManager::LoadScene("AppScene");
}

void SKIStageControl::CalculatePathDis() {
    SKIGlobal::cubeDis.clear();
    SKIGlobal::cubePointDisAdd.clear();
    SKIGlobal::oneLineTotalDis = 0;
    SKIGlobal::totalDis = 0;
    std::vector<engine::Vector3> points;
    for (int i = 0; i < pathNodeLength; ++i) {
        // The number of children sets how many names are looked up, so the path's children must be
        // Cube0 onwards without gaps; a child with another name makes the last lookup fail.
        engine::Transform* cube = path->transform().Find("Cube" + std::to_string(i));
        if (!cube) {
            engine::Log::Warning("ski", "the course has no checkpoint Cube" + std::to_string(i) +
                                            "; the lap progress stays at 0");
            // Leaves the lists empty and the totals at 0, which is the state the skier's progress
            // code tests for before it divides.
            return;
        }
        points.push_back(cube->position());
    }
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last checkpoint to the first and closes the lap. Legs of 3, 4 and 5
        // give sums of 3, 7 and 12, and with two laps a total of 24.
        const float leg = engine::Vector3::Distance(points[i], points[(i + 1) % points.size()]);
        SKIGlobal::cubeDis.push_back(leg);
        sum += leg;
        SKIGlobal::cubePointDisAdd.push_back(sum);
    }
    SKIGlobal::oneLineTotalDis = sum;
    SKIGlobal::totalDis = sum * static_cast<float>(SKIGlobal::lines);
    totalDis = SKIGlobal::totalDis;
}

// Sets the same pair of flags as the finish line; both must change, since Update shows the result
// only when over is set and start is not.
void SKIStageControl::JudgeGameOver() {
    SKIGlobal::start = false;
    SKIGlobal::over = true;
}

}  // namespace ski
