/*
 * Keeps incomes, withdrawals and payee bindings in three tables to which this class only adds
 * rows. No balance is stored: it is summed from the entries at each call, so it cannot drift away
 * from them. The methods do not check one another, so a caller that compares the balance and then
 * adds a withdrawal has to do both in one transaction.
 */
#include "standins/backend/WalletTable.h"

namespace standins::backend {

// In wallet_bindings the primary key allows one identifier per user and UNIQUE allows one user per
// identifier; Bind relies on both.
const std::string_view WalletTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS wallet_income (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    userid INTEGER NOT NULL REFERENCES users(userid),
    fen INTEGER NOT NULL,
    note TEXT NOT NULL,
    addtime TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS wallet_withdrawals (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    userid INTEGER NOT NULL REFERENCES users(userid),
    fen INTEGER NOT NULL,
    openid TEXT NOT NULL,
    wxname TEXT NOT NULL,
    processed TEXT NOT NULL,
    addtime TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS wallet_bindings (
    userid INTEGER PRIMARY KEY REFERENCES users(userid),
    openid TEXT NOT NULL UNIQUE
);
)";

void WalletTable::AddIncome(std::int64_t userid, std::int64_t fen, std::string_view note,
                            std::string_view now) {
    connection_
        .Query("INSERT INTO wallet_income (userid, fen, note, addtime) VALUES (?, ?, ?, ?)", userid, fen,
               note, now)
        .Run();
}

// With incomes of 3000 and 2000 fen and withdrawals of 1200 and 800, total is 5000 and current is
// 3000. Withdrawals do not lower today, which counts income alone.
WalletBalance WalletTable::Balance(std::int64_t userid, std::string_view todayStart) {
    WalletBalance balance;
    // SUM over no rows is NULL in SQL; COALESCE makes it 0 for a user without entries.
    balance.total =
        Sum(connection_.Query("SELECT COALESCE(SUM(fen), 0) FROM wallet_income WHERE userid = ?", userid));
    // The times are compared as texts, so todayStart must have the format of addtime, and that
    // format must sort in time order.
    balance.today = Sum(
        connection_.Query("SELECT COALESCE(SUM(fen), 0) FROM wallet_income WHERE userid = ? AND addtime >= ?",
                          userid, todayStart));
    const std::int64_t withdrawn = Sum(
        connection_.Query("SELECT COALESCE(SUM(fen), 0) FROM wallet_withdrawals WHERE userid = ?", userid));
    balance.current = balance.total - withdrawn;
    return balance;
}

// The id settles the order of entries with the same time. Entries reads the columns by position,
// so fen and addtime must stay first and second.
std::vector<WalletEntry> WalletTable::Incomes(std::int64_t userid) {
    return Entries(connection_.Query("SELECT fen, addtime FROM wallet_income WHERE userid = ? "
                                     "ORDER BY addtime DESC, id DESC",
                                     userid),
                   false);
}

std::vector<WalletEntry> WalletTable::Withdrawals(std::int64_t userid) {
    return Entries(
        connection_.Query("SELECT fen, addtime, processed FROM wallet_withdrawals WHERE userid = ? "
                          "ORDER BY addtime DESC, id DESC",
                          userid),
        true);
}

// Checks neither the balance nor the binding; both are up to the caller.
void WalletTable::AddWithdrawal(std::int64_t userid, std::int64_t fen, std::string_view openid,
                                std::string_view wxname, std::string_view processed, std::string_view now) {
    connection_
        .Query(
            "INSERT INTO wallet_withdrawals (userid, fen, openid, wxname, processed, addtime) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            userid, fen, openid, wxname, processed, now)
        .Run();
}

std::optional<std::string> WalletTable::BoundOpenid(std::int64_t userid) {
    SqliteStatement& statement =
        connection_.Query("SELECT openid FROM wallet_bindings WHERE userid = ?", userid);
    if (!statement.Step())
        return std::nullopt;
    std::string openid = statement.Text(0);
    // Frees the statement from the row it stopped on, after the text has been taken out.
    statement.Reset();
    return openid;
}

// OR IGNORE skips the insert on either conflict, so this is also false when the user has a binding
// already, even to the same identifier. Ask BoundOpenid first.
bool WalletTable::Bind(std::int64_t userid, std::string_view openid) {
    connection_.Query("INSERT OR IGNORE INTO wallet_bindings (userid, openid) VALUES (?, ?)", userid, openid)
        .Run();
    // The count belongs to the latest write on the connection, so no other write may come between.
    return connection_.changes() == 1;
}

// withState has to match the query: incomes select two columns, so the third is read for
// withdrawals only.
std::vector<WalletEntry> WalletTable::Entries(SqliteStatement& statement, bool withState) {
    std::vector<WalletEntry> entries;
    while (statement.Step())
        entries.push_back({statement.Int(0), statement.Text(1), withState ? statement.Text(2) : ""});
    return entries;
}

std::int64_t WalletTable::Sum(SqliteStatement& statement) {
    const std::int64_t sum = statement.Step() ? statement.Int(0) : 0;
    statement.Reset();
    return sum;
}

}  // namespace standins::backend
