// AppPhp: the class articles, the social circle's posts, likes and comments, and the teams.

#include <optional>
#include <string>
#include <vector>

#include "app/backend/AppPhp.h"
#include "app/backend/AppUrl.h"
#include "app/backend/BackendReply.h"
#include "app/backend/CommunityViews.h"
#include "app/backend/PhpEndpoint.h"
#include "app/backend/ReplyList.h"
#include "app/state/AppGlobal.h"
#include "engine/core/Log.h"
#include "engine/web/JsonReply.h"

namespace {

using engine::JsonReply;
using Json = JsonReply::Json;
using Null = JsonReply::Null;

// Puts the separator between texts and none at either end: "12", "7" and "31" with ',' give
// "12,7,31", and an empty vector gives an empty text. CreateGroup sends its user ids this way, as
// one field. The texts are not escaped, so a text that itself holds the separator could not be
// told from two.
std::string Joined(const std::vector<std::string>& texts, char separator) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += texts[i];
    }
    return joined;
}

// Reads one element of the article list. A single unreadable field gives nullopt for the whole
// article, so a half-filled record never reaches the view.
std::optional<CommunityViews::ArticleInfo> ReadArticle(const JsonReply& reply, const Json& element) {
    const auto id = reply.Text(element, "id");
    const auto title = reply.Text(element, "title");
    const auto titleurl = reply.Text(element, "titleurl");
    const auto contenturl = reply.Text(element, "contenturl");
    const auto likes = reply.Text(element, "likes");
    if (!id || !title || !titleurl || !contenturl || !likes)
        return std::nullopt;
    // The initializer is positional and does not follow the order of the reads above: likes comes
    // before contenturl. Keep it in step with the struct when a field is added.
    return CommunityViews::ArticleInfo{*id, *title, *titleurl, *likes, *contenturl};
}

// A post's `ilike`: null is not liked; any text but "0" is.
std::optional<bool> ReadLiked(const JsonReply& reply, const Json& element) {
    // Null has to get past this read so that it can become "not liked" below. An empty optional is
    // kept for a field that could not be read, and that makes ReadPost give up the post.
    const auto text = reply.Text(element, "ilike", Null::ReadsAsDefault);
    if (!text)
        return std::nullopt;
    // The null test stands apart from the text test, so the result does not depend on which text a
    // null is read as. "1" gives true, "0" gives false and null gives false.
    return !JsonReply::IsNull(element, "ilike") && *text != "0";
}

// Null is allowed in content, contenturl, emoticon, likecount and ilike, so a post without a text
// or a picture is still a valid post. The ids, the author's fields, the comment count and the time
// are read without that allowance.
std::optional<CommunityViews::SocialCircleInfo> ReadPost(const JsonReply& reply, const Json& element) {
    const auto id = reply.Text(element, "id");
    const auto userid = reply.Text(element, "userid");
    const auto headurl = reply.Text(element, "headurl");
    const auto username = reply.Text(element, "username");
    const auto content = reply.Text(element, "content", Null::ReadsAsDefault);
    const auto contenturl = reply.Text(element, "contenturl", Null::ReadsAsDefault);
    const auto emoticon = reply.Text(element, "emoticon", Null::ReadsAsDefault);
    const auto likecount = reply.Text(element, "likecount", Null::ReadsAsDefault);
    const auto ilike = ReadLiked(reply, element);
    const auto commentcount = reply.Text(element, "commentcount");
    const auto addtime = reply.Text(element, "addtime");
    // `!ilike` asks whether the flag could be read, not whether it is set: a post that is not
    // liked holds an optional with false in it and passes.
    if (!id || !userid || !headurl || !username || !content || !contenturl || !emoticon || !likecount ||
        !ilike || !commentcount || !addtime)
        return std::nullopt;
    // The values are dereferenced only after the test above has shown that all eleven are present.
    return CommunityViews::SocialCircleInfo{*id,      *userid,       *headurl,  *username,
                                            *content, *contenturl,   *emoticon, *likecount,
                                            *ilike,   *commentcount, *addtime};
}

