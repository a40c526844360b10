/*
 * Stores promoted items of all kinds in one table and lists them by kind. Writing and reading both
 * translate the kind through KindName, so changing one of its words would hide the rows already
 * stored under it.
 */
#include "standins/backend/ShopTable.h"

namespace standins::backend {
namespace {

std::string_view KindName(ShopKind kind) {
    switch (kind) {
        case ShopKind::Banner:
            return "banner";
        case ShopKind::Goods:
            return "goods";
        case ShopKind::Advert:
            return "advert";
    }
    // Reached only by a value outside the enumeration.
    return "goods";
}

}  // namespace

const std::string_view ShopTable::kSchema = R"(
CREATE TABLE IF NOT EXISTS shop_items (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    kind TEXT NOT NULL,
    title TEXT NOT NULL,
    picture TEXT NOT NULL,
    openurl TEXT NOT NULL,
    position INTEGER NOT NULL
);
)";

void ShopTable::Add(const ShopItem& item) {
    connection_
        .Query("INSERT INTO shop_items (kind, title, picture, openurl, position) VALUES (?, ?, ?, ?, ?)",
               KindName(item.kind), item.title, item.picture, item.openurl, item.position)
        .Run();
}

std::vector<ShopItem> ShopTable::OfKind(ShopKind kind) {
    // The id settles equal positions by insertion: ids 1, 2, 3 at positions 2, 1, 1 come out as 2,
    // 3, 1.
    SqliteStatement& statement = connection_.Query(
        "SELECT title, picture, openurl, position FROM shop_items WHERE kind = ? ORDER BY position, id",
        KindName(kind));
    std::vector<ShopItem> items;
    while (statement.Step()) {
        // The values follow the field order of ShopItem.
        items.push_back({kind, statement.Text(0), statement.Text(1), statement.Text(2),
                         static_cast<int>(statement.Int(3))});
    }
    return items;
}

}  // namespace standins::backend
