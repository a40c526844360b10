#pragma once
// The shop view: a carousel of three banner slots one screen width apart, which slides every few
// seconds and by a drag (one slide at a time; the slot leaving one side enters on the other), and
// the goods tiles one below the other, which a title search packs. A tap on a banner or a tile
// opens its link in the browser. The carousel stays still until the banners arrive.

#include <array>
#include <string>
#include <vector>

#include "app/backend/CommunityViews.h"
#include "app/kit/BaseView.h"
#include "app/kit/PagedList.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"

namespace shop {

class ShopControl : public BaseView, public CommunityViews::Shop {
public:
    using GoodsInfo = CommunityViews::GoodsInfo;

    // One screen width: the distance between two banner slots and the length of one slide.
    static constexpr float kSlotDistance = 1080.f;
    static constexpr std::size_t kSlots = 3;

    static inline engine::InstanceSlot<ShopControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UIInput> searchContentInput;
    std::array<engine::Ref<engine::Transform>, kSlots> bannerTrans;
    int bannerIndex = 0;
    engine::AnimationCurve bannerCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float bannerMoveLength = 0.5f;
    bool isBannerMove = true;
    float autoBannerInterval = 5.f;
    engine::Ref<engine::GameObject> goodsParent;
    std::string goodsItem;
    engine::Vector3 startPosition{0, 120, 0};
    engine::Vector3 goodsInterval{0, -420, 0};

    std::vector<engine::Ref<engine::GameObject>> goodsObjlist;
    // Builds the goods tiles, one per frame.
    PagedList goods;

    void SetBanner() override;
    void SetGoods() override;
    void AutoBannerMove();
    void BannerMove(bool left);
    void OpenBannerLink(int index);
    void OpenGoodsLink(int index);
    void SearchGoods();

    // Where tile i of the goods list (or of a search's packing) lies.
    [[nodiscard]] engine::Vector3 TilePosition(std::size_t i) const;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Routine BannerSmoothMove(bool left);
    void PlaceTile(std::size_t tile, std::size_t slot);
};

}  // namespace shop
