/*
 * Runs the shop page, a sliding row of banners and a searchable list of goods. Start empties the
 * lists and requests both; SetBanner and SetGoods read bannerlist and goodslist, which have to be
 * filled by then. isBannerMove is the carousel's lock, held from Start until SetBanner and again
 * during each slide, so the timer and a drag cannot move the slots at once. Tiles, goods and
 * button indexes share one numbering, on which search and links depend.
 */
#include "community/shop/ShopControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/LoadURLTexture.h"
#include "community/shop/ShopButtons.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UITexture.h"

namespace shop {
namespace {

// Loads the picture into the texture widget of the object; an empty link leaves the template's.
void LoadPicture(engine::Component& owner, engine::GameObject* object, const std::string& url) {
    engine::UITexture* texture = object ? object->GetComponent<engine::UITexture>() : nullptr;
    if (texture && !url.empty())
        owner.StartRoutine(LoadURLTexture::IELoadImage(texture, url, true));
}

// Opens the item's link; an entry that is missing or has no link opens nothing.
void OpenLink(const std::vector<CommunityViews::GoodsInfo>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return;
    const std::string& url = list[static_cast<std::size_t>(index)].openurl;
    if (!url.empty())
        engine::Application::OpenURL(url);
}

}  // namespace

void ShopControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    // Invoke and StartRoutine find the banner methods by these texts, so a rename has to reach the
    // calls below as well.
    table.Add("AutoBannerMove", &ShopControl::AutoBannerMove);
    table.Add("BannerSmoothMove", &ShopControl::BannerSmoothMove);
    table.Add("SearchGoods", &ShopControl::SearchGoods);
}

void ShopControl::Awake() {
    if (!Instance)
        Instance.Set(this);
    CommunityViews::shop.Set(this);
    goods.Attach(*this, goodsParent.get(), goodsItem, goodsItem);
}

void ShopControl::Start() {
    ResizeUI();
    // Keeps drags from sliding the carousel until SetBanner has run.
    isBannerMove = true;
    bannerlist.clear();
    goodslist.clear();
    goodsObjlist.clear();
    AppPhp* php = AppPhp::Require("ShopControl");
    if (!php)
        return;
    StartRoutine(php->GetBanner());
    StartRoutine(php->GetGoods());
}

void ShopControl::Update() {
    KeyControl();
}

void ShopControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::shop.Clear(this);
}

// --- Banners ------------------------------------------------------------------------------------

void ShopControl::SetBanner() {
    // Banners beyond kSlots are not shown, and a slot without a banner keeps the picture of its
    // template.
    for (std::size_t j = 0; j < bannerlist.size() && j < kSlots; ++j)
        if (bannerTrans[j])
            LoadPicture(*this, &bannerTrans[j]->gameObject(), bannerlist[j].textureurl);
    isBannerMove = false;
    Invoke("AutoBannerMove", autoBannerInterval);
}

void ShopControl::AutoBannerMove() {
    // Set again before the check, so the timer goes on even when a running slide makes this turn
    // do nothing.
    Invoke("AutoBannerMove", autoBannerInterval);
    if (!isBannerMove)
        StartRoutine("BannerSmoothMove", true);
}

void ShopControl::BannerMove(bool left) {
    if (!isBannerMove)
        StartRoutine("BannerSmoothMove", left);
}

