// The pieces only the older family's race has, on the engine stepped at 60 frames a second: the
// boats' wakes by animation id, the camera's drift before the start and the older display's
// countdowns; and the settings' choice of the family that the lobby and its loading scene are
// built of.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/state/AppSettings.h"
#include "apps/scenes/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UILabel.h"
#include "games/common/CommonGlobal.h"
#include "games/rooms/common/BJSSTLoading.h"
#include "games/rooms/common/RoomFamily.h"
#include "games/rooms/olderrowing/BGDRCameraControl.h"
#include "games/rooms/olderrowing/BGDRCountDown.h"
#include "games/rooms/olderrowing/BGDRExit.h"
#include "games/rooms/olderrowing/BGDRFamily.h"
#include "games/rooms/olderrowing/BGDRGlobal.h"
#include "games/rooms/olderrowing/BGDRPlayerControl.h"
#include "games/rooms/olderrowing/BGDRPlayerTXBoWen.h"
#include "games/rooms/olderrowing/BGDRSceneControl.h"
#include "games/rooms/rowing/BJSSTFamily.h"
#include "games/rooms/rowing/BJSSTSceneControl.h"
#include "tests/support/EngineTest.h"

namespace olderrowing::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

class OlderRacePiecesTest : public engine::testing::EngineTest {};

// Pointers to a test boat's object and parts, so that a test can switch the own and the remote
// control by hand and read the wakes directly.
struct Boat {
    GameObject* object = nullptr;
    BGDRPlayerControl* own = nullptr;
    BGDRNetPlayerControl* remote = nullptr;
    BGDRPlayerTXBoWen* wakes = nullptr;
};

// Builds a boat with both controls switched off, so that neither is a source of the animation id
// until a test enables one. The two wake objects are created as active children, which means a
// wake that is expected to be hidden has to be switched off by the code under test.
Boat MakeBoat() {
    Boat boat;
    boat.object = &GameObject::Create("Boat");
    boat.own = &boat.object->AddComponent<BGDRPlayerControl>();
    boat.remote = &boat.object->AddComponent<BGDRNetPlayerControl>();
    boat.own->SetEnabled(false);
    boat.remote->SetEnabled(false);
    boat.wakes = &boat.object->AddComponent<BGDRPlayerTXBoWen>();
    boat.wakes->man = &GameObject::Create("Man", &boat.object->transform());
    boat.wakes->kuai = &GameObject::Create("Kuai", &boat.object->transform());
    return boat;
}

// Calls ShowWakes directly, without stepping, so that only the mapping from id to wake is tested:
// 0 hides both, 4 and above show kuai, and the other ids, the negative one included, show man.
TEST_F(OlderRacePiecesTest, EachAnimationIdShowsItsWake) {
    const Boat boat = MakeBoat();
    struct Case {
        int id;
        bool man;
        bool kuai;
    };
    // The cases share one boat, so each has to undo what the one before left. Going from 9 to 2,
    // for example, must hide kuai as well as show man. The ids 3 and 4 are the two sides of the
    // change-over.
    for (const Case& c : std::vector<Case>{{0, false, false},
                                           {1, true, false},
                                           {3, true, false},
                                           {4, false, true},
                                           {9, false, true},
                                           {2, true, false},
                                           {-1, true, false}}) {
        SCOPED_TRACE(c.id);
        boat.wakes->ShowWakes(c.id);
        EXPECT_EQ(boat.wakes->man->activeSelf(), c.man);
        EXPECT_EQ(boat.wakes->kuai->activeSelf(), c.kuai);
    }
}

// Follows one remote boat through three states: race not running, race running, and control
// switched off during the race. The own control stays disabled throughout, so the id can come from
// the remote control alone.
TEST_F(OlderRacePiecesTest, TheWakesReadTheRemoteBoatWhileItIsOnAndKeepTheIdWithoutOne) {
    const Boat boat = MakeBoat();
    boat.remote->SetEnabled(true);
    Step();  // the boat's start
    boat.remote->animationID = 5;
    Step();
    EXPECT_TRUE(boat.wakes->man->activeSelf()) << "still while the race does not run";
    BGDRGlobal::gameStart = true;
    Step();
    EXPECT_EQ(boat.wakes->id, 5);
    EXPECT_FALSE(boat.wakes->man->activeSelf());
    EXPECT_TRUE(boat.wakes->kuai->activeSelf());
    boat.remote->SetEnabled(false);
    // A different id is set on the disabled control on purpose. If the wakes still read it, id 0
    // would hide both, so kuai staying on shows that the 5 was kept.
    boat.remote->animationID = 0;
    Step();
    EXPECT_EQ(boat.wakes->id, 5) << "the id kept from before";
    EXPECT_TRUE(boat.wakes->kuai->activeSelf());
}

// Samples the position at 0, 5, 11 and 13 seconds. The drift must be equal in y and z, and the
// 11-second sample lies past the limit: 600 frames of 0.1 give 60, not the 66 that 11 seconds of
// drift would give. The tolerance of 0.25 allows for about two frames more or less.
TEST_F(OlderRacePiecesTest, TheCameraDriftsUpAndForwardForTenSecondsThenStays) {
    auto* camera = &GameObject::Create("Main Camera").AddComponent<BGDRCameraControl>();
    Step();
    const Vector3 start = camera->transform().position();
    StepSeconds(5);
    const Vector3 midway = camera->transform().position();
    EXPECT_GT(midway.y, start.y);
    EXPECT_NEAR(midway.y - start.y, midway.z - start.z, 1e-3f);
    StepSeconds(6);
    const Vector3 after = camera->transform().position();
    // 0.1 a frame for the first 10 s at 60 frames a second.
    EXPECT_NEAR(after.y - start.y, 60.f, 0.25f);
    StepSeconds(2);
    // Compared exactly, since a camera that has stopped must not move even by a rounding error.
    EXPECT_EQ(camera->transform().position(), after);
}

