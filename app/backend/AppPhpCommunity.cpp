// AppPhp: the class articles, the social circle's posts, likes and comments, and the teams. Their
// reply tables are filled in with the views that receive them.

#include <string>
#include <vector>

#include "app/backend/AppPhp.h"
#include "app/backend/AppUrl.h"
#include "app/backend/PhpEndpoint.h"
#include "app/state/AppGlobal.h"
#include "engine/core/Log.h"
#include "engine/web/JsonReply.h"

namespace {

std::string Joined(const std::vector<std::string>& texts, char separator) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += texts[i];
    }
    return joined;
}

}  // namespace

engine::Routine AppPhp::GetClassArticles() {
    return Send({.address = &AppUrl::getArticlesUrl, .refusal = PhpRefusal::Silent});
}

engine::Routine AppPhp::LikeArticle(std::string articleid) {
    return Send({
        .address = &AppUrl::likeArticleUrl,
        .form = UserForm({{"articleid", std::move(articleid)}}),
        .refusal = PhpRefusal::Silent,
    });
}

engine::Routine AppPhp::GetSocialCircle(std::string sharetype, std::int32_t start, std::int32_t count,
                                        std::string addtime) {
    return Send({
        .address = &AppUrl::getSocialCircleUrl,
        .form = UserForm({{"sharetype", std::move(sharetype)},
                          {"start", std::to_string(start)},
                          {"count", std::to_string(count)},
                          {"addtime", std::move(addtime)}}),
        .refusal = PhpRefusal::Hide,
    });
}

engine::Routine AppPhp::LikeCircle(std::string id) {
    return Send({
        .address = &AppUrl::likeSocialCircleUrl,
        .form = UserForm({{"circleid", std::move(id)}}),
        .refusal = PhpRefusal::Tip,
    });
}

engine::Routine AppPhp::CreateSocialCircle(std::string content, std::string emoction, std::string shareType,
                                           Photo photoBytes) {
    return Send({
        .address = &AppUrl::createSocialCircleUrl,
        .form =
            [content, emoction, shareType, photoBytes = std::move(photoBytes)] {
                engine::WebForm form;
                form.Add("userid", AppGlobal::userid)
                    .Add("content", FilterEmoji(content))
                    .Add("emoction", emoction)
                    .Add("shareType", shareType);
                AddPhoto(form, photoBytes);
                return form;
            },
        .refusal = PhpRefusal::Tip,
    });
}

engine::Routine AppPhp::CommentCircle(std::string id, std::string content) {
    return Send({
        .address = &AppUrl::commentSocialCircleUrl,
        .form = UserForm({{"circleid", std::move(id)}, {"content", FilterEmoji(content)}}),
        .refusal = PhpRefusal::Tip,
    });
}

engine::Routine AppPhp::GetSocialCircleComment(std::string circleid, std::int32_t start, std::int32_t count,
                                               std::string addtime) {
    return Send({
        .address = &AppUrl::getSocialCircleCommentUrl,
        .form = UserForm({{"circleid", std::move(circleid)},
                          {"start", std::to_string(start)},
                          {"count", std::to_string(count)},
                          {"addtime", std::move(addtime)}}),
        .refusal = PhpRefusal::Hide,
    });
}

engine::Routine AppPhp::DeleteCircle(std::string id) {
    return Send({
        .address = &AppUrl::deleteSocialCircleUrl,
        .form = UserForm({{"circleid", std::move(id)}}),
        .refusal = PhpRefusal::Tip,
    });
}

engine::Routine AppPhp::GetUserGroup() {
    return Send({.address = &AppUrl::getUserGroupUrl, .form = UserForm()});
}

engine::Routine AppPhp::CreateGroup(std::string groupname, std::vector<std::string> userlist) {
    return Send({
        .address = &AppUrl::createGroupUrl,
        .form = UserForm({{"groupname", FilterEmoji(groupname)}, {"userlist", Joined(userlist, ',')}}),
        .refusal = PhpRefusal::Tip,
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
                for (const engine::WebFormField& field : form.fields())
                    engine::Log::Info("backend", field.name + ":" + field.value);
                return form;
            },
        .refusal = PhpRefusal::Hide,
    });
}

engine::Routine AppPhp::SendGroupMessage(std::string groupid, std::string content) {
    return Send({
        .address = &AppUrl::sendGroupMessageUrl,
        .form = UserForm({{"groupid", std::move(groupid)}, {"content", FilterEmoji(content)}}),
        .refusal = PhpRefusal::Tip,
    });
}

engine::Routine AppPhp::GetGroupDetail(std::string groupid) {
    return Send({
        .address = &AppUrl::getGroupDetailUrl,
        .form = UserForm({{"groupid", std::move(groupid)}}),
        .refusal = PhpRefusal::Tip,
    });
}

engine::Routine AppPhp::UpdateGroup(std::string groupid, std::string newname) {
    return Send({
        .address = &AppUrl::updateGroupUrl,
        .form = UserForm({{"groupid", std::move(groupid)}, {"groupname", FilterEmoji(newname)}}),
        .refusal = PhpRefusal::Tip,
    });
}

engine::Routine AppPhp::QuitGroup(std::string groupid) {
    return Send({
        .address = &AppUrl::quitGroupUrl,
        .form = UserForm({{"groupid", std::move(groupid)}}),
        .refusal = PhpRefusal::Tip,
    });
}

engine::Routine AppPhp::GetTotalUserInfo() {
    return Send({.address = &AppUrl::getOtherUserInfoUrl, .form = UserForm(), .refusal = PhpRefusal::Tip});
}
