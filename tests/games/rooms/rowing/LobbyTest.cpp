// The lobby of the rowing room races against the stand-in room-race server: the rooms page by
// page, the refusals, creating and joining a room, the seats filling, the owner's start and the
// loading of the race, leaving the room and leaving the lobby.

#include <string>
#include <vector>

#include "app/kit/TipsControl.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "games/rooms/common/BJSSTLoading.h"
#include "games/rooms/rowing/BJSSTCreateRoomControl.h"
#include "games/rooms/rowing/BJSSTGlobal.h"
#include "games/rooms/rowing/BJSSTHallControl.h"
#include "games/rooms/rowing/BJSSTLobbyButtons.h"
#include "games/rooms/rowing/BJSSTRoomControl.h"
#include "games/rooms/rowing/BJSSTSceneControl.h"
#include "tests/games/rooms/rowing/RoomSceneFixture.h"

namespace rowingrooms::testing {
namespace {

using C = BJSSTProtocolCommand;
using rooms::RoomRaceRequests;
namespace received = rooms::received;

// Drives the lobby by clicking objects by their path and reads the result from the labels. Some
// tests fill the client's static room list themselves, others let further rowers make rooms on the
// server.
class LobbyTest : public RoomSceneTest {
protected:
    // Looked up on every call, because the panels belong to the scene and a stored reference would
    // not outlive a scene change.
    static BJSSTHallControl& hall() { return *BJSSTHallControl::Instance.get(); }
    static BJSSTRoomControl& room() { return *BJSSTRoomControl::Instance.get(); }

