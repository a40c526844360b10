#include <string>
#include <vector>

#include "tests/games/rooms/cycling/CCHallFixture.h"

namespace cyclingrooms::testing {
namespace {

using engine::KeyCode;

TEST_F(CCHallTest, TheRoomsFillPagesOfFive) {
    struct Case {
        int rooms;
        std::int32_t pageMax;
    };
    for (const Case c : {Case{5, 0}, Case{6, 1}, Case{11, 2}}) {
        StartServer({.rooms = c.rooms});
        EnterHall();
        EXPECT_EQ(CCHallControl::pageMax, c.pageMax) << c.rooms;
        EXPECT_EQ(CCHallControl::Instance->curPageCount, 5) << c.rooms;
        engine::Destroy(CCClient::Instance->gameObject());
        Step();
        roomServer.reset();
    }
}

TEST_F(CCHallTest, ARowShowsItsRoom) {
    StartServer({.rooms = 6});
    EnterHall();
    const auto& rooms = CCClient::roomList;
    ASSERT_EQ(rooms.size(), 6u);
    EXPECT_EQ(Text("HallPanel/Room0/RoomID"), std::to_string(rooms[0].roomid));
    EXPECT_EQ(Text("HallPanel/Room0/RoomName"), "周末骑行");
    EXPECT_EQ(Text("HallPanel/Room0/RoomMode"), "时间赛");
    EXPECT_EQ(Text("HallPanel/Room1/RoomMode"), "距离赛");
    EXPECT_EQ(Text("HallPanel/Room0/PeopleCount"), "8/8");
    EXPECT_EQ(Text("HallPanel/Room3/PeopleCount"), "2/8");
    EXPECT_EQ(Sprite("HallPanel/Room0/Status"), "dengdai");
    EXPECT_EQ(Sprite("HallPanel/Room1/Status"), "youxi");
    EXPECT_EQ(Sprite("HallPanel/CreateRoom"), "chuangjian1");
}

TEST_F(CCHallTest, TheKeysMoveTheSelectionOverTheCreateButtonAndThePages) {
    StartServer({.rooms = 11});
    EnterHall();
    ASSERT_EQ(CCHallControl::pageMax, 2);
    Press(KeyCode::D);
    Press(KeyCode::D);
    EXPECT_EQ(CCHallControl::buttonID, 1);
    EXPECT_EQ(Sprite("HallPanel/CreateRoom"), "chuangjian");
    EXPECT_EQ(Sprite("HallPanel/Room1/BgSprite"), "liebiao1");
    EXPECT_EQ(Sprite("HallPanel/Room0/BgSprite"), "liebiao");
    // A from row 1 on page 0: the create button.
    Press(KeyCode::A);
    EXPECT_EQ(CCHallControl::buttonID, -1);
    EXPECT_EQ(Sprite("HallPanel/CreateRoom"), "chuangjian1");
    EXPECT_EQ(Sprite("HallPanel/Room1/BgSprite"), "liebiao");
    // D from row 3 on page 0: row 0 of page 1.
    for (int i = 0; i < 4; ++i) Press(KeyCode::D);
    EXPECT_EQ(CCHallControl::buttonID, 3);
    Press(KeyCode::D);
    EXPECT_EQ(CCHallControl::pageId, 1);
    EXPECT_EQ(CCHallControl::buttonID, 0);
    EXPECT_EQ(Text("HallPanel/Room0/RoomID"), std::to_string(CCClient::roomList[5].roomid));
    // A from row 1 on a later page: row 0 of the page before.
    Press(KeyCode::D);
    Press(KeyCode::A);
    EXPECT_EQ(CCHallControl::pageId, 0);
    EXPECT_EQ(CCHallControl::buttonID, 0);
    // On the last page the selection reaches its last row and stops.
    for (int i = 0; i < 20; ++i) Press(KeyCode::D);
    EXPECT_EQ(CCHallControl::pageId, 2);
    EXPECT_EQ(CCHallControl::buttonID, 0);  // the last page holds one room
    // Space on the create button opens the form.
    Press(KeyCode::A);
    EXPECT_EQ(CCHallControl::buttonID, -1);
    Press(KeyCode::Space);
    EXPECT_TRUE(Shown("CreateRoomPanel"));
    EXPECT_FALSE(Shown("HallPanel"));
}

TEST_F(CCHallTest, ARacingRowIsDisabledUntilItShowsAWaitingRoomAndSpaceOnItIsRefused) {
    StartServer({.rooms = 11});
    EnterHall();
    const auto button = [](int row) {
        return At("HallPanel/Room" + std::to_string(row) + "/BgSprite")->GetComponent<CCRoomButton>();
    };
    EXPECT_TRUE(button(0)->isEnabled());
    EXPECT_FALSE(button(1)->isEnabled());
    ASSERT_TRUE(Click("HallPanel/NextPage"));
    Step();
    EXPECT_EQ(CCHallControl::pageId, 1);
    EXPECT_TRUE(button(1)->isEnabled());
    ASSERT_TRUE(Click("HallPanel/PreviousPage"));
    Step();
    EXPECT_FALSE(button(1)->isEnabled());

    // Space joins the selected row all the same; the server refuses a racing room.
    Press(KeyCode::D);
    Press(KeyCode::Space);
    ASSERT_TRUE(StepUntil([] { return !Tip().empty(); }));
    EXPECT_EQ(Tip(), "房间已开始游戏");
    ASSERT_TRUE(Click("Tips/TipsSprite/Close"));
    Step();
    EXPECT_EQ(Tip(), "");
    StepFrames(10);
    EXPECT_EQ(Tip(), "");  // shown once
    // A full room, by its row.
    ASSERT_TRUE(Click("HallPanel/Room0/BgSprite"));
    ASSERT_TRUE(StepUntil([] { return !Tip().empty(); }));
    EXPECT_EQ(Tip(), "房间人数已满");
}

TEST_F(CCHallTest, AListThatShrinksUnderTheSelectionClampsItAndNeverJoinsPastTheList) {
    StartServer({});
    std::vector<std::unique_ptr<engine::testing::CyclingPeer>> hosts;
    for (int i = 0; i < 7; ++i) {
        hosts.push_back(Rider(100 + i, "host"));
        hosts.back()->Send(CCRequests::CreateRoom("房" + std::to_string(i), 0, 600, 0, 8));
        ASSERT_TRUE(hosts.back()->NextOf<received::CreateRoom>());
    }
    EnterHall();
    ASSERT_EQ(CCClient::roomList.size(), 7u);
    for (int i = 0; i < 5; ++i) Press(KeyCode::D);  // row 0 of page 1, then
    Press(KeyCode::D);                              // row 1 of page 1
    ASSERT_EQ(CCHallControl::pageId, 1);
    ASSERT_EQ(CCHallControl::buttonID, 1);
    // The stand-in closes a room when its host's connection ends; the hall asks once the stand-in
    // lists the rooms left, so that it never sees a list between the two.
    auto watcher = Rider(200, "watcher");
    const auto refreshUntil = [&watcher](std::size_t rooms) {
        ASSERT_TRUE(WaitForThreads(
            [&] {
                watcher->Send(CCRequests::RoomList(0, 8));
                const auto list = watcher->NextOf<received::RoomList>();
                return list && list->rooms.size() == rooms;
            },
            5s));
        RefreshRooms();
    };
    for (int i = 0; i < 4; ++i) hosts[static_cast<std::size_t>(i)]->Close();
    refreshUntil(3);
    ASSERT_EQ(CCClient::roomList.size(), 3u);
    EXPECT_EQ(CCHallControl::pageId, 0);
    EXPECT_EQ(CCHallControl::buttonID, 1);
    // A list of none leaves the create button selected; Space opens the form, joins nothing.
    for (std::size_t i = 4; i < hosts.size(); ++i) hosts[i]->Close();
    refreshUntil(0);
    EXPECT_TRUE(CCClient::roomList.empty());
    EXPECT_EQ(CCHallControl::buttonID, -1);
    EXPECT_EQ(CCHallControl::Instance->curPageCount, 0);
    CCHallControl::Instance->SendInRoom(0);
    Step();
    EXPECT_FALSE(CCHallControl::Instance->inRoom);
}

TEST_F(CCHallTest, TheLoadingIndicatorNeverStaysOverFiveSeconds) {
    StartServer({});
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(CCScenes::kHall));
    Step();
    EXPECT_TRUE(Shown("Tips/DataLoading"));
    roomServer->Stop();  // no reply will come
    StepSeconds(4.9f);
    EXPECT_TRUE(Shown("Tips/DataLoading"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown("Tips/DataLoading"));
}

TEST_F(CCHallTest, EscapeAndTheBackButtonLeaveForTheCompetitionMenuWithTheClientGone) {
    StartServer({});
    EnterHall();
    Press(KeyCode::Escape);
    EXPECT_EQ(CCClient::Instance.get(), nullptr);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "BikeCompetionSelectScene");

    EnterHall();
    ASSERT_TRUE(Click("HallPanel/Back"));
    Step();
    EXPECT_EQ(CCClient::Instance.get(), nullptr);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), CCScenes::kHall);
    StepSeconds(1.1f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "BikeCompetionSelectScene");
}

TEST_F(CCHallTest, TheBackButtonWithoutAClientDoesNothing) {
    StartServer({});
    EnterHall();
    engine::Destroy(CCClient::Instance->gameObject());
    Step();
    ASSERT_TRUE(Click("HallPanel/Back"));
    StepSeconds(1.5f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), CCScenes::kHall);
}

}  // namespace
}  // namespace cyclingrooms::testing
