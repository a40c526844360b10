/*
 * Appends the partner world's notices and reads back the text of the one with the highest id.
 * Older rows stay in the table, and `addtime` plays no part in the choice.
 */
#include "standins/backend/PartnerNoticeTable.h"

namespace standins::backend {

const std::string_view PartnerNoticeTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS partner_notices (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    content TEXT NOT NULL,
    addtime TEXT NOT NULL
);
)";

std::int64_t PartnerNoticeTable::Add(std::string_view content, std::string_view addtime) {
    connection_.Query("INSERT INTO partner_notices (content, addtime) VALUES (?, ?)", content, addtime).Run();
    return connection_.lastInsertId();
}

std::optional<std::string> PartnerNoticeTable::Newest() {
    SqliteStatement& statement =
        connection_.Query("SELECT content FROM partner_notices ORDER BY id DESC LIMIT 1");
    std::optional<std::string> content;
    // Without a row the optional stays empty, which tells "no notice" from a notice with empty
    // text.
    if (statement.Step())
        content = statement.Text(0);
    statement.Reset();
    return content;
}

}  // namespace standins::backend
