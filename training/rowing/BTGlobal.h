#pragma once
// What the rowing training screens hand to each other across scenes: the menu's choice of plan,
// the user's self-made plans as the back end delivered them, the plan being created, the group
// results of a run and its record, a page of stored records, and the reply flags of the scene
// back-end client (BTPhp). A reply handler sets a flag; only the view that waits for it clears it.
//
// Process-wide, main thread only; fields are read and written by name. Nothing saves them.

#include <cstdint>
#include <string>
#include <vector>

namespace rowing {

class BTGlobal {
public:
    // One step of a plan: "time" or "relax" in minutes, "distance" in metres.
    struct Target {
        std::string targetTitle;
        float targetValue = 0;

        friend bool operator==(const Target&, const Target&) = default;
    };
    // A self-made plan as stored on the back end: its id, its name and its plan text.
    struct TargetStr {
        std::string id;
        std::string targetTitle;
        std::string targetData;
    };
    // The figures of one finished work group.
    struct SportData {
        std::int32_t time = 0;  // seconds
        float distance = 0;     // metres
        float calories = 0;
        float speed = 0;  // mean speed, metres per second

        friend bool operator==(const SportData&, const SportData&) = default;
    };
    // A stored run: its id, the plan's name, the record text and the back end's add time.
    struct TargetRecord {
        std::string id;
        std::string title;
        std::string record;
        std::string date;
    };

    static inline std::int32_t freeBPMLevel = 0;  // heart level of free rowing, 0 to 5
    // The menu's target carousel: the target shown (0 time, 1 calories, 2 distance), the direction
    // of its last step, and its three values.
    static inline std::int32_t selectIndex = 0;
    static inline bool fingerLeft = false;
    static inline float time = 30;
    static inline float distance = 1;
    static inline float calories = 100;
    // The active plan, in the order of its steps.
    static inline std::vector<Target> targetList;
    static inline std::vector<TargetStr> targetListSelfStr;
    // The self-made plan last chosen or to be deleted.
    static inline std::int32_t tIndex = 0;
    static inline bool isSelfTarget = false;
    // Name of the active plan or of the plan being created; title of the run's record.
    static inline std::string trainingTitle;
    // Estimated minutes of the chosen preset plan.
    static inline float smoothTime = 0;
    static inline bool isSaveSelfData = false;
    static inline bool isGetSelfData = false;
    // The plan being created: its plan text, kind (0 time, 1 distance), group value (minutes or
    // metres), relax minutes and number of groups.
    static inline std::string selfTrainingData;
    static inline std::int32_t targetType = 0;
    static inline std::int32_t targetValue = 0;
    static inline std::int32_t targetRelax = 0;
    static inline std::int32_t targetGroup = 0;
    // Group results of the current run, or of the stored record shown in detail.
    static inline std::vector<SportData> sportDataList;
    static inline std::vector<TargetRecord> recordList;
    // The back end's id of the current run's record: "" until the first save is answered.
    static inline std::string recordid;
    static inline std::string trainingrecord;
    static inline bool isGetRecord = false;
    // The page of stored records asked for: its first record and its length.
    static inline std::int32_t startRecord = 0;
    static inline std::int32_t lengthRecord = 0;
    // Index in recordList of the record shown in detail.
    static inline std::int32_t selectRecordId = 0;

    // The reset of the menu and of free rowing: the active plan, the reply flags, the record id and
    // text, and the record page asked for start afresh. The carousel, the self-made plans, the plan
    // being created, the last run's group results and the record page shown stay.
    static void Init();

    // The values of a fresh process.
    static void ResetToDefaults();

    BTGlobal() = delete;
};

}  // namespace rowing
