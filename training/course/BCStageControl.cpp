/*
 * Runs a rowing course from preview to result. Awake turns the chosen course into periodTimeList,
 * where even entries are rowing and odd ones rest. Update reads the machine each frame and uses
 * CommonGlobal's start and over flags to choose between preview, running course and result. While
 * the course runs, periodIndex leads: a timeout or the skip button raises it, and EnterPeriod then
 * books the ended period into BCGlobal's lists before the next one starts. Passing the last entry
 * ends the course as finished.
 */
#include "training/course/BCStageControl.h"

#include <cstddef>
#include <numeric>
#include <optional>

#include "app/state/AppGlobal.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "games/common/CommonGlobal.h"
#include "games/common/StageEndFlags.h"
#include "training/course/BCGlobal.h"
#include "training/course/BCSelectClass.h"
#include "training/course/CourseParts.h"

namespace course {
namespace {

using gamekit::CommonGlobal;

const engine::ResetHook resetBCStageControl{&BCStageControl::ResetToDefaults};
const gamekit::StageEndFlag registerIsOver{BCStageControl::isOver};

constexpr const char* kSportEventPrefix = "划船课程 — ";
constexpr int kMaxHeartBase = 220;
// Caps the age, so that MaxHeartRate stays between 100 and 220.
constexpr int kMaxAge = 120;
constexpr float kHeartSampleSeconds = 0.5f;
constexpr float kPaceSampleSeconds = 1;

// An unset reference counts as not shown.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// Starting from T{} keeps the sum in the list's own type, so float lists lose no fractions, and
// gives zero for an empty list. BookPeriodEnd relies on that for its first entries.
template <class T>
T Sum(const std::vector<T>& list) {
    return std::accumulate(list.begin(), list.end(), T{});
}

void SetActiveAt(const gamekit::ObjectList& list, int index, bool active) {
    if (const auto* object = At(list, index))
        gamekit::SetActive(*object, active);
}

}  // namespace

// Indexed by the course number from BCSelectClass::index; SetInitData checks the number against
// the size.
const std::array<BCStageControl::Course, 5> BCStageControl::kCourses = {{
    {5, 300, 60, 25, 30, 0},
    {3, 600, 30, 30, 35, 1},
    {6, 480, 30, 30, 40, 1},
    {4, 900, 60, 30, 40, 2},
    {6, 900, 60, 35, 50, 3},
}};
// Runs parallel to kZoneTexts: HeartStrongLevel checks a level against this array alone and then
// indexes both, so they must keep the same length.
const std::array<float, 4> BCStageControl::kHeartFactors = {0.7f, 0.8f, 0.85f, 0.9f};
const std::array<std::string, 4> BCStageControl::kZoneTexts = {"70[sub]%[/sub]", "80[sub]%[/sub]",
                                                               "85[sub]%[/sub]", "90[sub]%[/sub]"};

void BCStageControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("StartGame", &BCStageControl::StartGame);
}

void BCStageControl::Awake() {
    Init();
}

// Puts the whole run back to its start. Static members such as isStart and isOver outlive the
// component, so their values from an earlier run have to be cleared here before Update looks at
// them.
void BCStageControl::Init() {
    const int index = BCSelectClass::index;
    AppGlobal::sportEvent =
        BCGlobal::ClassName(index).empty() ? "" : kSportEventPrefix + BCGlobal::ClassName(index);
    SetActiveAt(hintView, index, true);
    KelvoDeviceAndroid::KelvoDataInit();
    CommonGlobal::InitData();
    BCGlobal::ClearMeasurements();
    previewTime = 0;
    sumSpeed = 0;
    interval = 0;
    speedCount = 0;
    avgSpeed = 0;
    rTime = 0;
    heartTime = 0;
    lastrowingcount = 0;
    indexDuration = 0;
    // Equal to the starting periodIndex, so period 0 never passes through StartPeriod; StartGame
    // opens its view and voice hint instead.
    lastPeriodIndex = 0;
    isStart = false;
    isRealStart = false;
    isOver = false;
    SetInitData(index);
}

