/*
 * Reads and writes the users table and the deletion requests with bound values on one connection.
 * The three lookups differ only in their WHERE clause: each builds its statement from the same
 * column list and hands it to One, which turns the row into a record. The column list, the field
 * order in One and the schema therefore have to change together. No method opens a transaction, so
 * a caller whose calls must hold together has to run them inside one.
 */
#include "standins/backend/UserTable.h"

namespace standins::backend {
namespace {

// The order is a contract with One, which reads userid from column 0 and the texts from columns 1
// to 12 by position. A column put in the middle without the same change there shifts the later
// values into wrong fields.
constexpr std::string_view kColumns =
    "userid, phone, wxopenid, wxunionid, username, headurl, photo, gender, birthday, height, weight, city, "
    "restinghr";

std::string Select(std::string_view where) {
    return "SELECT " + std::string(kColumns) + " FROM users WHERE " + std::string(where);
}

}  // namespace

// The unique indexes are partial: they leave out empty texts, so many users may lack a phone or an
// open identifier, while a non-empty one belongs to a single user.
const std::string_view UserTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS users (
    userid INTEGER PRIMARY KEY AUTOINCREMENT,
    phone TEXT NOT NULL,
    wxopenid TEXT NOT NULL,
    wxunionid TEXT NOT NULL,
    username TEXT NOT NULL,
    headurl TEXT NOT NULL,
    photo TEXT NOT NULL,
    gender TEXT NOT NULL,
    birthday TEXT NOT NULL,
    height TEXT NOT NULL,
    weight TEXT NOT NULL,
    city TEXT NOT NULL,
    restinghr TEXT NOT NULL,
    created TEXT NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS users_phone ON users(phone) WHERE phone <> '';
CREATE UNIQUE INDEX IF NOT EXISTS users_wxopenid ON users(wxopenid) WHERE wxopenid <> '';
CREATE TABLE IF NOT EXISTS deletion_requests (
    userid INTEGER PRIMARY KEY REFERENCES users(userid),
    requested TEXT NOT NULL
);
)";

std::optional<UserRecord> UserTable::ById(std::int64_t userid) {
    static const std::string sql = Select("userid = ?");
    return One(connection_.Query(sql, userid));
}

std::optional<UserRecord> UserTable::ByPhone(std::string_view phone) {
    // The second condition keeps an empty phone from finding a user stored without one. It also
    // repeats the condition of the partial index, which SQLite needs to see before it can use that
    // index here.
    static const std::string sql = Select("phone = ? AND phone <> ''");
    return One(connection_.Query(sql, phone));
}

std::optional<UserRecord> UserTable::ByWxOpenid(std::string_view openid) {
    static const std::string sql = Select("wxopenid = ? AND wxopenid <> ''");
    return One(connection_.Query(sql, openid));
}

std::int64_t UserTable::Add(const UserRecord& user, std::string_view now) {
    connection_
        .Query(
            "INSERT INTO users (phone, wxopenid, wxunionid, username, headurl, photo, gender, birthday, "
            "height, "
            "weight, city, restinghr, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            user.phone, user.wxopenid, user.wxunionid, user.username, user.headurl, user.photo, user.gender,
            user.birthday, user.height, user.weight, user.city, user.restinghr, now)
        .Run();
    // This is the id of the connection's latest insert, so it has to be read before another insert
    // runs on it.
    return connection_.lastInsertId();
}

// Overwrites all eight columns, so the record should be loaded first: a field left at its default
// replaces the stored value. Changes to the phone, the identifiers or headurl in the record are
// not written, and an unknown userid changes no row without a report.
void UserTable::UpdateProfile(const UserRecord& user) {
    connection_
        .Query(
            "UPDATE users SET username = ?, gender = ?, birthday = ?, height = ?, weight = ?, city = ?, "
            "restinghr = ?, photo = ? WHERE userid = ?",
            user.username, user.gender, user.birthday, user.height, user.weight, user.city, user.restinghr,
            user.photo, user.userid)
        .Run();
}

void UserTable::SetRestingHR(std::int64_t userid, std::string_view restinghr) {
    connection_.Query("UPDATE users SET restinghr = ? WHERE userid = ?", restinghr, userid).Run();
}

void UserTable::RequestDeletion(std::int64_t userid, std::string_view now) {
    // The userid is the primary key, so a repeated request conflicts with the first row and OR
    // IGNORE drops it.
    connection_
        .Query("INSERT OR IGNORE INTO deletion_requests (userid, requested) VALUES (?, ?)", userid, now)
        .Run();
}

std::optional<std::string> UserTable::DeletionRequested(std::int64_t userid) {
    SqliteStatement& statement =
        connection_.Query("SELECT requested FROM deletion_requests WHERE userid = ?", userid);
    if (!statement.Step())
        return std::nullopt;
    std::string requested = statement.Text(0);
    // Step stopped on a row, so the statement would stay active and hold its read open without
    // this. The text is taken out before, as the row cannot be read afterwards.
    statement.Reset();
    return requested;
}

std::optional<UserRecord> UserTable::One(SqliteStatement& statement) {
    if (!statement.Step())
        return std::nullopt;
    UserRecord user;
    user.userid = statement.Int(0);
    int column = 1;
    // The list follows kColumns from its second name on; column++ pairs each field with its
    // position.
    for (std::string* field :
         {&user.phone, &user.wxopenid, &user.wxunionid, &user.username, &user.headurl, &user.photo,
          &user.gender, &user.birthday, &user.height, &user.weight, &user.city, &user.restinghr}) {
        *field = statement.Text(column++);
    }
    statement.Reset();
    return user;
}

}  // namespace standins::backend
