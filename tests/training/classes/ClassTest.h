#pragma once
// Fixture of the class tests: the logged-in application of the training tests, with helpers that
// bind the simulated bicycle or ski machine and read and store the class records of the stand-in.
//
// The class tests run for both families; MachineOf<Family> says how each one's machine is driven.

#include <memory>
#include <string>
#include <vector>

#include "standins/backend/ClassRecordTable.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/standin/LoggedInAppTest.h"
#include "training/classes/ClassFamily.h"

namespace classtest {

template <class Family>
struct MachineOf;

template <>
struct MachineOf<classes::BikeFamily> {
    static constexpr const char* kAddress = "C4:7F:51:00:00:02";
    static constexpr standins::SimMachineKind kKind = standins::SimMachineKind::Bicycle;
    static constexpr const char* kDeviceType = "Bicycle";
    static constexpr const char* kRecordKind = "Bike";
    static constexpr float kFrame = 0.25f;
    // The machine's own speed report (speed signal 2), exact at every frame.
    static void Ride(standins::SimulatedPlugin& plugin, float kmh) {
        plugin.bicycle().SetReportsSpeed(true);
        plugin.bicycle().SetWheelSpeed(kmh / 3.6f);
    }
    static void RideSlow(standins::SimulatedPlugin& plugin) { Ride(plugin, 5); }
    static void RideFast(standins::SimulatedPlugin& plugin) { Ride(plugin, 30); }
    static void SetHeartRate(standins::SimulatedPlugin& plugin, int bpm) {
        plugin.bicycle().SetHeartRate(bpm);
    }
    static int Resistance(standins::SimulatedPlugin& plugin) { return plugin.bicycle().resistance(); }
};

template <>
struct MachineOf<classes::SkiFamily> {
    static constexpr const char* kAddress = "C4:7F:51:00:00:04";
    static constexpr standins::SimMachineKind kKind = standins::SimMachineKind::SkiMachine;
    static constexpr const char* kDeviceType = "SkiMachine";
    static constexpr const char* kRecordKind = "Ski";
    // Short enough that every pedal press is seen held and released.
    static constexpr float kFrame = 0.125f;
    // Pedal presses at a cadence; the ski machine's speed follows from their period (100 a
    // minute: about 20 km/h).
    static void Ride(standins::SimulatedPlugin& plugin, float pressesPerMinute) {
        plugin.ski().SetCadence(pressesPerMinute);
    }
    static void RideSlow(standins::SimulatedPlugin& plugin) { Ride(plugin, 0); }
    static void RideFast(standins::SimulatedPlugin& plugin) { Ride(plugin, 100); }
    static void SetHeartRate(standins::SimulatedPlugin& plugin, int bpm) { plugin.ski().SetHeartRate(bpm); }
    static int Resistance(standins::SimulatedPlugin& plugin) { return plugin.ski().resistance(); }
};

using Families = ::testing::Types<classes::BikeFamily, classes::SkiFamily>;

class FamilyNames {
public:
    template <class Family>
    static std::string GetName(int) {
        return Family::kName;
    }
};

class ClassTest : public engine::testing::LoggedInAppTest {
protected:
    // Frames of a quarter second land exactly on the 5 s of the chart samples.
    static constexpr float kFrame = 0.25f;

    ClassTest()
        : LoggedInAppTest(
              {.folderName = "pelmar-class-backend", .workerThreads = 4, .phone = "13800000002"}) {}
    void SetUp() override;

    // Binds the simulated machine at that address and steps until the device link reports it.
    void BindMachine(const char* address);
    void LoseMachine();
    // Loads the scene and runs its first frame.
    static void Load(const std::string& scene) { LoggedInAppTest::Load(scene, kFrame); }

    [[nodiscard]] std::vector<standins::backend::ClassRecordRow> StoredRecords(const std::string& kind);
    // Stores a record of this user as the save script would.
    void StoreRecord(const std::string& kind, const std::string& classname, const std::string& addtime);
};

}  // namespace classtest