    // The text of one label in row r of the page now shown. The row counts from 0 on each page, so
    // row 0 of the second page is the ninth room.
    static std::string Row(int r, const char* child) {
        return Text("UI Root/HallPanel/Room " + std::to_string(r) + "/" + child);
    }
    // Counts the visible rows, whatever they contain. Unused rows on a short page stay in the
    // scene but are hidden.
    static int ShownRows() {
        int shown = 0;
        for (int r = 0; r < BJSSTHallControl::kRows; ++r)
            shown += Shown("UI Root/HallPanel/Room " + std::to_string(r)) ? 1 : 0;
        return shown;
    }
    // A room list as the client leaves it: rooms 1 to n, distance 500, waiting.
    static void ListRooms(int n) {
        // The list is static and outlives a call, so it is emptied first. No server message
        // announces the change, hence the direct call to UpdateRoomInfo and the frame after it.
        BJSSTClient::roomList.clear();
        for (int i = 1; i <= n; ++i) {
            BJSSTClientData::BJSSTRoomData room;
            room.roomid = i;
            room.targetvalue = 500;
            room.roomPeoples = 1;
            room.roomMaxPeoples = 6;
            BJSSTClient::roomList.push_back(room);
        }
        hall().UpdateRoomInfo();
        Step();
    }
    static std::string Seat(int s) {
        return Text("UI Root/RoomPanel/Seat " + std::to_string(s) + "/NameLabel");
    }
};

TEST_F(LobbyTest, TheHallShowsEightRoomsAPageAndEveryNewListFromTheFirstPage) {
    EnterLobby();
    struct Case {
        int rooms;
        std::vector<int> rowsPerPage;
    };
    // Three shapes of list: 17 rooms make pages of 8, 8 and 1, exactly 8 must not add an empty
    // second page, and an empty list still has page 0 with no rows.
    for (const Case& c : {Case{17, {8, 8, 1}}, Case{8, {8}}, Case{0, {0}}}) {
        ListRooms(c.rooms);
        for (std::size_t page = 0; page < c.rowsPerPage.size(); ++page) {
            EXPECT_EQ(hall().page, static_cast<int>(page)) << c.rooms << " rooms";
            EXPECT_EQ(ShownRows(), c.rowsPerPage[page]) << c.rooms << " rooms, page " << page;
            // Clicked once per page, so the last round clicks on the last page, where the number
            // must not rise. With 17 rooms the third click leaves the page at 2.
            ASSERT_TRUE(Click("UI Root/HallPanel/NextPage"));
        }
        // The last page stays on a further click, and the first page is one click per page back.
        EXPECT_EQ(hall().page, static_cast<int>(c.rowsPerPage.size()) - 1) << c.rooms << " rooms";
        // Goes back one page fewer than there are pages, which ends on page 0. The click after the
        // loop then tries to go below it.
        for (std::size_t page = 1; page < c.rowsPerPage.size(); ++page)
            ASSERT_TRUE(Click("UI Root/HallPanel/PreviousPage"));
        ASSERT_TRUE(Click("UI Root/HallPanel/PreviousPage"));
        EXPECT_EQ(hall().page, 0) << c.rooms << " rooms";
    }
    // The second page starts with room 9. When a new list arrives while that page is open, the
    // hall returns to the first page, so row 0 shows room 1 again.
    ListRooms(17);
    ASSERT_TRUE(Click("UI Root/HallPanel/NextPage"));
    EXPECT_EQ(Row(0, "LabelRoomId"), "09");
    ListRooms(17);
    EXPECT_EQ(hall().page, 0);
    EXPECT_EQ(Row(0, "LabelRoomId"), "01");
}

TEST_F(LobbyTest, ARowShowsTheRoomNumberTheTargetAndUnitTheMembersAndTheState) {
    struct Case {
        std::int32_t roomid, mode, target, people, status;
        const char *id, *targetText, *sprite;
    };
    // The rows hold the edge cases: ids are padded to two digits but never cut, mode 0 is in
    // metres while 1 and also 4 are in minutes, and of the states 0, 1 and -1 only 1 changes the
    // sprite.
    const Case cases[] = {{5, 0, 2000, 3, 0, "05", "2000M", "dengdaizhong"},
                          {123, 1, 30, 6, 1, "123", "30Min", "youxi"},
                          {7, 4, 12, 1, -1, "07", "12Min", "dengdaizhong"}};
    EnterLobby();
    BJSSTClient::roomList.clear();
    for (const Case& c : cases) {
        BJSSTClientData::BJSSTRoomData room;
        room.roomid = c.roomid;
        room.mode = c.mode;
        room.targetvalue = c.target;
        room.roomPeoples = c.people;
        room.status = c.status;
        BJSSTClient::roomList.push_back(room);
    }
    hall().UpdateRoomInfo();
    Step();
    for (int r = 0; r < 3; ++r) {
        const Case& c = cases[r];
        EXPECT_EQ(Row(r, "LabelRoomId"), c.id);
        EXPECT_EQ(Row(r, "LabelTarget"), c.targetText);
        EXPECT_EQ(Row(r, "LabelCount"), std::to_string(c.people));
        engine::GameObject& background = *At("UI Root/HallPanel/Room " + std::to_string(r) + "/SpriteRoomBG");
        EXPECT_EQ(background.GetComponent<engine::UISprite>()->spriteName(), c.sprite);
        // The button keeps the room's raw numbers, even mode 4, because joining works with these
        // and not with the label texts.
        const auto& button = *background.GetComponent<BJSSTButtonInRoom>();
        EXPECT_EQ(button.roomid, c.roomid);
        EXPECT_EQ(button.targetMode, c.mode);
        EXPECT_EQ(button.targetValue, c.target);
    }
}

TEST_F(LobbyTest, TheHallAsksForRoomsThreeSecondsAfterItOpensThenEveryFiveAndShowsThem) {
    auto owner = Rower(30, "老王");
    // Made before the lobby opens, so the hall's very first request already finds it. The first
    // two arguments are the mode and the target: 1 and 10 show up as "10Min".
    owner->Send(RoomRaceRequests::CreateRoom(1, 10, 0, 6));
    ASSERT_TRUE(owner->NextOf<received::CreateRoom>());
    EnterLobby();
    // Entering the lobby has already used some of the three seconds, so that time is taken off: if
    // 0.3 s have passed, only 2.5 s are stepped, which stops just short of the first request.
    StepSeconds(2.8f - (engine::Time::time() - lobbyOpened));
    EXPECT_EQ(ShownRows(), 0);
    ASSERT_TRUE(StepUntil([] { return ShownRows() == 1; }));
    EXPECT_EQ(Row(0, "LabelTarget"), "10Min");
    EXPECT_EQ(Row(0, "LabelCount"), "1");

    // A second room is listed with the next request, 5 s later.
    auto second = Rower(31, "小李");
    second->Send(RoomRaceRequests::CreateRoom(0, 1000, 0, 6));
    // Waiting for the server's answer makes sure the room exists there before the hall's next
    // request, so the timing below depends on the hall alone.
    ASSERT_TRUE(second->NextOf<received::CreateRoom>());
    // Four of the five seconds pass, and the new room must not be shown yet.
    StepSeconds(4);
    EXPECT_EQ(ShownRows(), 1);
    ASSERT_TRUE(StepUntil([] { return ShownRows() == 2; }));
    EXPECT_EQ(Row(1, "LabelTarget"), "1000M");
}

TEST_F(LobbyTest, TheRefreshButtonAsksAgainOnlyAfterItsPause) {
    EnterLobby();
    auto owner = Rower(30, "老王");
    owner->Send(RoomRaceRequests::CreateRoom(0, 500, 0, 6));
    ASSERT_TRUE(owner->NextOf<received::CreateRoom>());
    // Comes well before the hall's own first request at three seconds, so the row can appear
    // early.
    ASSERT_TRUE(Click("UI Root/HallPanel/Refresh"));
    ASSERT_TRUE(StepUntil([] { return ShownRows() == 1; }));
    auto second = Rower(31, "小李");
    second->Send(RoomRaceRequests::CreateRoom(0, 500, 0, 6));
    ASSERT_TRUE(second->NextOf<received::CreateRoom>());
    // The click itself reports false while the button rests, so the second room stays unlisted
    // although the server already has it.
    EXPECT_FALSE(Click("UI Root/HallPanel/Refresh")) << "resting";
    StepSeconds(0.5f);
    EXPECT_EQ(ShownRows(), 1);
    // Together with the half second above this makes 5.1 s since the click, after which the button
    // must take clicks again.
    StepSeconds(4.6f);
    ASSERT_TRUE(Click("UI Root/HallPanel/Refresh"));
    EXPECT_TRUE(StepUntil([] { return ShownRows() == 2; }));
}

TEST_F(LobbyTest, ARefusedJoinIsShownForThreeSecondsAndASecondOneOnlyChangesTheText) {
    auto owner = Rower(30, "老王");
    // The last argument is the room's size. With 1 the owner alone fills it, so the user's join is
    // bound to be refused.
    owner->Send(RoomRaceRequests::CreateRoom(0, 500, 0, 1));
    const auto full = owner->NextOf<received::CreateRoom>();
    ASSERT_TRUE(full);
    EnterLobby();
    // The longer limit leaves room for the hall's first request, which comes only three seconds
    // after it opens.
    ASSERT_TRUE(StepUntil([] { return ShownRows() == 1; }, 6s));
    ASSERT_TRUE(Click("UI Root/HallPanel/Room 0/SpriteRoomBG"));
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.roomid, full->roomid) << "a refused join still leaves the room's id";
    ASSERT_TRUE(StepUntil([] { return Shown("UI Root/HallPanel/FailNotice"); }));
    EXPECT_EQ(Text("UI Root/HallPanel/FailNotice/Label"), "该房间人数已满");

