/*
 * Stores and reads posts, likes and comments in SQLite through the connection it is given, keeping
 * nothing else between calls. The tables of kSchema must exist first, as must the `users` and
 * `team_members` tables that the queries join. Listings carry the author's columns along with each
 * row and read them by position, so a SELECT list and the loop below it must change together.
 */
#include "standins/backend/CircleTable.h"

namespace standins::backend {
namespace {

// The reverse of ScopeOf in the scripts; the posts query compares these texts. The last return
// serves a value outside the enumeration and treats it as All.
std::string_view ScopeName(CircleScope scope) {
    switch (scope) {
        case CircleScope::All:
            return "ALL";
        case CircleScope::Friend:
            return "FRIEND";
        case CircleScope::My:
            return "MY";
    }
    return "ALL";
}

}  // namespace

// The primary key of post_likes allows one like per user and post, which ToggleLike depends on.
// SQLite carries out the cascades only on a connection with foreign keys switched on. Times are
// text and are compared as text, so their format must sort in time order.
const std::string_view CircleTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS posts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    userid INTEGER NOT NULL REFERENCES users(userid),
    content TEXT NOT NULL,
    photo TEXT NOT NULL,
    emoticon TEXT NOT NULL,
    sharetype TEXT NOT NULL,
    addtime TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS posts_addtime ON posts(addtime);
CREATE TABLE IF NOT EXISTS post_likes (
    postid INTEGER NOT NULL REFERENCES posts(id) ON DELETE CASCADE,
    userid INTEGER NOT NULL REFERENCES users(userid),
    PRIMARY KEY (postid, userid)
);
CREATE TABLE IF NOT EXISTS post_comments (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    postid INTEGER NOT NULL REFERENCES posts(id) ON DELETE CASCADE,
    userid INTEGER NOT NULL REFERENCES users(userid),
    content TEXT NOT NULL,
    addtime TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS post_comments_post ON post_comments(postid, addtime);
)";

// The id is read right after the insert, since another insert on the connection would replace it.
std::int64_t CircleTable::AddPost(const PostRow& post) {
    connection_
        .Query(
            "INSERT INTO posts (userid, content, photo, emoticon, sharetype, addtime) VALUES (?, ?, ?, ?, ?, "
            "?)",
            post.userid, post.content, post.photo, post.emoticon, post.sharetype, post.addtime)
        .Run();
    return connection_.lastInsertId();
}

std::vector<PostView> CircleTable::Posts(std::int64_t viewer, CircleScope scope, const Page& page) {
    // The viewer's own posts pass in every scope. FRIEND adds authors who share a team with the
    // viewer; as this is an IN test, a mate in two shared teams is not listed twice. With an
    // anchor, posts added later are left out, so OFFSET 20 still skips the same 20 posts after new
    // ones arrive. The id settles the order of equal times.
    SqliteStatement& statement = connection_.Query(
        "SELECT p.id, p.userid, u.username, u.headurl, u.photo, p.content, p.photo, p.emoticon, p.sharetype, "
        "p.addtime, "
        "(SELECT COUNT(*) FROM post_likes l WHERE l.postid = p.id), "
        "EXISTS (SELECT 1 FROM post_likes l WHERE l.postid = p.id AND l.userid = ?1), "
        "(SELECT COUNT(*) FROM post_comments c WHERE c.postid = p.id) "
        "FROM posts p JOIN users u ON u.userid = p.userid "
        "WHERE (?2 = '' OR p.addtime <= ?2) AND (?3 = 'ALL' OR p.userid = ?1 OR (?3 = 'FRIEND' AND p.userid "
        "IN "
        "(SELECT mate.userid FROM team_members own JOIN team_members mate ON mate.teamid = own.teamid "
        "WHERE own.userid = ?1))) "
        "ORDER BY p.addtime DESC, p.id DESC LIMIT ?4 OFFSET ?5",
        viewer, page.anchor, ScopeName(scope), page.count, page.start);
    std::vector<PostView> posts;
    while (statement.Step()) {
        PostView view;
        view.id = statement.Int(0);
        // Column 4 is the author's own photo, column 6 the post's.
        view.author = {statement.Int(1), statement.Text(2), statement.Text(3), statement.Text(4)};
        view.post = {view.author.userid, statement.Text(5), statement.Text(6),
                     statement.Text(7),  statement.Text(8), statement.Text(9)};
        view.likes = statement.Int(10);
        view.liked = statement.Int(11) == 1;
        view.comments = statement.Int(12);
        posts.push_back(std::move(view));
    }
    return posts;
}

std::optional<std::int64_t> CircleTable::AuthorOf(std::int64_t postid) {
    SqliteStatement& statement = connection_.Query("SELECT userid FROM posts WHERE id = ?", postid);
    if (!statement.Step())
        return std::nullopt;
    const std::int64_t author = statement.Int(0);
    // Only one row was stepped to, so the statement is reset here rather than left open on it. The
    // author is copied out first.
    statement.Reset();
    return author;
}

std::int64_t CircleTable::ToggleLike(std::int64_t postid, std::int64_t userid) {
    // Inserting first tells the two cases apart: an existing like makes the insert change nothing,
    // and changes() must be read before another statement alters it. With 4 likes, one of them the
    // user's, the insert is ignored, the delete runs and 3 is returned; a further call returns 4.
    connection_.Query("INSERT OR IGNORE INTO post_likes (postid, userid) VALUES (?, ?)", postid, userid)
        .Run();
    if (connection_.changes() == 0)
        connection_.Query("DELETE FROM post_likes WHERE postid = ? AND userid = ?", postid, userid).Run();
    SqliteStatement& count = connection_.Query("SELECT COUNT(*) FROM post_likes WHERE postid = ?", postid);
    const std::int64_t likes = count.Step() ? count.Int(0) : 0;
    count.Reset();
    return likes;
}

void CircleTable::AddComment(std::int64_t postid, std::int64_t userid, std::string_view content,
                             std::string_view now) {
    connection_
        .Query("INSERT INTO post_comments (postid, userid, content, addtime) VALUES (?, ?, ?, ?)", postid,
               userid, content, now)
        .Run();
}

std::vector<CommentView> CircleTable::Comments(std::int64_t postid, const Page& page) {
    // Pages work as in Posts: an empty anchor sets no limit, otherwise later comments are left
    // out, and the id orders comments of the same time.
    SqliteStatement& statement = connection_.Query(
        "SELECT c.id, c.userid, u.username, u.headurl, u.photo, c.content, c.addtime "
        "FROM post_comments c JOIN users u ON u.userid = c.userid "
        "WHERE c.postid = ?1 AND (?2 = '' OR c.addtime <= ?2) "
        "ORDER BY c.addtime DESC, c.id DESC LIMIT ?3 OFFSET ?4",
        postid, page.anchor, page.count, page.start);
    std::vector<CommentView> comments;
    while (statement.Step()) {
        comments.push_back({statement.Int(0),
                            {statement.Int(1), statement.Text(2), statement.Text(3), statement.Text(4)},
                            statement.Text(5),
                            statement.Text(6)});
    }
    return comments;
}

std::string CircleTable::DeletePost(std::int64_t postid) {
    // The name must be read before the delete. For an unknown post it stays "" and the delete
    // changes nothing.
    SqliteStatement& photo = connection_.Query("SELECT photo FROM posts WHERE id = ?", postid);
    const std::string name = photo.Step() ? photo.Text(0) : "";
    photo.Reset();
    connection_.Query("DELETE FROM posts WHERE id = ?", postid).Run();
    return name;
}

}  // namespace standins::backend
