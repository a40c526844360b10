#pragma once
// The templates of the community circle by name, and their registration with the composition
// root: the community view behind the Class tab, its rows and tiles, the post detail, the new
// post, the article view and the stand-alone article list.

namespace circle {

struct CircleTemplates {
    static constexpr const char* socialCircleView = "ClassView";
    static constexpr const char* circleItem = "SocialCircleItem";
    static constexpr const char* emoticonItem = "CircleEmoticon";
    static constexpr const char* articleItem = "ArticleButton";
    static constexpr const char* groupItem = "GroupItem";
    static constexpr const char* circleDetailView = "CircleDetailView";
    static constexpr const char* commentItem = "CircleCommentItem";
    static constexpr const char* newCircleView = "NewCircleView";
    static constexpr const char* classArticleView = "ClassArticleView";
    static constexpr const char* classListView = "ClassListView";
    // The team chat and the creation of a team, built by the teams family.
    static constexpr const char* groupMessageView = "GroupMessagePanel";
    static constexpr const char* newGroupView = "NewGroupView";
};

// Registers every template of the family.
void Register();

// The builders' registrations, one per file.
void RegisterSocialCircleView();
void RegisterCircleRows();
void RegisterCircleDetailView();
void RegisterNewCircleView();
void RegisterArticleViews();

}  // namespace circle