    StepSeconds(2);
    // Set by hand in place of a second refusal, two seconds into the first notice.
    hall().failMsg = "房间不存在";
    Step();
    EXPECT_EQ(Text("UI Root/HallPanel/FailNotice/Label"), "房间不存在");
    // About 2.9 s have passed since the first refusal here and about 3.1 s after the next step.
    // Had the new text restarted the time, the notice would still be up at the second check.
    StepSeconds(0.9f);
    EXPECT_TRUE(Shown("UI Root/HallPanel/FailNotice"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown("UI Root/HallPanel/FailNotice")) << "3 s after the first refusal";
    // The text is emptied along with the notice. It is what brings the notice up, so a leftover
    // would show it again.
    EXPECT_TRUE(hall().failMsg.empty());
    EXPECT_FALSE(Shown("UI Root/RoomPanel"));
}

TEST_F(LobbyTest, ARoomIsMadeTheSeatsFillAndTheOwnerStartsTheRace) {
    EnterLobby();
    ASSERT_TRUE(Click("UI Root/HallPanel/CreateRoom"));
    Step();
    ASSERT_TRUE(Shown("UI Root/CreateRoomPanel"));
    EXPECT_TRUE(Shown("UI Root/HallPanel")) << "the create panel opens over the hall";
    ASSERT_TRUE(Click("UI Root/CreateRoomPanel/Target 1000M"));
    // The room panel opens only after the server has answered, so it is waited for. The members
    // arrive separately, which is why seat 0 has its own wait further down.
    ASSERT_TRUE(StepUntil([] { return Shown("UI Root/RoomPanel"); }));
    EXPECT_FALSE(Shown("UI Root/HallPanel"));
    EXPECT_FALSE(Shown("UI Root/CreateRoomPanel"));
    EXPECT_EQ(BJSSTGlobal::targetMode, BJSSTGlobal::TargetMode::Distance);
    EXPECT_EQ(BJSSTGlobal::targetValue, 1000);
    const std::int32_t roomid = BJSSTGlobal::myRoomInfo.roomid;
    // The id is chosen by the server, so the expected text is built from it with the same padding
    // to two digits.
    EXPECT_EQ(Text("UI Root/RoomPanel/RoomId"), engine::text::Padded(roomid, 2));
    ASSERT_TRUE(StepUntil([] { return Seat(0) == "小明"; }));
    EXPECT_TRUE(Shown("UI Root/RoomPanel/Start")) << "the owner's";
    EXPECT_FALSE(Shown("UI Root/RoomPanel/Seat 1"));

    // Two rowers join; the second one's name is mark-up that must show as written.
    auto first = Rower(8, "小红", true);
    // A join goes by the room id alone. The first rower's join is answered before the second one
    // sends, which fixes who gets seat 1 and who gets seat 2.
    first->Send(RoomRaceRequests::InRoom(roomid));
    ASSERT_TRUE(first->NextOf<received::InRoom>());
    auto second = Rower(9, "[ff0000]阿强");
    second->Send(RoomRaceRequests::InRoom(roomid));
    ASSERT_TRUE(StepUntil([] { return Seat(1) == "小红" && Seat(2) == "[[]ff0000]阿强"; }));
    // The label's raw text holds the escaped bracket "[[]", and only the plain text gives back the
    // name as it was typed. A name put in unescaped would colour the label and lose its first
    // characters.
    EXPECT_EQ(At("UI Root/RoomPanel/Seat 2/NameLabel")->GetComponent<engine::UILabel>()->plainText(),
              "[ff0000]阿强");
    EXPECT_FALSE(Shown("UI Root/RoomPanel/Seat 3"));

    // Set to the wrong value first, so that the check after the start proves that starting the
    // race clears it.
    rooms::BJSSTLoading::isDanRenGame = true;
    ASSERT_TRUE(Click("UI Root/RoomPanel/Start"));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == Scenes::kLoading; }));
    EXPECT_FALSE(rooms::BJSSTLoading::isDanRenGame) << "the loading scene loads the room race";
    EXPECT_EQ(BJSSTGlobal::gameSceneName, Scenes::kLoading);
    ASSERT_TRUE(first->NextOf<received::RoomPlayerStart>());
    // The loading scene comes in between, hence the longer limit.
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == Scenes::kRace; }, 10s));
    EXPECT_NE(BJSSTClient::Instance.get(), nullptr) << "the client goes on with the race";
    // The connection has to outlive both scene changes, since the race goes on with the same room
    // on the server.
    EXPECT_TRUE(BJSSTClient::Instance->connected());
}