void BCStageControl::SetInitData(int id) {
    // SetListData adds to totalTime, so it has to start from zero here.
    totalTime = 0;
    gameTotalTime = 0;
    if (id >= 0 && static_cast<std::size_t>(id) < kCourses.size()) {
        const Course& c = kCourses[static_cast<std::size_t>(id)];
        HeartStrongLevel(c.heartLevel);
        totalIndex = c.rowPeriods;
        sportTimeValue = c.rowSeconds;
        relaxTimeValue = c.restSeconds;
        // Two entries per rowing period, since each is followed by a rest. With rowPeriods 5,
        // rowSeconds 300 and restSeconds 60 the list has ten entries and totalTime becomes 1800.
        // The last period is therefore a rest.
        SetListData(2 * totalIndex, sportTimeValue, relaxTimeValue);
        targetSPM = c.targetSPM;
        tagetForce = c.targetForce;
    } else {
        engine::Log::Warning("course", "no course " + std::to_string(id) + "; the course settings stay");
    }
    SetText(labelTargetSPM, "目标：" + std::to_string(targetSPM));
    SetText(labelTargetForce, "目标：" + std::to_string(tagetForce));
    BCGlobal::forceTarget = tagetForce;
    SetText(labelTotalTime, SetTimeFormat(totalTime));
    periodIndex = 0;
    gamePeriodTime = 0;
    SetText(labelPeriodTime,
            SetTimeFormat(periodTimeList.empty() ? 0.f : static_cast<float>(periodTimeList.front())));
    targetDistance = kLapMetres;
    if (lapBar)
        lapBar->SetFillAmount(0);
    disIndex = 0;
    lastDisIndex = 0;
    if (player)
        player->transform().SetLocalPosition(engine::Vector3::zero());
}

// Publishes the target heart rate of a level to the labels and to BCGlobal, where the result panel
// compares the mean with it. An unknown level leaves the previous target in place.
void BCStageControl::HeartStrongLevel(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= kHeartFactors.size())
        return;
    const std::int32_t target = HeartLevel(id, MaxHeartRate());
    SetText(labelHeartTarget, std::to_string(target));
    SetText(labelZone, kZoneTexts[static_cast<std::size_t>(id)]);
    BCGlobal::heartTarget = target;
}

std::int32_t BCStageControl::HeartLevel(int i, int v) {
    if (i < 0 || static_cast<std::size_t>(i) >= kHeartFactors.size())
        return 0;
    // The cast drops the fraction: a maximum of 187 at level 0 gives 130.9, so the target is 130.
    return static_cast<std::int32_t>(static_cast<float>(v) * kHeartFactors[static_cast<std::size_t>(i)]);
}

void BCStageControl::SetListData(int length, int sporttime, int relaxtime) {
    periodTimeList.clear();
    for (int i = 0; i < length; ++i) {
        periodTimeList.push_back(i % 2 == 0 ? sporttime : relaxtime);
        totalTime += static_cast<float>(periodTimeList.back());
    }
}

// Takes the year from the first four characters and subtracts it from the current one. Month and
// day are ignored, so the age can be one too high before this year's birthday. A year in the
// future gives 0.
std::int32_t BCStageControl::BirthdayToAge(const std::string& birthday) {
    const std::optional<int> year =
        birthday.size() >= 4 ? engine::text::TryParseInt(birthday.substr(0, 4)) : std::nullopt;
    if (!year) {
        engine::Log::Warning("course", "the birthday has no year; the heart targets take age 0");
        return 0;
    }
    const int age = engine::text::Now().year - *year;
    return age < 0 ? 0 : (age > kMaxAge ? kMaxAge : age);
}

