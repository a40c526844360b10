// The client against the stand-in back end in-process, for the records, community, wallet and
// shop scripts: every script of the table is served; rankings and statistics come back from the
// uploads the client made; posts, likes and comments go round; another user's post and team are
// out of reach; and a withdrawal binds the messaging-service identity the wallet fetched.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/backend/AppUrl.h"
#include "app/backend/SessionToken.h"
#include "app/kit/AppControl.h"
#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "standins/backend/WalletTable.h"
#include "tests/app/backend/PhpStandinTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

using Calls = std::vector<std::string>;

// Plays several users with a single client. A user is known to the back end by the id and the
// session token, so changing these two is enough to act as somebody else.
class CommunityRoadTest : public PhpStandinTest {
protected:
    // Logs in a second user and comes back as the first: the user id and the token of each.
    struct Login {
        std::string userid;
        std::string token;
    };
    // Has to be called while the user is logged in and before InitUserData, which empties the id.
    Login Current() const { return {AppGlobal::userid, SessionToken::Get()}; }
    // Changes only the id and the token. The name, the phone and the other fields of AppGlobal
    // stay those of the user registered last, so a test must not rely on them afterwards.
    static void Become(const Login& login) {
        AppGlobal::userid = login.userid;
        SessionToken::Store(login.token);
    }

    // Every upload lasts 300 seconds and burns 40, whatever its distance, so the sums are easy to
    // follow. The ASSERT leaves only this helper: the calling test goes on after a failure.
    void Upload(AppGlobal::DeviceType kind, float metres) {
        KelvoGlobal::deviceType = static_cast<std::int32_t>(kind);
        KelvoGlobal::playerStatistics.Distance = metres;
        KelvoGlobal::playerStatistics.Second = 300;
        KelvoGlobal::calorie = 40;  // the rowing machine's counter
        // The same 40 is put in both places because rowing is stored from the counter and the
        // other machines from the integrated value.
        KelvoGlobal::playerStatistics.Calories = 40;
        ASSERT_TRUE(Run(php().SaveStatistics()));
    }
};

TEST_F(CommunityRoadTest, EveryScriptOfTheTableIsServed) {
    // Walks the client's own table, so a script added there is asked for here without a change to
    // the test. The posts carry an empty form and nobody is logged in: a refusal is good enough,
    // as long as it comes with status 200 and a "state".
    for (const AppUrl::Script& script : AppUrl::Scripts()) {
        SCOPED_TRACE(script.path);
        engine::WebRequest request = script.kind == AppUrl::Kind::Get
                                         ? engine::WebRequest::Get(*script.address)
                                         : engine::WebRequest::Post(*script.address, engine::WebForm());
        request.Send();
        ASSERT_TRUE(engine::testing::StepWebUntil([&] { return request.done(); }));
        EXPECT_EQ(request.statusCode(), 200);
        EXPECT_NE(request.text().find("\"state\""), std::string::npos);
    }
}