// A comment of a post or a message of a team's chat.
std::optional<CommunityViews::CommentInfo> ReadComment(const JsonReply& reply, const Json& element) {
    const auto id = reply.Text(element, "id");
    const auto userid = reply.Text(element, "userid");
    const auto headurl = reply.Text(element, "headurl");
    const auto username = reply.Text(element, "username");
    // Unlike a post's content, this one is read without allowing null, because a comment has no
    // picture or emoticon that could stand in for its text.
    const auto content = reply.Text(element, "content");
    const auto addtime = reply.Text(element, "addtime");
    if (!id || !userid || !headurl || !username || !content || !addtime)
        return std::nullopt;
    return CommunityViews::CommentInfo{*id, *userid, *headurl, *username, *content, *addtime};
}

// The three counts stay texts, as the reply gives them. No arithmetic is done on them here, so a
// view that wants to compare or add them has to convert them first.
std::optional<CommunityViews::GroupInfo> ReadTeam(const JsonReply& reply, const Json& element) {
    const auto groupid = reply.Text(element, "groupid");
    const auto groupname = reply.Text(element, "groupname");
    const auto peoplecount = reply.Text(element, "peoplecount");
    const auto msgcount = reply.Text(element, "msgcount");
    const auto newmsgcount = reply.Text(element, "newmsgcount");
    if (!groupid || !groupname || !peoplecount || !msgcount || !newmsgcount)
        return std::nullopt;
    return CommunityViews::GroupInfo{*groupid, *groupname, *peoplecount, *msgcount, *newmsgcount};
}

// A member of a team or a user offered as one: the user id arrives as `id`.
std::optional<CommunityViews::UserInfo> ReadUser(const JsonReply& reply, const Json& element) {
    const auto id = reply.Text(element, "id");
    const auto headurl = reply.Text(element, "headurl");
    const auto username = reply.Text(element, "username");
    if (!id || !headurl || !username)
        return std::nullopt;
    // The first value becomes UserInfo::userid, which is the member that TakeTeamDetail and
    // TakeOfferedUsers compare to find users already listed.
    return CommunityViews::UserInfo{*id, *headurl, *username};
}

// Appends the records of the list in `msg` (null: none) to the view's list, skipping those
// already listed; true when every element was read, so that the view may be told to draw.
template <class Record, class Read>
bool AppendMsg(const JsonReply& reply, std::vector<Record>& target, Read read, std::string Record::*id) {
    // A null `msg` counts as a list with no elements, so the caller still redraws. If `msg` cannot
    // be read as a list, the pointer is null, the result is false and the view stays as it was.
    const Json* list = reply.List(reply.root(), "msg", Null::ReadsAsDefault);
    // `id` is a pointer to the member that identifies a record, so one template serves posts,
    // comments, teams and users. With ids 5, 4 and 3 listed, a reply of 3 and 2 adds only 2. This
    // lets pages overlap, which happens when new entries shift the positions between two requests.
    return list && ReplyList::Append(
                       *list, target, [&](const Json& element) { return read(reply, element); }, id,
                       ReplyList::Skip::Listed);
}

// The payload of a like: the count after the change.
std::optional<std::string> LikeCount(const JsonReply& reply) {
    // For a like, `msg` is a plain value and not a list. An empty optional means it could not be
    // read, and both callers then leave the shown count alone.
    return reply.Text(reply.root(), "msg");
}

// Articles go to the same view as the posts and teams, but to a list of their own.
void TakeArticles(const JsonReply& reply) {
    CommunityViews::SocialCircle* view = CommunityViews::socialCircle.get();
    // Without a view the list is not even looked up, and the null pointer then stops the step
    // below. The view may be gone by the time the reply arrives.
    const Json* list = view ? reply.List(reply.root(), "msg", Null::ReadsAsDefault) : nullptr;
    // Articles are appended whole, without the test for ones already listed.
    if (list &&
        ReplyList::Append(*list, view->articlelist, [&](const Json& e) { return ReadArticle(reply, e); }))
        view->SetArticles();
}

// Handles one page of posts. The view is told to draw only once the whole page has been read, and
// it draws from circlelist, which keeps the pages taken before.
void TakePosts(const JsonReply& reply) {
    CommunityViews::SocialCircle* view = CommunityViews::socialCircle.get();
    if (view && AppendMsg(reply, view->circlelist, &ReadPost, &CommunityViews::SocialCircleInfo::id))
        view->ShowCircleList();
}

