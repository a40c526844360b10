/*
 * Answers eight scripts by checking the request's fields, calling ArticleTable or CircleTable
 * inside Transact, and turning the returned rows into JSON or a short message. Checks run in a
 * fixed order and the first refusal ends the handler, so the writing call runs only after they
 * have all passed. Handlers that work on one post first go through FindPost, which turns the
 * form's `circleid` into a post id and its author. A new photo is stored before its row is added,
 * and a deleted post's photo is removed after its row.
 */
#include "standins/backend/CircleScripts.h"

#include <optional>
#include <string_view>

#include "standins/backend/ArticleTable.h"
#include "standins/backend/BackendMessages.h"
#include "standins/backend/CircleTable.h"
#include "standins/backend/CommunityMessages.h"
#include "standins/backend/HeadAddress.h"
#include "standins/backend/NewPhoto.h"
#include "standins/backend/ScriptChecks.h"

namespace standins::backend {
namespace {

// Matches exactly, case included: "FRIEND" gives a scope, while "friend" or an empty text gives
// none, and the callers answer that with a refusal. The three names must agree with those
// ScopeName passes to the posts query.
std::optional<CircleScope> ScopeOf(std::string_view name) {
    if (name == "ALL")
        return CircleScope::All;
    if (name == "FRIEND")
        return CircleScope::Friend;
    if (name == "MY")
        return CircleScope::My;
    return std::nullopt;
}

// A text that may be absent in a post: JSON null when it is empty.
Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

// An empty name stays empty instead of becoming the address of no photo. PostJson relies on this,
// as TextOrNull can then send null for a post without a photo.
std::string PhotoOrEmpty(const std::string& photo, const std::string& address) {
    return photo.empty() ? "" : BackendContext::PhotoAddress(address, photo);
}

// An article's link: its address, or the stand-in's address of the stored picture that holds it.
std::string ArticleAddress(const std::string& contenturl, const std::string& address) {
    // A "://" anywhere in the text marks a full address, which goes out unchanged, as does an
    // empty text. Anything else, such as "lesson.jpg", is taken as a stored picture's name.
    if (contenturl.empty() || contenturl.find("://") != std::string::npos)
        return contenturl;
    return BackendContext::PhotoAddress(address, contenturl);
}

// Ids and counts go out as decimal text, and the like flag as "1" or "0". A post with only a photo
// has null as its content, one with only a text has null as its contenturl.
Json PostJson(const PostView& view, const std::string& address) {
    return Json{{"id", std::to_string(view.id)},
                {"userid", std::to_string(view.author.userid)},
                {"headurl", HeadAddress(view.author.headurl, view.author.photo, address)},
                {"username", view.author.username},
                {"content", TextOrNull(view.post.content)},
                {"contenturl", TextOrNull(PhotoOrEmpty(view.post.photo, address))},
                {"emoticon", TextOrNull(view.post.emoticon)},
                {"likecount", std::to_string(view.likes)},
                {"ilike", view.liked ? "1" : "0"},
                {"commentcount", std::to_string(view.comments)},
                {"addtime", view.post.addtime}};
}

// The content goes out as stored, without the null that PostJson sends for an empty text.
Json CommentJson(const CommentView& view, const std::string& address) {
    return Json{{"id", std::to_string(view.id)},
                {"userid", std::to_string(view.author.userid)},
                {"headurl", HeadAddress(view.author.headurl, view.author.photo, address)},
                {"username", view.author.username},
                {"content", view.content},
                {"addtime", view.addtime}};
}

}  // namespace

void CircleScripts::Register(Router& router) const {
    // The inner lambda copies `this` and the handler pointer, because it runs when a request
    // arrives, long after Register and its locals are gone. Capturing `handler` by reference would
    // leave it dangling.
    const auto add = [&](const char* script, ScriptKind kind,
                         ScriptReply (CircleScripts::*handler)(const ScriptRequest&) const) {
        router.Add(script, kind,
                   [this, handler](const ScriptRequest& request) { return (this->*handler)(request); });
    };
    // The one script registered as Get: it reads no form field and asks for no user. The page
    // scripts below also only read, but take their fields from the form and are registered as
    // Post.
    add("ClassGetArticlesInfo", ScriptKind::Get, &CircleScripts::ClassGetArticlesInfo);
    add("ClassArticleLike", ScriptKind::Post, &CircleScripts::ClassArticleLike);
    add("SocialCircleInfo", ScriptKind::Post, &CircleScripts::SocialCircleInfo);
    add("SocialCircleLike", ScriptKind::Post, &CircleScripts::SocialCircleLike);
    add("SocialCircleCreate", ScriptKind::Post, &CircleScripts::SocialCircleCreate);
    add("SocialCircleComment", ScriptKind::Post, &CircleScripts::SocialCircleComment);
    add("SocialCircleCommentInfo", ScriptKind::Post, &CircleScripts::SocialCircleCommentInfo);
    add("SocialCircleDelete", ScriptKind::Post, &CircleScripts::SocialCircleDelete);
}

// Starts from an empty array, so without articles the reply is an empty list, where the post and
// comment pages refuse with kNoMore.
ScriptReply CircleScripts::ClassGetArticlesInfo(const ScriptRequest& request) const {
    const auto articles =
        context_.database().Transact([](Connection& connection) { return ArticleTable(connection).All(); });
    Json list = Json::array();
    for (const ArticleRow& article : articles) {
        // An article whose likes are not to be shown sends "-1" as its count: with 12 likes and
        // likesShown false the reply holds "-1", with likesShown true "12".
        list.push_back({{"id", std::to_string(article.id)},
                        {"title", article.title},
                        {"titleurl", PhotoOrEmpty(article.picture, request.address)},
                        {"contenturl", ArticleAddress(article.contenturl, request.address)},
                        {"likes", article.likesShown ? std::to_string(article.likes) : "-1"}});
    }
    return ScriptReply::Done(std::move(list));
}

ScriptReply CircleScripts::ClassArticleLike(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    if (const auto missing = request.form.FirstMissing({"articleid"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const auto articleid = ScriptChecks::Id(request.form.Text("articleid"));
    // A text that is no id never reaches the database. It ends in the same kArticleNotFound as an
    // id for which Like returns nothing.
    const auto likes = articleid ? context_.database().Transact([&](Connection& connection) {
        return ArticleTable(connection).Like(*articleid, request.userid);
    })
                                 : std::nullopt;
    if (!likes)
        return ScriptReply::Refused(messages::kArticleNotFound);
    return ScriptReply::Done(std::to_string(*likes));
}

ScriptReply CircleScripts::SocialCircleInfo(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    const FormFields& form = request.form;
    if (const auto missing = form.FirstMissing({"sharetype"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const auto scope = ScopeOf(form.Text("sharetype"));
    if (!scope)
        return ScriptReply::RefusedField(messages::kBadNumber, "sharetype");
    // ReadPage fills the page, which is to be used only when it returns no refusal.
    Page page;
    if (auto refusal = ScriptChecks::ReadPage(form, page))
        return *refusal;
    const auto posts = context_.database().Transact(
        [&](Connection& connection) { return CircleTable(connection).Posts(request.userid, *scope, page); });
    // An empty page is a refusal, not an empty list. With 25 posts in the scope, a start of 20
    // brings the last five, and a start of 30 brings kNoMore; a scope without posts gets the same
    // answer.
    if (posts.empty())
        return ScriptReply::Refused(messages::kNoMore);
    Json list = Json::array();
    for (const PostView& post : posts) list.push_back(PostJson(post, request.address));
    return ScriptReply::Done(std::move(list));
}

// The result is the refusal, so nullopt means the post was found. The two out parameters are
// written only in that case, and callers must return the refusal before using them.
std::optional<ScriptReply> CircleScripts::FindPost(const FormFields& form, std::int64_t& postid,
                                                   std::int64_t& author) const {
    if (const auto missing = form.FirstMissing({"circleid"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const auto id = ScriptChecks::Id(form.Text("circleid"));
    // A malformed id skips the lookup and is answered like an unknown one, with kPostNotFound.
    const auto found = id ? context_.database().Transact(
                                [&](Connection& connection) { return CircleTable(connection).AuthorOf(*id); })
                          : std::nullopt;
    if (!found)
        return ScriptReply::Refused(messages::kPostNotFound);
    postid = *id;
    author = *found;
    return std::nullopt;
}

ScriptReply CircleScripts::SocialCircleLike(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    std::int64_t postid = 0;
    // Filled because FindPost requires it; of the handlers that call it, only SocialCircleDelete
    // uses the author.
    std::int64_t author = 0;
    if (auto refusal = FindPost(request.form, postid, author))
        return *refusal;
    // The whole toggle runs in one Transact call, so the count sent back belongs to the change
    // just made.
    const std::int64_t likes = context_.database().Transact(
        [&](Connection& connection) { return CircleTable(connection).ToggleLike(postid, request.userid); });
    return ScriptReply::Done(std::to_string(likes));
}

ScriptReply CircleScripts::SocialCircleCreate(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    const FormFields& form = request.form;
    // The keys are part of the request format, so their spelling must stay: "emoction", and
    // "shareType" with a capital T where SocialCircleInfo reads "sharetype". The emoticon field
    // must be present but may be empty.
    if (const auto missing = form.FirstMissing({"emoction", "shareType"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    if (auto refusal = ScriptChecks::CheckTypedText(form, "content", kPostLength, /*mayBeEmpty=*/true))
        return *refusal;
    if (auto refusal = ScriptChecks::CheckTypedText(form, "emoction", kEmoticonLength, /*mayBeEmpty=*/true))
        return *refusal;
    // Only tests that the name is a known scope; the row stores the form's text itself.
    if (!ScopeOf(form.Text("shareType")))
        return ScriptReply::RefusedField(messages::kBadNumber, "shareType");
    const FilePart* file = form.File("file");
    // A file part without bytes counts as no photo. With a text the post is then stored without a
    // picture; without one it is refused as empty.
    const bool withPhoto = file && !file->content.empty();
    if (form.Text("content").empty() && !withPhoto)
        return ScriptReply::Refused(messages::kPostEmpty);
    // Three outcomes: "" when no photo was sent, the stored name when Save took it, and nullopt
    // when Save refused the bytes. Only the last is an error, so the two kinds of empty must not
    // be merged.
    const auto stored = withPhoto ? context_.photos().Save(file->content) : std::optional<std::string>("");
    if (!stored)
        return ScriptReply::Refused(messages::kPhotoNotPicture);
    NewPhoto photo(context_.photos(), *stored);

    // Filled by position in the order of PostRow's fields. Five of the six are strings, so a
    // swapped pair would still compile and land in the wrong column.
    const PostRow post{request.userid,        form.Text("content"),   photo.name(),
                       form.Text("emoction"), form.Text("shareType"), context_.Now()};
    context_.database().Transact(
        [&](Connection& connection) { (void)CircleTable(connection).AddPost(post); });
    // Reached only once the row is in. If Transact throws, `photo` goes out of scope without Keep
    // having been called.
    photo.Keep();
    return ScriptReply::Done(messages::kPostCreated);
}

ScriptReply CircleScripts::SocialCircleComment(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    std::int64_t postid = 0;
    std::int64_t author = 0;
    if (auto refusal = FindPost(request.form, postid, author))
        return *refusal;
    // Comes after the post lookup, so a request with both an unknown post and a bad text is told
    // about the post.
    if (auto refusal = ScriptChecks::CheckTypedText(request.form, "content", kCommentLength))
        return *refusal;
    const std::string now = context_.Now();
    context_.database().Transact([&](Connection& connection) {
        CircleTable(connection).AddComment(postid, request.userid, request.form.Text("content"), now);
    });
    return ScriptReply::Done(messages::kCommented);
}

ScriptReply CircleScripts::SocialCircleCommentInfo(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    std::int64_t postid = 0;
    std::int64_t author = 0;
    if (auto refusal = FindPost(request.form, postid, author))
        return *refusal;
    Page page;
    if (auto refusal = ScriptChecks::ReadPage(request.form, page))
        return *refusal;
    const auto comments = context_.database().Transact(
        [&](Connection& connection) { return CircleTable(connection).Comments(postid, page); });
    // A post without comments and a start past the last comment get the same answer.
    if (comments.empty())
        return ScriptReply::Refused(messages::kNoMore);
    Json list = Json::array();
    for (const CommentView& comment : comments) list.push_back(CommentJson(comment, request.address));
    return ScriptReply::Done(std::move(list));
}

ScriptReply CircleScripts::SocialCircleDelete(const ScriptRequest& request) const {
    if (auto refusal = ScriptChecks::WithoutUser(request))
        return *refusal;
    std::int64_t postid = 0;
    std::int64_t author = 0;
    if (auto refusal = FindPost(request.form, postid, author))
        return *refusal;
    // Decided by the user of the session, never by the form alone.
    if (author != request.userid)
        return ScriptReply::Refused(messages::kNotOwnPost);
    // DeletePost hands back the photo name because the row that held it is gone afterwards.
    const std::string photo = context_.database().Transact(
        [&](Connection& connection) { return CircleTable(connection).DeletePost(postid); });
    // Removed only after the row: if the deletion throws, the post still has its picture. The name
    // is "" for a post without a photo.
    context_.photos().Remove(photo);
    return ScriptReply::Done(messages::kPostDeleted);
}

}  // namespace standins::backend
