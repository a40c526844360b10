/*
 * Stores notices and feedback, and reads both back ordered by id. The queries that read a list
 * step to the end of their rows, while the one that needs a single answer stops at its first row
 * and resets the statement itself.
 */
#include "standins/backend/NoticeTables.h"

namespace standins::backend {

// AUTOINCREMENT keeps SQLite from giving out the id of a deleted row again, so a higher id means a
// later notice. `Newest` and `HasNewerThan` both rest on that, not on `addtime`.
const std::string_view NoticeTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS notices (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    type TEXT NOT NULL,
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    linkurl TEXT NOT NULL,
    addtime TEXT NOT NULL
);
)";

std::int64_t NoticeTable::Add(const NoticeRow& notice) {
    connection_
        .Query("INSERT INTO notices (type, title, content, linkurl, addtime) VALUES (?, ?, ?, ?, ?)",
               notice.type, notice.title, notice.content, notice.linkurl, notice.addtime)
        .Run();
    // Read on the same connection right after the insert; another insert in between would change
    // it.
    return connection_.lastInsertId();
}

std::vector<NoticeRow> NoticeTable::Newest(int limit) {
    // A limit of 0 gives an empty list; SQLite takes a negative one as no limit.
    SqliteStatement& statement = connection_.Query(
        "SELECT id, type, title, content, linkurl, addtime FROM notices ORDER BY id DESC LIMIT ?", limit);
    std::vector<NoticeRow> notices;
    while (statement.Step()) {
        NoticeRow notice;
        notice.id = statement.Int(0);
        int column = 1;
        // The fields stand in the order of the SELECT's columns 1 to 5, so a change to one list
        // must be made in the other.
        for (std::string* field :
             {&notice.type, &notice.title, &notice.content, &notice.linkurl, &notice.addtime})
            *field = statement.Text(column++);
        notices.push_back(std::move(notice));
    }
    return notices;
}

bool NoticeTable::HasNewerThan(std::int64_t id) {
    SqliteStatement& statement = connection_.Query("SELECT EXISTS (SELECT 1 FROM notices WHERE id > ?)", id);
    // EXISTS yields one row holding 0 or 1, also when the table is empty.
    const bool newer = statement.Step() && statement.Int(0) == 1;
    statement.Reset();
    return newer;
}

const std::string_view FeedbackTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS feedback (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    userid INTEGER NOT NULL REFERENCES users(userid),
    content TEXT NOT NULL,
    addtime TEXT NOT NULL
);
)";

void FeedbackTable::Add(const FeedbackRow& feedback) {
    connection_
        .Query("INSERT INTO feedback (userid, content, addtime) VALUES (?, ?, ?)", feedback.userid,
               feedback.content, feedback.addtime)
        .Run();
}

std::vector<FeedbackRow> FeedbackTable::OfUser(std::int64_t userid) {
    SqliteStatement& statement = connection_.Query(
        "SELECT userid, content, addtime FROM feedback WHERE userid = ? ORDER BY id", userid);
    std::vector<FeedbackRow> rows;
    while (statement.Step()) rows.push_back({statement.Int(0), statement.Text(1), statement.Text(2)});
    return rows;
}

}  // namespace standins::backend
