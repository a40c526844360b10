#pragma once
// Fixture of the class tests: the application started as the runner starts it (every scene
// registered, the application scene run once, the device service started) against the stand-in
// back end on loopback, the simulated plug-in installed, and a logged-in user of the stand-in.
// Helpers bind the simulated bicycle or ski machine, load a scene, find and click its objects and
// read the class records the stand-in stored.
//
// The class tests run for both families; MachineOf<Family> says how each one's machine is driven.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "standins/backend/BackendServer.h"
#include "standins/backend/ClassRecordTable.h"
#include "standins/backend/StatisticsTable.h"
#include "standins/plugin/SimulatedPlugin.h"
#include "tests/support/EngineTest.h"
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

class ClassTest : public engine::testing::EngineTest {
protected:
    // Frames of a quarter second land exactly on the 5 s of the chart samples.
    static constexpr float kFrame = 0.25f;

    void SetUp() override;
    void TearDown() override;

    // Binds the simulated machine at that address and steps until the device link reports it.
    void BindMachine(const char* address);
    void LoseMachine();

    // Loads the scene and runs its first frame.
    static void Load(const std::string& scene);
    // An object of the running scene by path under its widget root.
    [[nodiscard]] static engine::GameObject& At(const std::string& path);
    [[nodiscard]] static bool Shown(const std::string& path);
    [[nodiscard]] static std::string Text(const std::string& path);
    static bool Click(const std::string& path);
    // Steps until every request sent has its answer.
    static bool Settle();

    [[nodiscard]] std::vector<standins::backend::ClassRecordRow> StoredRecords(const std::string& kind);
    [[nodiscard]] std::vector<standins::backend::StatisticsRow> StoredStatistics();
    // Stores a record of this user as the save script would.
    void StoreRecord(const std::string& kind, const std::string& classname, const std::string& addtime);

    std::shared_ptr<standins::SimulatedPlugin> plugin;
    std::unique_ptr<standins::backend::BackendServer> backend;
    std::int64_t userid = 0;

private:
    void LogIn();

    std::string folder_;
};

}  // namespace classtest