TEST_F(CommunityRoadTest, RankingAndStatisticsComeFromTheClientsUploads) {
    RegisterByPhone("13800000001", "Ann");
    const Login ann = Current();
    Upload(AppGlobal::DeviceType::Rowing, 2500);
    Upload(AppGlobal::DeviceType::Bicycle, 10000);
    Upload(AppGlobal::DeviceType::Rowing, 1000);
    // Empties the fields of the first user before the second registers; ann keeps the pair needed
    // to come back.
    AppControl::InitUserData();
    RegisterByPhone("13800000002", "Bob");
    Upload(AppGlobal::DeviceType::Rowing, 5000);
    Become(ann);

    auto& rank = MakeView<RecordingRank>("RankView");
    // Only rowing counts here. Ann has 2500 + 1000 metres, which is 3.50 kilometres, and Bob has
    // 5000, which is 5.00. So Ann is second with 3.50 in a list of two, and her ten kilometres on
    // the bicycle change nothing.
    ASSERT_TRUE(Run(php().GetRankPersonal("Rowing", "Today")));
    EXPECT_EQ(ViewCalls(), Calls{"Rank.ShowRankPersonal(2,3.50):2"});
    ASSERT_EQ(rank.ranklist.size(), 2u);
    EXPECT_EQ(rank.ranklist[0].username, "Bob");
    EXPECT_EQ(rank.ranklist[0].value, "5.00");
    EXPECT_EQ(rank.ranklist[0].gender, "2");
    EXPECT_NE(rank.ranklist[0].headurl.find("/PelmarSports/photos/"), std::string::npos);

    // The calls of all views go into one list, so it is emptied before each part that compares it
    // whole.
    ViewCalls().clear();
    auto& statistics = MakeView<RecordingStatistics>("StatisticsView");
    // Two rowing uploads and one on the bicycle give 2,1,0,0. The entries keep the order of the
    // uploads, with distances in kilometres and times in seconds.
    ASSERT_TRUE(Run(php().GetUserStatistics()));
    EXPECT_EQ(ViewCalls(), Calls{"Statistics.SetStatisticsView:2,1,0,0"});
    EXPECT_FLOAT_EQ(statistics.rowinglist[0].Distance, 2.5f);
    EXPECT_FLOAT_EQ(statistics.bicyclelist[0].Distance, 10.f);
    EXPECT_FLOAT_EQ(statistics.rowinglist[1].Second, 300.f);

    ViewCalls().clear();
    MakeView<RecordingPersonal>("PersonalView");
    ASSERT_TRUE(Run(php().GetPersonalInfo()));
    // Three uploads of 40 make the 120, across both machines; the 60 is the weight that
    // RegisterByPhone enters.
    EXPECT_EQ(ViewCalls(), Calls{"Personal.SetSportsAndHealthData(120,120,60,)"});
}

TEST_F(CommunityRoadTest, PostsGoRoundAndOnlyTheirAuthorDeletesThem) {
    RegisterByPhone("13800000001", "Ann");
    const Login ann = Current();
    MakeView<RecordingNewCircle>("NewCircleView");
    // The four bytes at the end of the text are an emoji. It is dropped on the way, so Bob reads
    // the text without it.
    ASSERT_TRUE(Run(php().CreateSocialCircle("今天划了五公里\xF0\x9F\x98\x80", "", "ALL", kJpeg)));
    EXPECT_EQ(ViewCalls(), Calls{"NewCircle.ReleaseSuccess"});
    AppControl::InitUserData();
    RegisterByPhone("13800000002", "Bob");

    auto& circle = MakeView<RecordingSocialCircle>("SocialCircleView");
    ViewCalls().clear();
    ASSERT_TRUE(Run(php().GetSocialCircle("ALL", 0, 10, "")));
    ASSERT_EQ(circle.circlelist.size(), 1u);
    // A copy, so the id stays usable whatever later calls do to the list of the view.
    const auto post = circle.circlelist[0];
    EXPECT_EQ(post.content, "今天划了五公里");
    EXPECT_EQ(post.name, "Ann");
    EXPECT_NE(post.contenturl.find("/PelmarSports/photos/"), std::string::npos);
    EXPECT_FALSE(post.ilike);

    ASSERT_TRUE(Run(php().LikeCircle(post.id)));
    MakeView<RecordingCircleDetail>("CircleDetailView");
    ASSERT_TRUE(Run(php().CommentCircle(post.id, "厉害")));
    // Bob is not the author. The routine still ends normally, and the refusal shows only in the
    // tip.
    ASSERT_TRUE(Run(php().DeleteCircle(post.id)));
    EXPECT_EQ(TipText(), "只能删除自己的动态");
    HideTip();
    // Four operations leave three calls, because the refused deletion tells no view. The 1 after
    // the id is the new number of likes.
    EXPECT_EQ(ViewCalls(),
              (Calls{"SocialCircle.ShowCircleList:1", "SocialCircle.UpdateCircleLikes(" + post.id + ",1)",
                     "CircleDetail.SendSuccess"}));

    // The same deletion succeeds once the id and the token are the author's.
    Become(ann);
    ViewCalls().clear();
    ASSERT_TRUE(Run(php().DeleteCircle(post.id)));
    EXPECT_EQ(ViewCalls(), Calls{"SocialCircle.DeleteCircleObj(" + post.id + ")"});
}

