/*
 * Resets and reads the static state that a family's views and charts share. InitData clears just
 * the figures of a ride; ResetToDefaults calls it and restores the remaining state too, tables
 * included. ChosenLevel turns the stored choice into a valid table index, which ClassLength relies
 * on because it does no check of its own.
 */
#include "training/classes/ClassGlobal.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/text/TimeFormat.h"

namespace classes {
namespace {

// Each family has its own statics, so each needs its own hook.
const engine::ResetHook resetBikeClassGlobal{&BikeClassGlobal::ResetToDefaults};
const engine::ResetHook resetSkiClassGlobal{&SkiClassGlobal::ResetToDefaults};

}  // namespace

template <class Family>
void ClassGlobal<Family>::InitData() {
    time = 0;
    distance = 0;
    calories = 0;
    avgpower = 0;
    avgheart = 0;
    resistance = 0;
    powertime.clear();
    powerlist.clear();
    hearttime.clear();
    heartlist.clear();
}

template <class Family>
std::string ClassGlobal<Family>::SetTime(float t) {
    return engine::text::MinutesSeconds(t);
}

template <class Family>
int ClassGlobal<Family>::ChosenLevel() {
    if (classLevel >= 0 && classLevel < ClassTables::kLevels)
        return classLevel;
    engine::Log::Error("classes", std::string(Family::kName) + ": class level " + std::to_string(classLevel) +
                                      " is none of the classes; class 0 is ridden");
    return 0;
}

template <class Family>
float ClassGlobal<Family>::ClassLength(int level) {
    // The times are the ends of the segments, counted from the start of the class, so they are not
    // summed: ends of 60, 180 and 300 give 300.
    const std::vector<float>& ends = classTime[static_cast<std::size_t>(level)];
    return ends.empty() ? 0.f : ends.back();
}

template <class Family>
void ClassGlobal<Family>::ResetToDefaults() {
    // These values repeat the initialisers in the header; a default changed in one place has to be
    // changed in the other.
    className = ClassTables::Names();
    classSpeed = ClassTables::Speeds();
    classTime = ClassTables::Times();
    classResistance = ClassTables::Resistances();
    classLevel = 0;
    powerListTime.clear();
    powerList.clear();
    heartListTime.clear();
    heartList.clear();
    InitData();
    recordList.clear();
    recordid = 0;
    isGetRecord = false;
    startRecord = 0;
    lengthRecord = 5;
    noData = false;
    recordUser.clear();
}

template class ClassGlobal<BikeFamily>;
template class ClassGlobal<SkiFamily>;

}  // namespace classes
