// The design data of the shop: the title bar with its back control, the search input and button,
// the carousel (a clipped strip one screen wide with three banner slots one screen width apart),
// the goods tiles in a clipped scrolling area; and the goods tile with its picture.

#include <string_view>

#include "app/kit/ViewBuilder.h"
#include "app/views/AppTemplates.h"
#include "app/views/ViewParts.h"
#include "community/shop/ShopButtons.h"
#include "community/shop/ShopControl.h"
#include "community/shop/ShopScenes.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"

namespace shop {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// One strip is this high; the pictures in it are 20 less, which leaves 10 free above and below.
constexpr int kBannerHeight = 420;
constexpr int kGoodsWidth = 1040;
constexpr int kGoodsHeight = 1100;
// Used for the tile and for placing the list, but not linked to ShopControl::goodsInterval. With
// its step of 420 and backgrounds 380 high, 40 stays free between two tiles, so change both
// together.
constexpr int kTileHeight = 400;

engine::UIPanel& ClipArea(GameObject& area, int width, int height, int depth) {
    auto& panel = area.AddComponent<engine::UIPanel>();
    panel.SetClipping(engine::UIPanel::Clipping::SoftClip);
    panel.SetBaseClipRegion(Vector2(0, 0), Vector2(static_cast<float>(width), static_cast<float>(height)));
    panel.SetDepth(depth);
    return panel;
}

void BuildSearch(ShopControl& view, Transform& content) {
    view.searchContentInput =
        &ViewParts::Input(content, "SearchInput", Vector3(-120, 720, 0), "搜索商品", 780);
    ViewParts::Button(content, "SearchGoodButton", Vector3(400, 720, 0), "搜索", 220)
        .AddComponent<SearchGoodButton>();
}

void BuildCarousel(ShopControl& view, Transform& content) {
    GameObject& strip = ViewBuilder::Node("Banner", content, Vector3(0, 420, 0));
    ClipArea(strip, static_cast<int>(ShopControl::kSlotDistance), kBannerHeight, 2);
    for (std::size_t i = 0; i < ShopControl::kSlots; ++i) {
        // Slots 0, 1 and 2 get x = -1080, 0 and 1080: slot 1 fills the strip, and the other two
        // lie just outside its clip region until a slide brings one in.
        const float x = (static_cast<float>(i) - 1.f) * ShopControl::kSlotDistance;
        GameObject& slot =
            ViewBuilder::Node("BannerSlot" + std::to_string(i), strip.transform(), Vector3(x, 0, 0));
        auto& picture = slot.AddComponent<engine::UITexture>();
        picture.SetDimensions(1040, kBannerHeight - 20);
        picture.SetDepth(3);
        ViewBuilder::TouchArea(slot);
        // The button carries the same number as the slot's entry in bannerTrans, so the two must
        // stay in step.
        slot.AddComponent<BannerButton>().index = static_cast<int>(i);
        view.bannerTrans[i] = &slot.transform();
    }
}

void BuildGoodsArea(ShopControl& view, Transform& content) {
    // The list's y is 1100 / 2 - 400 / 2 - 120 = 230. Tile 0 adds startPosition.y = 120 and so is
    // centred at 350; its upper edge at 350 + 200 = 550 is half the area's height. Subtracting
    // startPosition.y keeps this true when that default changes.
    Transform& area =
        ViewParts::ScrollArea(content, "ScrollView", Vector3(0, -380, 0), kGoodsWidth, kGoodsHeight)
            .transform();
    // Tile 0 at startPosition lies at the area's top.
    GameObject& list = ViewBuilder::Node(
        "GoodsList", area, Vector3(0, kGoodsHeight / 2.f - kTileHeight / 2.f - view.startPosition.y, 0));
    view.goodsParent = &list;
    view.goodsItem = ShopTemplates::goodsItem;
}

// The ShopControl has to exist before the parts are built, since each builder stores its
// references in it.
GameObject& BuildView(Transform* parent) {
    GameObject& root = GameObject::Create(ShopTemplates::shopView, parent);
    auto& view = root.AddComponent<ShopControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    // Taller screens spread the parts over the height and lengthen the goods area.
    view.resizePositionPanel = &content;
    ViewParts::TitleBar(view, content, "商城");
    BuildSearch(view, content);
    BuildCarousel(view, content);
    BuildGoodsArea(view, content);
    return root;
}

// Background and picture shrink in steps: 1000 by 380 at depth 2, then 980 by 360 at depth 3, so
// the picture lies on top with a border of 10 all round.
GameObject& BuildGoodsTile(Transform* parent) {
    GameObject& tile = GameObject::Create(ShopTemplates::goodsItem, parent);
    ViewBuilder::Sprite(tile, "item_bg", 1000, kTileHeight - 20, 2);
    ViewBuilder::TouchArea(tile);
    // Passes a drag that begins on the tile to the scroll view; the tile's own touch area would
    // otherwise keep it from scrolling the list.
    tile.AddComponent<engine::UIDragScrollView>();
    tile.AddComponent<GoodsButton>();
    GameObject& picture = ViewBuilder::Node("GoodsTexture", tile.transform());
    auto& texture = picture.AddComponent<engine::UITexture>();
    texture.SetDimensions(980, kTileHeight - 40);
    texture.SetDepth(3);
    return tile;
}

}  // namespace

void Register() {
    // The app and the shop each hold a constant for this name. Comparing through string_view
    // checks the characters, not the pointers, and a mismatch stops the build.
    static_assert(std::string_view(AppTemplates::shopView) == ShopTemplates::shopView,
                  "the shop's template name");
    engine::Templates::Register(ShopTemplates::shopView, &BuildView);
    engine::Templates::Register(ShopTemplates::goodsItem, &BuildGoodsTile);
}

}  // namespace shop
