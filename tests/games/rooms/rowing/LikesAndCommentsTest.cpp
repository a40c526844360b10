// Likes on the race's end view and bullet comments across the race screen, through the stand-in
// room-race server with a second rower: every like and comment that arrives is shown, also two of
// each in one frame; the like toggles; the counts within their bounds; the talk panel.

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/UISprite.h"
#include "tests/games/rooms/rowing/RaceSceneFixture.h"

namespace rowingrooms::testing {
namespace {

using Mode = BJSSTGlobal::TargetMode;
using rooms::RoomRaceRequests;
namespace received = rooms::received;

// Tells the second rower's messages and its row on the end view apart from the user's own, so it
// has to differ from kOwnId.
constexpr std::int32_t kRowerId = 8;

// Each test begins in a running race that the user shares with one rower who exists only on the
// server's side. What the rower sends reaches the game as another member's message, and what the
// user sends is read back from the rower's end.
class LikesAndCommentsTest : public RaceSceneTest {
protected:
    void SetUp() override {
        RaceSceneTest::SetUp();
        rower = Rower(kRowerId, "小红", true);
        // The room gets only a raw pointer, so the fixture's rower has to be made before this call
        // and kept until the test is over.
        RaceInRoom(Mode::Distance, 10, {rower.get()});
        ASSERT_TRUE(StepUntilRacing());
    }

    // Ends the race by rowing at level 6, then waits a second time, because the end of the race
    // and the end view's rows are separate events. Tests that read a row call this first.
    void Finish() {
        Level(6);
        ASSERT_TRUE(StepUntil([] { return BJSSTGlobal::gameOver; }));
        ASSERT_TRUE(StepUntil([] { return Shown("UI Root/EndView/Row 1"); }));
        Step();  // the end view's first frame
    }

    // Sends the messages through the server and runs the one frame that applies them all.
    void DeliverTogether(const std::vector<net::Bytes>& messages) {
        // Read before anything is sent, so that the wait below covers old and new messages alike:
        // with 1 already waiting and 2 sent, it waits for 3. No frame may run in between, or the
        // messages would be spread over several frames.
        const std::size_t waiting = BJSSTClient::Instance->core()->waiting();
        for (const auto& message : messages) rower->Send(message);
        ASSERT_TRUE(WaitForHandOver(waiting + messages.size()));
        Step();
    }

    // The like count of the end view's row of that member.
    static std::string LikesOf(std::int32_t userid) {
        // Finds the row by the member id its like button carries, since the order of the rows
        // depends on the result. At is dereferenced for each row tried, so the end view needs its
        // Like object even in rows that have no member.
        for (int row = 0; row < 6; ++row) {
            const std::string path = "UI Root/EndView/Row " + std::to_string(row) + "/Like";
            if (At(path)->GetComponent<BJSSTButtonSendLike>()->id == userid)
                return Text(path + "/LabelZan");
        }
        // Can never equal a count, so a missing member fails the comparison and says why.
        return "<no row>";
    }
    // The path leads to the Like object itself, which is both what a test clicks and what carries
    // the sprite. It is empty if no row belongs to the member, so check it before passing it on.
    static std::string RowOf(std::int32_t userid) {
        for (int row = 0; row < 6; ++row) {
            const std::string path = "UI Root/EndView/Row " + std::to_string(row) + "/Like";
            if (At(path)->GetComponent<BJSSTButtonSendLike>()->id == userid)
                return path;
        }
        return "";
    }
    // The labels come in child order, so comparing the whole vector also checks the order of
    // arrival. The plain text is read because a comment's mark-up has to appear as typed.
    static std::vector<std::string> Comments() {
        std::vector<std::string> texts;
        for (engine::Transform* label : At("UI Root/Barrages")->transform().children())
            texts.push_back(label->gameObject().GetComponent<engine::UILabel>()->plainText());
        return texts;
    }

