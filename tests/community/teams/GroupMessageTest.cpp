// The team chat against the stand-in: its title, its pages, a new message and the way to the
// team's detail.

#include <gtest/gtest.h>

#include "app/backend/CommunityViews.h"
#include "community/teams/GroupMessageItem.h"
#include "tests/community/teams/TeamsTest.h"

namespace teams {
namespace {

// Checks the team chat by comparing its rows with its message list after each way the list can
// change: opening, loading a further page and sending. The list is loaded in pages of ten, newest
// first, with an anchor time and a start index that move the paging on. Sending starts it all
// again from the first page. Answers arrive first and rows are built in later frames, so a test
// that loads a further page settles and then steps before it compares.
class GroupMessageTest : public TeamsTest {
protected:
    // The message rows in child order, each with its item.
    static std::vector<GroupMessageItem*> Rows(const GroupMessageControl& chat) {
        std::vector<GroupMessageItem*> rows;
        for (engine::GameObject* child : Children(chat.messageParent.get()))
            rows.push_back(child->GetComponent<GroupMessageItem>());
        return rows;
    }
    // Every row is named by its list index and shows that entry.
    static void ExpectRowsAtTheirIndex(const GroupMessageControl& chat) {
        const std::vector<GroupMessageItem*> rows = Rows(chat);
        // The sizes must agree before the loop uses one index for both. A failed ASSERT leaves
        // only this helper; the calling test goes on.
        ASSERT_EQ(rows.size(), chat.messagelist.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ASSERT_NE(rows[i], nullptr) << i;
            EXPECT_EQ(rows[i]->gameObject().name(), "MessageItem" + std::to_string(i));
            EXPECT_EQ(rows[i]->index, i);
            EXPECT_EQ(rows[i]->contentLabel->text(), chat.messagelist[i].content) << i;
        }
    }
};

TEST_F(GroupMessageTest, TitleIsTheNameDirectlyFollowedByTheSizeAlsoAfterARename) {
    AddTeam("晨练", other, 1);
    GroupMessageControl& chat = OpenChat();
    EXPECT_EQ(chat.titleLabel->text(), "晨练(3)");
    // The title is not stored with the chat's own copy of the name: ResetGroupName takes it from
    // the circle's list at groupIndex, so changing that entry is enough to see a new title.
    CommunityViews::socialCircle.get()->grouplist[chat.groupIndex].name = "夜跑";
    chat.ResetGroupName();
    EXPECT_EQ(chat.titleLabel->text(), "夜跑(3)");
}

TEST_F(GroupMessageTest, PagesListEveryMessageOnceWithEveryRowAtItsIndex) {
    AddTeam("晨练", other, 13);
    GroupMessageControl& chat = OpenChat();
    // Of the 13 messages, numbered 0 to 12 from old to new, the first page holds the ten from "12"
    // down to "3".
    ASSERT_EQ(chat.messagelist.size(), 10u);
    EXPECT_EQ(chat.messagelist.front().content, "12");
    // The anchor is the time of the newest message on the first page.
    EXPECT_EQ(chat.messages.addtime, chat.messagelist.front().addtime);
    ExpectRowsAtTheirIndex(chat);
    EXPECT_FALSE(LoadingShown());

    // The short second page, then a page past the end that builds nothing.
    for (std::size_t expected : {13u, 13u}) {
        chat.UpdateCommentList();
        ASSERT_TRUE(Settle());
        StepFrames(2);
        ASSERT_EQ(chat.messagelist.size(), expected);
        ExpectRowsAtTheirIndex(chat);
    }
    EXPECT_EQ(chat.messagelist.back().content, "0");
    // The start index grows by the page size and not by the rows received: 0, 10, then 20, though
    // only 13 messages exist.
    EXPECT_EQ(chat.messages.startIndex, 20);
}

TEST_F(GroupMessageTest, AnEmptyMessageOnlyShowsTheTip) {
    AddTeam("晨练", other, 2);
    GroupMessageControl& chat = OpenChat();
    // Taken before the tap, so that the later comparison shows only what the tap itself sent.
    const std::size_t sent = Served("GroupSendMessage");
    ASSERT_NE(InView("Content/InputBar/ReleaseGroupMessageButton"), nullptr);
    ASSERT_TRUE(Click(*InView("Content/InputBar/ReleaseGroupMessageButton")));
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(TipText(), "请先输入任意内容");
    EXPECT_EQ(Served("GroupSendMessage"), sent);
    EXPECT_EQ(chat.messagelist.size(), 2u);
}

TEST_F(GroupMessageTest, ASendReloadsFromTheFirstPageWithAFreshAnchor) {
    AddTeam("晨练", other, 12);
    GroupMessageControl& chat = OpenChat();
    chat.UpdateCommentList();
    ASSERT_TRUE(Settle());
    StepFrames(2);
    ASSERT_EQ(chat.messagelist.size(), 12u);
    // A copy, because the reload replaces the anchor in place.
    const std::string oldAnchor = chat.messages.addtime;

    // The new message needs a later time than the old ones, or the fresh anchor could equal the
    // old one.
    clock.Advance(60);
    chat.messageInput->SetValue("大家好");
    ASSERT_TRUE(Click(*InView("Content/InputBar/ReleaseGroupMessageButton")));
    StepFrames(2);
    EXPECT_EQ(chat.messageInput->value(), "");
    EXPECT_EQ(chat.messages.startIndex, 0);
    // The store now has 13 messages, but the reload shows only the first ten: the second page
    // loaded before must not remain.
    ASSERT_EQ(chat.messagelist.size(), 10u);
    EXPECT_EQ(chat.messagelist.front().content, "大家好");
    EXPECT_EQ(chat.messagelist.front().name, "我");
    EXPECT_NE(chat.messages.addtime, oldAnchor);
    EXPECT_EQ(chat.messages.addtime, chat.messagelist.front().addtime);
    ExpectRowsAtTheirIndex(chat);
    EXPECT_FALSE(LoadingShown());
}

TEST_F(GroupMessageTest, MessagesOfOtherUsersAreShownAsWrittenNotAsMarkup) {
    AddTeam("[FF0000]红队[-]", other, 0);
    GroupMessageControl& chat = OpenChat();
    // The brackets and colour codes have to survive in the plain text; read as markup, they would
    // be missing from it.
    EXPECT_EQ(chat.titleLabel->plainText(), "[FF0000]红队[-](3)");
    chat.messageInput->SetValue("[00FF00]绿[-]");
    ASSERT_TRUE(Click(*InView("Content/InputBar/ReleaseGroupMessageButton")));
    StepFrames(2);
    const std::vector<GroupMessageItem*> rows = Rows(chat);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->contentLabel->plainText(), "[00FF00]绿[-]");
}

}  // namespace
}  // namespace teams