// The common rule of 220 minus age: 187 at age 33. Without a readable birth year the age is 0 and
// the result 220.
std::int32_t BCStageControl::MaxHeartRate() {
    return kMaxHeartBase - BirthdayToAge(AppGlobal::birthday);
}

std::string BCStageControl::SetTimeFormat(float t) {
    return engine::text::MinutesSeconds(t);
}

std::string BCStageControl::SetSpeedFormat(float t) {
    return engine::text::Pace(t);
}

// Runs as a routine across frames: half a second of delay, then each count picture for one
// kCountdownStep, the old one going off as the next comes on. Update keeps running meanwhile but
// does none of the course's work, because start stays false until the pictures are through.
engine::Routine BCStageControl::StartGame() {
    co_await engine::WaitForSeconds(0.5f);
    gamekit::SetActive(countTX, true);
    SetActiveAt(counts, 0, true);
    for (int i = 1; i < static_cast<int>(counts.size()); ++i) {
        co_await engine::WaitForSeconds(kCountdownStep);
        SetActiveAt(counts, i - 1, false);
        SetActiveAt(counts, i, true);
    }
    co_await engine::WaitForSeconds(kCountdownStep);
    SetActiveAt(counts, static_cast<int>(counts.size()) - 1, false);
    gamekit::SetActive(countTX, false);
    gamekit::SetActive(view, true);
    CommonGlobal::start = true;
    // Update has been reading the machine during the preview and the count-down, so its data is
    // initialised again as the course begins.
    KelvoDeviceAndroid::KelvoDataInit();
    gamekit::SetActive(audios, true);
    gamekit::SetActive(turnOn, true);
    SetActiveAt(voiceHintDuration, 0, true);
}

// Reads the machine and refreshes the connection notice even during a pause; only the course
// itself stands still. In the running branch SetPeriodTime comes last, so that a period ending in
// this frame is booked with the values SetData and SetHeart have just updated.
void BCStageControl::Update() {
    KelvoDeviceAndroid::GetKeyData();
    KelvoDeviceAndroid::GetRowingData();
    if (!CommonGlobal::pause) {
        if (!CommonGlobal::start && !CommonGlobal::over) {
            if (!isStart) {
                PreviewHint();
            } else if (!isRealStart) {
                // Keeps the next frames from starting a second count-down, as isStart stays true.
                isRealStart = true;
                SetActiveAt(hintView, BCSelectClass::index, false);
                gamekit::SetActive(playerView, false);
                StartRoutine(StartGame());
            }
        } else if (CommonGlobal::start && !CommonGlobal::over) {
            SetData();
            SetHeart();
            SetView();
            SetPeriodTime();
        } else if (CommonGlobal::over && !CommonGlobal::start) {
            SetResult();
        }
    }
    SetBleControl();
    KeyEvent();
}

// Alternates between the course's intro and the rower demo until the start button is pressed. The
// demo replaces the intro after kIntroShown; after kDemoEnd the intro returns and previewTime goes
// back to 0 for another round. The Shown checks let each switch happen once per round.
void BCStageControl::PreviewHint() {
    previewTime += engine::Time::deltaTime();
    const auto* intro = At(hintView, BCSelectClass::index);
    if (previewTime > kIntroShown && previewTime < kDemoEnd && intro && Shown(*intro)) {
        gamekit::SetActive(*intro, false);
        gamekit::SetActive(introBackground, false);
        gamekit::SetActive(playerView, true);
    }
    if (previewTime > kDemoEnd && Shown(playerView)) {
        if (intro)
            gamekit::SetActive(*intro, true);
        gamekit::SetActive(introBackground, true);
        gamekit::SetActive(playerView, false);
        previewTime = 0;
    }
}