    // Owned here and made anew in SetUp for each test, so no unread message passes from one test
    // to the next.
    std::unique_ptr<engine::testing::RoomRacePeer> rower;
};

// Guards against a second message overwriting the first when both are applied in one frame, which
// would leave the count at 1 and not 2.
TEST_F(LikesAndCommentsTest, TwoLikesInOneFrameAreBothCounted) {
    Finish();
    ASSERT_EQ(LikesOf(kOwnId), "0");
    DeliverTogether({RoomRaceRequests::Like(kOwnId, true), RoomRaceRequests::Like(kOwnId, true)});
    EXPECT_EQ(LikesOf(kOwnId), "2");
    EXPECT_EQ(LikesOf(kRowerId), "0");
    // One frame carries a like taken back and a like for someone else: the own count goes from 2
    // to 1, the rower's from 0 to 1.
    DeliverTogether({RoomRaceRequests::Like(kOwnId, false), RoomRaceRequests::Like(kRowerId, true)});
    EXPECT_EQ(LikesOf(kOwnId), "1");
    EXPECT_EQ(LikesOf(kRowerId), "1");
    DeliverTogether({RoomRaceRequests::Like(4242, true)});
    EXPECT_EQ(LikesOf(kOwnId), "1") << "a like of no row changes nothing";
}

// While the race runs there is no end view row to count on, so likes are kept in pendingLikes.
// They must be added up when the view opens, and the list emptied so that none is counted twice.
TEST_F(LikesAndCommentsTest, LikesDuringTheRaceWaitForItsEnd) {
    DeliverTogether({RoomRaceRequests::Like(kOwnId, true)});
    StepSeconds(0.5f);
    DeliverTogether({RoomRaceRequests::Like(kOwnId, true)});
    EXPECT_EQ(BJSSTStageDRControl::Instance->pendingLikes.size(), 2u);
    Finish();
    EXPECT_EQ(LikesOf(kOwnId), "2");
    EXPECT_TRUE(BJSSTStageDRControl::Instance->pendingLikes.empty());
}

TEST_F(LikesAndCommentsTest, ACountStaysBetweenNoneAndTheNumberOfRows) {
    Finish();
    DeliverTogether(std::vector<net::Bytes>(7, RoomRaceRequests::Like(kOwnId, true)));
    EXPECT_EQ(LikesOf(kOwnId), "6") << "six rows, six likes at most";
    // Eight taken back from a count of 6 would come to -2, so this reaches the lower bound. The 7
    // likes above reach the upper one in the same way.
    DeliverTogether(std::vector<net::Bytes>(8, RoomRaceRequests::Like(kOwnId, false)));
    EXPECT_EQ(LikesOf(kOwnId), "0");
}

TEST_F(LikesAndCommentsTest, TheToggleLikesAndTakesBackThroughTheServer) {
    Finish();
    const std::string toggle = RowOf(kRowerId);
    ASSERT_FALSE(toggle.empty());
    // Looks the sprite up on every call, so each check sees the state after the latest click.
    auto sprite = [&] { return At(toggle)->GetComponent<engine::UISprite>()->spriteName(); };
    EXPECT_EQ(sprite(), "zan1");
    ASSERT_TRUE(Click(toggle));
    // The sprite changes on the click itself, with no frame or server answer in between, while the
    // number waits for the relay.
    EXPECT_EQ(sprite(), "zan");
    EXPECT_EQ(LikesOf(kRowerId), "0") << "the count moves only with the relayed like";
    // The like is read at the other rower's end, which shows that it went through the server and
    // named the right member.
    const auto liked = rower->NextOf<received::Like>();
    ASSERT_TRUE(liked);
    EXPECT_EQ(liked->likeid, kRowerId);
    EXPECT_EQ(liked->like, 1);
    ASSERT_TRUE(StepUntil([&] { return LikesOf(kRowerId) == "1"; }));

    // The same button now sends the opposite value, 0 for a like taken back, and the count returns
    // to 0 once that has been relayed.
    ASSERT_TRUE(Click(toggle));
    EXPECT_EQ(sprite(), "zan1");
    const auto taken = rower->NextOf<received::Like>();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->like, 0);
    ASSERT_TRUE(StepUntil([&] { return LikesOf(kRowerId) == "0"; }));
}

TEST_F(LikesAndCommentsTest, TwoCommentsInOneFrameBothCrossTheScreen) {
    DeliverTogether({RoomRaceRequests::Barrage("加油"), RoomRaceRequests::Barrage("[ff0000]冲啊")});
    // The colour code has to come back unchanged: a comment is shown as its writer typed it, not
    // as mark-up.
    ASSERT_EQ(Comments(), (std::vector<std::string>{"加油", "[ff0000]冲啊"}));
    const auto& barrage = *BJSSTBarrageCreate::Instance.get();
    engine::Transform& first = *At("UI Root/Barrages")->transform().GetChild(0);
    EXPECT_FLOAT_EQ(first.localPosition().x, barrage.startX);
    EXPECT_GE(first.localPosition().y, barrage.minY);
    EXPECT_LE(first.localPosition().y, barrage.maxY);
    // Position and screen edge are checked separately: startX is a local position, while
    // screenRect is in pixels. One pixel is allowed for rounding.
    const float left = first.gameObject().GetComponent<engine::UILabel>()->screenRect().xMin();
    EXPECT_GE(left, static_cast<float>(engine::Screen::width()) - 1) << "it enters at the right edge";
    StepSeconds(2);
    // Two seconds at 100 a second make 200, with 2 to spare for the frames.
    EXPECT_NEAR(first.localPosition().x, barrage.startX - 200, 2) << "and drifts left at 100 a second";
}

TEST_F(LikesAndCommentsTest, TheTalkPanelSendsTheTrimmedTextAndNothingForWhiteSpace) {
    EXPECT_FALSE(Shown("UI Root/TalkPanel"));
    ASSERT_TRUE(Click("UI Root/Talk"));
    ASSERT_TRUE(Shown("UI Root/TalkPanel"));
    auto& input = *At("UI Root/TalkPanel/Input")->GetComponent<engine::UIInput>();

    // U+3000 is the full-width space of Chinese input. Trimming has to count it as white space, or
    // this comment would be sent.
    input.SetValue(" \u3000 ");
    ASSERT_TRUE(Click("UI Root/TalkPanel/Send"));
    EXPECT_TRUE(log().Contains("No Msg"));
    input.SetValue("  加油  ");
    ASSERT_TRUE(Click("UI Root/TalkPanel/Send"));
    EXPECT_EQ(input.value(), "");
    // NextOf yields the first comment to reach the rower. Had the blank one been sent, it would
    // have come before this one.
    const auto comment = rower->NextOf<received::Barrage>();
    ASSERT_TRUE(comment);
    EXPECT_EQ(comment->writer.userid, kOwnId);
    EXPECT_EQ(comment->writer.barrage, "加油") << "the only comment sent";
    ASSERT_TRUE(StepUntil([] { return Comments().size() == 1; })) << "shown as the server relays it";

    // The panel stays open after sending, and the button that opened it also closes it.
    ASSERT_TRUE(Click("UI Root/Talk"));
    EXPECT_FALSE(Shown("UI Root/TalkPanel"));
}

}  // namespace
}  // namespace rowingrooms::testing
