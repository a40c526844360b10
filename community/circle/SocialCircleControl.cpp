/*
 * Drives the community view from tab choice to filled rows. A tab or button starts a back-end
 * request on a PagedList with the loading overlay shown; the filled lists are then turned into
 * rows by the Show and Set methods, which the back end calls through CommunityViews::socialCircle.
 * Rows and sub-pages refer to entries by list index, so those indexes must stay valid until the
 * list is cleared, and replies that name an id are mapped back to an index first. Clearing has to
 * come before a new request, because it replaces the holder requests run on.
 */
#include "community/circle/SocialCircleControl.h"

#include <algorithm>

#include "app/backend/AppPhp.h"
#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"
#include "app/views/QuitDialog.h"
#include "community/circle/GroupItem.h"
#include "community/circle/PictureViewer.h"
#include "community/circle/SocialCircleItem.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIToggle.h"

namespace circle {
namespace {

void ShowLoading() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
}

void HideLoading() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideDataLoading();
}

// Null covers both a row that does not exist and a row without the component, so callers test one
// pointer before updating what is on screen.
template <class T>
T* RowComponent(const PagedList& list, std::size_t index) {
    engine::GameObject* row = list.Row(index);
    return row ? row->GetComponent<T>() : nullptr;
}

}  // namespace

// FRIEND and MY are matched by name; ALL and values outside the enum both end at the final return.
const char* SocialCircleControl::ShareTypeName(ShareType type) {
    switch (type) {
        case ShareType::FRIEND:
            return "FRIEND";
        case ShareType::MY:
            return "MY";
        case ShareType::ALL:
            break;
    }
    return "ALL";
}

// The strings are what the template's events and the delete dialog call by, so a renamed entry
// must be renamed there too. ChangeSocialType is bound to the variant without arguments, since a
// toggle event passes none.
void SocialCircleControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    table.Add("ChangeSocialType", &SocialCircleControl::ChangeSocialTypeFromToggle);
    table.Add("UpdateCircleList", &SocialCircleControl::UpdateCircleList);
    table.Add("RefreshCircle", &SocialCircleControl::RefreshCircle);
    table.Add("WaitResetGroupPosition", &SocialCircleControl::WaitResetGroupPosition);
    table.Add("EnsureDeleteCircle", &SocialCircleControl::EnsureDeleteCircle);
}

void SocialCircleControl::Awake() {
    // The newest community view takes the slot: the fresh view that a new post leads to lies over
    // the old one, which waits on the back stack, and its rows must read its own lists.
    Instance.Set(this);
    CommunityViews::socialCircle.Set(this);
    // The post list's first child is its "加载更多" control, which the table lays out last.
    posts.Attach(*this, listParent.get(), circleItem, "SocialCircleItem", 1, scrollview.get());
    // The team and article grids start without a child of their own, hence 0 where the post list
    // passes 1 for its control.
    groups.Attach(*this, groupParent.get(), groupItem, "GroupItem", 0, scrollview.get());
    articles.Attach(*this, articleParent.get(), articleItem, "ArticleButton", 0, scrollview.get());
}

void SocialCircleControl::Start() {
    ResizeUI();
    shareType = ShareType::ALL;
    socialType = SocialType::CLASS;
    // NONE matches no tab, so the first tab that reports itself as on counts as a change and goes
    // through ClearData before its request.
    lastsocialType = SocialType::NONE;
    ClearData();
}

void SocialCircleControl::Update() {
    KeyControl();
    // The flag is lowered before the reload, so one mark leads to one request and not to one in
    // each frame.
    if (groupRefresh) {
        groupRefresh = false;
        RefreshGroup();
    }
}

void SocialCircleControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::socialCircle.Clear(this);
}

void SocialCircleControl::KeyControl() {
    QuitDialog::AskOnEscape(*this);
}

// Lists and the selections into them are reset together: an index or id kept from the old lists
// could point at another post or team once new data arrives.
void SocialCircleControl::ClearData() {
    posts.Clear(circlelist);
    detailIndex = 0;
    deleteCircleID.clear();
    articles.Clear(articlelist);
    buttonlist.clear();
    articleTitle.clear();
    articleContenturl.clear();
    groups.Clear(grouplist);
    groupIndex = 0;
    groupRefresh = false;
}

// --- Tabs ---------------------------------------------------------------------------------------

void SocialCircleControl::ChangeSocialTypeFromToggle() {
    if (const engine::UIToggle* toggle = engine::UIToggle::current())
        ChangeSocialType(toggle->value(), toggle->name());
}

void SocialCircleControl::ChangeSocialType(bool state, const std::string& tabname) {
    // Switching tabs also reports the toggle that goes off. Ignoring it leaves one request per
    // switch, made by the tab that goes on.
    if (!state)
        return;
    if (tabname == "Tab2") {
        socialType = SocialType::CIRCLEMY;
        shareType = ShareType::MY;
    } else if (tabname == "Tab3") {
        // The team and class tabs leave shareType as it was, since it is read for post requests
        // alone and both post tabs set it themselves.
        socialType = SocialType::GROUP;
    } else if (tabname == "Tab4") {
        socialType = SocialType::CLASS;
    } else {
        // Tab1 has no test of its own: it lands here, as does an unknown name.
        socialType = SocialType::CIRCLEALL;
        shareType = ShareType::ALL;
    }
    if (socialType != lastsocialType) {
        lastsocialType = socialType;
        // Clearing also resets the scroll view and destroys every row, tile and team row.
        ClearData();
    }
    RequestShownTab();
}

