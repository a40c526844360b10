/*
 * Shows the class articles as tiles, leaving tile filling, likes and opening to ArticleButton's
 * shared functions, which work on this view's lists. Start clears those lists and requests the
 * articles; SetArticles builds the tiles once articlelist is filled.
 */
#include "community/circle/ClassControl.h"

#include "app/backend/AppPhp.h"

namespace circle {

void ClassControl::Awake() {
    if (!Instance)
        Instance.Set(this);
    tiles.Attach(*this, articleParent.get(), articleItem, "ArticleButton");
}

void ClassControl::Start() {
    ResizeUI();
    articlelist.clear();
    buttonlist.clear();
    articleTitle.clear();
    articleContenturl.clear();
    if (AppPhp* php = AppPhp::Require("ClassControl"))
        StartRoutine(php->GetClassArticles());
}

void ClassControl::Update() {
    KeyControl();
}

void ClassControl::OnDestroy() {
    Instance.Clear(this);
}

engine::Vector3 ClassControl::TileBase() const {
    // With the default start, y 120 becomes 156 before scrollChangeHeight is added.
    if (yRatio > 1.f)
        return startPosition * 1.3f + engine::Vector3(0, static_cast<float>(scrollChangeHeight), 0);
    return startPosition;
}

void ClassControl::SetArticles() {
    buttonlist.clear();
    // The tiles appear over later frames while the count is fixed now, so articlelist must keep
    // its entries until the last one is built.
    tiles.BuildEachFrame(
        articlelist.size(),
        [this](engine::GameObject& tile, std::size_t index) {
            ArticleButton::FillTile(tile, index, articlelist, buttonlist);
        },
        PagedList::Placement{TileBase(), posInterval});
}

void ClassControl::LikeArticle(std::size_t index) {
    ArticleButton::SendLike(*this, "ClassControl", articlelist, index);
}

void ClassControl::UpdateArticleLikes(const std::string& articleid, const std::string& likes) {
    ArticleButton::ShowLiked(articlelist, buttonlist, articleid, likes);
}

void ClassControl::LookArticle(std::size_t index) {
    ArticleButton::Open(articlelist, index, articleView, articleTitle, articleContenturl);
}

}  // namespace circle