// Adds a page of comments to the open post's view. Nothing here checks which post the reply
// belongs to: it goes to whichever CircleDetail exists when it arrives.
void TakeComments(const JsonReply& reply) {
    CommunityViews::CircleDetail* view = CommunityViews::circleDetail.get();
    if (view && AppendMsg(reply, view->commentlist, &ReadComment, &CommunityViews::CommentInfo::id))
        view->ShowCommentList();
}

// Handles refusals itself, because GetUserGroup sets no refusal policy. There are three outcomes:
// a refusal shows the empty state, a fully read list is drawn, and an unreadable one changes
// nothing on screen.
void TakeTeams(const JsonReply& reply) {
    CommunityViews::SocialCircle* view = CommunityViews::socialCircle.get();
    if (!view)
        return;
    // This has to come before `msg` is read as a list. Otherwise a refusal whose `msg` is not a
    // list would end silently, without the empty state.
    if (BackendReply::Refused(reply)) {
        view->ShowGroupEmpty();
        return;
    }
    if (AppendMsg(reply, view->grouplist, &ReadTeam, &CommunityViews::GroupInfo::id))
        view->ShowGroupList();
}

// Chat messages have the same fields as comments, so ReadComment and CommentInfo serve here too. A
// change to either affects both screens.
void TakeTeamMessages(const JsonReply& reply) {
    CommunityViews::GroupMessage* view = CommunityViews::groupMessage.get();
    if (view && AppendMsg(reply, view->messagelist, &ReadComment, &CommunityViews::CommentInfo::id))
        view->ShowCommentList();
}

// Here `msg` is an object with the members in `userlist` and the owner in `ownerid`, so AppendMsg,
// which expects the list directly in `msg`, cannot be used.
void TakeTeamDetail(const JsonReply& reply) {
    CommunityViews::GroupDetail* view = CommunityViews::groupDetail.get();
    if (!view)
        return;
    const Json* msg = reply.Object(reply.root(), "msg");
    // A null userlist is taken as a team without listed members and still goes on to the owner. A
    // missing `msg` object ends the handler below.
    const Json* members = msg ? reply.List(*msg, "userlist", Null::ReadsAsDefault) : nullptr;
    if (!members)
        return;
    // Members already listed are skipped, so asking for the same team again does not double them.
    const bool whole = ReplyList::Append(
        *members, view->userlist, [&](const Json& element) { return ReadUser(reply, element); },
        &CommunityViews::UserInfo::userid, ReplyList::Skip::Listed);
    // The owner is read only after the members have all been read, and the view needs both to
    // draw. `msg` cannot be null here, because `members` was found inside it.
    const auto ownerid = whole ? reply.Text(*msg, "ownerid") : std::nullopt;
    if (ownerid)
        view->ShowGroupDetail(*ownerid);
}

// Fills the list from which members of a new team are picked. These users have the same shape as
// team members, so ReadUser serves both.
void TakeOfferedUsers(const JsonReply& reply) {
    CommunityViews::NewGroup* view = CommunityViews::newGroup.get();
    if (view && AppendMsg(reply, view->userlist, &ReadUser, &CommunityViews::UserInfo::userid))
        view->ShowUserList();
}

}  // namespace

engine::Routine AppPhp::GetClassArticles() {
    return Send({.address = &AppUrl::getArticlesUrl, .refusal = PhpRefusal::Silent, .reply = &TakeArticles});
}

// The id is copied into the form and not moved, because the reply callback captures it as well.
// The initializers run in order, so a move in the form would leave the callback with a moved-from
// id.
engine::Routine AppPhp::LikeArticle(std::string articleid) {
    return Send({
        .address = &AppUrl::likeArticleUrl,
        .form = UserForm({{"articleid", articleid}}),
        .refusal = PhpRefusal::Silent,
        .reply =
            [articleid](const JsonReply& reply) {
                const auto likes = LikeCount(reply);
                // The view is looked up when the reply arrives, not when the request is made, as
                // it may have been closed or replaced in between. The count shown is the back
                // end's, not a local increment.
                if (CommunityViews::SocialCircle* view = CommunityViews::socialCircle.get(); view && likes)
                    view->UpdateArticleLikes(articleid, *likes);
            },
    });
}

