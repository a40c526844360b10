// The bicycle's training menu: its two entries set the sport event of the workout that follows and
// load their scene behind the loading overlay; an entry without a scene does nothing; Back returns
// to the application scene.

#include <gtest/gtest.h>

#include <string>

#include "app/state/AppGlobal.h"
#include "engine/core/SceneManager.h"
#include "tests/training/free/FreeTest.h"
#include "training/free/BikeTrainControl.h"

namespace freetest {
namespace {

class TrainMenuTest : public FreeTest {
protected:
    static freetraining::BikeTrainControl& menu() {
        return *engine::GameObject::Find("UI Root")->GetComponent<freetraining::BikeTrainControl>();
    }
};

TEST_F(TrainMenuTest, EachEntryStartsItsSceneUnderItsSportEvent) {
    struct Case {
        const char* button;
        const char* scene;
        const char* event;
    };
    for (const Case& c : {Case{"FreeButton", "BikeFreeCyclingScene", "自由训练"},
                          Case{"CourseButton", "BikeClassSelectScene", "课程训练"}}) {
        SCOPED_TRACE(c.button);
        Load("BikeTrainSelectScene");
        AppGlobal::sportEvent = "Base";
        ASSERT_TRUE(Click(c.button));
        EXPECT_TRUE(Shown("Loading"));
        EXPECT_EQ(AppGlobal::sportEvent, c.event);
        Step(kFrame);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), c.scene);
    }
}

TEST_F(TrainMenuTest, AnEntryWithoutASceneDoesNothingAndBackReturnsToTheApplication) {
    Load("BikeTrainSelectScene");
    menu().freeScene.clear();
    AppGlobal::sportEvent = "Base";
    ASSERT_TRUE(Click("FreeButton"));
    Step(kFrame);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "BikeTrainSelectScene");
    EXPECT_EQ(AppGlobal::sportEvent, "Base");
    EXPECT_FALSE(Shown("Loading"));
    ASSERT_TRUE(Click("BackButton"));
    Step(kFrame);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
}

}  // namespace
}  // namespace freetest
