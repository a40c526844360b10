// The free screens and the bicycle's training menu as a person sees them, drawn by the software
// renderer at the phone's design size: every shown control lies on the screen and is what a touch
// at its centre reaches, and every shown text lies on the screen (tests/support/ScreenCheck.h).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/FrontEnd.h"
#include "tests/support/ScreenCheck.h"
#include "tests/training/free/FreeTest.h"

namespace freetest {
namespace {

class FreeScreensRenderTest : public FreeTest {
protected:
    void SetUp() override {
        FreeTest::SetUp();
        frontEnd_ = engine::testing::OffscreenFrontEnd();
        ASSERT_TRUE(frontEnd_);
    }
    void TearDown() override {
        frontEnd_.reset();
        FreeTest::TearDown();
    }

    void Check(const std::string& picture) {
        Step(kFrame);
        engine::testing::CheckScreen(*frontEnd_, picture);
    }

    std::unique_ptr<engine::FrontEnd> frontEnd_;
};

TEST_F(FreeScreensRenderTest, TheMenuAndBothFreeScreensWithTheirDialogs) {
    Load("BikeTrainSelectScene");
    Check("free-menu");
    struct Screen {
        const char* scene;
        const char* address;
        const char* picture;
    };
    for (const Screen& screen : {Screen{"BikeFreeCyclingScene", kBicycle, "free-bike"},
                                 Screen{"SkiFreeExerciseScene", kSkiMachine, "free-ski"}}) {
        BindMachine(screen.address);
        plugin->bicycle().SetReportsSpeed(true);
        plugin->bicycle().SetWheelSpeed(8);
        plugin->bicycle().SetHeartRate(128);
        plugin->ski().SetCadence(90);
        plugin->ski().SetHeartRate(128);
        Load(screen.scene);
        StepSeconds(40, kFrame);
        Check(std::string(screen.picture));
        ASSERT_TRUE(Click("ChartButton"));
        Check(std::string(screen.picture) + "-heart");
        ASSERT_TRUE(Click("BackButton"));
        Check(std::string(screen.picture) + "-quit");
        ASSERT_TRUE(Click("QuitEnsure/EndButton"));
        StepSeconds(1.5f, kFrame);
        Check(std::string(screen.picture) + "-end");
    }
}

}  // namespace
}  // namespace freetest
