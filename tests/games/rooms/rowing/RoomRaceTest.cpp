// The room race against the stand-in room-race server with second rowers that the test drives:
// the wait for every member, ready and go, the live ranking, the end by distance and by time with
// the results in order, a member who leaves, a user without a seat, and a race that asks nothing
// of the web back end.

#include <string>

#include "app/kit/TipsControl.h"
#include "engine/ui/UIProgressBar.h"
#include "games/common/CommonGlobal.h"
#include "tests/games/rooms/rowing/RaceSceneFixture.h"

namespace rowingrooms::testing {
namespace {

using Mode = BJSSTGlobal::TargetMode;
using rooms::RoomRaceRequests;
namespace received = rooms::received;

// RankRowIsOwn compares a label's colour with this value, so it has to follow the colour that the
// ranking gives the user's row.
constexpr engine::Color kOwnColour{0.1098f, 0.8745f, 0.9373f, 1.f};

// Shorthands for reading the ranking and the result table by row. Rows count from 0 at the top,
// while playerRank counts from 1, so the leader is row 0 and rank 1.
class RoomRaceTest : public RaceSceneTest {
protected:
    static std::string Rank(int row, const char* label) {
        return Text("UI Root/Rank/Row " + std::to_string(row) + "/" + label);
    }
    static std::string End(int row, const char* label) {
        return Text("UI Root/EndView/Row " + std::to_string(row) + "/" + label);
    }
    static bool RankRowIsOwn(int row) {
        // The row has to exist already: the object found is used without a null check.
        const auto* label =
            At("UI Root/Rank/Row " + std::to_string(row) + "/Name")->GetComponent<engine::UILabel>();
        return label->color() == kOwnColour;
    }
    // Steps until a member's reported distance has been merged.
    static bool StepUntilListed(std::int32_t userid, float metres) {
        // Exact comparison works because the tests report whole metres, which a float holds
        // exactly.
        return StepUntil([=] { return Member(userid).distance == metres; });
    }
};

TEST_F(RoomRaceTest, TheRaceWaitsForEveryMemberThenRunsReadyAndGo) {
    auto rower = Rower(8, "小红", true);
    RaceInRoom(Mode::Distance, 100, {rower.get()});
    EXPECT_TRUE(Shown("UI Root/Wait"));
    EXPECT_FALSE(Shown("UI Root/Rank"));
    EXPECT_EQ(AppGlobal::sportEvent, "多人竞技");
    ASSERT_TRUE(StepUntil([] { return game().multiPlayerStart; }));
    EXPECT_FALSE(Shown("UI Root/Wait"));
    EXPECT_FALSE(BJSSTGlobal::gameStart);
    EXPECT_FALSE(stage().myCamera->enabled());
    // The small excess over half a second puts the checks just past each change: Ready at 0.52 s
    // after the start signal, Go at 1.52 s, and the running race at 2.52 s.
    StepSeconds(0.52f);
    EXPECT_TRUE(Shown("UI Root/Ready"));
    EXPECT_TRUE(Shown("UI Root/ReadyGoBg"));
    EXPECT_TRUE(stage().myCamera->enabled());
    StepSeconds(1);
    EXPECT_FALSE(Shown("UI Root/Ready"));
    EXPECT_TRUE(Shown("UI Root/Go"));
    EXPECT_FALSE(BJSSTGlobal::gameStart);
    StepSeconds(1);
    EXPECT_TRUE(BJSSTGlobal::gameStart);
    EXPECT_TRUE(gamekit::CommonGlobal::start);
    EXPECT_FALSE(Shown("UI Root/Go"));
    EXPECT_TRUE(Shown("UI Root/Rank"));
    EXPECT_EQ(Text("UI Root/Target"), "100M");
    EXPECT_EQ(web.requestCount(), 0u);
}

// Two boats at different speeds: the ranking follows the distances, the own row in its colour,
// and the first over the line ends the race for the user; the other's row fills when it finishes.
TEST_F(RoomRaceTest, TheRankingFollowsTheBoatsAndADistanceRaceEndsAtTheTarget) {
    auto rower = Rower(8, "小红", true);
    RaceInRoom(Mode::Distance, 60, {rower.get()});
    ASSERT_TRUE(StepUntilRacing());
    // A level rows that many metres a second, so level 3 for 5 s gives the 15 m expected in the
    // ranking below.
    Level(3);
    StepSeconds(5);
    Report(*rower, 1, 20);
    ASSERT_TRUE(StepUntilListed(8, 20));
    // The report is merged by now; one more frame lets the ranking be drawn from it.
    Step();
    EXPECT_EQ(Rank(0, "Name"), "小红");
    EXPECT_EQ(Rank(0, "Distance"), "20m");
    EXPECT_EQ(Rank(1, "Name"), "小明");
    EXPECT_EQ(Rank(1, "Distance"), "15m");
    EXPECT_TRUE(RankRowIsOwn(1));
    EXPECT_FALSE(RankRowIsOwn(0));
    EXPECT_EQ(game().playerRank, 2);
    StepSeconds(1);
    // The course has two units to the metre, so 20 m reported puts the boat at z 40. The second
    // stepped before gives it time to get there.
    EXPECT_NEAR(game().gameClient->NetPlayers[1]->transform().position().z, 40, 0.01f)
        << "the remote boat glided there";

    // The user has 15 m and 3 m more from the second just stepped; 5 s at level 6 add 30, which
    // makes about 48 m. That passes the other's 40 m but stays short of the 60 m target.
    Level(6);
    StepSeconds(5);
    Report(*rower, 1, 40);
    ASSERT_TRUE(StepUntilListed(8, 40));
    Step();
    EXPECT_EQ(Rank(0, "Name"), "小明");
    EXPECT_EQ(Rank(1, "Name"), "小红");
    EXPECT_EQ(game().playerRank, 1);
    EXPECT_TRUE(RankRowIsOwn(0));

    ASSERT_TRUE(StepUntil([] { return BJSSTGlobal::gameOver; }));
    EXPECT_FALSE(BJSSTGlobal::gameStart);
    // The last frame may carry the boat past the line, hence at least 60 and not exactly 60.
    EXPECT_GE(OwnBoat()->distance, 60);
    EXPECT_TRUE(game().sendOver);
    // Read on the second rower's connection, so it shows that the server passes the user's finish
    // on to the other members.
    const auto finish = rower->NextOf<received::GameOver2>();
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->member.userid, kOwnId);
    EXPECT_GE(finish->member.distance, 60);
    EXPECT_TRUE(Shown("UI Root/EndView"));
    EXPECT_FALSE(Shown("Audios"));
    EXPECT_EQ(End(0, "Name"), "小明");
    // The own row shows the finish as the server relays it back.
    ASSERT_TRUE(StepUntil([] { return End(0, "Distance") == "60"; }));
    // A member still racing is listed too, with its last reported distance and no time yet.
    EXPECT_EQ(End(1, "Name"), "小红");
    EXPECT_EQ(End(1, "Distance"), "40");
    EXPECT_EQ(End(1, "Time"), "00:00");
    EXPECT_FLOAT_EQ(At("UI Root/Progress")->GetComponent<engine::UIProgressBar>()->value(), 1);

