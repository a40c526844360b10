#pragma once
// The two families of guided classes, one per machine: the bicycle's and the ski machine's. They
// are one design (the class templates of this folder), made twice with one of these descriptors,
// so that each family has its own static state and its records, samples and chosen level never
// mix with the other's. A descriptor carries only what differs between the machines:
//
//                   bicycle                                   ski machine
//   names           BikeClass… (BikeClassGlobal, …)           SkiClass… (SkiClassGlobal, …)
//   machine read    GetKeyData, then GetBicycleData           GetSkiMachineData (it reads the keys)
//   statistics      CalculateBicycleStatistics(1)             CalculateSkiStatistics(1)
//   record scripts  Game/Save|GetUserBikeClassTrainingRecord  Game/Save|GetUserSkiClassTrainingRecord
//   select scene    "BikeClassSelectScene"                    "SkiClassSelectScene"
//
// The class scene and the scene the select screen returns to are this system's own choices.

namespace classes {

struct BikeFamily {
    static constexpr const char* kName = "BikeClass";
    static constexpr const char* kMachineTitle = "单车课程";
    static constexpr const char* kSaveScript = "Game/SaveUserBikeClassTrainingRecord";
    static constexpr const char* kGetScript = "Game/GetUserBikeClassTrainingRecord";
    static constexpr const char* kSelectScene = "BikeClassSelectScene";
    static constexpr const char* kClassScene = "BikeClassScene";
    // The bicycle's training menu, which leads to the classes.
    static constexpr const char* kReturnScene = "BikeTrainSelectScene";

    // Every frame of a class scene, also while it waits, counts down or is paused.
    static void ReadMachine();
    // Every running frame.
    static void StatisticsStep();
};

struct SkiFamily {
    static constexpr const char* kName = "SkiClass";
    static constexpr const char* kMachineTitle = "滑雪机课程";
    static constexpr const char* kSaveScript = "Game/SaveUserSkiClassTrainingRecord";
    static constexpr const char* kGetScript = "Game/GetUserSkiClassTrainingRecord";
    static constexpr const char* kSelectScene = "SkiClassSelectScene";
    static constexpr const char* kClassScene = "SkiClassScene";
    // The hall starts the ski classes directly.
    static constexpr const char* kReturnScene = "AppScene";

    static void ReadMachine();
    static void StatisticsStep();
};

}  // namespace classes
