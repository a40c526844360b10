// The way a user goes through the teams, the shop and the wallet against the seeded stand-in,
// from the hall: a new team with two other users, a message in its chat, its rename and leaving
// it; the shop from the Personal tab, a slide of the carousel by a drag, a search and a tap on a
// goods tile; the binding of the messaging-service account and a withdrawal of 5 of 12.50.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/state/AppGlobal.h"
#include "community/circle/SocialCircleControl.h"
#include "community/shop/ShopControl.h"
#include "community/teams/GroupDetailControl.h"
#include "community/teams/GroupMessageControl.h"
#include "community/teams/NewGroupControl.h"
#include "community/teams/UpdateGroupControl.h"
#include "community/wallet/AccountControl.h"
#include "community/wallet/RecordControls.h"
#include "community/wallet/WithdrawControl.h"
#include "engine/core/Input.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "standins/backend/SeedData.h"
#include "tests/support/http/WebSteps.h"
#include "tests/support/standin/StandinAppTest.h"

namespace wallet {
namespace {

using engine::testing::StepWebUntil;

// Walks the seeded application in one long test. The helpers find objects by path, look teams up
// by name and feed the pointer frame by frame.
class CommunityRoadTest : public engine::testing::StandinAppTest {
protected:
    // Reports a missing object with its path and returns false, so an ASSERT_TRUE around the call
    // stops the test before a null object is clicked.
    bool ClickAt(const std::string& path) {
        engine::GameObject* object = InView(path);
        EXPECT_NE(object, nullptr) << path;
        return object && Click(*object);
    }
    // Returns the size of the list when no team has the name. The test uses both outcomes: an
    // index below the size means the team is listed, an index equal to it means the team is gone.
    static std::size_t TeamIndex(const std::string& name) {
        const auto& teams = circle::SocialCircleControl::Instance->grouplist;
        const auto found =
            std::find_if(teams.begin(), teams.end(), [&](const auto& t) { return t.name == name; });
        return static_cast<std::size_t>(found - teams.begin());
    }
    // The step after each change lets the application see this pointer state in a frame of its
    // own; without it, several states set in a row would collapse into the last one.
    static void PointerAt(const engine::Vector2& at, bool held) {
        engine::Input::SetMousePosition(at);
        engine::Input::SetMouseButton(0, held);
        Step(0.05f);
    }
    // Drags the carousel's middle slot `dx` pixels and lets the slide end.
    static void DragCarousel(const shop::ShopControl& view, float dx) {
        for (const auto& slot : view.bannerTrans) {
            // The middle slot is the one at x 0.
            if (slot->localPosition().x != 0)
                continue;
            const engine::Vector2 start =
                engine::UIRoot::WorldToScreen(*slot, slot->TransformPoint(engine::Vector3::zero()));
            PointerAt(start, true);
            // The press moves 20 pixels to the right first and then by dx from there, so a dx of
            // -150 ends 130 pixels left of the start. The release happens at that same point and
            // adds no movement.
            PointerAt(start + engine::Vector2(20, 0), true);
            PointerAt(start + engine::Vector2(20 + dx, 0), true);
            PointerAt(start + engine::Vector2(20 + dx, 0), false);
            // The steps above can move the slots, so going on with the loop might find another one
            // at x 0 and drag a second time.
            break;
        }
        // Fourteen steps of 0.05 seconds give the slide 0.7 seconds to finish.
        for (int i = 0; i < 14; ++i) Step(0.05f);
    }
};

TEST_F(CommunityRoadTest, ATeamTheShopAndAWithdrawal) {
    // The seed has to be in place before the login, because the demo user comes from it.
    Seed();
    StartWithLogin(LoginUser(standins::backend::SeedData::kDemoPhone));

    // A new team with two other users.
    ASSERT_TRUE(ClickAt("Content/Tabs/ClassTab"));
    ASSERT_TRUE(ClickAt("Content/Tab3"));
    StepFrames(2);
    ASSERT_TRUE(ClickAt("Content/ScrollView/GroupView/NewGroupButton"));
    StepFrames(2);
    teams::NewGroupControl& creation = *teams::NewGroupControl::Instance.get();
    creation.nameInput->SetValue("新战队");
    ASSERT_TRUE(ClickAt("Content/CreateNameView/Inner/CheckGroupNameButton"));
    for (std::size_t row : {0u, 1u}) ASSERT_TRUE(Click(*creation.users.Row(row)));
    // The two picked rows and the logged-in user make three members, the same 3 that the chat's
    // title shows later.
    EXPECT_EQ(creation.createButton->infoLabel->text(), "完成(3/30)");
    ASSERT_TRUE(Click(*creation.createButton));
    EXPECT_EQ(TipText(), "创建成功");
    CloseTip();
    ASSERT_EQ(CurrentView(), "ClassView");
    StepFrames(1);
    // The team list is loaded again over the network after the creation, so it is read only when
    // the requests have settled and the rows have had their frames.
    ASSERT_TRUE(Settle());
    StepFrames(2);
    // Looking the team up by name keeps the test independent of the place the list gives it. The
    // same index then serves for the row.
    const std::size_t team = TeamIndex("新战队");
    // A team that was not found would give an index one past the last row, so this has to stop the
    // test before the click.
    ASSERT_LT(team, circle::SocialCircleControl::Instance->grouplist.size());

    // Its chat, a message, the rename and leaving it.
    ASSERT_TRUE(Click(*circle::SocialCircleControl::Instance->groups.Row(team)));
    StepFrames(2);
    ASSERT_EQ(CurrentView(), "GroupMessagePanel");
    teams::GroupMessageControl& chat = *teams::GroupMessageControl::Instance.get();
    EXPECT_EQ(chat.titleLabel->text(), "新战队(3)");
    chat.messageInput->SetValue("大家好");
    ASSERT_TRUE(ClickAt("Content/InputBar/ReleaseGroupMessageButton"));
    StepFrames(2);
    // Calling front on an empty vector is undefined, hence the fatal check first.
    ASSERT_FALSE(chat.messagelist.empty());
    EXPECT_EQ(chat.messagelist.front().content, "大家好");
    ASSERT_TRUE(ClickAt("Content/TitleBar/DetailButton"));
    StepFrames(2);
    teams::GroupDetailControl& detail = *teams::GroupDetailControl::Instance.get();
    EXPECT_EQ(detail.userlist.size(), 3u);
    ASSERT_TRUE(Click(*detail.updateNameButton));
    teams::UpdateGroupControl::Instance->nameInput->SetValue("新名字");
    ASSERT_TRUE(ClickAt("Content/SaveGroupInfoButton"));
    StepFrames(1);
    EXPECT_EQ(detail.groupnameLabel->text(), "新名字");
    // The rename has to reach the chat that was opened before the detail view as well, with the
    // member count kept.
    EXPECT_EQ(chat.titleLabel->text(), "新名字(3)");
    ASSERT_TRUE(ClickAt("Content/QuitGroupButton"));
    EXPECT_EQ(CurrentView(), "ClassView");
    StepFrames(1);
    ASSERT_TRUE(Settle());
    StepFrames(2);
    // With the team gone the lookup runs to the end, and its result equals the size of the list.
    EXPECT_EQ(TeamIndex("新名字"), circle::SocialCircleControl::Instance->grouplist.size());

    // The shop from the Personal tab: a slide by a drag, a search and a tap on a tile.
    ASSERT_TRUE(ClickAt("Content/Tabs/PersonalTab"));
    ASSERT_TRUE(ClickAt("Content/ShopEntry"));
    ASSERT_TRUE(Settle());
    StepFrames(8);
    ASSERT_EQ(CurrentView(), "ShopView");
    shop::ShopControl& shop = *shop::ShopControl::Instance.get();
    // A slide already under way would mix with the drag, so the carousel must be at rest here.
    ASSERT_FALSE(shop.isBannerMove);
    DragCarousel(shop, -150);
    // The exact comparison also shows that the slide has ended, since a slot still in motion would
    // be somewhere on the way.
    EXPECT_EQ(shop.bannerTrans[0]->localPosition().x, 1080);
    shop.searchContentInput->SetValue("单车");
    ASSERT_TRUE(ClickAt("Content/SearchGoodButton"));
    const std::size_t bicycle = 1;
    ASSERT_EQ(shop.goodslist[bicycle].title, "动感单车");
    // The search does not reorder goodslist: the item keeps index 1 there, while its tile moves to
    // the first place, position 0.
    EXPECT_EQ(shop.goodsObjlist[bicycle]->transform().localPosition(), shop.TilePosition(0));
    ASSERT_TRUE(Click(*shop.goodsObjlist[bicycle]));
    ASSERT_FALSE(openedUrls.empty());
    EXPECT_EQ(openedUrls.back(), shop.goodslist[bicycle].openurl);
    ASSERT_TRUE(ClickAt("Content/TitleBar/BackButton"));

    // The wallet: the binding, then 5 of 12.50 withdrawn.
    ASSERT_EQ(CurrentView(), "PersonalView");
    ASSERT_TRUE(ClickAt("Content/WalletEntry"));
    AccountControl& wallet = *AccountControl::Instance.get();
    EXPECT_EQ(wallet.accountLabel->text(), "12.50");
    ASSERT_TRUE(ClickAt("Content/ToWithdrawButton"));
    // The first tap finds no bound account and starts the plug-in's login. The wait ends with its
    // answer, and the requests that follow fill wxOpenid, so a second tap is needed to open the
    // withdrawal view.
    ASSERT_TRUE(StepWebUntil([&] { return !wallet.waitCode; }));
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(AppGlobal::wxOpenid.empty());
    ASSERT_TRUE(ClickAt("Content/ToWithdrawButton"));
    ASSERT_EQ(CurrentView(), "WithdrawView");
    WithdrawControl& withdraw = *WithdrawControl::Instance.get();
    withdraw.moneyInput->SetValue("5");
    ASSERT_TRUE(Click(*withdraw.withdrawButton));
    CloseTip();
    // The balance goes from 12.50 to 7.50, but this line shows whole yuan and so reads 7. The
    // wallet's own label below shows the cents.
    EXPECT_EQ(withdraw.accountLabel->text(), "当前可提现余额7元，[607EFC] 全部提现[-]");
    ASSERT_TRUE(ClickAt("Content/TitleBar/BackButton"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(wallet.accountLabel->text(), "7.50");
    ASSERT_TRUE(ClickAt("Content/WithdrawRecordEntry"));
    StepFrames(5);
    WithdrawRecordControl& records = *WithdrawRecordControl::Instance.get();
    std::vector<std::string> states;
    // The states of the rows are collected and searched, so the new withdrawal may stand in
    // whichever row and other records do not disturb the check.
    for (std::size_t i = 0; i < records.recordlist.size(); ++i)
        states.push_back(records.records.Row(i)
                             ->transform()
                             .Find("StateLabel")
                             ->gameObject()
                             .GetComponent<engine::UILabel>()
                             ->text());
    EXPECT_NE(std::find(states.begin(), states.end(), "处理中"), states.end());
}

}  // namespace
}  // namespace wallet
