#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "games/rooms/cycling/TMGameGlobal.h"
#include "tests/games/rooms/cycling/CCHallFixture.h"

namespace cyclingrooms::testing {
namespace {

using engine::KeyCode;
using Form = CCCreateRoomControl;

class CCCreateRoomTest : public CCHallTest {
protected:
    // Start, enter and open, in that order. An ASSERT that fails in here leaves this helper but
    // not the test that called it.
    void OpenForm(cyclingserver::Simulation simulation = {}) {
        StartServer(simulation);
        EnterHall();
        ASSERT_TRUE(Click("HallPanel/CreateRoom"));
        Step();
        ASSERT_TRUE(Shown("CreateRoomPanel"));
    }
    // A button is highlighted while its Mask child is shown.
    static bool Masked(const std::string& button) { return Shown("CreateRoomPanel/" + button + "/Mask"); }
    // The room the stand-in made for the user, as the client was told it.
    static void CreateNamed(const std::string& name) {
        Form::Instance->nameInput->SetValue(name);
        ASSERT_TRUE(Click("CreateRoomPanel/Create"));
        // The answer comes from the server, so the room panel appears some frames after the click.
        ASSERT_TRUE(StepUntil([] { return Shown("RoomPanel"); }));
    }
};

TEST_F(CCCreateRoomTest, TouchedTargetsSendSecondsOrKilometres) {
    struct Case {
        const char* mode;
        const char* target;
        std::int32_t sent;
    };
    // Time targets are sent in seconds, so 600, 1200 and 1800 are 10, 20 and 30 minutes; distance
    // targets go out as whole kilometres.
    const std::vector<Case> cases = {{"ModeTime", "TimeTargets/Target1", 600},
                                     {"ModeTime", "TimeTargets/Target2", 1200},
                                     {"ModeTime", "TimeTargets/Target3", 1800},
                                     {"ModeDistance", "DistanceTargets/Target4", 5},
                                     {"ModeDistance", "DistanceTargets/Target6", 20}};
    OpenForm();
    for (const Case& c : cases) {
        // The mode is clicked before the target since the two modes have separate rows of targets.
        // The same form is used for all cases, so each must also replace the choice of the one
        // before.
        ASSERT_TRUE(Click(std::string("CreateRoomPanel/") + c.mode));
        ASSERT_TRUE(Click(std::string("CreateRoomPanel/") + c.target));
        Step();
        EXPECT_EQ(Form::targetNeo, c.sent) << c.target;
        EXPECT_TRUE(Masked(c.target)) << c.target;
        EXPECT_TRUE(Masked(c.mode)) << c.target;
    }
    // The room made carries the target.
    CreateNamed("五公里");
    EXPECT_EQ(CCGameGlobal::myRoomInfo.mode, 1);
    EXPECT_EQ(CCGameGlobal::myRoomInfo.target, 20);
    EXPECT_EQ(CCGameGlobal::myRoomInfo.roomname, "五公里");
}

// One long walk through the rows: Space goes a row down, Escape a row up, and A and D move within
// a row. Each part starts from the state the part before left, so the order of the presses
// matters.
TEST_F(CCCreateRoomTest, TheKeysWalkTheRowsAsTheTableSays) {
    OpenForm();
    ASSERT_EQ(Form::Instance->selectIndex, Form::ModeRow);
    Press(KeyCode::D);  // distance with its first target
    EXPECT_EQ(Form::modeNeo, 1);
    EXPECT_EQ(Form::targetNeo, 1);
    EXPECT_TRUE(Masked("ModeDistance"));
    EXPECT_FALSE(Masked("ModeTime"));
    EXPECT_TRUE(Shown("CreateRoomPanel/DistanceTargets"));
    EXPECT_FALSE(Shown("CreateRoomPanel/TimeTargets"));
    Press(KeyCode::A);  // back to time with its first
    EXPECT_EQ(Form::modeNeo, 0);
    EXPECT_EQ(Form::targetNeo, 600);

    Press(KeyCode::Space);                          // the target row
    // Seven presses on six targets: the index goes from 0 to 5 and the last two presses change
    // nothing, leaving the hour of 3600 seconds.
    for (int i = 0; i < 7; ++i) Press(KeyCode::D);  // stops on the sixth
    EXPECT_EQ(Form::Instance->selectTargetIndex, 5);
    EXPECT_EQ(Form::targetNeo, 3600);
    EXPECT_TRUE(Masked("TimeTargets/Target6"));
    EXPECT_FALSE(Masked("TimeTargets/Target1"));
    // Escape on the target row: back to the mode row, and the target follows the highlight.
    Press(KeyCode::Escape);
    EXPECT_EQ(Form::Instance->selectIndex, Form::ModeRow);
    // Going back also drops the chosen target: the value returns from 3600 to 600 together with
    // the highlight, so what is shown and what would be sent agree.
    EXPECT_EQ(Form::targetNeo, 600);
    EXPECT_TRUE(Masked("TimeTargets/Target1"));
    EXPECT_FALSE(Masked("TimeTargets/Target6"));

    Press(KeyCode::Space);
    Press(KeyCode::Space);                          // the scene row
    // Four presses on three scenes: the index goes 0, 1, 2 and stays there.
    for (int i = 0; i < 4; ++i) Press(KeyCode::D);  // stops on the third
    EXPECT_EQ(Form::sceneidNeo, 2);
    EXPECT_EQ(TMGameGlobal::sceneid, 2);
    EXPECT_TRUE(Masked("Scene3"));
    Press(KeyCode::Space);  // the buttons: create focused
    // The focused button has the sprite name ending in 1; moving the focus swaps both sprites.
    EXPECT_EQ(Sprite("CreateRoomPanel/Create"), "chuangjiananniu1");
    EXPECT_EQ(Sprite("CreateRoomPanel/Back"), "fanhui");
    Press(KeyCode::D);
    EXPECT_EQ(Form::btnIndex, 1);
    EXPECT_EQ(Sprite("CreateRoomPanel/Create"), "chuangjiananniu");
    EXPECT_EQ(Sprite("CreateRoomPanel/Back"), "fanhui1");
    Press(KeyCode::A);
    EXPECT_EQ(Form::btnIndex, 0);
    // Space on create with no name: the tip, and the form stays.
    Press(KeyCode::Space);
    EXPECT_EQ(Tip(), "请输入房间名");
    EXPECT_TRUE(Shown("CreateRoomPanel"));
    // The list is fetched anew, so its being empty shows that no room was made on the server, and
    // not just that the form stayed open.
    RefreshRooms();
    EXPECT_TRUE(CCClient::roomList.empty());
    // Escape from the buttons and back to the hall, which resets the form.
    Press(KeyCode::Escape);
    EXPECT_EQ(Sprite("CreateRoomPanel/Create"), "chuangjiananniu");
    Press(KeyCode::Escape);
    Press(KeyCode::Escape);
    Press(KeyCode::Escape);
    EXPECT_TRUE(Shown("HallPanel"));
    EXPECT_EQ(Form::sceneidNeo, 0);
    EXPECT_EQ(Form::targetNeo, 600);
}

TEST_F(CCCreateRoomTest, TypingIntoTheNameMovesNoRow) {
    OpenForm();
    Press(KeyCode::Space);                                                // the target row
    engine::UIEventSystem::SetSelected(At("CreateRoomPanel/NameInput"));  // as a press on it does
    Step();
    ASSERT_TRUE(Form::Instance->nameInput->isSelected());
    // Every letter arrives both as text and as a key press, as on a real keyboard. The field has
    // to take the text while the form ignores the key.
    for (const char letter : std::string("dada")) {
        engine::Input::AddText(std::string(1, letter));
        Press(letter == 'd' ? KeyCode::D : KeyCode::A);
    }
    engine::Input::AddText(" ");
    // Without the field selected, this Space would move on to the scene row, so the row index
    // below would show it.
    Press(KeyCode::Space);
    EXPECT_EQ(Form::Instance->nameInput->value(), "dada ");
    EXPECT_EQ(Form::Instance->selectIndex, Form::TargetRow);
    EXPECT_EQ(Form::Instance->selectTargetIndex, 0);
    EXPECT_EQ(Form::targetNeo, 600);
}

TEST_F(CCCreateRoomTest, TheNumberLabelHasThreeDigitsAndTheNameSentIsTheInputs) {
    // A seed whose first number is 7.
    unsigned int seed = 0;
    // Looks for a seed instead of fixing one, so the test does not depend on the numbers a
    // particular generator gives. 7 is chosen because it needs two leading zeros to become 007.
    for (;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 1000) == 7)
            break;
    }
    StartServer({});
    EnterHall();
    // Seeded again just before the click, because entering the hall may already have drawn numbers
    // and the form's draw must be the first.
    engine::Random::InitState(seed);
    ASSERT_TRUE(Click("HallPanel/CreateRoom"));
    Step();
    EXPECT_EQ(Text("CreateRoomPanel/LabelRoomName"), "007");
    CreateNamed("晨骑");
    // The room carries the typed name and not the 007 of the label.
    EXPECT_EQ(CCGameGlobal::myRoomInfo.roomname, "晨骑");
    EXPECT_EQ(Text("RoomPanel/RoomName"), "晨骑");
    EXPECT_EQ(Text("CreateRoomPanel/LabelRoomName"), "");  // reset on hiding
}

