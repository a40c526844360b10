// The shop against the stand-in: the carousel's timeline (still until the banners arrive, a slide
// every 5 s along its curve, the wrap), drags on a banner slot, the goods tiles and their search,
// and the links that taps open.

#include <gtest/gtest.h>

#include <array>

#include "app/kit/AppControl.h"
#include "app/views/AppTemplates.h"
#include "community/shop/ShopButtons.h"
#include "community/shop/ShopControl.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "standins/backend/ShopTable.h"
#include "tests/support/standin/StandinAppTest.h"

namespace shop {
namespace {

using standins::backend::ShopKind;

constexpr float kFrame = 0.05f;

class ShopTest : public engine::testing::StandinAppTest {
protected:
    void SetUp() override {
        StandinAppTest::SetUp();
        me = RegisterUser("13800000001", "我");
    }
    void AddItem(ShopKind kind, const std::string& title, const std::string& openurl, int position,
                 const std::string& picture = "") {
        backend->database().Transact([&](standins::backend::Connection& connection) {
            standins::backend::ShopTable(connection).Add({kind, title, picture, openurl, position});
        });
    }
    void AddBanners(int count) {
        for (int i = 0; i < count; ++i)
            AddItem(ShopKind::Banner, "", "http://shop.example/banner/" + std::to_string(i), i,
                    StorePicture(40 + i, 20));
    }
    ShopControl& OpenShop() {
        StartWithLogin(me);
        return OpenShopView();
    }
    // The shop over the hall of a started application.
    static ShopControl& OpenShopView() {
        AppControl::Instance->ChangeViewStay(AppTemplates::shopView);
        // The view asks for its lists when it starts, in the next frame.
        Step();
        EXPECT_TRUE(Settle());
        EXPECT_EQ(CurrentView(), "ShopView");
        return *ShopControl::Instance.get();
    }
    static std::array<float, 3> SlotXs(const ShopControl& view) {
        return {view.bannerTrans[0]->localPosition().x, view.bannerTrans[1]->localPosition().x,
                view.bannerTrans[2]->localPosition().x};
    }
    // Steps frames of kFrame until a slide runs; the seconds that took.
    static float StepUntilSliding(const ShopControl& view, float limit) {
        float waited = 0;
        while (!view.isBannerMove && waited < limit) {
            Step(kFrame);
            waited += kFrame;
        }
        return waited;
    }
    // The slot in the middle of the carousel.
    static std::size_t MiddleSlot(const ShopControl& view) {
        for (std::size_t i = 0; i < 3; ++i)
            if (view.bannerTrans[i]->localPosition().x == 0)
                return i;
        return 0;
    }
    // The screen point `dx` pixels right of the slot's centre.
    static engine::Vector2 SlotPoint(const ShopControl& view, std::size_t slot, float dx) {
        engine::Transform& at = *view.bannerTrans[slot];
        return engine::UIRoot::WorldToScreen(at, at.TransformPoint(engine::Vector3::zero())) +
               engine::Vector2(dx, 0);
    }
    static void PointerAt(const engine::Vector2& at, bool held) {
        engine::Input::SetMousePosition(at);
        engine::Input::SetMouseButton(0, held);
        Step(kFrame);
    }
    // A press on the slot, a move past the drag threshold (where the drag starts), then moves by
    // each offset from there, and the release.
    static void Drag(const ShopControl& view, const std::vector<float>& offsets) {
        const engine::Vector2 start = SlotPoint(view, MiddleSlot(view), 0);
        PointerAt(start, true);
        const engine::Vector2 dragStart = start + engine::Vector2(0, 20);
        PointerAt(dragStart, true);
        for (float dx : offsets) PointerAt(dragStart + engine::Vector2(dx, 0), true);
        PointerAt(dragStart + engine::Vector2(offsets.back(), 0), false);
    }
    static void StepSlide() {
        for (int i = 0; i < 14; ++i) Step(kFrame);
    }

