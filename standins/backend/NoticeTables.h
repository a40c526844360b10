#pragma once
// The notices the back end shows every user (newest first, by id), and the feedback users send.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standins/backend/Database.h"

namespace standins::backend {

struct NoticeRow {
    std::int64_t id = 0;
    std::string type;  // "1": an activity, anything else: a system notice
    std::string title;
    std::string content;
    std::string linkurl;  // "" when the notice links nowhere
    std::string addtime;
};

class NoticeTable {
public:
    static const std::string_view kSchema;

    explicit NoticeTable(Connection& connection) : connection_(connection) {}

    // Stores a notice (its `id` is ignored) and returns the id given to it.
    std::int64_t Add(const NoticeRow& notice);
    // At most `limit` notices, newest first.
    [[nodiscard]] std::vector<NoticeRow> Newest(int limit);
    // Whether a notice newer than the one of that id exists.
    [[nodiscard]] bool HasNewerThan(std::int64_t id);

private:
    Connection& connection_;
};

struct FeedbackRow {
    std::int64_t userid = 0;
    std::string content;
    std::string addtime;
};

class FeedbackTable {
public:
    static const std::string_view kSchema;

    explicit FeedbackTable(Connection& connection) : connection_(connection) {}

    void Add(const FeedbackRow& feedback);
    // The user's reports in the order they arrived.
    [[nodiscard]] std::vector<FeedbackRow> OfUser(std::int64_t userid);

private:
    Connection& connection_;
};

}  // namespace standins::backend
