#pragma once
// The buttons of the shop: a banner slot (a tap opens its banner's link, a horizontal drag of at
// least dragLength slides the carousel once per drag), a goods tile (a tap opens its link) and the
// search button.

#include "app/kit/KelvoButtonBase.h"
#include "engine/math/Vector2.h"

namespace shop {

class BannerButton : public KelvoButtonBase {
public:
    // The slot's banner index, set in the template.
    int index = 0;
    float startX = 0;
    float dragLength = 100;
    // Whether this drag may still slide.
    bool dragMove = true;

    void DoOnClick() override;

protected:
    void RegisterMethods(engine::MethodTable& table) override;

private:
    // The toolkit's drag notifications; the touch's x is read from the pointer.
    void OnDragStart();
    void OnDrag(engine::Vector2 delta);
    void OnDragEnd();
};

class GoodsButton : public KelvoButtonBase {
public:
    // Its goods index.
    int index = 0;

    void DoOnClick() override;
};

class SearchGoodButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace shop