    // The other rower finishes later: its row fills with its distance and time.
    StepSeconds(1);
    rower->Send(RoomRaceRequests::GameOver2({3, 0, 120}, engine::Quaternion::identity(), 0, 60, 3));
    std::optional<received::GameOver2> second;
    // The finish relayed for another member is skipped. The assertion inside ends the test when
    // nothing more arrives, so the loop cannot run forever. The relayed message is needed because
    // the time checked below is not among the values sent above.
    while (!second || second->member.userid != 8) {
        second = rower->NextOf<received::GameOver2>();
        ASSERT_TRUE(second);
    }
    ASSERT_TRUE(StepUntil([] { return End(1, "Distance") == "60"; }));
    EXPECT_EQ(End(0, "Name"), "小明") << "the earlier finisher stays first";
    EXPECT_EQ(End(1, "Time"), gamekit::CommonGlobal::SetTimeFormatMS(second->member.sportstime));
    EXPECT_EQ(web.requestCount(), 0u) << "the room race uploads nothing";
}

TEST_F(RoomRaceTest, ATimeRaceEndsWithTheServersResultsInTheirOrder) {
    auto rower = Rower(8, "小红", true);
    RaceInRoom(Mode::Time, 1, {rower.get()});
    ASSERT_TRUE(StepUntilRacing());
    Level(4);
    // A target of 1 is one minute. The checks stand at 59.9 s and 60.1 s, on either side of the
    // end, so they don't depend on which frame falls exactly on 60.
    StepSeconds(59.9f);
    EXPECT_FALSE(game().sendOver);
    StepSeconds(0.2f);
    ASSERT_TRUE(game().sendOver);
    EXPECT_FALSE(BJSSTGlobal::gameOver) << "until the server answers";
    EXPECT_FALSE(OwnBoat()->isCanControl);
    EXPECT_FLOAT_EQ(At("UI Root/Progress")->GetComponent<engine::UIProgressBar>()->value(), 1);

    // The other rower's time is up too: the server sends everyone's results.
    rower->Send(RoomRaceRequests::GameOver(60, {3, 0, 600}, engine::Quaternion::identity(), 0, 300, 15));
    // Only now is the race over: the user's own end stopped the boat, but the result waits for the
    // server, which needed the other member's end as well.
    ASSERT_TRUE(StepUntil([] { return BJSSTGlobal::gameOver; }));
    EXPECT_TRUE(Shown("UI Root/EndView"));
    EXPECT_EQ(End(0, "Name"), "小红");
    EXPECT_EQ(End(0, "Distance"), "300");
    EXPECT_EQ(End(1, "Name"), "小明");
    // Level 4 for 60 s makes 240 m, with a metre allowed for the frames around the start and the
    // end. The 300 m sent by the other rower therefore come first.
    EXPECT_NEAR(std::stof(End(1, "Distance")), 240, 1);
    EXPECT_EQ(End(0, "Time"), "01:00");
    EXPECT_EQ(End(1, "Time"), "01:00");
    EXPECT_EQ(Text("UI Root/Time"), "01:00");
    EXPECT_EQ(web.requestCount(), 0u);
}

TEST_F(RoomRaceTest, ATimeRaceWithoutTheServersResultsEndsFiveSecondsAfterTheUsersEnd) {
    auto rower = Rower(8, "小红", true);
    RaceInRoom(Mode::Time, 1, {rower.get()});
    ASSERT_TRUE(StepUntilRacing());
    Level(2);
    StepSeconds(60.1f);
    ASSERT_TRUE(game().sendOver);
    // This wait doesn't advance the race's clock; otherwise its 1 s and the 4.8 s below would
    // already exceed the five seconds.
    const auto sent = rower->NextOf<received::GameOver>(1s);
    EXPECT_FALSE(sent) << "the server keeps the user's end until every member's time is up";
    // Counted from the user's end at 60 s, the checks fall at about 4.9 s, still waiting, and 5.2
    // s, over without the server.
    StepSeconds(4.8f);
    EXPECT_FALSE(BJSSTGlobal::gameOver);
    StepSeconds(0.3f);
    EXPECT_TRUE(BJSSTGlobal::gameOver);
    EXPECT_TRUE(Shown("UI Root/EndView"));
    EXPECT_EQ(End(0, "Name"), "小明");
}

// The server's results end the race at once, whatever the target and before the user's own end.
TEST_F(RoomRaceTest, TheServersResultsEndTheRaceAtOnceInEitherMode) {
    for (const Mode mode : {Mode::Distance, Mode::Time}) {
        // The flag is static and still true after the first pass; left so, the check after getOver
        // would prove nothing in the second.
        BJSSTGlobal::gameOver = false;
        Seat({{kOwnId, "小明", 0, 1011}});
        // A target of 500 metres or 500 minutes is far out of reach in 2 s at level 3, so only
        // getOver can end this race.
        EnterRace(mode, 500);
        ASSERT_TRUE(StepUntilRacing());
        Level(3);
        StepSeconds(2);
        game().getOver = true;  // as the client's hand-over of GAMEOVER leaves it
        Step();
        EXPECT_TRUE(BJSSTGlobal::gameOver) << static_cast<int>(mode);
        EXPECT_FALSE(game().sendOver) << "no end of the user's own";
        EXPECT_TRUE(Shown("UI Root/EndView"));
    }
}

TEST_F(RoomRaceTest, AMemberWhoLeavesKeepsItsBoatAsFinished) {
    auto stays = Rower(8, "小红", true);
    auto leaves = Rower(9, "阿强");
    auto early = Rower(10, "早退");
    RaceInRoom(Mode::Distance, 100, {stays.get(), leaves.get(), early.get()});
    // A member in the race scene who leaves before racing counts as finished: the race starts.
    early->Send(RoomRaceRequests::OutRoom());
    // The status of a finished member is the same number as the GAMEOVER2 message code.
    ASSERT_TRUE(StepUntil([] { return Member(10).status == 10121; }));
    ASSERT_TRUE(StepUntilRacing());
    Level(3);
    Report(*leaves, 2, 10, 4);
    ASSERT_TRUE(StepUntilListed(9, 10));
    StepSeconds(0.5f);
    engine::GameObject& boat = *game().gameClient->NetPlayers[2];
    ASSERT_TRUE(boat.activeSelf());
    // A copy of the position, taken after the boat has had half a second to glide, to compare with
    // where it is once its rower has left.
    const engine::Vector3 there = boat.transform().position();

    leaves->Send(RoomRaceRequests::OutRoom());
    ASSERT_TRUE(StepUntil([] { return Member(9).status == 10121; }));
    EXPECT_EQ(Member(9).animation, 0);
    StepSeconds(0.5f);
    EXPECT_TRUE(boat.activeSelf()) << "its boat stays";
    EXPECT_LT(engine::Vector3::Distance(boat.transform().position(), there), 0.2f);
    EXPECT_EQ(boat.GetComponent<BJSSTNetPlayerControl>()->myAnimation->clip(), "stand");
    // Both members who left are still in the list: the user, the one who stays and these two make
    // four.
    EXPECT_EQ(BJSSTClient::roomplayerList.size(), 4u);
    StepSeconds(2);
    bool ranked = false;
    // The row isn't fixed: the user's boat has itself come about 9 m, plus what the waits added,
    // close to the 10 m looked for. Name and distance must match in the same row.
    for (int row = 0; row < 4; ++row)
        ranked = ranked || (Rank(row, "Name") == "阿强" && Rank(row, "Distance") == "10m");
    EXPECT_TRUE(ranked) << "it keeps its place by its distance";
}

TEST_F(RoomRaceTest, AUserWithoutASeatGoesBackToTheLobbyWithATip) {
    ConnectClient();
    // Only member 8 is seated, so the user's id is not found and no boat of the user's own is
    // made.
    Seat({{8, "小红", 1, 1011}});
    EnterRace();
    EXPECT_EQ(OwnBoat(), nullptr);
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == Scenes::kLobby; }));
    Step();
    ASSERT_NE(TipsControl::Instance.get(), nullptr);
    EXPECT_TRUE(TipsControl::Instance->TipsInfo->activeInHierarchy());
    EXPECT_EQ(TipsControl::Instance->tipsLabel->text(), BJSSTGameControl::kNoSeatTip);
    StepSeconds(1);
    // Opens the lobby a second time, where a tip still pending would show again.
    Enter(Scenes::kLobby);
    EXPECT_FALSE(TipsControl::Instance->TipsInfo->activeInHierarchy()) << "told once";
}

TEST_F(RoomRaceTest, LeavingTheRaceSendsOutRoomAndOpensTheLobby) {
    auto rower = Rower(8, "小红", true);
    RaceInRoom(Mode::Distance, 100, {rower.get()});
    ASSERT_TRUE(StepUntilRacing());
    Level(5);
    StepSeconds(2);
    ASSERT_TRUE(Click("UI Root/Exit"));
    // The other rower hears of it from the server, under the user's id, which proves that the
    // message went out before the lobby opened.
    const auto left = rower->NextOf<received::OutRoom>();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->userid, kOwnId);
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == Scenes::kLobby; }));
    // Level 5 for 2 s makes 10 m; the tolerance covers the few frames around the click.
    EXPECT_NEAR(BJSSTGlobal::lastDistance, 10, 0.2f);
    StepFrames(2);
    EXPECT_TRUE(Shown("UI Root/HallPanel"));
    // Leaving a race gives up the room but not the connection, which the lobby goes on using.
    EXPECT_TRUE(BJSSTClient::Instance->connected());
}

}  // namespace
}  // namespace rowingrooms::testing