    Account me;
};

TEST_F(ShopTest, TheCarouselStaysStillWhileTheBannersHaveNotArrived) {
    AddBanners(3);
    StartWithLogin(me);
    // The stand-in stops answering, so the banners never arrive (an answer that raced the drag
    // would make the test depend on the machine's load).
    backend->Stop();
    AppControl::Instance->ChangeViewStay(AppTemplates::shopView);
    Step();
    ShopControl& view = *ShopControl::Instance.get();
    Drag(view, {150});
    ASSERT_TRUE(Settle());
    // Neither the drag nor the automatic slide moves a slot.
    for (int i = 0; i < 6 * 30; ++i) Step(kFrame);
    EXPECT_EQ(SlotXs(view), (std::array<float, 3>{-1080, 0, 1080}));
    EXPECT_TRUE(view.isBannerMove);
}

TEST_F(ShopTest, TheCarouselSlidesLeftEveryFiveSecondsAlongItsCurveAndWraps) {
    AddBanners(3);
    ShopControl& view = OpenShop();
    EXPECT_FALSE(view.isBannerMove);
    const std::array<std::array<float, 3>, 3> rotations = {
        {{1080, -1080, 0}, {0, 1080, -1080}, {-1080, 0, 1080}}};
    std::vector<float> starts;
    for (const auto& expected : rotations) {
        const std::array<float, 3> rest = SlotXs(view);
        StepUntilSliding(view, 6.f);
        starts.push_back(engine::Time::time());
        // The slide's first step ran in the frame that started it: a tenth of the way per frame.
        for (int k = 1; k <= 9; ++k) {
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_NEAR(SlotXs(view)[i], rest[i] - 108.f * static_cast<float>(k), 1.f) << k;
            Step(kFrame);
        }
        StepSlide();
        EXPECT_FALSE(view.isBannerMove);
        EXPECT_EQ(SlotXs(view), expected);
    }
    EXPECT_LE(starts[0], 5.5f);
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], 5.f, kFrame + 0.001f);
}

TEST_F(ShopTest, OneDragOfAtLeastTheDragLengthSlidesOnce) {
    AddBanners(3);
    ShopControl& view = OpenShop();
    struct Case {
        std::vector<float> offsets;
        std::array<float, 3> after;
    };
    const std::vector<Case> cases = {
        {{99}, {-1080, 0, 1080}},
        {{-99}, {-1080, 0, 1080}},
        {{100}, {0, 1080, -1080}},
        {{-100}, {-1080, 0, 1080}},
        {{60, 150, 300, -300}, {0, 1080, -1080}},
    };
    for (const Case& c : cases) {
        Drag(view, c.offsets);
        StepSlide();
        EXPECT_EQ(SlotXs(view), c.after) << c.offsets.front();
        EXPECT_FALSE(view.isBannerMove);
    }
}

TEST_F(ShopTest, ADragAndTheAutomaticSlideDuringASlideAreIgnored) {
    AddBanners(3);
    ShopControl& view = OpenShop();
    // The automatic slide starts; a drag right during it changes nothing.
    StepUntilSliding(view, 6.f);
    const float firstSlide = engine::Time::time();
    Drag(view, {150});
    StepSlide();
    EXPECT_EQ(SlotXs(view), (std::array<float, 3>{1080, -1080, 0}));
    // A slide by a drag just before the next automatic one: that one falls inside it.
    while (engine::Time::time() < firstSlide + 4.75f) Step(kFrame);
    EXPECT_FALSE(view.isBannerMove);
    Drag(view, {150});
    for (int i = 0; i < 20; ++i) Step(kFrame);
    EXPECT_EQ(SlotXs(view), (std::array<float, 3>{-1080, 0, 1080}));
}

