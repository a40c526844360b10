// The buttons of the class screens: choosing a class, pausing during the countdown, the tabs and
// the cadence/heart-rate switch that act only while the class runs, the class music and its rules,
// the voice clips over the music, leaving with and without distance ridden, and the pair of panel
// buttons of the result.

#include <gtest/gtest.h>

#include <string>

#include "device/KelvoGlobal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/common/CommonGlobal.h"
#include "tests/training/classes/ClassTest.h"
#include "training/classes/ClassControl.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/ClassRunButtons.h"

namespace classtest {
namespace {

using classes::BikeClassGlobal;
using classes::BikeFamily;
using gamekit::CommonGlobal;

// Each test starts with a bound bike that is being ridden fast, then loads a scene itself, so
// class data can still be changed between SetUp and Load.
class ClassButtonsTest : public ClassTest {
protected:
    void SetUp() override {
        ClassTest::SetUp();
        BindMachine(MachineOf<BikeFamily>::kAddress);
        MachineOf<BikeFamily>::RideFast(*plugin);
        // Class 0, which runs when the class scene is loaded directly, becomes a single segment of
        // 600 s. The waits of up to 20 s below thus end well inside it, and no change of segment
        // disturbs them.
        BikeClassGlobal::classSpeed[0] = {15};
        BikeClassGlobal::classTime[0] = {600};
        BikeClassGlobal::classResistance[0] = {5};
    }
    // The seconds include the countdown: the tests below find the class not yet running 7 s after
    // the click and running at 9 s. A failed ASSERT leaves only this helper, not the calling test.
    static void StartAndWait(float seconds) {
        ASSERT_TRUE(Click("GameTable/StartButton"));
        StepSeconds(seconds, kFrame);
    }
    // Buttons show their state by their sprite's name, so that is what the tests compare. The
    // object must carry a UISprite, as the pointer is not checked.
    static std::string Sprite(const std::string& path) {
        return At(path).GetComponent<engine::UISprite>()->spriteName();
    }
    // Looked up on each call, so the reference is not kept across a scene load. The object is
    // found while inactive too, which the music test relies on.
    static engine::AudioSource& music() { return *At("ClassMusic").GetComponent<engine::AudioSource>(); }
};

// Class 3 is used because SetUp rewrites only class 0: the title, tables and times checked here
// come from the class's own programme.
TEST_F(ClassButtonsTest, AClassButtonChoosesItsClassAndLoadsTheClassScene) {
    Load("BikeClassSelectScene");
    ASSERT_TRUE(Click("SelectContent/ClassButton (3)"));
    Step(kFrame);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "BikeClassScene");
    EXPECT_EQ(BikeClassGlobal::classLevel, 3);
    EXPECT_EQ(Text("GameTable/ClassTitle/Name"), "高效燃脂");
    EXPECT_EQ(Sprite("GameTable/ClassTitle"), "gaoxiaopng1");
    EXPECT_TRUE(Shown("GameTable/SpeedTable (3)"));
    EXPECT_FALSE(Shown("GameTable/SpeedTable (0)"));
    EXPECT_EQ(Text("GameTable/ResistanceTable/Label (7)"), "12");
    EXPECT_EQ(Text("GameTable/SegmentTime/Value"), "03:00");
    EXPECT_TRUE(Shown("Voices/ClassVoiceStart3"));  // the class's introduction
}

// The pause is pressed 1 s into the countdown. The countdown still runs out, so `start` and
// `pause` are both set after 10 more seconds while the class time stays 0.
TEST_F(ClassButtonsTest, PausedDuringTheCountdownTheClassStartsPaused) {
    Load("BikeClassScene");
    StartAndWait(1);
    ASSERT_TRUE(Shown("GameTable/PauseButton"));
    EXPECT_FALSE(Shown("GameTable/StartButton"));
    ASSERT_TRUE(Click("GameTable/PauseButton"));
    StepSeconds(10, kFrame);
    EXPECT_TRUE(CommonGlobal::start);
    EXPECT_TRUE(CommonGlobal::pause);
    auto& control = *At("BikeClassControl").GetComponent<classes::BikeClassControl>();
    EXPECT_EQ(control.time, 0);
    ASSERT_TRUE(Click("GameTable/PauseButton"));
    StepSeconds(2, kFrame);
    // Exactly the 2 s since resuming: the time spent paused is not made up.
    EXPECT_FLOAT_EQ(control.time, 2);
}

TEST_F(ClassButtonsTest, TabsAndTheSwitchActOnlyWhileTheClassRuns) {
    Load("BikeClassScene");
    auto& tab = *At("GameTable/ChartArea/Tab (1)").GetComponent<classes::ClassButtonTab>();
    auto& change = *At("GameTable/LiveTable/ChangeButton").GetComponent<classes::ClassButtonChange>();
    // OnClick is called directly, so it is the handlers' own check of the running class that is
    // tested, whatever the scene lets a user click.
    tab.OnClick();
    change.OnClick();
    EXPECT_EQ(change.tabId, 0);
    StartAndWait(9);
    // The power panel is still the one shown, so the tab pressed before the start was not
    // remembered.
    ASSERT_TRUE(Shown("GameTable/ChartArea/PowerPanel"));
    ASSERT_TRUE(Click("GameTable/ChartArea/Tab (1)"));
    EXPECT_TRUE(Shown("GameTable/ChartArea/HeartPanel"));
    EXPECT_FALSE(Shown("GameTable/ChartArea/PowerPanel"));
    // The name ending in 1 belongs to the tab that is not selected; the selected one has the plain
    // name.
    EXPECT_EQ(Sprite("GameTable/ChartArea/Tab (0)"), "tab_power1");
    EXPECT_EQ(Sprite("GameTable/ChartArea/Tab (1)"), "tab_heart");
    ASSERT_TRUE(Shown("GameTable/LiveTable/ChangeButton/TableRPM"));
    ASSERT_TRUE(Click("GameTable/LiveTable/ChangeButton"));
    EXPECT_EQ(change.tabId, 1);
    EXPECT_EQ(Sprite("GameTable/LiveTable/ChangeButton"), "yundong1");
    EXPECT_TRUE(Shown("GameTable/LiveTable/ChangeButton/TableHeart"));
    EXPECT_TRUE(Shown("GameTable/LiveTable/ChangeButton/LabelHeart"));
    EXPECT_FALSE(Shown("GameTable/LiveTable/ChangeButton/TableRPM"));
    EXPECT_FALSE(Shown("GameTable/LiveTable/ChangeButton/LabelRPM"));
}

// Two conditions silence the music, the class's pause and the rider's mute, and the button shows
// the same "yinyue1" for both. The test overlaps them to prove that ending the pause does not lift
// the mute.
TEST_F(ClassButtonsTest, TheMusicStartsWithTheClassAndFollowsPauseAndTheRidersChoice) {
    Load("BikeClassScene");
    StartAndWait(7);
    EXPECT_FALSE(music().gameObject().activeSelf());  // nothing before the class starts
    StepSeconds(2, kFrame);
    ASSERT_TRUE(music().isPlaying());
    EXPECT_EQ(Sprite("GameTable/AudioButton"), "yinyue");
    ASSERT_TRUE(Click("GameTable/PauseButton"));
    Step(kFrame);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(Sprite("GameTable/AudioButton"), "yinyue1");
    ASSERT_TRUE(Click("GameTable/AudioButton"));  // muted while paused
    ASSERT_TRUE(Click("GameTable/PauseButton"));
    StepSeconds(1, kFrame);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(Sprite("GameTable/AudioButton"), "yinyue1");
    ASSERT_TRUE(Click("GameTable/AudioButton"));
    Step(kFrame);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(Sprite("GameTable/AudioButton"), "yinyue");
}

TEST_F(ClassButtonsTest, AVoiceClipLowersTheMusicWhileItPlays) {
    Load("BikeClassScene");
    StartAndWait(9);
    ASSERT_TRUE(music().isPlaying());
    At("Voices/ClassVoiceGuLi0").SetActive(true);
    // No frame has run since SetActive, so activating the clip lowers the volume by itself.
    EXPECT_FLOAT_EQ(music().volume(), 0.1f);
    StepSeconds(3.5f, kFrame);  // the clip's 3 s
    EXPECT_FALSE(At("Voices/ClassVoiceGuLi0").activeSelf());
    EXPECT_FLOAT_EQ(music().volume(), 1);
}

// The first half leaves before the class starts, with distance 0: the scene changes at once and
// nothing is stored. The second rides first, so leaving uploads and waits for the voice clip.
TEST_F(ClassButtonsTest, LeavingWithoutDistanceGoesAtOnceAndWithDistanceUploadsAndPlaysTheClip) {
    Load("BikeClassScene");
    ASSERT_TRUE(Click("GameTable/BackButton"));
    Step(kFrame);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "BikeClassSelectScene");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(StoredStatistics().empty());

