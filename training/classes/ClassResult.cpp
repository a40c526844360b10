/*
 * Turns the samples gathered during a class into the curves of the result panel and then into the
 * texts that are saved. Enabling the panel thins the samples into the panel's own lists, draws
 * them and sets two timers. When the first fires, SaveData writes those same thinned lists into
 * ClassGlobal as text and asks the ClassPhp client to send them, so the charts must be built
 * before the save.
 */
#include "training/classes/ClassResult.h"

#include <algorithm>

#include "app/backend/AppPhp.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/TimeFormat.h"
#include "games/common/CommonGlobal.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/ClassListText.h"
#include "training/classes/ClassPhp.h"

namespace classes {

template <class Family>
void ClassResult<Family>::RegisterMethods(engine::MethodTable& table) {
    ClassCurvesPanel::RegisterMethods(table);
    table.Add("SaveData", &ClassResult::SaveData);
    table.Add("ShowButton", &ClassResult::ShowButton);
}

template <class Family>
void ClassResult<Family>::OnEnable() {
    ShowRider(engine::text::FormatDateTime(engine::text::Now(), "yyyy-MM-dd hh:mm:ss"));
    BuildCharts();
    Invoke("SaveData", kSaveAfter);
    // One second after the save, so both uploads have been started before the rider gets a button
    // that leaves the scene.
    Invoke("ShowButton", kButtonAfter);
}

template <class Family>
void ClassResult<Family>::Update() {
    if (!gamekit::CommonGlobal::pause)
        FitScreen();
}

template <class Family>
void ClassResult<Family>::BuildCharts() {
    using Global = ClassGlobal<Family>;
    const int total = static_cast<int>(Global::ClassLength(Global::ChosenLevel()));
    // This is the value the save form sends as the sport time: the full length of the class in
    // whole seconds.
    Global::time = total;
    ShowTicks(total / kTicks);
    Thin(Global::powerListTime, Global::powerList, total, powerListTime, powerList);
    Thin(Global::heartListTime, Global::heartList, total, heartListTime, heartList);
    Draw(powerChart.get(), powerListTime, powerList);
    Draw(heartChart.get(), heartListTime, heartList);
    // Comes after the heart list is thinned, since the bars follow its points.
    BuildBars();
}

template <class Family>
void ClassResult<Family>::Thin(const std::vector<int>& times, const std::vector<float>& values, int total,
                               std::vector<int>& thinTimes, std::vector<float>& thinValues) {
    thinTimes.clear();
    thinValues.clear();
    // Lists of unequal length are cut to the part they share, so each kept value has its time.
    const std::size_t n = std::min(times.size(), values.size());
    if (n == 0)
        return;
    // With 400 samples the stride is 4 and samples 0, 4, ... 396 give 100 points; below 200
    // samples it is 1. The lower bound of 1 also keeps the loop moving when n / kMaxPoints is 0.
    const std::size_t stride = std::max<std::size_t>(1, n / kMaxPoints);
    for (std::size_t i = 0; i < n && thinTimes.size() < kMaxPoints; i += stride) {
        thinTimes.push_back(times[i]);
        thinValues.push_back(values[i]);
    }
    thinTimes.push_back(total);
    thinValues.push_back(values[n - 1]);
}

template <class Family>
void ClassResult<Family>::SaveData() {
    using Global = ClassGlobal<Family>;
    // The texts go in first, because the client builds its form from them.
    Global::powerlist = ClassListText::SetJSONList(powerList);
    Global::powertime = ClassListText::SetJSONList(powerListTime);
    Global::heartlist = ClassListText::SetJSONList(heartList);
    Global::hearttime = ClassListText::SetJSONList(heartListTime);
    if (ClassPhp<Family>* records = ClassPhp<Family>::Instance.get())
        records->SaveUserTrainingRecord();
    else
        engine::Log::Error("classes",
                           std::string(Family::kName) + "Result: no class-record client in the scene");
    // Runs even when the record client is missing: the two uploads do not depend on each other.
    if (AppPhp* php = AppPhp::Require(name()))
        StartRoutine(php->SaveStatistics());
}

template <class Family>
void ClassResult<Family>::ShowButton() {
    gamekit::SetActive(backButton, true);
}

template <class Family>
void ClassResult<Family>::TestData() {
    powerListTime.clear();
    powerList.clear();
    heartListTime.clear();
    heartList.clear();
    const int step = ClassGlobal<Family>::ChosenLevel() == 0 ? 180 : 270;
    for (int i = 0; i <= kMaxPoints; ++i) {
        // Multiplying before dividing keeps the whole-number times even: with step 180, dividing
        // by 100 first would leave 1 instead of 1.8. The last point falls at step * kTicks, the
        // end of the axis.
        const int time = i * step * kTicks / kMaxPoints;
        powerListTime.push_back(time);
        powerList.push_back(static_cast<float>(engine::Random::Range(10, 260)));
        heartListTime.push_back(time);
        heartList.push_back(static_cast<float>(engine::Random::Range(60, 200)));
    }
    ShowTicks(step);
    Draw(powerChart.get(), powerListTime, powerList);
    Draw(heartChart.get(), heartListTime, heartList);
    BuildBars();
}

template class ClassResult<BikeFamily>;
template class ClassResult<SkiFamily>;

}  // namespace classes