// The panels are switched before the back end is looked up, so the tab changes on screen even
// without one. The overlay comes after that check, because without a request no reply would follow
// to end it.
void SocialCircleControl::RequestShownTab() {
    const bool postsShown = socialType == SocialType::CIRCLEALL || socialType == SocialType::CIRCLEMY;
    for (const engine::Ref<engine::GameObject>& shown : {listParent, postTools})
        if (shown)
            shown->SetActive(postsShown);
    if (articleParent)
        articleParent->SetActive(socialType == SocialType::CLASS);
    if (groupView)
        groupView->SetActive(socialType == SocialType::GROUP);
    AppPhp* php = AppPhp::Require("SocialCircleControl");
    if (!php)
        return;
    if (postsShown)
        posts.Request(
            php->GetSocialCircle(ShareTypeName(shareType), posts.startIndex, posts.count, posts.addtime));
    else if (socialType == SocialType::CLASS)
        articles.Request(php->GetClassArticles());
    else if (socialType == SocialType::GROUP)
        groups.Request(php->GetUserGroup());
    ShowLoading();
}

// --- Posts --------------------------------------------------------------------------------------

void SocialCircleControl::UpdateCircleList() {
    AppPhp* php = AppPhp::Require("SocialCircleControl");
    if (!php)
        return;
    // Moves on by one page: with a page size of 10, a start index of 0 becomes 10, then 20. The
    // back end is checked first, so a missing one does not skip a page.
    posts.startIndex += posts.count;
    posts.Request(
        php->GetSocialCircle(ShareTypeName(shareType), posts.startIndex, posts.count, posts.addtime));
    ShowLoading();
}

void SocialCircleControl::RefreshCircle() {
    AppPhp* php = AppPhp::Require("SocialCircleControl");
    // The old rows go even when there is no back end, and the request below reads the paging
    // values as they stand after clearing.
    posts.Clear(circlelist);
    detailIndex = 0;
    if (!php)
        return;
    posts.Request(
        php->GetSocialCircle(ShareTypeName(shareType), posts.startIndex, posts.count, posts.addtime));
    ShowLoading();
}

void SocialCircleControl::ShowCircleList() {
    // The first post's time serves as the anchor sent with later page requests. An empty list has
    // no front element to read, so the anchor is left alone then.
    if (!circlelist.empty())
        posts.TakeAnchor(circlelist.front().addtime);
    // The count is that of the whole list, not of the page that just arrived.
    posts.BuildRows(circlelist.size(),
                    [this](engine::GameObject& row, std::size_t index) { FillPostRow(row, index); });
    posts.RelayNextFrame();
}

void SocialCircleControl::FillPostRow(engine::GameObject& row, std::size_t index) {
    if (auto* item = row.GetComponent<SocialCircleItem>())
        item->SetItem(index);
}

// Returns the list's size when no post has the id, so callers must compare the result with the
// size before using it.
std::size_t SocialCircleControl::IndexOfPost(const std::string& id) const {
    const auto found = std::find_if(circlelist.begin(), circlelist.end(),
                                    [&](const SocialCircleInfo& post) { return post.id == id; });
    return static_cast<std::size_t>(found - circlelist.begin());
}

void SocialCircleControl::LikeCircle(std::size_t index) {
    AppPhp* php = AppPhp::Require("SocialCircleControl");
    if (php && index < circlelist.size())
        StartRoutine(php->LikeCircle(circlelist[index].id));
}

// The reply carries the new count but not the direction, so the flag is flipped here: a post that
// was liked becomes not liked, and the reverse. An id that is no longer in the list, for example
// after a tab change, is ignored.
void SocialCircleControl::UpdateCircleLikes(const std::string& id, const std::string& likes) {
    const std::size_t index = IndexOfPost(id);
    if (index >= circlelist.size())
        return;
    SocialCircleInfo& post = circlelist[index];
    post.ilike = !post.ilike;
    if (auto* item = RowComponent<SocialCircleItem>(posts, index))
        item->ShowLikes(likes, post.ilike);
}

void SocialCircleControl::DeleteCircle(std::size_t index) {
    if (index >= circlelist.size())
        return;
    // The id is stored because the dialog calls EnsureDeleteCircle by name and without arguments.
    // An id stays right even if the list changes while the question is open, which an index would
    // not.
    deleteCircleID = circlelist[index].id;
    TipsControl* tips = TipsControl::Instance.get();
    if (!deleteCircleID.empty() && tips)
        tips->ShowDialog(ConstString::IfDelete, this, "EnsureDeleteCircle", ConstString::Ensure, nullptr, "",
                         ConstString::Cancel);
}

