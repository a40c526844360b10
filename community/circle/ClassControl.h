#pragma once
// A stand-alone list of the class articles: tiles placed one per frame at fixed steps down the
// view. It asks for the articles when it is created; the back-end client hands them to the
// community view only, so the list is filled by whoever holds this view (SetArticles after
// filling articlelist). Its tiles report to the community view as every article tile does.

#include <string>
#include <vector>

#include "app/backend/CommunityViews.h"
#include "app/kit/BaseView.h"
#include "app/kit/PagedList.h"
#include "community/circle/ArticleButton.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace circle {

class ClassControl : public BaseView {
public:
    using ArticleInfo = CommunityViews::ArticleInfo;

    static inline engine::InstanceSlot<ClassControl> Instance;

    // Wired in the template.
    engine::Ref<engine::GameObject> articleParent;
    std::string articleItem;
    std::string articleView;
    engine::Vector3 startPosition{0, 120, 0};
    engine::Vector3 posInterval{0, -420, 0};

    std::vector<ArticleInfo> articlelist;
    std::vector<engine::Ref<ArticleButton>> buttonlist;
    std::string articleTitle;
    std::string articleContenturl;
    PagedList tiles;

    // Builds the tiles of articlelist, one per frame.
    void SetArticles();
    void LikeArticle(std::size_t index);
    void UpdateArticleLikes(const std::string& articleid, const std::string& likes);
    void LookArticle(std::size_t index);
    // Where tile 0 goes: the start position, lower and further on screens taller than the design.
    [[nodiscard]] engine::Vector3 TileBase() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace circle
