#pragma once
// The views of the records and community screens that the back-end client fills and calls back,
// as the client sees them: the social view with its posts, articles and teams, the post detail,
// the new post, the team detail, chat, creation and rename, the statistics and ranking views, the
// shop and the wallet. The records they hold are declared here, beside the interfaces, because
// the client builds them; the views use them under the same names.
//
// Each view class derives from its interface and holds its slot from awake to destroy, beside
// its own `Instance`; the client writes a view's lists and calls it only while its slot is held,
// so a reply that arrives after the view is gone reaches nobody.
//
//   class RankControl : public BaseView, public CommunityViews::Rank { ... };
//   void RankControl::Awake()     { ...; CommunityViews::rank.Set(this); }
//   void RankControl::OnDestroy() { ...; CommunityViews::rank.Clear(this); }

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "device/KelvoGlobal.h"
#include "engine/core/InstanceSlot.h"

class CommunityViews {
public:
    // --- Records the replies fill (every field a text unless stated) -------------------------
    struct ArticleInfo {
        std::string id;
        std::string title;
        std::string titleurl;
        std::string likes;
        std::string contenturl;
    };
    struct SocialCircleInfo {
        std::string id;
        std::string userid;
        std::string headurl;
        std::string name;
        std::string content;
        std::string contenturl;
        std::string emoticon;
        std::string likeCount;
        bool ilike = false;
        std::string commentCount;
        std::string addtime;
    };
    struct GroupInfo {
        std::string id;
        std::string name;
        std::string peopleCount;
        std::string msgCount;
        std::string newMsgCount;
    };
    // A comment of a post, or a message of a team's chat.
    struct CommentInfo {
        std::string id;
        std::string userid;
        std::string headurl;
        std::string name;
        std::string content;
        std::string addtime;
    };
    // A member of a team, or a user offered as one.
    struct UserInfo {
        std::string userid;
        std::string headurl;
        std::string name;
    };
    // A banner or a goods item; the replies fill only the link, the picture and the goods' title.
    struct GoodsInfo {
        std::string openurl;
        std::string textureurl;
        std::string title;
        std::vector<std::string> tags;
        std::string price;
        std::string originalPrice;
        std::string shopname;
        std::string address;
    };
    struct IncomeInfo {
        std::string addtime;
        std::string money;
    };
    struct WithdrawInfo {
        std::string addtime;
        std::string money;
        std::string state;  // "0": still being processed
    };

    // --- Social circle, articles and teams ---------------------------------------------------
    // The social view. The client appends to its lists; the view clears them when it restarts one.
    class SocialCircle {
    public:
        std::vector<SocialCircleInfo> circlelist;
        std::vector<ArticleInfo> articlelist;
        std::vector<GroupInfo> grouplist;
        // The team whose chat, detail or rename view is open, as an index of grouplist.
        std::size_t groupIndex = 0;

        // A page of posts was appended.
        virtual void ShowCircleList() = 0;
        // The like of a post was accepted; `likes` is its count after the change.
        virtual void UpdateCircleLikes(const std::string& id, const std::string& likes) = 0;
        // The deletion of a post was accepted.
        virtual void DeleteCircleObj(const std::string& id) = 0;
        // The article list arrived.
        virtual void SetArticles() = 0;
        virtual void UpdateArticleLikes(const std::string& articleid, const std::string& likes) = 0;
        // The list of teams was refused: the user is in none.
        virtual void ShowGroupEmpty() = 0;
        // Teams were appended.
        virtual void ShowGroupList() = 0;
        // The chosen team was renamed: its entry and row take the new name.
        virtual void ResetGroupInfo(const std::string& name) = 0;
        // The user's teams changed: the teams tab reloads on the next frame when it is shown.
        virtual void JudgeRefreshGroup() = 0;

    protected:
        ~SocialCircle() = default;
    };

    // The detail view of a post.
    class CircleDetail {
    public:
        std::vector<CommentInfo> commentlist;

        // A comment was accepted.
        virtual void SendSuccess() = 0;
        // A page of comments was appended.
        virtual void ShowCommentList() = 0;

    protected:
        ~CircleDetail() = default;
    };

    // The new-post view.
    class NewCircle {
    public:
        virtual void ReleaseSuccess() = 0;

    protected:
        ~NewCircle() = default;
    };

    // The detail view of a team.
    class GroupDetail {
    public:
        std::vector<UserInfo> userlist;