void SocialCircleControl::EnsureDeleteCircle() {
    TipsControl* tips = TipsControl::Instance.get();
    // The dialog closes before the back end is checked, so it does not stay open when there is
    // none.
    if (tips)
        tips->HideDialog();
    AppPhp* php = AppPhp::Require("SocialCircleControl");
    if (!php)
        return;
    StartRoutine(php->DeleteCircle(deleteCircleID));
    ShowLoading();
}

// Ends the overlay that EnsureDeleteCircle started, also when the post is no longer listed. The
// entry itself stays in circlelist; the relay closes the gap the hidden row leaves.
void SocialCircleControl::DeleteCircleObj(const std::string& id) {
    const std::size_t index = IndexOfPost(id);
    if (engine::GameObject* row = index < circlelist.size() ? posts.Row(index) : nullptr) {
        row->SetActive(false);
        posts.RequestRelay();
    }
    HideLoading();
}

void SocialCircleControl::UpdateCircleComments(std::size_t index, const std::string& count) {
    if (index >= circlelist.size())
        return;
    // The list is updated even when the post has no row, so data and display do not depend on each
    // other.
    circlelist[index].commentCount = count;
    if (auto* item = RowComponent<SocialCircleItem>(posts, index))
        item->ShowCommentCount(count);
}

void SocialCircleControl::LookCircle(std::size_t index) {
    if (index >= circlelist.size())
        return;
    // Set before the view changes, because the detail page reads the selection from this view.
    detailIndex = index;
    if (AppControl* control = AppControl::Instance.get())
        control->ChangeViewStay(circleView);
}

void SocialCircleControl::ShowTexture(const std::shared_ptr<const engine::Picture>& picture) {
    PictureViewer::Show(showTexture.get(), picture);
}

// --- Class articles -----------------------------------------------------------------------------

void SocialCircleControl::SetArticles() {
    // FillTile is handed buttonlist for each tile, so the entries of an earlier build are dropped
    // first.
    buttonlist.clear();
    articles.BuildEachFrame(articlelist.size(), [this](engine::GameObject& tile, std::size_t index) {
        ArticleButton::FillTile(tile, index, articlelist, buttonlist);
    });
}

void SocialCircleControl::LikeArticle(std::size_t index) {
    ArticleButton::SendLike(*this, "SocialCircleControl", articlelist, index);
}

// Matches by article id, as a reply may come after the order or content of the list has changed.
void SocialCircleControl::UpdateArticleLikes(const std::string& articleid, const std::string& likes) {
    ArticleButton::ShowLiked(articlelist, buttonlist, articleid, likes);
}

void SocialCircleControl::LookArticle(std::size_t index) {
    ArticleButton::Open(articlelist, index, articleView, articleTitle, articleContenturl);
}

// --- Teams --------------------------------------------------------------------------------------

void SocialCircleControl::ShowGroupEmpty() {
    // The note is shown without building rows, and this path takes the overlay down itself.
    if (groupEmtypView)
        groupEmtypView->SetActive(true);
    HideLoading();
}

void SocialCircleControl::ShowGroupList() {
    if (groupEmtypView)
        groupEmtypView->SetActive(false);
    groups.BuildRows(grouplist.size(),
                     [this](engine::GameObject& row, std::size_t index) { FillGroupRow(row, index); });
    groups.RelayNextFrame();
}

void SocialCircleControl::FillGroupRow(engine::GameObject& row, std::size_t index) {
    if (auto* item = row.GetComponent<GroupItem>())
        item->SetItem(index);
}

void SocialCircleControl::LookGroupMessage(std::size_t index) {
    if (index >= grouplist.size())
        return;
    // Besides telling the chat page which team to show, this index is what ResetGroupInfo later
    // uses to find the team to rename.
    groupIndex = index;
    if (AppControl* control = AppControl::Instance.get())
        control->ChangeViewStay(groupMessageView);
}

void SocialCircleControl::ResetGroupInfo(const std::string& name) {
    if (groupIndex >= grouplist.size())
        return;
    // The name goes into the list first, since SetItem is given nothing but the index.
    grouplist[groupIndex].name = name;
    if (auto* item = RowComponent<GroupItem>(groups, groupIndex))
        item->SetItem(groupIndex);
}

// Leaves a mark for Update instead of loading at once. On the other tabs no mark is needed:
// choosing the team tab requests the teams anyway.
void SocialCircleControl::JudgeRefreshGroup() {
    if (socialType == SocialType::GROUP)
        groupRefresh = true;
}

void SocialCircleControl::RefreshGroup() {
    groups.Clear(grouplist);
    groupIndex = 0;
    AppPhp* php = AppPhp::Require("SocialCircleControl");
    if (!php)
        return;
    groups.Request(php->GetUserGroup());
    ShowLoading();
}

// Bound to the team tab after ChangeSocialType, so the panel has been switched on by the time the
// frame has passed and the grid is laid out.
engine::Routine SocialCircleControl::WaitResetGroupPosition() {
    co_await engine::NextFrame();
    groups.RequestRelay();
}

}  // namespace circle
