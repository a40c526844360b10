/*
 * Stores the articles and the users' likes in two SQLite tables over a borrowed connection. No
 * like counter is kept: a like is one row of article_likes, and All and Like count those rows when
 * called. Add and All name the likes_shown column, so on a database made without it Upgrade must
 * run before them.
 */
#include "standins/backend/ArticleTable.h"

namespace standins::backend {

const std::string_view ArticleTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS articles (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    title TEXT NOT NULL,
    picture TEXT NOT NULL,
    contenturl TEXT NOT NULL,
    addtime TEXT NOT NULL,
    likes_shown INTEGER NOT NULL DEFAULT 1
);
CREATE TABLE IF NOT EXISTS article_likes (
    articleid INTEGER NOT NULL REFERENCES articles(id) ON DELETE CASCADE,
    userid INTEGER NOT NULL REFERENCES users(userid),
    PRIMARY KEY (articleid, userid)
);
)";

void ArticleTable::Upgrade(Connection& connection) {
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so the column is added here.
    // The check lets this run at every start; articles already stored get 1 and show their likes.
    if (!connection.HasColumn("articles", "likes_shown"))
        connection.Execute("ALTER TABLE articles ADD COLUMN likes_shown INTEGER NOT NULL DEFAULT 1");
}

std::int64_t ArticleTable::Add(const ArticleRow& article) {
    connection_
        .Query(
            "INSERT INTO articles (title, picture, contenturl, addtime, likes_shown) VALUES (?, ?, ?, ?, ?)",
            article.title, article.picture, article.contenturl, article.addtime,
            static_cast<std::int64_t>(article.likesShown ? 1 : 0))
        .Run();
    return connection_.lastInsertId();
}

std::vector<ArticleRow> ArticleTable::All() {
    SqliteStatement& statement = connection_.Query(
        "SELECT a.id, a.title, a.picture, a.contenturl, a.addtime, "
        "(SELECT COUNT(*) FROM article_likes l WHERE l.articleid = a.id), a.likes_shown "
        "FROM articles a ORDER BY a.addtime DESC, a.id DESC");
    // The order compares addtime as text; of two articles with the same addtime, the one with the
    // higher id comes first.
    std::vector<ArticleRow> articles;
    while (statement.Step()) {
        articles.push_back({statement.Int(0), statement.Text(1), statement.Text(2), statement.Text(3),
                            statement.Text(4), statement.Int(5), statement.Int(6) != 0});
    }
    return articles;
}

std::optional<std::int64_t> ArticleTable::Like(std::int64_t articleid, std::int64_t userid) {
    SqliteStatement& exists = connection_.Query("SELECT COUNT(*) FROM articles WHERE id = ?", articleid);
    const bool found = exists.Step() && exists.Int(0) == 1;
    exists.Reset();
    // Without this check an unknown article would look like one without likes, since its count
    // would be 0.
    if (!found)
        return std::nullopt;
    // The primary key (articleid, userid) makes a repeated like a conflict, which OR IGNORE skips:
    // with 4 likes, a new user's like returns 5 and the same user's next one 5 again.
    connection_
        .Query("INSERT OR IGNORE INTO article_likes (articleid, userid) VALUES (?, ?)", articleid, userid)
        .Run();
    SqliteStatement& count =
        connection_.Query("SELECT COUNT(*) FROM article_likes WHERE articleid = ?", articleid);
    const std::int64_t likes = count.Step() ? count.Int(0) : 0;
    count.Reset();
    return likes;
}

}  // namespace standins::backend
