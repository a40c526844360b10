// The design data of the community's rows: a post row (the post body with its like control and,
// for the user's own posts, the delete button), an emoticon, a comment row, a team row and a class
// article tile.

#include "app/kit/ViewBuilder.h"
#include "app/views/CommentRow.h"
#include "app/views/ViewParts.h"
#include "community/circle/ArticleButton.h"
#include "community/circle/CircleCommentItem.h"
#include "community/circle/CircleParts.h"
#include "community/circle/CircleScenes.h"
#include "community/circle/GroupItem.h"
#include "community/circle/SocialCircleButtons.h"
#include "community/circle/SocialCircleItem.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIDragScrollView.h"

namespace circle {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The row component is added first because PostBlock wires the PostBody held inside it, and the
// buttons added afterwards point back at that same item.
GameObject& BuildPostRow(Transform* parent) {
    GameObject& row = GameObject::Create(CircleTemplates::circleItem, parent);
    auto& item = row.AddComponent<SocialCircleItem>();
    GameObject& bar = CircleParts::PostBlock(row.transform(), item.body, item, "ShowTexture");

    // Parented to the comment bar rather than the row, so the control moves along when the bar
    // shifts with the post's text and picture.
    GameObject& like = ViewBuilder::Node("LikeButton", bar.transform(), Vector3(180, 0, 0));
    item.likeSprite = &ViewBuilder::Sprite(like, SocialCircleItem::kNotLiked, 40, 40, 4);
    ViewBuilder::TouchArea(like);
    like.AddComponent<SocialCircleLikeButton>().item = &item;
    item.likeLabel =
        &ViewParts::EdgeLabel(like.transform(), "LikeLabel", Vector3(30, 0, 0), "0", 70, FontSizes::kSmall);
    // Found by name, so this string and the name PostBlock gives the child under its bar have to
    // change together.
    engine::Transform* comment = bar.transform().Find("CommentSprite");
    ViewBuilder::TouchArea(comment->gameObject());
    comment->gameObject().AddComponent<SocialCircleDetailButton>().item = &item;
    // The text opens the detail too.
    GameObject& text = item.body.contentLabel->gameObject();
    ViewBuilder::TouchArea(text);
    text.AddComponent<SocialCircleDetailButton>().item = &item;
    // The text has its own touch area, so it needs its own drag component for a swipe that begins
    // on it to scroll the list.
    text.AddComponent<engine::UIDragScrollView>();

    GameObject& remove = ViewBuilder::Node("DeleteButton", row.transform(), Vector3(420, 20, 0));
    ViewBuilder::Sprite(remove, "button", 120, 60, 4);
    ViewBuilder::TouchArea(remove);
    ViewParts::Text(remove.transform(), "Label", Vector3::zero(), "删除", 110, FontSizes::kSmall).SetDepth(5);
    remove.AddComponent<SocialCircleDeleteButton>().item = &item;
    // Hidden from the start; the row reaches it through item.deleteButton, since the control is
    // meant for the user's own posts alone.
    remove.SetActive(false);
    item.deleteButton = &remove;

    // Comes after PostBlock because it needs the head and comment widgets wired there. The sprite
    // follows both, so it grows with the post: a head top at 100 and a bar bottom at -300 give a
    // background from 125 to -325, 450 high.
    GameObject& back = CircleParts::AnchoredBackground(row.transform(), *item.body.headTexture,
                                                       *item.body.commentWidget, 25);
    ViewBuilder::TouchArea(back);
    back.AddComponent<engine::UIDragScrollView>();
    return row;
}

GameObject& BuildEmoticon(Transform* parent) {
    GameObject& emoticon = GameObject::Create(CircleTemplates::emoticonItem, parent);
    // The sprite sits on the root object because PostBody::ShowEmoticons looks for it there with
    // GetComponent; that method also sets its name and its place in the strip.
    ViewBuilder::Sprite(emoticon, "", 80, 80, 5);
    return emoticon;
}

GameObject& BuildCommentRow(Transform* parent) {
    GameObject& row = GameObject::Create(CircleTemplates::commentItem, parent);
    CommentRow::Build<CircleCommentItem>(row);
    return row;
}

GameObject& BuildTeamRow(Transform* parent) {
    GameObject& row = GameObject::Create(CircleTemplates::groupItem, parent);
    ViewBuilder::Sprite(row, "item_bg", CircleParts::kRowWidth, 180, 1);
    ViewBuilder::TouchArea(row);
    row.AddComponent<engine::UIDragScrollView>();
    auto& item = row.AddComponent<GroupItem>();
    row.AddComponent<LookGroupMessageButton>().item = &item;
    GameObject& badge = ViewBuilder::Node("TeamSprite", row.transform(), Vector3(-410, 0, 0));
    ViewBuilder::Sprite(badge, "zhandui", 110, 110, 3);
    item.nameLabel =
        &ViewParts::EdgeLabel(row.transform(), "NameLabel", Vector3(-330, 30, 0), "", 520, FontSizes::kBody);
    // A team name is free text: with markup off, bracketed codes in it show as typed instead of
    // changing the label's look.
    item.nameLabel->SetMarkupEnabled(false);
    ViewParts::EdgeLabel(row.transform(), "PeopleCaption", Vector3(-330, -35, 0), "人数:", 100,
                         FontSizes::kSmall);
    // The caption starts at -330 and is 100 wide, so the count begins at -330 + 100 = -230, right
    // behind it.
    item.peopleLabel = &ViewParts::EdgeLabel(row.transform(), "PeopleLabel", Vector3(-230, -35, 0), "", 150,
                                             FontSizes::kSmall);
    item.msgLabel = &ViewParts::EdgeLabel(row.transform(), "MsgLabel", Vector3(400, 0, 0), "", 200,
                                          FontSizes::kSmall, true);
    GameObject& tips = ViewBuilder::Node("NewTips", row.transform(), Vector3(440, 40, 0));
    ViewBuilder::Sprite(tips, "red_dot", 30, 30, 4);
    // Has to start hidden: GroupItem::SetItem only turns the mark on, so nothing there would clear
    // it for a team without new messages.
    tips.SetActive(false);
    item.newtips = &tips;
    return row;
}

GameObject& BuildArticleTile(Transform* parent) {
    GameObject& tile = GameObject::Create(CircleTemplates::articleItem, parent);
    auto& picture = tile.AddComponent<engine::UITexture>();
    picture.SetDimensions(480, 270);
    picture.SetDepth(3);
    ViewBuilder::TouchArea(tile);
    tile.AddComponent<engine::UIDragScrollView>();
    auto& button = tile.AddComponent<ArticleButton>();

    GameObject& likes = ViewBuilder::Node("Likes", tile.transform(), Vector3(150, -165, 0));
    ViewBuilder::Sprite(likes, "item_bg", 170, 50, 3);
    ViewBuilder::TouchArea(likes);
    auto& like = likes.AddComponent<ArticleLikeButton>();
    // The links run both ways: the like control knows its tile's button, which in turn gets the
    // strip and the like control below.
    like.articleButton = &button;
    GameObject& sprite = ViewBuilder::Node("LikeSprite", likes.transform(), Vector3(-50, 0, 0));
    like.likeSprite = &ViewBuilder::Sprite(sprite, ArticleLikeButton::kNotLiked, 40, 40, 4);
    like.countLabel = &ViewParts::EdgeLabel(likes.transform(), "CountLabel", Vector3(-20, 0, 0), "", 100,
                                            FontSizes::kSmall);
    likes.SetActive(false);
    button.likesObj = &likes;
    button.likeButton = &like;
    return tile;
}

}  // namespace

// Hands over builder functions, not built rows, so this has to run before one of these names is
// instantiated.
void RegisterCircleRows() {
    engine::Templates::Register(CircleTemplates::circleItem, &BuildPostRow);
    engine::Templates::Register(CircleTemplates::emoticonItem, &BuildEmoticon);
    engine::Templates::Register(CircleTemplates::commentItem, &BuildCommentRow);
    engine::Templates::Register(CircleTemplates::groupItem, &BuildTeamRow);
    engine::Templates::Register(CircleTemplates::articleItem, &BuildArticleTile);
}

}  // namespace circle
