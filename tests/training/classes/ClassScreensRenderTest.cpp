// The class screens as a person sees them, drawn by the software renderer at the phone's design
// size, in every state a class goes through: every shown control lies on the screen and is what a
// touch at its centre reaches, and every shown text lies on the screen (tests/support/ScreenCheck.h).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/FrontEnd.h"
#include "tests/support/ScreenCheck.h"
#include "tests/training/classes/ClassTest.h"
#include "training/classes/ClassGlobal.h"

namespace classtest {
namespace {

using classes::BikeFamily;
using classes::SkiFamily;

class ClassScreensRenderTest : public ClassTest {
protected:
    void SetUp() override {
        ClassTest::SetUp();
        frontEnd_ = engine::testing::OffscreenFrontEnd();
        ASSERT_TRUE(frontEnd_);
    }
    void TearDown() override {
        frontEnd_.reset();
        ClassTest::TearDown();
    }

    void Check(const std::string& picture) {
        Step(kFrame);
        engine::testing::CheckScreen(*frontEnd_, picture);
    }

    template <class Family>
    void CheckFamily(const std::string& prefix) {
        StoreRecord(MachineOf<Family>::kRecordKind, "初级训练", "2024-05-01 14:05:00");
        Load(Family::kSelectScene);
        Check(prefix + "-select");
        ASSERT_TRUE(Click("SelectContent/RecordsButton"));
        ASSERT_TRUE(Settle());
        Step(kFrame);
        Check(prefix + "-records");
        ASSERT_TRUE(Click("RecordList/HaveData/Row (0)/SpriteBg"));
        Check(prefix + "-detail");

        // A class of two short segments, ridden to its result.
        using Global = classes::ClassGlobal<Family>;
        Global::classSpeed[0] = {16, 20};
        Global::classTime[0] = {20, 40};
        Global::classResistance[0] = {5, 8};
        Load(Family::kClassScene);
        Check(prefix + "-class-waiting");
        ASSERT_TRUE(Click("GameTable/StartButton"));
        StepSeconds(6, kFrame);
        Check(prefix + "-class-countdown");
        StepSeconds(3, kFrame);
        Check(prefix + "-class-running");
        StepSeconds(20, kFrame);
        Check(prefix + "-class-later");
        StepSeconds(25, kFrame);
        Check(prefix + "-class-result");
        ASSERT_TRUE(Click("PannelResult/HeartButton"));
        Check(prefix + "-class-result-heart");
    }

    std::unique_ptr<engine::FrontEnd> frontEnd_;
};

TEST_F(ClassScreensRenderTest, TheBicycleScreens) {
    CheckFamily<BikeFamily>("bike");
}

TEST_F(ClassScreensRenderTest, TheSkiScreens) {
    CheckFamily<SkiFamily>("ski");
}

}  // namespace
}  // namespace classtest