// Asks for one page: start 20 and count 10 ask for ten posts from position 20. The arguments can
// be moved, because TakePosts needs none of them.
engine::Routine AppPhp::GetSocialCircle(std::string sharetype, std::int32_t start, std::int32_t count,
                                        std::string addtime) {
    return Send({
        .address = &AppUrl::getSocialCircleUrl,
        .form = UserForm({{"sharetype", std::move(sharetype)},
                          {"start", std::to_string(start)},
                          {"count", std::to_string(count)},
                          {"addtime", std::move(addtime)}}),
        .refusal = PhpRefusal::Hide,
        .reply = &TakePosts,
    });
}

// Works like LikeArticle, with the id copied for the same reason, but a refusal is shown to the
// user as a tip.
engine::Routine AppPhp::LikeCircle(std::string id) {
    return Send({
        .address = &AppUrl::likeSocialCircleUrl,
        .form = UserForm({{"circleid", id}}),
        .refusal = PhpRefusal::Tip,
        .reply =
            [id](const JsonReply& reply) {
                const auto likes = LikeCount(reply);
                if (CommunityViews::SocialCircle* view = CommunityViews::socialCircle.get(); view && likes)
                    view->UpdateCircleLikes(id, *likes);
            },
    });
}

engine::Routine AppPhp::CreateSocialCircle(std::string content, std::string emoction, std::string shareType,
                                           Photo photoBytes) {
    // The form is a callback, so it is put together when the request calls for it. The photo is
    // moved into the callback to avoid copying its bytes.
    return Send({
        .address = &AppUrl::createSocialCircleUrl,
        .form =
            [content, emoction, shareType, photoBytes = std::move(photoBytes)] {
                // Built by hand and not with UserForm, so that the photo can be added to the same
                // form. The field names, `emoction` among them, are part of the request and must
                // stay as they are. The captures are only read, so the callback can run again with
                // the same content.
                engine::WebForm form;
                form.Add("userid", AppGlobal::userid)
                    .Add("content", FilterEmoji(content))
                    .Add("emoction", emoction)
                    .Add("shareType", shareType);
                AddPhoto(form, photoBytes);
                return form;
            },
        .refusal = PhpRefusal::Tip,
        .reply =
            [](const JsonReply&) {
                // The new post is not added to any list here. The view only learns that it was
                // accepted.
                if (CommunityViews::NewCircle* view = CommunityViews::newCircle.get())
                    view->ReleaseSuccess();
            },
    });
}

// The id is moved, since the callback does not use it. The content passes through FilterEmoji
// first, as do the other texts written for posts, team names and chats.
engine::Routine AppPhp::CommentCircle(std::string id, std::string content) {
    return Send({
        .address = &AppUrl::commentSocialCircleUrl,
        .form = UserForm({{"circleid", std::move(id)}, {"content", FilterEmoji(content)}}),
        .refusal = PhpRefusal::Tip,
        .reply =
            [](const JsonReply&) {
                if (CommunityViews::CircleDetail* view = CommunityViews::circleDetail.get())
                    view->SendSuccess();
            },
    });
}

// Pages through the comments of one post as GetSocialCircle does through the posts. TakeComments
// skips those that two pages share.
engine::Routine AppPhp::GetSocialCircleComment(std::string circleid, std::int32_t start, std::int32_t count,
                                               std::string addtime) {
    return Send({
        .address = &AppUrl::getSocialCircleCommentUrl,
        .form = UserForm({{"circleid", std::move(circleid)},
                          {"start", std::to_string(start)},
                          {"count", std::to_string(count)},
                          {"addtime", std::move(addtime)}}),
        .refusal = PhpRefusal::Hide,
        .reply = &TakeComments,
    });
}

// The post leaves the view only once the reply has come, so a failed request does not remove it
// from the screen. The id is needed both in the form and in the callback, hence the copy.
engine::Routine AppPhp::DeleteCircle(std::string id) {
    return Send({
        .address = &AppUrl::deleteSocialCircleUrl,
        .form = UserForm({{"circleid", id}}),
        .refusal = PhpRefusal::Tip,
        .reply =
            [id](const JsonReply&) {
                if (CommunityViews::SocialCircle* view = CommunityViews::socialCircle.get())
                    view->DeleteCircleObj(id);
            },
    });
}