TEST_F(LobbyTest, OnlyTheOwnerSeesTheStartButtonAndItPassesOnWhenTheOwnerLeaves) {
    // The other rower makes the room here, so the user joins as the second member and starts out
    // without the button.
    auto owner = Rower(30, "老王");
    owner->Send(RoomRaceRequests::CreateRoom(1, 5, 0, 6));
    const auto made = owner->NextOf<received::CreateRoom>();
    ASSERT_TRUE(made);
    EnterLobby();
    ASSERT_TRUE(StepUntil([] { return ShownRows() == 1; }, 6s));
    ASSERT_TRUE(Click("UI Root/HallPanel/Room 0/SpriteRoomBG"));
    // Mode and target come from the clicked row and are already set before the server has answered
    // the join.
    EXPECT_EQ(BJSSTGlobal::targetMode, BJSSTGlobal::TargetMode::Time);
    EXPECT_EQ(BJSSTGlobal::targetValue, 5);
    ASSERT_TRUE(StepUntil([] { return Shown("UI Root/RoomPanel") && Seat(1) == "小明"; }));
    EXPECT_EQ(Seat(0), "老王");
    EXPECT_FALSE(Shown("UI Root/RoomPanel/Start"));

    // When the owner leaves, the members move up: the user passes from seat 1 to seat 0 and gets
    // the start button, while seat 1 is hidden.
    owner->Send(RoomRaceRequests::OutRoom());
    ASSERT_TRUE(StepUntil([] { return Shown("UI Root/RoomPanel/Start"); }));
    EXPECT_EQ(Seat(0), "小明");
    EXPECT_FALSE(Shown("UI Root/RoomPanel/Seat 1"));
}

