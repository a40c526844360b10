#pragma once
// The social circle: posts (a text, a stored photo or both), the users who like each post, and
// the comments. Pages of posts and of comments are listed newest first and held still by an
// anchor: the time of the first element of the first page, so that what was added since does
// not shift the later pages.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standins/backend/Database.h"
#include "standins/backend/ScriptChecks.h"

namespace standins::backend {

// Whose posts a page lists.
enum class CircleScope {
    All,     // every user's
    Friend,  // the viewer's and those of the viewer's team mates
    My,      // the viewer's own
};

struct PostRow {
    std::int64_t userid = 0;
    std::string content;
    std::string photo;  // stored photo name; "" for none
    std::string emoticon;
    std::string sharetype;
    std::string addtime;
};

// The author as other users see them.
struct Author {
    std::int64_t userid = 0;
    std::string username;
    std::string headurl;
    std::string photo;
};

struct PostView {
    std::int64_t id = 0;
    Author author;
    PostRow post;
    std::int64_t likes = 0;
    bool liked = false;  // by the viewer
    std::int64_t comments = 0;
};

struct CommentView {
    std::int64_t id = 0;
    Author author;
    std::string content;
    std::string addtime;
};

class CircleTable {
public:
    static const std::string_view kSchema;

    explicit CircleTable(Connection& connection) : connection_(connection) {}

    [[nodiscard]] std::int64_t AddPost(const PostRow& post);
    [[nodiscard]] std::vector<PostView> Posts(std::int64_t viewer, CircleScope scope, const Page& page);
    // The author of the post; none when there is no such post.
    [[nodiscard]] std::optional<std::int64_t> AuthorOf(std::int64_t postid);
    // Likes the post for the user, or takes the like back when the user liked it; the post's like
    // count after the change.
    [[nodiscard]] std::int64_t ToggleLike(std::int64_t postid, std::int64_t userid);
    void AddComment(std::int64_t postid, std::int64_t userid, std::string_view content, std::string_view now);
    [[nodiscard]] std::vector<CommentView> Comments(std::int64_t postid, const Page& page);
    // Removes the post with its likes and comments; its photo name ("" for none).
    [[nodiscard]] std::string DeletePost(std::int64_t postid);

private:
    Connection& connection_;
};

}  // namespace standins::backend
