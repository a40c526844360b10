/*
 * Stores class records in one SQLite table and reads them back by user and kind. Rows are only
 * added here, and both reading methods select the same column list, which Read turns into a
 * ClassRecordRow by position. The ids grow with each insert, so ordering by id is ordering by time
 * of storage.
 */
#include "standins/backend/ClassRecordTable.h"

namespace standins::backend {
namespace {

// Read relies on this order; a column added or moved here must be changed there too.
constexpr const char* kColumns =
    "id, userid, kind, classname, sporttime, calories, distance, avgpower, avgheart, powerlist, "
    "powerlisttime, "
    "heartlist, heartlisttime, addtime";

}  // namespace

// AUTOINCREMENT keeps ids from being reused. The index ends in id, so both queries find their rows
// already in order, read backwards for the newest first.
const std::string_view ClassRecordTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS class_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    userid INTEGER NOT NULL REFERENCES users(userid),
    kind TEXT NOT NULL,
    classname TEXT NOT NULL,
    sporttime TEXT NOT NULL,
    calories TEXT NOT NULL,
    distance TEXT NOT NULL,
    avgpower TEXT NOT NULL,
    avgheart TEXT NOT NULL,
    powerlist TEXT NOT NULL,
    powerlisttime TEXT NOT NULL,
    heartlist TEXT NOT NULL,
    heartlisttime TEXT NOT NULL,
    addtime TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS class_records_of_user ON class_records (userid, kind, id);
)";

// The id and addtime of the row are treated differently: the id is ignored and assigned by SQLite,
// addtime is stored as given.
std::int64_t ClassRecordTable::Add(const ClassRecordRow& row) {
    connection_
        .Query(
            "INSERT INTO class_records (userid, kind, classname, sporttime, calories, distance, avgpower, "
            "avgheart, powerlist, powerlisttime, heartlist, heartlisttime, addtime) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            row.userid, row.kind, row.classname, row.sporttime, row.calories, row.distance, row.avgpower,
            row.avgheart, row.powerlist, row.powerlisttime, row.heartlist, row.heartlisttime, row.addtime)
        .Run();
    return connection_.lastInsertId();
}

std::vector<ClassRecordRow> ClassRecordTable::Page(std::int64_t userid, std::string_view kind,
                                                   std::int64_t start, std::int64_t length) {
    // LIMIT comes before OFFSET, so length is bound before start. With ids 1 to 5, start 1 and
    // length 2 give 4 and 3.
    SqliteStatement& statement = connection_.Query(
        std::string("SELECT ") + kColumns +
            " FROM class_records WHERE userid = ? AND kind = ? ORDER BY id DESC LIMIT ? OFFSET ?",
        userid, kind, length, start);
    std::vector<ClassRecordRow> rows;
    while (statement.Step()) rows.push_back(Read(statement));
    return rows;
}

std::vector<ClassRecordRow> ClassRecordTable::OfUser(std::int64_t userid, std::string_view kind) {
    SqliteStatement& statement = connection_.Query(
        std::string("SELECT ") + kColumns + " FROM class_records WHERE userid = ? AND kind = ? ORDER BY id",
        userid, kind);
    std::vector<ClassRecordRow> rows;
    while (statement.Step()) rows.push_back(Read(statement));
    return rows;
}

ClassRecordRow ClassRecordTable::Read(const SqliteStatement& statement) {
    ClassRecordRow row;
    row.id = statement.Int(0);
    row.userid = statement.Int(1);
    // The twelve texts fill columns 2 to 13, from kind to addtime, in the order of kColumns.
    int column = 2;
    for (std::string* field : {&row.kind, &row.classname, &row.sporttime, &row.calories, &row.distance,
                               &row.avgpower, &row.avgheart, &row.powerlist, &row.powerlisttime,
                               &row.heartlist, &row.heartlisttime, &row.addtime})
        *field = statement.Text(column++);
    return row;
}

}  // namespace standins::backend