    Load("BikeClassScene");
    StartAndWait(20);
    ASSERT_GT(KelvoGlobal::playerStatistics.Distance, 0);
    ASSERT_TRUE(Click("GameTable/BackButton"));
    EXPECT_TRUE(Shown("Voices/ClassVoiceUnfinish"));
    ASSERT_TRUE(Click("GameTable/BackButton"));  // meanwhile further clicks do nothing
    // Together the two waits bracket the scene change between 3.75 s and 4.25 s.
    StepSeconds(3.75f, kFrame);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "BikeClassScene");
    StepSeconds(0.5f, kFrame);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "BikeClassSelectScene");
    // The upload must be answered before the table is read. One row after two clicks shows that
    // the second did not upload again.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StoredStatistics().size(), 1u);
    EXPECT_TRUE(StoredRecords("Bike").empty());  // a class left early saves no record
}

TEST_F(ClassButtonsTest, ThePanelButtonsOfTheResultShowOnePanelInPlaceOfTheOther) {
    // Set before the scene loads. The countdown takes less than 9 s and the class 10 s, so the
    // result is up within the 20 s waited below.
    BikeClassGlobal::classTime[0] = {10};
    Load("BikeClassScene");
    StartAndWait(20);
    ASSERT_TRUE(Shown("PannelResult/PowerPanel"));
    ASSERT_FALSE(Shown("PannelResult/HeartPanel"));
    ASSERT_TRUE(Click("PannelResult/PowerButton"));  // the panel shown already: nothing
    EXPECT_TRUE(Shown("PannelResult/PowerPanel"));
    ASSERT_TRUE(Click("PannelResult/HeartButton"));
    EXPECT_TRUE(Shown("PannelResult/HeartPanel"));
    EXPECT_FALSE(Shown("PannelResult/PowerPanel"));
    EXPECT_EQ(Sprite("PannelResult/HeartButton"), "tab_heart");
    EXPECT_EQ(Sprite("PannelResult/PowerButton"), "tab_power1");
    // Pressing the button of the panel already shown must not toggle it away.
    ASSERT_TRUE(Click("PannelResult/HeartButton"));
    EXPECT_TRUE(Shown("PannelResult/HeartPanel"));
    ASSERT_TRUE(Click("PannelResult/PowerButton"));
    EXPECT_TRUE(Shown("PannelResult/PowerPanel"));
    EXPECT_FALSE(Shown("PannelResult/HeartPanel"));
}

}  // namespace
}  // namespace classtest
