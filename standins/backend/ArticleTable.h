#pragma once
// The class articles: a title, a cover picture (a stored photo name), the article (its address,
// or the name of a stored picture that holds it), whether it shows its likes, and the users who
// liked each article (once per user).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standins/backend/Database.h"

namespace standins::backend {

struct ArticleRow {
    std::int64_t id = 0;
    std::string title;
    std::string picture;
    std::string contenturl;
    std::string addtime;
    std::int64_t likes = 0;  // as read back
    bool likesShown = true;  // false: the list gives "-1" for its likes
};

class ArticleTable {
public:
    static const std::string_view kSchema;

    explicit ArticleTable(Connection& connection) : connection_(connection) {}

    // Adds what older databases lack.
    static void Upgrade(Connection& connection);

    // Stores an article (its `id` and `likes` are ignored) and returns the id given to it.
    std::int64_t Add(const ArticleRow& article);
    // Every article, newest first, with its like count.
    [[nodiscard]] std::vector<ArticleRow> All();
    // Records the user's like (a second like changes nothing); the article's like count after
    // it, or none when there is no such article.
    [[nodiscard]] std::optional<std::int64_t> Like(std::int64_t articleid, std::int64_t userid);

private:
    Connection& connection_;
};

}  // namespace standins::backend
