#pragma once
// The wallet: income entries and withdrawals of each user, in whole fen (hundredths of a yuan),
// and the messaging-service identity a user's withdrawals are paid to. A withdrawal is recorded
// as still being processed; nothing pays it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standins/backend/Database.h"

namespace standins::backend {

struct WalletEntry {
    std::int64_t fen = 0;
    std::string addtime;
    std::string processed;  // withdrawals only: "0" while being processed, "1" when paid
};

struct WalletBalance {
    std::int64_t current = 0;  // income less every withdrawal
    std::int64_t total = 0;    // every income
    std::int64_t today = 0;    // income since the day's start
};

class WalletTable {
public:
    static const std::string_view kSchema;

    explicit WalletTable(Connection& connection) : connection_(connection) {}

    void AddIncome(std::int64_t userid, std::int64_t fen, std::string_view note, std::string_view now);
    // `todayStart`: the stored time the day began at.
    [[nodiscard]] WalletBalance Balance(std::int64_t userid, std::string_view todayStart);
    // Newest first.
    [[nodiscard]] std::vector<WalletEntry> Incomes(std::int64_t userid);
    [[nodiscard]] std::vector<WalletEntry> Withdrawals(std::int64_t userid);
    void AddWithdrawal(std::int64_t userid, std::int64_t fen, std::string_view openid,
                       std::string_view wxname, std::string_view processed, std::string_view now);

    // The open identifier the user's withdrawals go to; none before one is bound.
    [[nodiscard]] std::optional<std::string> BoundOpenid(std::int64_t userid);
    // Binds the identifier to the user; false when it is bound to another user already.
    [[nodiscard]] bool Bind(std::int64_t userid, std::string_view openid);

private:
    [[nodiscard]] std::vector<WalletEntry> Entries(SqliteStatement& statement, bool withState);
    [[nodiscard]] std::int64_t Sum(SqliteStatement& statement);

    Connection& connection_;
};

}  // namespace standins::backend
