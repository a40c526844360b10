#pragma once
// The templates of the shop by name, and their registration with the composition root.

namespace shop {

struct ShopTemplates {
    static constexpr const char* shopView = "ShopView";
    static constexpr const char* goodsItem = "GoodsItem";
};

// Registers every template of the family.
void Register();

}  // namespace shop