TEST_F(CommunityRoadTest, ATeamIsMadeTalkedInAndOnlyItsOwnerRenamesIt) {
    RegisterByPhone("13800000001", "Ann");
    const Login ann = Current();
    AppControl::InitUserData();
    RegisterByPhone("13800000002", "Bob");
    const Login bob = Current();
    Become(ann);

    auto& offered = MakeView<RecordingNewGroup>("NewGroupView");
    ASSERT_TRUE(Run(php().GetTotalUserInfo()));
    // Two users are registered and one is offered: whoever asks is left out of the list.
    ASSERT_EQ(offered.userlist.size(), 1u) << TipText();
    // Only Bob is passed in, yet the team counts two people, because its maker becomes a member
    // too. The sign at the end of the name is stripped like an emoji.
    ASSERT_TRUE(Run(php().CreateGroup("晨练队\xE2\x9C\x88", {offered.userlist[0].userid})));
    auto& circle = MakeView<RecordingSocialCircle>("SocialCircleView");
    ASSERT_TRUE(Run(php().GetUserGroup()));
    ASSERT_EQ(circle.grouplist.size(), 1u);
    const std::string team = circle.grouplist[0].id;
    EXPECT_EQ(circle.grouplist[0].name, "晨练队");
    EXPECT_EQ(circle.grouplist[0].peopleCount, "2");

    MakeView<RecordingGroupMessage>("GroupMessagePanel");
    ASSERT_TRUE(Run(php().SendGroupMessage(team, "明早见")));
    Become(bob);
    auto& chat = MakeView<RecordingGroupMessage>("GroupMessagePanel2");
    (void)chat;
    // Drops what Ann's steps left, so the list compared at the end holds only Bob's.
    ViewCalls().clear();
    ASSERT_TRUE(Run(php().GetUserGroupMessage(team, 0, 10, "")));
    MakeView<RecordingUpdateGroup>("UpdateGroupView");
    // Bob is a member but not the owner, so reading the messages works and renaming does not.
    ASSERT_TRUE(Run(php().UpdateGroup(team, "抢来的队名")));
    EXPECT_EQ(TipText(), "只有队长可以修改战队名称");
    HideTip();
    auto& detail = MakeView<RecordingGroupDetail>("GroupDetailView");
    // Bob asks, but the owner reported is still Ann.
    ASSERT_TRUE(Run(php().GetGroupDetail(team)));
    EXPECT_EQ(detail.userlist.size(), 2u);
    ASSERT_TRUE(Run(php().QuitGroup(team)));
    // The refused rename is missing here: its view was never told.
    EXPECT_EQ(ViewCalls(),
              (Calls{"GroupMessage.ShowCommentList:1", "GroupDetail.ShowGroupDetail(" + ann.userid + "):2",
                     "GroupDetail.QuitSuccess"}));
}

TEST_F(CommunityRoadTest, AWithdrawalBindsTheIdentityTheWalletFetched) {
    RegisterByPhone("13800000001", "Ann");
    // The income is written straight to the database, in cents: 2000 are 20.00 yuan.
    backend_->database().Transact([](standins::backend::Connection& c) {
        standins::backend::WalletTable(c).AddIncome(std::stoll(AppGlobal::userid), 2000, "红包",
                                                    "2024-01-01 08:00:00");
    });
    AppGlobal::wxCode = "SIMWXCODE1@ann";
    ASSERT_TRUE(Run(php().IEGetWXUserInfo()));
    ASSERT_EQ(AppGlobal::wxOpenid, "oSIM-ann");
    MakeView<RecordingWithdraw>("WithdrawView");
    MakeView<RecordingAccount>("AccountView");
    // 10.5 yuan are 1050 cents, and 2000 - 1050 = 950 leaves the 9.50 shown in the account, next
    // to the unchanged income of 20.00.
    ASSERT_TRUE(Run(php().WithdrawWX("10.5")));
    EXPECT_EQ(TipText(), "提现申请已提交");
    HideTip();
    ASSERT_TRUE(Run(php().GetAccountInfo()));
    EXPECT_EQ(ViewCalls(),
              (Calls{"Withdraw.RefreshAccount(1050)", "Account.SetAccountInfo(9.50,20.00,0.00)"}));
    // The identity is bound: another one is not paid.
    AppGlobal::wxOpenid = "oSIM-eve";
    // One yuan is well within the 9.50 left, so the amount cannot be the reason for the refusal.
    ASSERT_TRUE(Run(php().WithdrawWX("1")));
    EXPECT_EQ(TipText(), "提现只能到账本人绑定的微信");
}

}  // namespace