TEST_F(ShopTest, AFourthBannerIsIgnored) {
    AddBanners(4);
    ShopControl& view = OpenShop();
    ASSERT_EQ(view.bannerlist.size(), 4u);
    ASSERT_TRUE(Settle());
    for (std::size_t j = 0; j < 3; ++j) {
        const auto* texture = view.bannerTrans[j]->gameObject().GetComponent<engine::UITexture>();
        ASSERT_NE(texture->picture(), nullptr) << j;
        EXPECT_EQ(texture->picture()->width(), static_cast<int>(40 + j));
    }
}

TEST_F(ShopTest, ASearchPacksTheTilesWhoseTitleHoldsItsText) {
    const std::vector<std::string> titles = {"划船机", "动感单车", "滑雪机", "单车手套", "水壶"};
    for (std::size_t i = 0; i < titles.size(); ++i)
        AddItem(ShopKind::Goods, titles[i], "http://shop.example/goods/" + std::to_string(i),
                static_cast<int>(i));
    StartWithLogin(me);
    for (const auto& [width, height, tall] : {std::tuple{1080, 1920, false}, std::tuple{1080, 2340, true}}) {
        SCOPED_TRACE(height);
        engine::Screen::SetResolution(width, height);
        ShopControl& view = OpenShopView();
        StepFrames(static_cast<int>(titles.size()) + 1);
        ASSERT_EQ(view.goodsObjlist.size(), titles.size());
        const engine::Vector3 base =
            tall ? engine::Vector3(0, 180 + static_cast<float>(view.scrollChangeHeight), 0)
                 : engine::Vector3(0, 120, 0);
        EXPECT_EQ(view.yRatio > 1, tall);
        struct Case {
            const char* text;
            std::vector<int> slots;  // per tile; -1 hidden
        };
        for (const Case& c : {Case{"单车", {-1, 0, -1, 1, -1}}, Case{"无此物", {-1, -1, -1, -1, -1}},
                              Case{"", {0, 1, 2, 3, 4}}, Case{"划船", {0, -1, -1, -1, -1}}}) {
            view.searchContentInput->SetValue(c.text);
            ASSERT_TRUE(Click(*InView("Content/SearchGoodButton")));
            for (std::size_t i = 0; i < titles.size(); ++i) {
                const engine::GameObject& tile = *view.goodsObjlist[i];
                EXPECT_EQ(tile.activeSelf(), c.slots[i] >= 0) << c.text << i;
                if (c.slots[i] >= 0) {
                    const engine::Vector3 at =
                        base + engine::Vector3(0, -420.f * static_cast<float>(c.slots[i]), 0);
                    EXPECT_NEAR(tile.transform().localPosition().y, at.y, 0.01f) << c.text << i;
                }
            }
        }
        AppControl::Instance->BackView();
        StepFrames(2);
    }
}

TEST_F(ShopTest, TapsOpenHttpLinksOnly) {
    AddBanners(1);
    AddItem(ShopKind::Goods, "划船机", "https://shop.example/goods/1", 0);
    AddItem(ShopKind::Goods, "水壶", "ftp://shop.example/goods/2", 1);
    AddItem(ShopKind::Goods, "手套", "", 2);
    ShopControl& view = OpenShop();
    StepFrames(5);
    ASSERT_EQ(view.goodsObjlist.size(), 3u);
    for (std::size_t slot = 0; slot < 3; ++slot) ASSERT_TRUE(Click(view.bannerTrans[slot]->gameObject()));
    for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(Click(*view.goodsObjlist[i]));
    EXPECT_EQ(openedUrls,
              (std::vector<std::string>{"http://shop.example/banner/0", "https://shop.example/goods/1"}));
}

TEST_F(ShopTest, TheShopOpensFromThePersonalTab) {
    AddBanners(3);
    StartWithLogin(me);
    ASSERT_TRUE(Click(*InView("Content/Tabs/PersonalTab")));
    ASSERT_EQ(CurrentView(), "PersonalView");
    ASSERT_TRUE(Click(*InView("Content/ShopEntry")));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CurrentView(), "ShopView");
    EXPECT_EQ(ShopControl::Instance->bannerlist.size(), 3u);
}

}  // namespace
}  // namespace shop
