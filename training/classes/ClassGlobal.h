#pragma once
// The static state of a class family (BikeClassGlobal, SkiClassGlobal): the class names and
// tables, the chosen class, the samples the live charts take, the figures of the class just
// ridden with the list texts of its record, the level last sent to the machine, and the record
// list with its paging. Process-wide, main thread only; each family has its own.

#include <array>
#include <string>
#include <vector>

#include "training/classes/ClassFamily.h"
#include "training/classes/ClassTables.h"
#include "training/classes/ClassTrainingRecord.h"

namespace classes {

template <class Family>
class ClassGlobal {
public:
    using TrainingRecord = ClassTrainingRecord;
    template <class T>
    using ByLevel = ClassTables::ByLevel<T>;

    // By class level, from the programmes (ClassTables).
    static inline ByLevel<std::string> className = ClassTables::Names();
    static inline int classLevel = 0;  // the chosen class, set by the class buttons
    static inline ByLevel<std::vector<float>> classSpeed = ClassTables::Speeds();
    static inline ByLevel<std::vector<float>> classTime = ClassTables::Times();
    static inline ByLevel<std::vector<int>> classResistance = ClassTables::Resistances();

    // Samples of the live charts: times in whole seconds, power in W, heart rate in bpm.
    static inline std::vector<int> powerListTime;
    static inline std::vector<float> powerList;
    static inline std::vector<int> heartListTime;
    static inline std::vector<float> heartList;

    // The class just ridden, for its record.
    static inline int time = 0;        // planned class length, s
    static inline float distance = 0;  // km
    static inline float calories = 0;
    static inline int avgpower = 0;
    static inline int avgheart = 0;
    static inline std::string powertime;
    static inline std::string powerlist;
    static inline std::string hearttime;
    static inline std::string heartlist;

    // The level last sent to the machine; 0 while the machine is not connected.
    static inline int resistance = 0;

    // The record list: the shown page, the record opened in the detail view, a page has arrived,
    // the first record of the page (kept between visits of the list), records per page, and the
    // list has nothing to show.
    static inline std::vector<TrainingRecord> recordList;
    static inline int recordid = 0;
    static inline bool isGetRecord = false;
    static inline int startRecord = 0;
    static inline int lengthRecord = 5;
    static inline bool noData = false;
    // The user whose pages startRecord counts: a new login starts at the first page.
    static inline std::string recordUser;

    // The figures of a new class; the samples, the chosen level and the record list stay.
    static void InitData();
    // "mm:ss" of the whole seconds (truncated), the minutes not limited to 59; never below 00:00.
    [[nodiscard]] static std::string SetTime(float t);
    // The chosen class as an index into the tables (a level outside them reads as 0, logged).
    [[nodiscard]] static int ChosenLevel();
    // End of the last segment of a class, its planned length in seconds (0 for a class without
    // segments).
    [[nodiscard]] static float ClassLength(int level);

    // The values of a fresh process.
    static void ResetToDefaults();

    ClassGlobal() = delete;
};

using BikeClassGlobal = ClassGlobal<BikeFamily>;
using SkiClassGlobal = ClassGlobal<SkiFamily>;

extern template class ClassGlobal<BikeFamily>;
extern template class ClassGlobal<SkiFamily>;

}  // namespace classes
