#pragma once
// The social circle and class article scripts: the article list and article likes; pages of
// posts (everyone's, the user's team mates' or the user's own), post likes (a second like takes
// the first back), new posts with an optional photo, comments and their pages, and the deletion
// of a post, which only its author may do. A page that brings nothing is answered "0".

#include "standins/backend/BackendContext.h"
#include "standins/backend/Router.h"

namespace standins::backend {

class CircleScripts {
public:
    // Characters a typed text may have.
    static constexpr std::size_t kPostLength = 1000;
    static constexpr std::size_t kCommentLength = 300;
    static constexpr std::size_t kEmoticonLength = 64;

    explicit CircleScripts(const BackendContext& context) : context_(context) {}

    // Adds the scripts; the router calls back into this object, which must outlive it.
    void Register(Router& router) const;

private:
    [[nodiscard]] ScriptReply ClassGetArticlesInfo(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply ClassArticleLike(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply SocialCircleInfo(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply SocialCircleLike(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply SocialCircleCreate(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply SocialCircleComment(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply SocialCircleCommentInfo(const ScriptRequest& request) const;
    [[nodiscard]] ScriptReply SocialCircleDelete(const ScriptRequest& request) const;

    // The post the form's `circleid` names, when it exists; otherwise the refusal.
    [[nodiscard]] std::optional<ScriptReply> FindPost(const FormFields& form, std::int64_t& postid,
                                                      std::int64_t& author) const;

    const BackendContext& context_;
};

}  // namespace standins::backend