void BCStageControl::SetData() {
    gameTotalTime += engine::Time::deltaTime();
    // Both values restart with each period, so the difference is the time left in the whole
    // course.
    SetText(labelTotalTime, SetTimeFormat(totalTime - gameTotalTime));
    // In a rest only the course clock goes on; statistics, mean pace, lap and stroke booking wait
    // for the next rowing period.
    if (periodIndex % 2 != 0)
        return;
    KelvoDeviceAndroid::CalculateStatistics();
    SetAVGSpeed();
    SetText(labelCalories, std::to_string(KelvoGlobal::calorie));
    SetText(labelSPM, std::to_string(KelvoGlobal::tempo));
    SetText(labelForce, std::to_string(KelvoGlobal::pullforce));
    const float distance = KelvoGlobal::playerStatistics.Distance;
    SetText(labelDistance, std::to_string(static_cast<long long>(distance)));
    // SetLapProgress raises disIndex after this check, so the new marks appear one frame after a
    // lap is completed.
    if (disIndex != lastDisIndex)
        SetLapMarks();
    SetLapProgress(distance);
    BookStroke();
}

void BCStageControl::SetLapMarks() {
    for (std::size_t k = 0; k < disUnit.size(); ++k)
        SetText(disUnit[k],
                engine::text::Fixed(
                    kLapMetres * static_cast<float>(disIndex) + kLapMarks * static_cast<float>(k), 0));
    if (player)
        player->transform().SetLocalPosition(engine::Vector3::zero());
    lastDisIndex = disIndex;
}

// Fills the bar with the current lap's share and moves the player along by the same share. With a
// targetDistance of 100 and a distance of 103 on lap 0, the bar shows full and disIndex becomes 1;
// the next frame has d = 3 and a fill of 0.03. At most one lap is added per frame, so a larger
// jump is caught up over several frames.
void BCStageControl::SetLapProgress(float distance) {
    const float d = distance - targetDistance * static_cast<float>(disIndex);
    float fill = 1;
    if (d < targetDistance) {
        fill = d / targetDistance;
        if (fill >= 1)
            ++disIndex;
    } else {
        ++disIndex;
    }
    if (lapBar)
        lapBar->SetFillAmount(fill);
    if (player)
        player->transform().SetLocalPosition(engine::Vector3(0, 0, fill * playerTotalDis));
}

// Adds one force entry when the stroke counter has changed, not one per frame, so the mean force
// weighs strokes and not time. power keeps the running sum from which BookPeriodEnd takes each
// period's share.
void BCStageControl::BookStroke() {
    if (KelvoGlobal::rowingcount == lastrowingcount)
        return;
    BCGlobal::forceList.push_back(KelvoGlobal::pullforce);
    BCGlobal::power += static_cast<float>(KelvoGlobal::pullforce);
    lastrowingcount = KelvoGlobal::rowingcount;
}

void BCStageControl::SetAVGSpeed() {
    interval += engine::Time::deltaTime();
    // Samples the speed about once a second. SetData does not get here in a rest, so rests do not
    // lower the mean.
    if (interval > kPaceSampleSeconds) {
        sumSpeed += KelvoGlobal::playerDeviceSpeed;
        ++speedCount;
        interval = 0;
    }
    const float mean = speedCount > 0 ? sumSpeed / static_cast<float>(speedCount) : 0.f;
    // Converts the mean speed into time per 500 metres: 2.5 metres per second gives 500 / 150,
    // about 3.33 minutes. Without speed the pace is 0 instead of a division by zero.
    avgSpeed = mean > 0 ? 500.f / (mean * 60.f) : 0.f;
    SetText(labelSpeed, SetSpeedFormat(avgSpeed));
}

