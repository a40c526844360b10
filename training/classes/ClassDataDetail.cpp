/*
 * Fills the detail view of one stored class record each time the view is enabled. The record is
 * picked by recordid out of the family's recordList; its texts are parsed into numbers for the
 * labels and into lists for the two charts and the bars. A text that cannot be parsed is logged
 * and becomes 0 or an empty list, so the rest of the record still shows.
 */
#include "training/classes/ClassDataDetail.h"

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/ClassListText.h"

namespace classes {
namespace {

// A figure of a stored record; one that is no number reads as 0, with a log line.
float FloatOf(const std::string& text, const char* field) {
    if (const std::optional<float> value = engine::text::TryParseFloat(text))
        return *value;
    engine::Log::Warning("classes", std::string(field) + ": the stored record holds no number");
    return 0;
}

int IntOf(const std::string& text, const char* field) {
    if (const std::optional<int> value = engine::text::TryParseInt(text))
        return *value;
    engine::Log::Warning("classes", std::string(field) + ": the stored record holds no whole number");
    return 0;
}

void SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

}  // namespace

template <class Family>
void ClassDataDetail<Family>::OnEnable() {
    using Global = ClassGlobal<Family>;
    // Both ends are tested while the index is still signed, before the cast to size_t below would
    // turn a negative value into a huge one. With five records on the page, 0 to 4 pass. On a miss
    // the labels and charts are not touched.
    if (Global::recordid < 0 || Global::recordid >= static_cast<int>(Global::recordList.size())) {
        engine::Log::Warning("classes", std::string(Family::kName) + "DataDetail: record " +
                                            std::to_string(Global::recordid) + " is not on the shown page");
        return;
    }
    const ClassTrainingRecord& record = Global::recordList[static_cast<std::size_t>(Global::recordid)];
    ShowRider(record.addtime);
    ShowFigures(record);
    ShowCurves(record);
}

template <class Family>
void ClassDataDetail<Family>::ShowFigures(const ClassTrainingRecord& record) {
    const float sporttime = FloatOf(record.sporttime, "sporttime");
    // The fraction is cut off, so 754.6 s shows as 12:34.
    SetText(labelSportTime, ClassGlobal<Family>::SetTime(sporttime));
    SetText(labelCalories, engine::text::Fixed(FloatOf(record.calories, "calories"), 1));
    SetText(labelDistance, engine::text::Fixed(FloatOf(record.distance, "distance"), 2) + " km");
    SetText(labelAvgPower, std::to_string(IntOf(record.avgpower, "avgpower")));
    SetText(labelAvgHeart, std::to_string(IntOf(record.avgheart, "avgheart")));
    ShowTicks(static_cast<int>(sporttime) / kTicks);
}

template <class Family>
void ClassDataDetail<Family>::ShowCurves(const ClassTrainingRecord& record) {
    // Each list is read by itself: a damaged one comes back empty and leaves the other three as
    // they are, so a curve's times and values can differ in length here.
    powerList = ClassListText::ReadFloats(record.powerlist, "powerlist");
    powerListTime = ClassListText::ReadInts(record.powerlisttime, "powerlisttime");
    heartList = ClassListText::ReadFloats(record.heartlist, "heartlist");
    heartListTime = ClassListText::ReadInts(record.heartlisttime, "heartlisttime");
    // Both charts are emptied before either is drawn, since the view may have been opened before
    // with another record.
    for (engine::LineChart* chart : {powerChart.get(), heartChart.get()})
        if (chart)
            chart->ClearData();
    Draw(powerChart.get(), powerListTime, powerList);
    Draw(heartChart.get(), heartListTime, heartList);
    BuildBars();
}

template <class Family>
void ClassDataDetail<Family>::OnDisable() {
    // The bars are built on each opening that finds its record, so each closing takes them away
    // again.
    RemoveBars();
}

template <class Family>
void ClassDataDetail<Family>::Update() {
    FitScreen();
}

// The member definitions stand in this source file and the header declares these instantiations
// extern, so a further family needs a line in both places or its users will not link.
template class ClassDataDetail<BikeFamily>;
template class ClassDataDetail<SkiFamily>;

}  // namespace classes