engine::Routine ShopControl::BannerSmoothMove(bool left) {
    isBannerMove = true;
    const float direction = left ? -1.f : 1.f;
    const engine::Vector3 step{kSlotDistance, 0, 0};
    // Each frame is computed from these saved positions, not from the last frame, so rounding does
    // not build up.
    std::array<engine::Vector3, kSlots> starts{};
    for (std::size_t i = 0; i < kSlots; ++i)
        if (bannerTrans[i])
            starts[i] = bannerTrans[i]->localPosition();
    float elapsed = 0;
    while (elapsed <= bannerMoveLength) {
        elapsed += engine::Time::deltaTime();
        // The last pass can go beyond 1: with a length of 0.5, an elapsed 0.49 plus a frame of
        // 0.02 gives 1.02. The loop after this one sets the exact end positions.
        const float along = bannerCurve.Evaluate(elapsed / bannerMoveLength) * direction;
        for (std::size_t i = 0; i < kSlots; ++i)
            if (bannerTrans[i])
                bannerTrans[i]->SetLocalPosition(starts[i] + step * along);
        co_await engine::NextFrame();
    }
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (!bannerTrans[i])
            continue;
        // For a slide to the left with slots at -D, 0 and D, where D is kSlotDistance, the ends
        // are -2D, -D and 0; the first lies beyond -D and is put at D.
        engine::Vector3 end = starts[i] + step * direction;
        // The slot that left one side enters on the other.
        if (end.x > kSlotDistance)
            end = engine::Vector3(-kSlotDistance, 0, 0);
        else if (end.x < -kSlotDistance)
            end = engine::Vector3(kSlotDistance, 0, 0);
        bannerTrans[i]->SetLocalPosition(end);
    }
    // Released only once the slots are in place; a slide begun earlier would save half-way
    // positions as its starts.
    isBannerMove = false;
}

void ShopControl::OpenBannerLink(int index) {
    OpenLink(bannerlist, index);
}

// --- Goods --------------------------------------------------------------------------------------

engine::Vector3 ShopControl::TilePosition(std::size_t i) const {
    // Above a yRatio of 1 the list starts elsewhere: a start y of 200 and a scrollChangeHeight of
    // 40 give 200 * 1.5 + 40 = 340. Tile i then lies i intervals further on.
    const engine::Vector3 base =
        yRatio > 1 ? startPosition * 1.5f + engine::Vector3(0, static_cast<float>(scrollChangeHeight), 0)
                   : startPosition;
    return base + goodsInterval * static_cast<float>(i);
}

void ShopControl::SetGoods() {
    goodsObjlist.clear();
    goods.BuildEachFrame(
        goodslist.size(),
        [this](engine::GameObject& tile, std::size_t i) {
            // The count was fixed when the build began, and the list may have become shorter
            // since.
            if (i >= goodslist.size())
                return;
            engine::Transform* picture = tile.transform().Find("GoodsTexture");
            LoadPicture(*this, picture ? &picture->gameObject() : nullptr, goodslist[i].textureurl);
            if (auto* button = tile.GetComponent<GoodsButton>())
                button->index = static_cast<int>(i);
            // Appended in build order; SearchGoods uses one index for both this list and
            // goodslist.
            goodsObjlist.emplace_back(&tile);
        },
        PagedList::Placement{TilePosition(0), goodsInterval});
}

void ShopControl::OpenGoodsLink(int index) {
    OpenLink(goodslist, index);
}

void ShopControl::PlaceTile(std::size_t tile, std::size_t slot) {
    // The caller must pass a tile index within goodsObjlist; an empty reference is skipped.
    if (engine::GameObject* object = goodsObjlist[tile].get()) {
        object->transform().SetLocalPosition(TilePosition(slot));
        object->SetActive(true);
    }
}

// Filters by moving and hiding the tiles that exist, without loading anything again. packed counts
// the matches so far and closes the gaps: if only goods 1 and 4 match, they go to slots 0 and 1.
// An empty text puts each tile back in its own slot. The match is case-sensitive and may lie
// anywhere in the title.
void ShopControl::SearchGoods() {
    HideSoftKeyboard();
    const std::string text = searchContentInput ? searchContentInput->value() : "";
    std::size_t packed = 0;
    // Bounded by both lists, because during a build there are fewer tiles than goods.
    for (std::size_t i = 0; i < goodsObjlist.size() && i < goodslist.size(); ++i) {
        if (text.empty()) {
            PlaceTile(i, i);
        } else if (goodslist[i].title.find(text) != std::string::npos) {
            PlaceTile(i, packed++);
        } else if (engine::GameObject* object = goodsObjlist[i].get()) {
            object->SetActive(false);
        }
    }
}

}  // namespace shop