TEST_F(OlderRacePiecesTest, TheCameraStaysStillOnceTheRaceHasStarted) {
    auto* camera = &GameObject::Create("Main Camera").AddComponent<BGDRCameraControl>();
    Step();
    // Set after the first step and before the position is taken, so a drift made in that first
    // frame does not count. After it, 180 frames must leave the position unchanged.
    gamekit::CommonGlobal::start = true;
    const Vector3 start = camera->transform().position();
    StepSeconds(3);
    EXPECT_EQ(camera->transform().position(), start);
}

// Gives each test a countdown that has already been stepped once and whose label starts hidden, so
// that text can appear only when a countdown shows it.
class OlderCountDownTest : public OlderRacePiecesTest {
protected:
    void SetUp() override {
        OlderRacePiecesTest::SetUp();
        GameObject& object = GameObject::Create("CountDown");
        countDown = &object.AddComponent<BGDRCountDown>();
        countDown->countdownLabel =
            &GameObject::Create("Label", &object.transform()).AddComponent<engine::UILabel>();
        countDown->countdownLabel->gameObject().SetActive(false);
        Step();
    }
    // Returns an empty string while the label is hidden, so that text left in a hidden label is
    // not taken for text on the screen.
    [[nodiscard]] std::string Shown() const {
        return countDown->countdownLabel->gameObject().activeInHierarchy() ? countDown->countdownLabel->text()
                                                                           : "";
    }
    BGDRCountDown* countDown = nullptr;
};

// Two seconds of wait are followed by one second each for 3, 2, 1 and GO. The checks fall at about
// 2.5, 3.5, 4.5 and 5.5 seconds, in the middle of each step, where a frame of rounding cannot
// change the result. The race flag must stay false even while GO shows, and turns true only when
// GO has had its second.
TEST_F(OlderCountDownTest, TheWaitRunsOutIntoThreeTwoOneGoAndStartsTheRace) {
    countDown->StartWaitCountdown(2);
    Step();
    EXPECT_EQ(Shown(), "等待其他人进入...2");
    StepSeconds(1);
    EXPECT_EQ(Shown(), "等待其他人进入...1");
    // Half a second into each step.
    StepSeconds(1.5f);
    for (const char* shown : {"3", "2", "1", "GO"}) {
        EXPECT_EQ(Shown(), shown);
        EXPECT_FALSE(BGDRGlobal::gameStart);
        StepSeconds(1);
    }
    EXPECT_TRUE(BGDRGlobal::gameStart);
    EXPECT_FALSE(countDown->gameObject().activeSelf());
}

TEST_F(OlderCountDownTest, TheStartCountdownStopsARunningWait) {
    countDown->StartWaitCountdown(30);
    Step();
    countDown->StartCountdown(2);
    // Read without a step in between: StartCountdown has to write its first number at once.
    EXPECT_EQ(Shown(), "2");
    // From here the times are 1.5 seconds, within the second of "1", and 3.5 seconds, after GO has
    // ended at 3. A wait still running would write its own text over the number.
    StepSeconds(1.5f);
    EXPECT_EQ(Shown(), "1") << "no wait text over it";
    StepSeconds(2);
    EXPECT_TRUE(BGDRGlobal::gameStart);
}

// Only the exact string "BGDR" chooses the older family. A missing setting, another name, other
// letter case and a value that is not a string all give the newer one.
TEST_F(OlderRacePiecesTest, TheSettingChoosesTheFamilyOfTheLobbyAndItsLoadingScene) {
    struct Case {
        const char* settings;
        bool older;
    };
    for (const Case& c : std::vector<Case>{{R"({})", false},
                                           {R"({"roomRaceFamily": "BJSST"})", false},
                                           {R"({"roomRaceFamily": "BGDR"})", true},
                                           {R"({"roomRaceFamily": "bgdr"})", false},
                                           {R"({"roomRaceFamily": 2})", false}}) {
        SCOPED_TRACE(c.settings);
        // Each case begins from a reset engine. The file is then written, the settings are
        // reloaded and the scenes registered, in that order, because a choice made on registration
        // can only follow settings that are already loaded.
        engine::Loop::Reset();
        const std::filesystem::path file = AppSettings::DefaultFile();
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before Reload reads it. Opening it also empties the file of the case before.
        std::ofstream(file) << c.settings;
        AppSettings::Reload();
        RegisterApplicationScenes();

        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(rooms::RoomScenes::kLobby));
        GameObject* scene = GameObject::Find("SceneControl");
        ASSERT_NE(scene, nullptr);
        // Both controls are checked, so a lobby carrying the two families' controls together would
        // fail as well.
        EXPECT_EQ(scene->GetComponent<BGDRSceneControl>() != nullptr, c.older);
        EXPECT_EQ(scene->GetComponent<rowingrooms::BJSSTSceneControl>() != nullptr, !c.older);
        EXPECT_EQ(scene->GetComponent<BGDRExit>() != nullptr, c.older);

        // Both families load through the same BJSSTLoading class. The solo race in entry 0 is
        // common to them, and entry 1 alone depends on the setting.
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(rooms::RoomScenes::kLoading));
        auto* loading = GameObject::Find("BJSSTLoading")->GetComponent<rooms::BJSSTLoading>();
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->sceneNameList[0], rooms::RoomScenes::kSoloRace);
        EXPECT_EQ(loading->sceneNameList[1],
                  c.older ? BGDRFamily::kRaceScene : rowingrooms::BJSSTFamily::kRaceScene);
    }
}

}  // namespace
}  // namespace olderrowing::testing