        // The members arrived; `ownerid` is the user who owns the team.
        virtual void ShowGroupDetail(const std::string& ownerid) = 0;
        // The user left the team.
        virtual void QuitSuccess() = 0;

    protected:
        ~GroupDetail() = default;
    };

    // The chat view of a team.
    class GroupMessage {
    public:
        std::vector<CommentInfo> messagelist;

        // A message was accepted.
        virtual void SendSuccess() = 0;
        // A page of messages was appended.
        virtual void ShowCommentList() = 0;

    protected:
        ~GroupMessage() = default;
    };

    // The new-team view.
    class NewGroup {
    public:
        std::vector<UserInfo> userlist;

        // The users offered as members arrived.
        virtual void ShowUserList() = 0;
        virtual void CreateSuccess() = 0;

    protected:
        ~NewGroup() = default;
    };

    // The rename view of a team.
    class UpdateGroup {
    public:
        virtual void SaveSuccess() = 0;

    protected:
        ~UpdateGroup() = default;
    };

    // --- Records -----------------------------------------------------------------------------
    // The statistics summary: the uploaded workouts per machine (distances in kilometres).
    class Statistics {
    public:
        std::vector<KelvoGlobal::Statistics> rowinglist;
        std::vector<KelvoGlobal::Statistics> bicyclelist;
        std::vector<KelvoGlobal::Statistics> treadmilllist;
        std::vector<KelvoGlobal::Statistics> skilist;

        // Empties the four lists.
        void InitList() {
            rowinglist.clear();
            bicyclelist.clear();
            treadmilllist.clear();
            skilist.clear();
        }
        // The lists were filled.
        virtual void SetStatisticsView() = 0;

    protected:
        ~Statistics() = default;
    };

    // The distance ranking.
    class Rank {
    public:
        std::vector<AppGlobal::RankPersonal> ranklist;

        // The rows were filled; the user's own rank ("" when the reply had none) and value.
        virtual void ShowRankPersonal(const std::string& myrank, const std::string& myvalue) = 0;

    protected:
        ~Rank() = default;
    };

    // --- Shop and wallet ---------------------------------------------------------------------
    class Shop {
    public:
        std::vector<GoodsInfo> bannerlist;
        std::vector<GoodsInfo> goodslist;

        virtual void SetBanner() = 0;
        virtual void SetGoods() = 0;

    protected:
        ~Shop() = default;
    };

    // The wallet view.
    class Account {
    public:
        // The withdrawable balance, the total income and today's income, as the back end wrote them.
        virtual void SetAccountInfo(const std::string& currentAccount, const std::string& totalAccount,
                                    const std::string& todayAccount) = 0;

    protected:
        ~Account() = default;
    };

    // The withdrawal view.
    class Withdraw {
    public:
        // A withdrawal of `cents` (the amount sent) was accepted.
        virtual void RefreshAccount(std::int64_t cents) = 0;

    protected:
        ~Withdraw() = default;
    };

    class IncomeRecord {
    public:
        std::vector<IncomeInfo> recordlist;

        virtual void ShowRecord() = 0;

    protected:
        ~IncomeRecord() = default;
    };

    class WithdrawRecord {
    public:
        std::vector<WithdrawInfo> recordlist;

        virtual void ShowRecord() = 0;

    protected:
        ~WithdrawRecord() = default;
    };

    static inline engine::InstanceSlot<SocialCircle> socialCircle;
    static inline engine::InstanceSlot<CircleDetail> circleDetail;
    static inline engine::InstanceSlot<NewCircle> newCircle;
    static inline engine::InstanceSlot<GroupDetail> groupDetail;
    static inline engine::InstanceSlot<GroupMessage> groupMessage;
    static inline engine::InstanceSlot<NewGroup> newGroup;
    static inline engine::InstanceSlot<UpdateGroup> updateGroup;
    static inline engine::InstanceSlot<Statistics> statistics;
    static inline engine::InstanceSlot<Rank> rank;
    static inline engine::InstanceSlot<Shop> shop;
    static inline engine::InstanceSlot<Account> account;
    static inline engine::InstanceSlot<Withdraw> withdraw;
    static inline engine::InstanceSlot<IncomeRecord> incomeRecord;
    static inline engine::InstanceSlot<WithdrawRecord> withdrawRecord;

    CommunityViews() = delete;
};
