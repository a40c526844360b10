// The older race's own display on the engine stepped at 60 frames a second: the user's name and
// the target, the live values and the rows by place while the race runs, the end rows of a
// distance race, the row labels taken from the rows' children, and the countdowns it starts.

#include <gtest/gtest.h>

#include <string>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LabelMarkup.h"
#include "engine/ui/UILabel.h"
#include "games/rooms/olderrowing/BGDRClient.h"
#include "games/rooms/olderrowing/BGDRGameUIControl.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "tests/support/EngineTest.h"

namespace olderrowing::testing {
namespace {

using engine::GameObject;

// Builds the display by hand, without a scene, and checks the texts it writes into its labels.
// Data reaches it through statics: AppGlobal for the name, BGDRGlobal for the target and the race
// state, KelvoGlobal for the live values and BGDRClient::roomplayerList for the rows. The tests
// fill these, then either step a frame or call the display directly, and read the labels back.
// Display() has to run before the row labels are used, as it creates the rows and has the display
// collect them.
class OlderDisplayTest : public engine::testing::EngineTest {
protected:
    static engine::UILabel* Label(const std::string& name, engine::Transform* parent = nullptr) {
        return &GameObject::Create(name, parent).AddComponent<engine::UILabel>();
    }
    // A display with its value labels and two rows of each kind, under rows named "Row" + i.
    BGDRGameUIControl& Display() {
        GameObject& root = GameObject::Create("Display");
        // The fields are filled by hand after this, before the first Step, so the first update
        // finds its labels in place.
        auto& display = root.AddComponent<BGDRGameUIControl>();
        display.nameLabel = Label("Name");
        display.targetLabel = Label("Target");
        display.speedLabel = Label("Speed");
        display.hrLabel = Label("HeartRate");
        display.calorieLabel = Label("Calories");
        display.rankContent = &GameObject::Create("RankContent");
        display.endRank = &GameObject::Create("EndRank");
        for (int i = 0; i < 2; ++i) {
            engine::Transform& live =
                GameObject::Create("Row" + std::to_string(i), &display.rankContent->transform()).transform();
            Label("NameLabel", &live);
            Label("DistanceLabel", &live);
            engine::Transform& end =
                GameObject::Create("Row" + std::to_string(i), &display.endRank->transform()).transform();
            Label("NameLabel", &end);
            Label("DistanceLabel", &end);
            Label("TimeLabel", &end);
        }
        // Both calls come after the loop because they fill the label lists, such as rankNameLabels
        // and endTimeLabels, from the rows that exist by then.
        display.SetRankView();
        display.SetEndRankView();
        display.endView = &GameObject::Create("EndView");
        // Starts hidden, so that a test can tell whether ShowEndView opened it.
        display.endView->SetActive(false);
        return display;
    }
    static void TwoMembers() {
        // The name begins with a markup tag on purpose, to show that it is escaped and not read as
        // bold.
        rooms::RoomPlayer leader(7, "[b]林晓", 0, 1011);
        leader.rank = 1;
        // 512.6 becomes "513" and the other member's 480.2 becomes "480", so the pair tells
        // rounding from both cutting and rounding up.
        leader.distance = 512.6f;
        // 125 s is 2 * 60 + 5, shown as "02:05"; the 131 s below gives "02:11".
        leader.sportstime = 125;
        rooms::RoomPlayer second(8, "周航", 1, 1011);
        second.rank = 2;
        second.distance = 480.2f;
        second.sportstime = 131;
        // Listed in seat order, the second place first.
        BGDRClient::roomplayerList = {second, leader};
    }
};

TEST_F(OlderDisplayTest, ItShowsTheUserAndTheTargetOfEitherKindOfRace) {
    struct Case {
        rooms::TargetMode mode;
        std::int32_t value;
        const char* target;
    };
    for (const Case& c :
         {Case{rooms::TargetMode::Time, 10, "10MIN"}, Case{rooms::TargetMode::Distance, 2000, "2000M"}}) {
        AppGlobal::username = "[FF0000]我";
        // Set before the display is created and stepped, so its first frame already sees this
        // case's target.
        BGDRGlobal::targetMode = c.mode;
        BGDRGlobal::targetValue = c.value;
        BGDRGameUIControl& display = Display();
        Step();
        // Shown as written, not read as a colour.
        EXPECT_EQ(display.nameLabel->text(), engine::LabelMarkup::Escape("[FF0000]我"));
        EXPECT_EQ(display.targetLabel->text(), c.target);
        // The old display is removed, with a step for that to take effect, so that it is gone
        // before the next case builds its own.
        engine::Destroy(display.gameObject());
        Step();
    }
}

TEST_F(OlderDisplayTest, WhileTheRaceRunsItShowsTheValuesAndTheRowsByPlace) {
    BGDRGameUIControl& display = Display();
    TwoMembers();
    KelvoGlobal::playerDeviceSpeed = 3.46f;
    KelvoGlobal::heartrate = 96;
    KelvoGlobal::calorie = 12;
    // A frame with members present but gameStart still false must leave the rows empty.
    Step();
    EXPECT_EQ(display.rankNameLabels[0]->text(), "") << "nothing before the start";
    BGDRGlobal::gameStart = true;
    Step();
    // 3.46 is rounded to one decimal.
    EXPECT_EQ(display.speedLabel->text(), "3.5");
    EXPECT_EQ(display.hrLabel->text(), "96");
    EXPECT_EQ(display.calorieLabel->text(), "12");
    // Row 0 holds the member with rank 1 although the list has him second, so rows follow rank and
    // not list order.
    EXPECT_EQ(display.rankNameLabels[0]->text(), engine::LabelMarkup::Escape("[b]林晓"));
    EXPECT_EQ(display.rankDistanceLabels[0]->text(), "513");
    EXPECT_EQ(display.rankNameLabels[1]->text(), "周航");
    EXPECT_EQ(display.rankDistanceLabels[1]->text(), "480");
    EXPECT_FALSE(display.endView->activeSelf());
}

TEST_F(OlderDisplayTest, TheEndViewShowsEachMembersDistanceAndTimeByPlace) {
    BGDRGameUIControl& display = Display();
    TwoMembers();
    // No Step and no gameStart here: the call itself must open the view and fill the rows.
    display.ShowEndView();
    EXPECT_TRUE(display.endView->activeSelf());
    EXPECT_EQ(display.endDistanceLabels[0]->text(), "513");
    EXPECT_EQ(display.endTimeLabels[0]->text(), "02:05");
    EXPECT_EQ(display.endNameLabels[1]->text(), "周航");
    EXPECT_EQ(display.endTimeLabels[1]->text(), "02:11");
}

TEST_F(OlderDisplayTest, TheCountdownsShowTheirComponent) {
    BGDRGameUIControl& display = Display();
    GameObject& countdown = GameObject::Create("CountDown");
    display.countdownScript = &countdown.AddComponent<BGDRCountDown>();
    display.countdownScript->countdownLabel = Label("Label", &countdown.transform());
    // Hidden again after setup, so the active checks below prove that the Start calls switch it
    // on.
    countdown.SetActive(false);
    display.StartWaitCountdown(5);
    EXPECT_TRUE(countdown.activeSelf());
    // The waiting text is read after one frame, too short a time for the 5 to drop to 4.
    Step();
    EXPECT_EQ(display.countdownScript->countdownLabel->text(), "等待其他人进入...5");
    countdown.SetActive(false);
    display.StartCountdown(3);
    EXPECT_TRUE(countdown.activeSelf());
    // Read without a Step, so StartCountdown has to write the first number itself, replacing the
    // waiting text.
    EXPECT_EQ(display.countdownScript->countdownLabel->text(), "3");
}

}  // namespace
}  // namespace olderrowing::testing
