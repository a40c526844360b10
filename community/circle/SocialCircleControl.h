#pragma once
// The community view behind the bottom bar's Class tab: four tabs (all posts, my posts, teams and
// class articles), each loaded by one request with the loading overlay. Posts come page by page
// into rows that re-lay themselves around their picture and emoticons; a like toggles, an own
// post is deleted after a question (its row is hidden, so every later row keeps its list index),
// a picture opens full screen. The view owns the community's lists and the selections that the
// sub-pages (post detail, team chat, article view) read through Instance while it waits under them.
//
// Every list request runs on its list's holder (PagedList): a tab change or a refresh replaces the
// holder, so a reply that arrives for the list it cleared is dropped instead of filling the new tab.

#include <memory>
#include <string>
#include <vector>

#include "app/backend/CommunityViews.h"
#include "app/kit/BaseView.h"
#include "app/kit/PagedList.h"
#include "community/circle/ArticleButton.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/image/Picture.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"

namespace circle {

class SocialCircleControl : public BaseView, public CommunityViews::SocialCircle {
public:
    using SocialCircleInfo = CommunityViews::SocialCircleInfo;
    using ArticleInfo = CommunityViews::ArticleInfo;
    using GroupInfo = CommunityViews::GroupInfo;

    enum class SocialType { NONE = -1, CIRCLEALL = 0, CIRCLEFRIEND = 1, CIRCLEMY = 2, CLASS = 3, GROUP = 4 };
    enum class ShareType { ALL = 0, FRIEND = 1, MY = 2 };
    // The name a share type travels by ("ALL", "FRIEND", "MY").
    [[nodiscard]] static const char* ShareTypeName(ShareType type);

    // The newest community view, until it is destroyed.
    static inline engine::InstanceSlot<SocialCircleControl> Instance;

    SocialType socialType = SocialType::CLASS;
    SocialType lastsocialType = SocialType::NONE;
    ShareType shareType = ShareType::ALL;

    // Wired in the template.
    engine::Ref<engine::UIScrollView> scrollview;
    engine::Ref<engine::GameObject> listParent;
    // The controls of the post tabs (new post, refresh), shown with the post list.
    engine::Ref<engine::GameObject> postTools;
    std::string circleItem;
    std::string circleView;
    engine::Ref<engine::UITexture> showTexture;
    engine::Ref<engine::GameObject> articleParent;
    std::string articleItem;
    std::string articleView;
    engine::Ref<engine::GameObject> groupView;
    engine::Ref<engine::GameObject> groupEmtypView;
    engine::Ref<engine::GameObject> groupParent;
    std::string groupItem;
    std::string groupMessageView;

    // The post pages: its startIndex, count (10) and addtime are the paging index, page size and
    // anchor of the post list.
    PagedList posts;
    PagedList groups;
    PagedList articles;

    std::size_t detailIndex = 0;
    std::string deleteCircleID;
    std::vector<engine::Ref<ArticleButton>> buttonlist;
    std::string articleTitle;
    std::string articleContenturl;
    bool groupRefresh = false;

    // --- Controls of the view -------------------------------------------------------------------
    void ChangeSocialType(bool state, const std::string& tabname);
    void UpdateCircleList();
    void RefreshCircle();
    [[nodiscard]] engine::Routine WaitResetGroupPosition();
    // Shows the picture full screen; nothing without one.
    void ShowTexture(const std::shared_ptr<const engine::Picture>& picture);

    // --- Row buttons ----------------------------------------------------------------------------
    void LikeCircle(std::size_t index);
    void DeleteCircle(std::size_t index);
    void EnsureDeleteCircle();
    void LookCircle(std::size_t index);
    void LookGroupMessage(std::size_t index);
    void LikeArticle(std::size_t index);
    void LookArticle(std::size_t index);

    // --- Back-end client ------------------------------------------------------------------------
    void ShowCircleList() override;
    void UpdateCircleLikes(const std::string& id, const std::string& likes) override;
    void DeleteCircleObj(const std::string& id) override;
    void SetArticles() override;
    void UpdateArticleLikes(const std::string& articleid, const std::string& likes) override;
    void ShowGroupEmpty() override;
    void ShowGroupList() override;

    // --- Sub-pages ------------------------------------------------------------------------------
    void UpdateCircleComments(std::size_t index, const std::string& count);
    void ResetGroupInfo(const std::string& name) override;
    void JudgeRefreshGroup() override;

    // Escape asks whether to quit.
    void KeyControl() override;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The toggle whose change list runs: its state and name.
    void ChangeSocialTypeFromToggle();
    void ClearData();
    void RequestShownTab();
    void RefreshGroup();
    [[nodiscard]] std::size_t IndexOfPost(const std::string& id) const;
    void FillPostRow(engine::GameObject& row, std::size_t index);
    void FillGroupRow(engine::GameObject& row, std::size_t index);
};

}  // namespace circle
