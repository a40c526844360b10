// The older family's lobby and race as a person meets them when the settings choose it: from the
// hall through the older lobby and a race against a simulated rower of the stand-in to the end
// view, with a like and a comment relayed, and back to the lobby; the lobby's and the race's
// Escape keys; and the kit's page button ending the race's indicators.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/ui/UIInput.h"
#include "games/common/StageEndFlags.h"
#include "games/rooms/olderrowing/BGDRButtonExitGame.h"
#include "games/rooms/olderrowing/BGDRExit.h"
#include "games/rooms/olderrowing/BGDRHallControl.h"
#include "games/rooms/olderrowing/BGDRLobbyButtons.h"
#include "games/rooms/olderrowing/BGDRSceneControl.h"
#include "games/rooms/rowing/BJSSTClient.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "tests/games/rooms/olderrowing/OlderRoomFixture.h"

namespace olderrowing::testing {
namespace {

class OlderRoomRaceTest : public OlderRoomTest {
protected:
    // One simulated rower is enough: it takes Seat 1, whose name RaceInNewRoom waits for before it
    // presses Start.
    int Bots() override { return 1; }

    // Holds the key for exactly one frame, so one call counts as one press and a later step sees
    // the key up again.
    static void PressEscape() {
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::SetKey(engine::KeyCode::Escape, false);
    }
    // Counts only the active labels under Barrages, so hidden ones do not pass for comments on the
    // screen.
    [[nodiscard]] static std::size_t Comments() {
        std::size_t shown = 0;
        for (engine::Transform* label : At("UI Root/Barrages")->transform().children())
            shown += label->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
};

// One pass through the whole path, each stage relying on the state the last one left. What depends
// on the server is awaited with StepUntil, because its answers arrive some frames later.
TEST_F(OlderRoomRaceTest, FromTheHallThroughTheOlderLobbyToTheEndViewAndBackToTheLobby) {
    HallControl& hall = HallWithMachine();
    ASSERT_TRUE(engine::UIEventSystem::Click(hall.gameButtons[2]->gameObject()));
    Step();
    ASSERT_TRUE(In(Scenes::kLobby));
    ASSERT_NE(BGDRSceneControl::Instance.get(), nullptr);
    ASSERT_TRUE(StepUntil(&Connected));
    // The choice of family must also decide which client is made: the newer family's must not
    // exist beside the older one.
    EXPECT_EQ(rowingrooms::BJSSTClient::Instance.get(), nullptr);
    RaceInNewRoom(500);
    EXPECT_NE(At("UI Root/Exit")->GetComponent<BGDRButtonExitGame>(), nullptr);

    // Sets a steady stroke for the whole race. At 3.55 m/s, 500 m take about 141 seconds or some
    // 8,450 frames, well within the limit of 12,000 frames below.
    plugin->rowing().SetPullForce(50);
    plugin->rowing().SetStrokeRate(30);
    // 500 m at the machine's 3.55 m/s, the frames as fast as they run.
    ASSERT_TRUE(engine::Loop::StepUntil([] { return BGDRGlobal::gameOver; }, 200 * 60));
    ASSERT_TRUE(StepUntil([] { return Text("UI Root/EndView/Row 1/Name") == "陪练1"; }));
    EXPECT_EQ(Text("UI Root/EndView/Row 0/Name"), AppGlobal::username);
    EXPECT_FALSE(rowingrooms::BJSSTGlobal::gameOver);

    Step();
    ASSERT_TRUE(Click("UI Root/EndView/Row 1/Like"));
    ASSERT_TRUE(StepUntil([] { return Text("UI Root/EndView/Row 1/Like/LabelZan") == "1"; }));
    ASSERT_TRUE(Click("UI Root/Talk"));
    At("UI Root/TalkPanel/Input")->GetComponent<engine::UIInput>()->SetValue("加油");
    ASSERT_TRUE(Click("UI Root/TalkPanel/Send"));
    ASSERT_TRUE(StepUntil([] { return Comments() == 1; })) << "shown as the server relays it";

    ASSERT_TRUE(Click("UI Root/EndView/BackToHall"));
    ASSERT_TRUE(StepUntil([] { return In(Scenes::kLobby); }));
    // The two frames let the newly loaded lobby start before its panels are looked at. The
    // connection has to outlive the change of scene.
    StepFrames(2);
    EXPECT_TRUE(Shown("UI Root/HallPanel"));
    EXPECT_TRUE(Connected());
}

// Sets the page by hand and calls DoOnClick directly, so each button can be tried from any page,
// the first and the last included.
TEST_F(OlderRoomRaceTest, EachPageButtonTurnsTheWayItsTypeSaysWithinTheLobbysBounds) {
    // Emptied first, so that only the seventeen rooms below decide the number of pages. Pages
    // count from 0, which makes 2 the last.
    EnterOlderLobby();
    // Rooms 1 to 17: three pages.
    BGDRClient::roomList.clear();
    for (int i = 1; i <= 17; ++i) {
        rooms::RoomData room;
        room.roomid = i;
        room.targetvalue = 500;
        room.roomPeoples = 1;
        room.roomMaxPeoples = 6;
        BGDRClient::roomList.push_back(room);
    }
    BGDRHallControl& hall = *BGDRHallControl::Instance.get();
    hall.UpdateRoomInfo();
    Step();
    auto& previous = *At("UI Root/HallPanel/PreviousPage")->GetComponent<BGDRButtonLastPage>();
    auto& next = *At("UI Root/HallPanel/NextPage")->GetComponent<BGDRButtonNextPage>();
    struct Case {
        KelvoButtonBase* button;
        int from;
        int to;
    };
    const auto turn = [&](const Case& c) {
        hall.page = c.from;
        c.button->DoOnClick();
        EXPECT_EQ(hall.page, c.to) << (c.button == &previous ? "previous" : "next") << " from " << c.from;
    };
    // The older lobby's types: the previous-page button turns on with Previous, back with Next.
    previous.type = BGDRButtonLastPage::Type::Previous;
    // Previous on the one button and Next on the other both turn forward: 0 becomes 1, 1 becomes
    // 2, and 2 stays 2. With the types exchanged below, both turn back and stop at 0.
    next.type = BGDRButtonNextPage::Type::Next;
    for (const Case& c : {Case{&previous, 0, 1}, Case{&previous, 2, 2}, Case{&next, 1, 2}, Case{&next, 2, 2}})
        turn(c);
    previous.type = BGDRButtonLastPage::Type::Next;
    next.type = BGDRButtonNextPage::Type::Previous;
    for (const Case& c : {Case{&previous, 2, 1}, Case{&previous, 0, 0}, Case{&next, 1, 0}, Case{&next, 0, 0}})
        turn(c);
}

// The button is added with no panel assigned. A click must neither crash nor change which panel
// shows.
TEST_F(OlderRoomRaceTest, TheCancelButtonWithoutAPanelDoesNothing) {
    EnterOlderLobby();
    BGDRButtonCancelCreateRoom& cancel = At("UI Root")->AddComponent<BGDRButtonCancelCreateRoom>();
    cancel.DoOnClick();
    Step();
    EXPECT_TRUE(Shown("UI Root/HallPanel"));
    EXPECT_FALSE(Shown("UI Root/CreateRoomPanel"));
}

// The disconnection is immediate but the change of scene is delayed. The checks at about 0.9 and
// 1.1 seconds enclose the one-second mark, and the client object itself is gone once the
// application scene is reached.
TEST_F(OlderRoomRaceTest, EscapeInTheLobbyEndsTheClientAtOnceAndLeavesForTheApplicationASecondLater) {
    EnterOlderLobby();
    ASSERT_NE(At("SceneControl")->GetComponent<BGDRExit>(), nullptr);
    PressEscape();
    EXPECT_FALSE(BGDRClient::Instance->connected());
    StepSeconds(0.9f);
    EXPECT_TRUE(In(Scenes::kLobby));
    StepSeconds(0.2f);
    EXPECT_TRUE(In(Scenes::kApplication));
    EXPECT_EQ(BGDRClient::Instance.get(), nullptr);
}

// Unlike Escape in the lobby, this one keeps the client connected: the user leaves the room, not
// the server.
TEST_F(OlderRoomRaceTest, EscapeInTheRaceLeavesTheRoomAndReturnsToTheLobby) {
    EnterOlderLobby();
    RaceInNewRoom(500);
    PressEscape();
    ASSERT_TRUE(StepUntil([] { return In(Scenes::kLobby); }));
    StepFrames(2);
    EXPECT_TRUE(Shown("UI Root/HallPanel"));
    EXPECT_FALSE(Shown("UI Root/RoomPanel")) << "out of the room";
    EXPECT_TRUE(Connected());
}

TEST_F(OlderRoomRaceTest, ThePageButtonOfTheKitEndsTheStageAndHidesBothIndicators) {
    EnterOlderLobby();
    RaceInNewRoom(500);
    EXPECT_FALSE(BGDRStageControl::isOver) << "cleared at the scene's start";
    // No machine is bound: its indicator shows.
    Step();
    ASSERT_TRUE(Shown("UI Root/BleConnect"));
    // Raises the kit's end flags directly, in place of a click on the page button. One step is
    // then enough for the stage to take them over and hide the indicators.
    gamekit::StageEndFlags::SetAll();
    Step();
    EXPECT_TRUE(BGDRStageControl::isOver);
    EXPECT_FALSE(Shown("UI Root/BleConnect"));
    EXPECT_FALSE(Shown("UI Root/GameServer"));
}

}  // namespace
}  // namespace olderrowing::testing