TEST_F(CCCreateRoomTest, ARefusedCreateShowsItsTip) {
    OpenForm();
    // Sets the refusal directly in place of a server's answer. The next frame shows the tip and
    // puts the value back to -1, so the same refusal is not shown again.
    Form::Instance->errorNum = C::EPT_CREATEROOM_FAIL;
    Step();
    EXPECT_EQ(Tip(), "创建失败");
    EXPECT_EQ(Form::Instance->errorNum, -1);
    EXPECT_TRUE(Shown("CreateRoomPanel"));
}

TEST_F(CCCreateRoomTest, ASceneButtonSetsTheRaceSceneBeforeTheRoomAndTheRoomRecordOverwritesIt) {
    OpenForm({.rooms = 6});
    ASSERT_TRUE(Click("CreateRoomPanel/Scene3"));
    Step();
    EXPECT_EQ(TMGameGlobal::sceneid, 2);
    EXPECT_EQ(Form::sceneidNeo, 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "sceneid:2"));
    // Joining a room of the sea instead: its record overwrites the scene.
    ASSERT_TRUE(Click("CreateRoomPanel/Back"));
    Step();
    const auto& rooms = CCClient::roomList;
    const auto sea = std::find_if(rooms.begin(), rooms.end(),
                                  [](const auto& r) { return r.sceneid == 1 && r.status == 0; });
    // Must hold before the iterator is used to work out a position.
    ASSERT_NE(sea, rooms.end());
    // SendInRoom is given the position in the room list, not a room id, which is why the iterator
    // is turned into an index.
    CCHallControl::Instance->SendInRoom(static_cast<std::int32_t>(sea - rooms.begin()));
    ASSERT_TRUE(StepUntil([] { return Shown("RoomPanel"); }));
    // The choice of 2 made in the form gives way to the joined room's scene, 1.
    EXPECT_EQ(TMGameGlobal::sceneid, 1);
}

}  // namespace
}  // namespace cyclingrooms::testing
