/*
 * Builds small node trees, sets a screen size and checks how the view code scales and moves them.
 * BaseView adapts portrait screens from a 1080 x 1920 design in one of two modes: ordinary sizes
 * only scale the listed nodes, while tall ones also shift and lengthen the contents of a position
 * panel. ResizeUI does a simpler scaling from 1920 x 1080 and looks at the size in each frame.
 * Both leave the nodes alone while the size stays the same, so the resolution has to be set before
 * the resize or the Step. The remaining tests cover the Escape key, quitting, the held orientation
 * and the status bar object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kit/AppStatusBar.h"
#include "app/kit/BaseView.h"
#include "app/kit/OrientationControl.h"
#include "app/kit/ResizeUI.h"
#include "app/views/AppTemplates.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "tests/support/AppTest.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Compares with a small tolerance, because the expected scales are float quotients such as 2340 /
// 1920. Both vectors are printed, since one component alone says little.
void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << actual.ToString() << " vs " << expected.ToString();
}

// A null parent makes a root object. The position is local to the parent, which is what the resize
// changes.
Transform& Node(const std::string& name, Transform* parent, const Vector3& position = Vector3::zero()) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetLocalPosition(position);
    return object.transform();
}

// A view with every kind of node the adaptation touches.
struct TestView {
    BaseView* view = nullptr;
    Transform* full = nullptr;
    Transform* aspectX = nullptr;
    Transform* aspectY = nullptr;
    Transform* both = nullptr;
    Transform* plain = nullptr;
    Transform* drag = nullptr;
    engine::UISprite* dragSprite = nullptr;
    Transform* scroll = nullptr;
    engine::UIPanel* scrollPanel = nullptr;
    Transform* item = nullptr;
    Transform* up = nullptr;
    Transform* moved = nullptr;

    // The pointers refer to objects in the running scene, so a tree has to be built again after
    // each Loop::Reset. Without the position panel the panel's nodes still exist, but the view
    // does not know them.
    static TestView Build(bool withPositionPanel = true) {
        TestView t;
        Transform& root = Node("View", nullptr);
        t.view = &root.gameObject().AddComponent<BaseView>();
        t.full = &Node("Full", &root);
        t.aspectX = &Node("AspectX", &root);
        t.aspectY = &Node("AspectY", &root);
        t.both = &Node("Both", &root);
        // The null entry has to be skipped. The node listed here and in keepAspectXs shows which
        // list wins, and the answer differs between the two modes.
        t.view->fullScreens = {t.full, nullptr, t.both};
        t.view->keepAspectXs = {t.aspectX, t.both};
        t.view->keepAspectYs = {t.aspectY};
        Transform& panel = Node("Panel", &root);
        t.plain = &Node("Plain", &panel, Vector3(10, 100, 5));
        t.drag = &Node("Drag", &panel, Vector3(0, 200, 0));
        // Marks the node for the drag rule of tall mode: it also moves by scrollChangeY and its
        // sprite grows by scrollChangeHeight.
        t.drag->gameObject().AddComponent<engine::UIDragScrollView>();
        t.dragSprite = &t.drag->gameObject().AddComponent<engine::UISprite>();
        t.dragSprite->SetDimensions(200, 300);
        t.scroll = &Node("Scroll", &panel, Vector3(0, -100, 0));
        t.scrollPanel = &t.scroll->gameObject().AddComponent<engine::UIPanel>();
        t.scrollPanel->SetClipping(engine::UIPanel::Clipping::SoftClip);
        t.scrollPanel->SetBaseClipRegion(Vector2(0, 0), Vector2(500, 800));
        t.scrollPanel->SetClipOffset(Vector2(3, 40));
        t.scroll->gameObject().AddComponent<engine::UIScrollView>();
        t.item = &Node("Item", t.scroll, Vector3(0, 50, 0));
        if (withPositionPanel)
            t.view->resizePositionPanel = &panel;
        t.up = &Node("Up", &root, Vector3(0, 10, 0));
        t.view->upPositionPanel = t.up;
        t.moved = &Node("Moved", &root, Vector3(1, 2, 0));
        t.view->changePositionObjs = {t.moved};
        // Offsets are matched to the moved nodes by index, so both lists need the same length.
        t.view->changePositions = {Vector3(0, 90, 0)};
        t.view->scrollChangeY = 20;
        t.view->scrollChangeHeight = 60;
        return t;
    }
};

class BaseViewTest : public AppTest {};

TEST_F(BaseViewTest, ResizeModesOnTheScreenSizes) {
    struct Case {
        int width;
        int height;
        bool tall;
        float ratio;  // tall-screen mode only
    };
    // The sizes sit on both sides of the limits: at width 1080 tall mode begins at height 2200, at
    // width 1200 at 2400. 1440 x 3040 stays in ordinary mode although it is more than twice as
    // high as wide. The ratio is 1080 divided by the width, so 1200 gives 0.9.
    const std::vector<Case> cases = {
        {1080, 1920, false, 0},   {1080, 2340, true, 1.f}, {1080, 2199, false, 0}, {1080, 2200, true, 1.f},
        {1200, 2400, true, 0.9f}, {1200, 2399, false, 0},  {1440, 3040, false, 0}, {720, 1280, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine::Loop::Reset();
        engine::Screen::SetResolution(c.width, c.height);
        TestView t = TestView::Build();
        t.view->ResizeUI();
        const float w = static_cast<float>(c.width) / 1080.f;
        const float h = static_cast<float>(c.height) / 1920.f;
        ExpectVector(Vector3(t.view->usingResolusion),
                     Vector3(static_cast<float>(c.width), static_cast<float>(c.height)));
        if (!c.tall) {
            ExpectVector(t.full->localScale(), Vector3(w, h, 1));
            ExpectVector(t.aspectX->localScale(), Vector3(w, w, 1));
            ExpectVector(t.aspectY->localScale(), Vector3(h, h, 1));
            ExpectVector(t.both->localScale(), Vector3(w, h, 1));  // stretched, not kept in aspect
            // In this mode xRatio holds the height scale and yRatio stays 1; in tall mode they
            // hold the width scale and the corrected height scale.
            EXPECT_FLOAT_EQ(t.view->xRatio, h);
            EXPECT_FLOAT_EQ(t.view->yRatio, 1.f);
            ExpectVector(t.plain->localPosition(), Vector3(10, 100, 5));
            ExpectVector(t.up->localPosition(), Vector3(0, 10, 0));
            ExpectVector(t.moved->localPosition(), Vector3(1, 2, 0));
            EXPECT_EQ(t.dragSprite->height(), 300);
            continue;
        }
        // For 1200 x 2400 this is 1.25 * 0.9 = 1.125. For 1080 x 2340 it is 1.21875, the value
        // used in the examples below.
        const float y = h * c.ratio;
        ExpectVector(t.aspectX->localScale(), Vector3(w, w, 1));
        ExpectVector(t.both->localScale(), Vector3(w, w, 1));  // kept in aspect, not stretched
        ExpectVector(t.full->localScale(), Vector3(w, y, 1));
        ExpectVector(t.aspectY->localScale(), Vector3::one());
        EXPECT_FLOAT_EQ(t.view->xRatio, w);
        EXPECT_FLOAT_EQ(t.view->yRatio, y);
        ExpectVector(t.plain->localPosition(), Vector3(10, 100 * y, 5));
        // The sum is cut to a whole number: 200 * 1.21875 + 20 = 263.75 gives 263. The sprite's
        // height goes the same way, from 425.625 to 425, and its width is kept.
        ExpectVector(t.drag->localPosition(),
                     Vector3(0, static_cast<float>(static_cast<int>(200 * y + 20)), 0));
        EXPECT_EQ(t.dragSprite->width(), 200);
        EXPECT_EQ(t.dragSprite->height(), static_cast<int>(300 * y + 60));
        // The scroll node itself is only scaled in position. Its clip region takes the extra
        // amounts: the offset becomes 40 * 1.21875 + 20 = 68.75 and the height 800 * 1.21875 + 60
        // = 1035. Items inside move up by the same 60.
        ExpectVector(t.scroll->localPosition(), Vector3(0, -100 * y, 0));
        ExpectVector(Vector3(t.scrollPanel->clipOffset()), Vector3(3, 40 * y + 20));
        ExpectVector(Vector3(t.scrollPanel->baseClipSize()), Vector3(500, 800 * y + 60));
        ExpectVector(t.item->localPosition(), Vector3(0, 50 * y + 60, 0));
        // Half the extra height is added whole, without scaling: (2340 - 1920) / 2 = 210 moves the
        // node from 10 to 220.
        ExpectVector(t.up->localPosition(), Vector3(0, 10.f + static_cast<float>((c.height - 1920) / 2), 0));
        // The offset is divided by the ratio: at width 1200, 90 / 0.9 = 100 moves the node from 2
        // to 102.
        ExpectVector(t.moved->localPosition(), Vector3(1, 2 + 90 / c.ratio, 0));
    }
}

TEST_F(BaseViewTest, DesignScreenChangesNothing) {
    engine::Screen::SetResolution(1080, 1920);
    TestView t = TestView::Build();
    t.view->ResizeUI();
    for (Transform* node : {t.full, t.aspectX, t.aspectY, t.both})
        ExpectVector(node->localScale(), Vector3::one());
    EXPECT_FLOAT_EQ(t.view->xRatio, 1.f);
    EXPECT_FLOAT_EQ(t.view->yRatio, 1.f);
}

TEST_F(BaseViewTest, UpLengthIsHalfTheExtraHeightTruncated) {
    engine::Screen::SetResolution(1080, 2341);
    TestView t = TestView::Build();
    t.view->ResizeUI();
    // Integer division drops the odd pixel: (2341 - 1920) / 2 = 421 / 2 = 210.
    EXPECT_EQ(t.view->upLength, 210);
    ExpectVector(t.up->localPosition(), Vector3(0, 220, 0));
}

TEST_F(BaseViewTest, TallModeWithoutPositionPanelOnlyMoves) {
    engine::Screen::SetResolution(1080, 2340);
    TestView t = TestView::Build(false);
    // Unusual values, so that it shows if the resize writes either ratio.
    t.view->xRatio = 0.7f;
    t.view->yRatio = 0.8f;
    t.view->ResizeUI();
    for (Transform* node : {t.full, t.aspectX, t.aspectY, t.both})
        ExpectVector(node->localScale(), Vector3::one());
    EXPECT_FLOAT_EQ(t.view->xRatio, 0.7f);
    EXPECT_FLOAT_EQ(t.view->yRatio, 0.8f);
    ExpectVector(t.plain->localPosition(), Vector3(10, 100, 5));
    // Both moves work without the panel: up by 210, and by the offset 90, which is undivided at
    // width 1080.
    ExpectVector(t.up->localPosition(), Vector3(0, 220, 0));
    ExpectVector(t.moved->localPosition(), Vector3(1, 92, 0));
}

TEST_F(BaseViewTest, AdaptsOnlyWhenTheScreenSizeChanged) {
    engine::Screen::SetResolution(1080, 2340);
    TestView t = TestView::Build();
    t.view->ResizeUI();
    // The move adds to the present position, so adapting twice would put the node at 430 and not
    // at 220.
    t.view->ResizeUI();
    ExpectVector(t.up->localPosition(), Vector3(0, 220, 0));  // moved once
    ExpectVector(Vector3(t.view->lastResolusion), Vector3(1080, 2340));

    // Half the design size in both directions, so a new size is adapted again, now in ordinary
    // mode, and yRatio returns to 1.
    engine::Screen::SetResolution(540, 960);
    t.view->ResizeUI();
    ExpectVector(t.full->localScale(), Vector3(0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(t.view->yRatio, 1.f);
}

TEST_F(BaseViewTest, MoreMovedNodesThanOffsetsAreSkippedWithAWarning) {
    engine::Screen::SetResolution(1080, 2340);
    TestView t = TestView::Build();
    Transform& extra = Node("Extra", nullptr, Vector3(5, 5, 0));
    // The second node has no offset at its index. It stays where it is, and the list is not read
    // past its end.
    t.view->changePositionObjs.push_back(&extra);
    t.view->ResizeUI();
    ExpectVector(extra.localPosition(), Vector3(5, 5, 0));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "more moved nodes than offsets"));
}

// --- Keys, back and quit -------------------------------------------------------------------------

TEST_F(BaseViewTest, EscapeGoesBackOnTheViewStack) {
    AppControl& control = StartAppScene();
    // Puts login on the stack, so the first Escape has a view to go back to.
    control.ChangeViewStay(AppTemplates::shopView);
    Step();
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(CurrentViewName(), AppTemplates::loginView);
    PressKey(engine::KeyCode::Escape);  // empty stack: the root view stays
    EXPECT_EQ(CurrentViewName(), AppTemplates::loginView);
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(BaseViewTest, BackOutsideTheApplicationSceneDoesNothing) {
    GameObject& object = GameObject::Create("View");
    auto& view = object.AddComponent<BaseView>();
    ASSERT_EQ(AppControl::Instance.get(), nullptr);
    // Without a controller the call must simply return. Calling it by name still reports success,
    // because the method was found.
    view.Back();
    EXPECT_TRUE(view.CallMethod("Back"));
}

TEST_F(BaseViewTest, QuitEndsTheApplicationAlsoByName) {
    auto& view = GameObject::Create("View").AddComponent<BaseView>();
    EXPECT_TRUE(view.CallMethod("Quit"));
    EXPECT_TRUE(engine::Application::quitRequested());
}

// --- Game-screen adaptation, orientation, status bar ---------------------------------------------

TEST_F(BaseViewTest, LandscapeResizeScalesEveryFrameTheSizeChanged) {
    Transform& full = Node("Full", nullptr);
    Transform& aspectX = Node("AspectX", nullptr);
    Transform& aspectY = Node("AspectY", nullptr);
    auto& resize = GameObject::Create("Resize").AddComponent<ResizeUI>();
    // The full node is also in keepAspectXs. At 2400 x 1080 the width scale is 1.25 and the height
    // scale 1, so it ends at 1.25 in both directions and not at 1.25 by 1.
    resize.fullScreens = {&full, nullptr};
    resize.keepAspectXs = {&aspectX, &full};
    resize.keepAspectYs = {&aspectY};
    struct Case {
        int width;
        int height;
    };
    for (const Case& c : std::vector<Case>{{1920, 1080}, {2400, 1080}, {1280, 720}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine::Screen::SetResolution(c.width, c.height);
        Step();
        const float w = static_cast<float>(c.width) / 1920.f;
        const float h = static_cast<float>(c.height) / 1080.f;
        ExpectVector(full.localScale(), Vector3(w, w, 1));  // its later listing wins; lists stay as they are
        ExpectVector(aspectX.localScale(), Vector3(w, w, 1));
        ExpectVector(aspectY.localScale(), Vector3(h, h, 1));
        EXPECT_EQ(resize.keepAspectXs.size(), 2u);
        EXPECT_TRUE(resize.keepAspectXs[1]);
    }
    // Changed by hand to show that a frame with an unchanged size does no scaling; otherwise the
    // next Step would overwrite it.
    aspectX.SetLocalScale(Vector3::one());
    Step();  // same size: left alone
    ExpectVector(aspectX.localScale(), Vector3::one());
}

TEST_F(BaseViewTest, OrientationIsHeldForTenSeconds) {
    // Starts from a different orientation, so that portrait in the next frame has to come from the
    // component.
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    GameObject& object = GameObject::Create("Orientation");
    object.AddComponent<OrientationControl>().orientation = engine::ScreenOrientation::Portrait;
    const engine::Ref<GameObject> held = &object;
    Step();
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    StepSeconds(9.f, 0.1f);
    // Another change about nine seconds in is undone within one frame, so the orientation is set
    // again during the hold and not just once.
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    Step(0.1f);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    // This takes the total past ten seconds. The object has then removed itself, and the next
    // change of orientation is left as it is.
    StepSeconds(1.f, 0.1f);
    EXPECT_FALSE(held);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    Step();
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeRight);
}

TEST_F(BaseViewTest, StatusBarObjectRemovesItselfOffAndroid) {
    GameObject& object = GameObject::Create("AppStatusBar");
    object.AddComponent<AppStatusBar>();
    const engine::Ref<GameObject> bar = &object;
    Step();
    // The object is gone after one frame, and the state is still NotSet, so nothing was applied
    // before it went.
    EXPECT_FALSE(bar);
    EXPECT_EQ(AppStatusBar::statusBarState(), AppStatusBar::States::NotSet);
}

}  // namespace