TEST_F(LobbyTest, LeavingTheRoomReturnsToTheHallWhenTheServerConfirms) {
    EnterLobby();
    ASSERT_TRUE(Click("UI Root/HallPanel/CreateRoom"));
    ASSERT_TRUE(Click("UI Root/CreateRoomPanel/Target 5Min"));
    ASSERT_TRUE(StepUntil([] { return Seat(0) == "小明"; }));
    // Taken while still in the room, to compare with after leaving: the member list is emptied
    // then, but the room id stays.
    const std::int32_t roomid = BJSSTGlobal::myRoomInfo.roomid;
    ASSERT_TRUE(Click("UI Root/RoomPanel/Leave"));
    EXPECT_TRUE(Shown("UI Root/RoomPanel")) << "until the server confirms";
    ASSERT_TRUE(StepUntil([] { return Shown("UI Root/HallPanel"); }));
    EXPECT_FALSE(Shown("UI Root/RoomPanel"));
    EXPECT_TRUE(BJSSTClient::roomplayerList.empty());
    EXPECT_EQ(BJSSTGlobal::myRoomInfo.roomid, roomid) << "the last room is kept for the next CONNECT";
}

TEST_F(LobbyTest, TheCancelButtonClosesTheCreatePanelAndDoesNothingWithoutOne) {
    EnterLobby();
    ASSERT_TRUE(Click("UI Root/HallPanel/CreateRoom"));
    Step();
    ASSERT_TRUE(Click("UI Root/CreateRoomPanel/Cancel"));
    EXPECT_FALSE(Shown("UI Root/CreateRoomPanel"));
    EXPECT_TRUE(Shown("UI Root/HallPanel"));

    // A cancel button on an object of its own, outside the create panel. The click must get
    // through without the handler relying on a panel around it.
    engine::GameObject& loose = engine::GameObject::Create("Loose");
    loose.AddComponent<engine::UIBoxCollider>();
    loose.AddComponent<rooms::ButtonCancelCreateRoom>();
    EXPECT_TRUE(engine::UIEventSystem::Click(loose));
}

TEST_F(LobbyTest, ExitEndsTheClientAtOnceAndLeavesForTheApplicationASecondLater) {
    EnterLobby();
    ASSERT_TRUE(Click("UI Root/HallPanel/Exit"));
    // Checked before any time passes: the connection ends with the click, and only the scene
    // change is delayed.
    EXPECT_TRUE(BJSSTClient::Instance->ThreadEnd());
    EXPECT_FALSE(BJSSTClient::Instance->connected());
    // The two steps, 0.9 s and 1.1 s in all, lie on either side of the one-second delay.
    StepSeconds(0.9f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), Scenes::kLobby);
    StepSeconds(0.2f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), Scenes::kApplication);
    // The client outlives the change to the race but must not outlive this one, so both its object
    // and the static Instance have to be gone.
    EXPECT_EQ(engine::GameObject::Find("Client"), nullptr);
    EXPECT_EQ(BJSSTClient::Instance.get(), nullptr);
}

TEST_F(LobbyTest, EnteringTheLobbyAgainKeepsTheOneClient) {
    EnterLobby();
    // Kept only to compare identities. Loading the lobby a second time must leave this very client
    // in place and not put a new one in its stead.
    BJSSTClient* client = BJSSTClient::Instance.get();
    Enter(Scenes::kLobby);
    EXPECT_EQ(BJSSTClient::Instance.get(), client);
    // The scene control is new after the reload, so it has to find its way to the surviving
    // client's object.
    EXPECT_EQ(BJSSTSceneControl::Instance->ClientObj.get(), &client->gameObject());
}

}  // namespace
}  // namespace rowingrooms::testing