void BCStageControl::SetHeart() {
    // Both states are read before the switch changes them. A hint is swapped only if its
    // counterpart is on screen, so when neither is shown none is opened.
    const bool hint0 = heartHint.size() > 0 && Shown(heartHint[0]);
    const bool hint1 = heartHint.size() > 1 && Shown(heartHint[1]);
    auto showPicture = [this](const char* sprite) {
        if (labelHeart)
            labelHeart->gameObject().SetActive(false);
        if (heartPic) {
            heartPic->gameObject().SetActive(true);
            heartPic->SetSpriteName(sprite);
        }
    };
    switch (KelvoGlobal::shstate) {
        case 0:
            showPicture("xin");
            if (hint0) {
                SetActiveAt(heartHint, 1, true);
                SetActiveAt(heartHint, 0, false);
            }
            break;
        case 1:
            showPicture("xin1");
            if (hint1) {
                SetActiveAt(heartHint, 0, true);
                SetActiveAt(heartHint, 1, false);
            }
            break;
        case 2:
            if (heartPic)
                heartPic->gameObject().SetActive(false);
            if (labelHeart) {
                labelHeart->gameObject().SetActive(true);
                labelHeart->SetText(std::to_string(KelvoGlobal::heartrate));
            }
            heartTime += engine::Time::deltaTime();
            // A reading of 0 leaves heartTime running, so the next positive one is taken at once.
            // Samples are also taken in rests and count towards the mean.
            if (heartTime > kHeartSampleSeconds && KelvoGlobal::heartrate > 0) {
                BCGlobal::heartList.push_back(KelvoGlobal::heartrate);
                ++BCGlobal::heartIndex;
                BCGlobal::heartTotal += KelvoGlobal::heartrate;
                heartTime = 0;
            }
            break;
        default:
            break;
    }
    // Without a valid reading the warning keeps its last state.
    if (KelvoGlobal::heartrate > 0 && KelvoGlobal::shstate == 2)
        gamekit::SetActive(overLimit, KelvoGlobal::heartrate > MaxHeartRate());
}

void BCStageControl::SetView() {
    if (periodIndex % 2 == 0)
        return;
    if (Shown(view))
        gamekit::SetActive(view, false);
    // StartPeriod sets relaxTime and zeroes rTime as the rest begins, which makes the difference
    // the seconds left in it.
    rTime += engine::Time::deltaTime();
    SetText(labelRelaxTime, std::to_string(static_cast<long long>(relaxTime - rTime)));
}

void BCStageControl::SetPeriodTime() {
    const int n = static_cast<int>(periodTimeList.size());
    // Catches a skip, where the button has raised periodIndex since the last frame, and an index
    // past the end. When EnterPeriod returns false the course is over, and returning here keeps
    // the list access below in range.
    if ((periodIndex != lastPeriodIndex || periodIndex > n - 1) && !EnterPeriod())
        return;
    gamePeriodTime += engine::Time::deltaTime();
    const float remaining =
        static_cast<float>(periodTimeList[static_cast<std::size_t>(periodIndex)]) - gamePeriodTime;
    SetText(labelPeriodTime, SetTimeFormat(remaining));
    if (periodIndex == n - 1)
        ShowEndHint(remaining);
    if (remaining < 0) {
        ++periodIndex;
        // Entered at once, which also brings lastPeriodIndex up to date, so the next frame does
        // not take this change for a skip.
        EnterPeriod();
    }
}

// Books every period boundary passed since the last call, then starts the new period or ends the
// course. Going from period 0 to 2 in a list of four, p = 1 books the first rowing period and p =
// 2 its heart totals, raising indexDuration to 1. Returns false when no period is left.
bool BCStageControl::EnterPeriod() {
    const int n = static_cast<int>(periodTimeList.size());
    const int last = periodIndex < n ? periodIndex : n;
    for (int p = lastPeriodIndex + 1; p <= last; ++p) {
        BookPeriodEnd(p);
        // indexDuration counts the rowing periods entered and picks the voice hint; p = n closes
        // the last rest without opening another.
        if (p % 2 == 0 && p < n)
            ++indexDuration;
    }
    if (periodIndex > n - 1) {
        lastPeriodIndex = periodIndex;
        SetGameOver();
        return false;
    }
    StartPeriod(periodIndex);
    return true;
}

