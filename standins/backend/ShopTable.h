#pragma once
// The pictures the back end promotes: the shop's banners and goods, and the advert of the
// Personal tab. Each item has a stored picture (a name in the photo store), the address it
// opens and, for goods, a title; items of a kind are listed by their position.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standins/backend/Database.h"

namespace standins::backend {

enum class ShopKind { Banner, Goods, Advert };

struct ShopItem {
    ShopKind kind = ShopKind::Goods;
    std::string title;
    std::string picture;  // stored photo name
    std::string openurl;
    int position = 0;
};

class ShopTable {
public:
    static const std::string_view kSchema;

    explicit ShopTable(Connection& connection) : connection_(connection) {}

    void Add(const ShopItem& item);
    [[nodiscard]] std::vector<ShopItem> OfKind(ShopKind kind);

private:
    Connection& connection_;
};

}  // namespace standins::backend
