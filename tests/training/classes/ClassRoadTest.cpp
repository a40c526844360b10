// The road of a class as `pelmar` runs it against the stand-in back end: the stored login opens
// the hall; the bicycle is chosen, scanned and bound, the training menu leads to the classes, a
// class is ridden to its result; its record and the workout statistics are found in the stand-in
// and in the record list and detail. Then the same with the ski machine, whose classes the hall
// opens directly.

#include <gtest/gtest.h>

#include <string>

#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/views/HallControl.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "games/common/CommonGlobal.h"
#include "tests/support/http/WebSteps.h"
#include "tests/training/classes/ClassTest.h"
#include "training/classes/ClassGlobal.h"

namespace classtest {
namespace {

using Kind = AppGlobal::DeviceType;
using Mode = AppGlobal::GameMode;

class ClassRoadTest : public ClassTest {
protected:
    // A class of two 20 s segments in place of class 0.
    template <class Family>
    static void ShortenTheFirstClass() {
        using Global = classes::ClassGlobal<Family>;
        Global::classSpeed[0] = {15, 18};
        Global::classTime[0] = {20, 40};
        Global::classResistance[0] = {5, 8};
    }
    static HallControl& OpenHall() {
        EXPECT_TRUE(engine::SceneManager::LoadSceneImmediately("AppScene"));
        EXPECT_TRUE(engine::testing::StepWebUntil([] { return HallControl::Instance.get() != nullptr; }));
        return *HallControl::Instance.get();
    }
    static void BindInTheHall(Kind kind, const char* address) {
        HallControl& hall = *HallControl::Instance.get();
        hall.SelectDeviceType(kind);
        StepSeconds(3.5f);
        hall.BindBluetooth(address);
        ASSERT_TRUE(engine::Loop::StepUntil(
            [] { return HallControl::Instance->state == HallControl::State::Binded; }, 600));
    }
    static void Expect(const std::string& scene) {
        Step(kFrame);
        ASSERT_EQ(engine::SceneManager::activeSceneName(), scene);
    }
    // From the select scene: the first class ridden to its result, saved, and the way back.
    template <class Family>
    void RideTheFirstClass() {
        ASSERT_TRUE(Click("SelectContent/ClassButton (0)"));
        Expect(Family::kClassScene);
        MachineOf<Family>::RideFast(*plugin);
        MachineOf<Family>::SetHeartRate(*plugin, 125);
        ASSERT_TRUE(Click("GameTable/StartButton"));
        while (!gamekit::CommonGlobal::over) Step(MachineOf<Family>::kFrame);
        StepSeconds(3.5f, kFrame);
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Click("PannelResult/BackButton"));
        Expect(Family::kSelectScene);
    }
    // The stored record of the class opened from the record list.
    template <class Family>
    void OpenTheRecord(const standins::backend::ClassRecordRow& stored) {
        ASSERT_TRUE(Click("SelectContent/RecordsButton"));
        ASSERT_TRUE(Settle());
        Step(kFrame);
        ASSERT_TRUE(Shown("RecordList/HaveData/Row (0)"));
        EXPECT_FALSE(Shown("RecordList/HaveData/Row (1)"));
        EXPECT_EQ(Text("RecordList/HaveData/Row (0)/LabelClass"), "初级训练");
        EXPECT_EQ(Text("RecordList/HaveData/Row (0)/LabelDate"), stored.addtime);
        ASSERT_TRUE(Click("RecordList/HaveData/Row (0)/SpriteBg"));
        Step(kFrame);
        EXPECT_EQ(Text("RecordDetail/SportTime/Value"), "00:40");
        EXPECT_EQ(Text("RecordDetail/AvgHeart/Value"), "125");
        EXPECT_EQ(Text("RecordDetail/AvgPower/Value"), stored.avgpower);
        EXPECT_EQ(At("RecordDetail/HeartPanel/RangeParent").transform().childCount(), 10);
    }
};

TEST_F(ClassRoadTest, FromTheHallABicycleClassAndASkiClassRiddenToTheirRecords) {
    ShortenTheFirstClass<classes::BikeFamily>();
    ShortenTheFirstClass<classes::SkiFamily>();
    engine::Prefs::SetInt(AppPrefs::LoginState, 1);
    engine::Prefs::SetString(AppPrefs::Userid, std::to_string(userid));
    OpenHall();
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return AppGlobal::username == "骑行者"; }));

    BindInTheHall(Kind::Bicycle, MachineOf<classes::BikeFamily>::kAddress);
    HallControl::Instance->StartGame(Mode::Base);
    Expect("BikeTrainSelectScene");
    ASSERT_TRUE(Click("CourseButton"));
    Expect("BikeClassSelectScene");
    EXPECT_EQ(AppGlobal::sportEvent, "课程训练");
    RideTheFirstClass<classes::BikeFamily>();
    const auto bikeRecords = StoredRecords("Bike");
    ASSERT_EQ(bikeRecords.size(), 1u);
    EXPECT_EQ(bikeRecords.front().classname, "初级训练");
    EXPECT_EQ(bikeRecords.front().sporttime, "40");
    auto statistics = StoredStatistics();
    ASSERT_EQ(statistics.size(), 1u);
    EXPECT_EQ(statistics.front().sportevent, "课程训练");
    EXPECT_EQ(statistics.front().devicetype, "Bicycle");
    OpenTheRecord<classes::BikeFamily>(bikeRecords.front());

    // Back through the menu to the hall, and on with the ski machine.
    ASSERT_TRUE(Click("RecordDetail/CloseButton"));
    ASSERT_TRUE(Settle());
    Step(kFrame);
    ASSERT_TRUE(Click("RecordList/CloseButton"));
    ASSERT_TRUE(Click("SelectContent/BackButton"));
    Expect("BikeTrainSelectScene");
    ASSERT_TRUE(Click("BackButton"));
    Step(kFrame);
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return HallControl::Instance.get() != nullptr; }));
    BindInTheHall(Kind::SkiMachine, MachineOf<classes::SkiFamily>::kAddress);
    HallControl::Instance->StartGame(Mode::Coach);
    Expect("SkiClassSelectScene");
    RideTheFirstClass<classes::SkiFamily>();
    const auto skiRecords = StoredRecords("Ski");
    ASSERT_EQ(skiRecords.size(), 1u);
    EXPECT_EQ(StoredRecords("Bike").size(), 1u);
    statistics = StoredStatistics();
    ASSERT_EQ(statistics.size(), 2u);
    EXPECT_EQ(statistics.back().sportevent, "Coach");
    EXPECT_EQ(statistics.back().devicetype, "SkiMachine");
    OpenTheRecord<classes::SkiFamily>(skiRecords.front());
}

}  // namespace
}  // namespace classtest
