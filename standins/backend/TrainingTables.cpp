/*
 * Stores training plans and training records in two tables of the same shape, which differ in the
 * name of their text column. That lets one template read the rows of both, told by a member
 * pointer which field receives the text. Statements that change or delete a row match the user as
 * well as the id, and the change count tells whether such a row was found.
 */
#include "standins/backend/TrainingTables.h"

namespace standins::backend {
namespace {

// Rows of the columns id, userid, trainingtitle, the stored text and addtime.
template <class Row>
std::vector<Row> ReadRows(SqliteStatement& statement, std::string Row::*text) {
    // The SELECT of each caller must keep this column order, because the values are read by
    // position.
    std::vector<Row> rows;
    while (statement.Step()) {
        Row row;
        row.id = statement.Int(0);
        row.userid = statement.Int(1);
        row.trainingtitle = statement.Text(2);
        // The one field that differs: trainingdata for plans, trainingrecord for records.
        row.*text = statement.Text(3);
        row.addtime = statement.Text(4);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

const std::string_view TrainingPlanTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS training_plans (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    userid INTEGER NOT NULL REFERENCES users(userid),
    trainingtitle TEXT NOT NULL,
    trainingdata TEXT NOT NULL,
    addtime TEXT NOT NULL
);
)";

std::int64_t TrainingPlanTable::Add(const TrainingPlanRow& row) {
    connection_
        .Query(
            "INSERT INTO training_plans (userid, trainingtitle, trainingdata, addtime) VALUES (?, ?, ?, ?)",
            row.userid, row.trainingtitle, row.trainingdata, row.addtime)
        .Run();
    // The id SQLite gave the new row; it must be read before another insert on the connection.
    return connection_.lastInsertId();
}

std::vector<TrainingPlanRow> TrainingPlanTable::OfUser(std::int64_t userid) {
    return ReadRows<TrainingPlanRow>(
        connection_.Query("SELECT id, userid, trainingtitle, trainingdata, addtime FROM training_plans WHERE "
                          "userid = ? ORDER BY id",
                          userid),
        &TrainingPlanRow::trainingdata);
}

// An id that belongs to another user matches no row, so it gives false just as an unknown id does.
bool TrainingPlanTable::Delete(std::int64_t userid, std::int64_t id) {
    connection_.Query("DELETE FROM training_plans WHERE id = ? AND userid = ?", id, userid).Run();
    return connection_.changes() == 1;
}

const std::string_view TrainingRecordTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS training_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    userid INTEGER NOT NULL REFERENCES users(userid),
    trainingtitle TEXT NOT NULL,
    trainingrecord TEXT NOT NULL,
    addtime TEXT NOT NULL
);
)";

std::int64_t TrainingRecordTable::Add(const TrainingRecordRow& row) {
    connection_
        .Query(
            "INSERT INTO training_records (userid, trainingtitle, trainingrecord, addtime) VALUES (?, ?, ?, "
            "?)",
            row.userid, row.trainingtitle, row.trainingrecord, row.addtime)
        .Run();
    return connection_.lastInsertId();
}

// Replaces the title and the text but keeps addtime and the id, so the record holds its place in
// Page and OfUser.
bool TrainingRecordTable::Replace(std::int64_t userid, std::int64_t id, std::string_view title,
                                  std::string_view record) {
    connection_
        .Query(
            "UPDATE training_records SET trainingtitle = ?, trainingrecord = ? WHERE id = ? AND userid = ?",
            title, record, id, userid)
        .Run();
    // SQLite counts the rows an UPDATE matched, even when the new values equal the old, so saving
    // the same text again still gives true.
    return connection_.changes() == 1;
}

// Newest first. Start 20 with length 10 skips the 20 newest records and returns the 21st to the
// 30th; past the end the result is empty. The length is bound before the start because LIMIT
// precedes OFFSET.
std::vector<TrainingRecordRow> TrainingRecordTable::Page(std::int64_t userid, std::int64_t start,
                                                         std::int64_t length) {
    return ReadRows<TrainingRecordRow>(
        connection_.Query("SELECT id, userid, trainingtitle, trainingrecord, addtime FROM training_records "
                          "WHERE userid = ? ORDER BY id DESC LIMIT ? OFFSET ?",
                          userid, length, start),
        &TrainingRecordRow::trainingrecord);
}

// Oldest first and without a limit, the reverse of the order in Page.
std::vector<TrainingRecordRow> TrainingRecordTable::OfUser(std::int64_t userid) {
    return ReadRows<TrainingRecordRow>(
        connection_.Query("SELECT id, userid, trainingtitle, trainingrecord, addtime FROM training_records "
                          "WHERE userid = ? ORDER BY id",
                          userid),
        &TrainingRecordRow::trainingrecord);
}

}  // namespace standins::backend