// No refusal policy is given, unlike in the neighbouring requests, because TakeTeams has to see a
// refusal to show the empty state.
engine::Routine AppPhp::GetUserGroup() {
    return Send({.address = &AppUrl::getUserGroupUrl, .form = UserForm(), .reply = &TakeTeams});
}

// The members go out as one comma-separated field: users 12 and 7 are sent as "12,7".
engine::Routine AppPhp::CreateGroup(std::string groupname, std::vector<std::string> userlist) {
    return Send({
        .address = &AppUrl::createGroupUrl,
        .form = UserForm({{"groupname", FilterEmoji(groupname)}, {"userlist", Joined(userlist, ',')}}),
        .refusal = PhpRefusal::Tip,
        .reply =
            [](const JsonReply&) {
                if (CommunityViews::NewGroup* view = CommunityViews::newGroup.get())
                    view->CreateSuccess();
            },
    });
}

engine::Routine AppPhp::GetUserGroupMessage(std::string groupid, std::int32_t start, std::int32_t count,
                                            std::string addtime) {
    return Send({
        .address = &AppUrl::getUserGroupMessageUrl,
        .form =
            [groupid, start, count, addtime] {
                engine::WebForm form;
                form.Add("userid", AppGlobal::userid)
                    .Add("groupid", groupid)
                    .Add("start", std::to_string(start))
                    .Add("count", std::to_string(count))
                    .Add("addtime", addtime);
                // Runs after the last Add, so the log shows the complete form, one line for each
                // field, such as "start:20".
                for (const engine::WebFormField& field : form.fields())
                    engine::Log::Info("backend", field.name + ":" + field.value);
                return form;
            },
        .refusal = PhpRefusal::Hide,
        .reply = &TakeTeamMessages,
    });
}

// The sent message is not put into messagelist here. The view is only told of the success.
engine::Routine AppPhp::SendGroupMessage(std::string groupid, std::string content) {
    return Send({
        .address = &AppUrl::sendGroupMessageUrl,
        .form = UserForm({{"groupid", std::move(groupid)}, {"content", FilterEmoji(content)}}),
        .refusal = PhpRefusal::Tip,
        .reply =
            [](const JsonReply&) {
                if (CommunityViews::GroupMessage* view = CommunityViews::groupMessage.get())
                    view->SendSuccess();
            },
    });
}

// The reply goes to the GroupDetail view open at that time. The requested id is not kept for a
// comparison.
engine::Routine AppPhp::GetGroupDetail(std::string groupid) {
    return Send({
        .address = &AppUrl::getGroupDetailUrl,
        .form = UserForm({{"groupid", std::move(groupid)}}),
        .refusal = PhpRefusal::Tip,
        .reply = &TakeTeamDetail,
    });
}

// The new name is filtered like the name in CreateGroup. The view gets no name back, only the
// success.
engine::Routine AppPhp::UpdateGroup(std::string groupid, std::string newname) {
    return Send({
        .address = &AppUrl::updateGroupUrl,
        .form = UserForm({{"groupid", std::move(groupid)}, {"groupname", FilterEmoji(newname)}}),
        .refusal = PhpRefusal::Tip,
        .reply =
            [](const JsonReply&) {
                if (CommunityViews::UpdateGroup* view = CommunityViews::updateGroup.get())
                    view->SaveSuccess();
            },
    });
}

// Only the success is passed on. This code does not touch SocialCircle's grouplist, so the team
// stays there until that list is changed elsewhere.
engine::Routine AppPhp::QuitGroup(std::string groupid) {
    return Send({
        .address = &AppUrl::quitGroupUrl,
        .form = UserForm({{"groupid", std::move(groupid)}}),
        .refusal = PhpRefusal::Tip,
        .reply =
            [](const JsonReply&) {
                if (CommunityViews::GroupDetail* view = CommunityViews::groupDetail.get())
                    view->QuitSuccess();
            },
    });
}

// Sends no search text or page, so the whole reply is offered at once. TakeOfferedUsers drops
// those already in the NewGroup view.
engine::Routine AppPhp::GetTotalUserInfo() {
    return Send({
        .address = &AppUrl::getOtherUserInfoUrl,
        .form = UserForm(),
        .refusal = PhpRefusal::Tip,
        .reply = &TakeOfferedUsers,
    });
}
