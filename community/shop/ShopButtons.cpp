/*
 * Turns taps and drags on the shop's buttons into calls on the live ShopControl, and drops them
 * when there is none. A banner drag runs through three handlers registered by name: the start
 * notes the pointer's x, each move is measured against it, and the end allows the next slide.
 */
#include "community/shop/ShopButtons.h"

#include "community/shop/ShopControl.h"
#include "engine/ui/UIEventSystem.h"

namespace shop {

void BannerButton::RegisterMethods(engine::MethodTable& table) {
    KelvoButtonBase::RegisterMethods(table);
    table.Add("OnDragStart", &BannerButton::OnDragStart);
    table.Add("OnDrag", &BannerButton::OnDrag);
    table.Add("OnDragEnd", &BannerButton::OnDragEnd);
}

void BannerButton::DoOnClick() {
    if (ShopControl* view = ShopControl::Instance.get())
        view->OpenBannerLink(index);
}

void BannerButton::OnDragStart() {
    startX = engine::UIEventSystem::pointerPosition().x;
}

void BannerButton::OnDrag(engine::Vector2 /*delta*/) {
    if (!dragMove)
        return;
    const float dx = engine::UIEventSystem::pointerPosition().x - startX;
    // The distance counts from the start of the drag, so small moves add up: with a dragLength of
    // 100, going from x 300 to 200 gives -100 and slides left, while 99 does nothing.
    if (dx > -dragLength && dx < dragLength)
        return;
    if (ShopControl* view = ShopControl::Instance.get())
        view->BannerMove(dx <= -dragLength);
    dragMove = false;
}

void BannerButton::OnDragEnd() {
    dragMove = true;
}

void GoodsButton::DoOnClick() {
    if (ShopControl* view = ShopControl::Instance.get())
        view->OpenGoodsLink(index);
}

void SearchGoodButton::DoOnClick() {
    if (ShopControl* view = ShopControl::Instance.get())
        view->SearchGoods();
}

}  // namespace shop