// Takes the index of the period being entered, so an odd one means that rowing has just ended. The
// sources are totals for the whole course, and the sum already booked is taken off: totals of 1000
// and then 1900 metres give entries of 1000 and 900. Heart values are booked at even indices and
// so cover a rowing period with its rest.
void BCStageControl::BookPeriodEnd(int period) const {
    if (period % 2 != 0) {
        BCGlobal::distanceList.push_back(KelvoGlobal::playerStatistics.Distance -
                                         Sum(BCGlobal::distanceList));
        BCGlobal::caloriesList.push_back(KelvoGlobal::calorie - Sum(BCGlobal::caloriesList));
        BCGlobal::powerList.push_back(BCGlobal::power - Sum(BCGlobal::powerList));
        BCGlobal::spmCountList.push_back(KelvoGlobal::rowingcount - Sum(BCGlobal::spmCountList));
    } else if (period >= 2) {
        // Also the last heart entry, when the period after the last one is reached.
        BCGlobal::periodHeartTotalList.push_back(BCGlobal::heartTotal - Sum(BCGlobal::periodHeartTotalList));
        BCGlobal::periodHeartCountList.push_back(BCGlobal::heartIndex - Sum(BCGlobal::periodHeartCountList));
    }
}

// Needs an index inside the list, which EnterPeriod has checked. Summing from this period on drops
// whatever a skip left unused: with 300, 60, 300, 60, entering period 1 sets totalTime to 420.
void BCStageControl::StartPeriod(int period) {
    const auto from = periodTimeList.begin() + period;
    totalTime = static_cast<float>(std::accumulate(from, periodTimeList.end(), 0));
    gamePeriodTime = 0;
    gameTotalTime = 0;
    relaxTime = static_cast<float>(*from);
    if (period % 2 != 0) {
        gamekit::SetActive(view, false);
        gamekit::SetActive(relax, true);
        rTime = 0;
    } else {
        SetActiveAt(voiceHintDuration, indexDuration, true);
        gamekit::SetActive(view, true);
        gamekit::SetActive(relax, false);
    }
    lastPeriodIndex = period;
}

void BCStageControl::ShowEndHint(float remaining) {
    // Truncation towards zero shows 5.9 seconds as 5, and the last frame's slightly negative rest
    // as 0.
    const auto r = static_cast<int>(remaining);
    if (r <= kEndHintSeconds && !Shown(endHint)) {
        gamekit::SetActive(audios, false);
        gamekit::SetActive(endHint, true);
    }
    if (r <= kEndCountSeconds) {
        if (endCircle && !endCircle->enabled())
            endCircle->SetEnabled(true);
        SetText(endCount, std::to_string(r));
    }
}

// Reached only when the periods have run out or been skipped; the exit dialog ends a course with
// isFinishTotal false instead.
void BCStageControl::SetGameOver() {
    BCGlobal::isFinishTotal = true;
    CommonGlobal::start = false;
    CommonGlobal::over = true;
}

// Update calls this on each frame after the end; isOver makes the panel change happen once and
// also turns the connection notice off.
void BCStageControl::SetResult() {
    if (isOver)
        return;
    gamekit::SetActive(resultPanel, true);
    gamekit::SetActive(mainPanel, false);
    gamekit::SetActive(hintPanel, false);
    isOver = true;
}

void BCStageControl::SetBleControl() {
    gamekit::SetActive(bleConnect, !isOver && !KelvoGlobal::connect);
}

void BCStageControl::KeyEvent() {
    if (engine::Input::GetKeyUp(engine::KeyCode::F12))
        CommonGlobal::keyControl = !CommonGlobal::keyControl;
}

// Covers static state only; the members of an instance are set by Init.
void BCStageControl::ResetToDefaults() {
    totalIndex = 0;
    sportTimeValue = 0;
    relaxTimeValue = 0;
    periodTimeList.clear();
    periodIndex = 0;
    sumSpeed = 0;
    speedCount = 0;
    isStart = false;
    isOver = false;
}

}  // namespace course
