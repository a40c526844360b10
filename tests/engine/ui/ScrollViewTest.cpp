#include "engine/ui/UIScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using uitest::MakeTouchable;
using uitest::Pointer;

constexpr Vector2 kCentre{540.f, 960.f};

// A clip area 400 × 300 around the panel's origin and 20 rows of 50 below its top edge.
class ScrollViewTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
        GameObject& list = GameObject::Create("List");
        panel = &list.AddComponent<UIPanel>();
        panel->SetClipping(UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion(Vector2(0, 0), Vector2(400, 300));
        view = &list.AddComponent<UIScrollView>();
        GameObject& content = GameObject::Create("Grid", &list.transform());
        content.transform().SetLocalPosition(Vector3(0, 125, 0));
        auto& grid = content.AddComponent<UIGrid>();
        grid.SetArrangement(UIGrid::Arrangement::Vertical);
        grid.SetCellSize(400, 50);
        for (int i = 0; i < 20; ++i)
            MakeTouchable("Row" + std::to_string(i), Vector3::zero(), 400, 50, &content.transform())
                .AddComponent<UIDragScrollView>();
        Step();
    }
    [[nodiscard]] float scrolled() const { return view->transform().localPosition().y; }
    // The load-more test of a list: is the bottom-left corner of the content inside the clip area?
    [[nodiscard]] bool AtEnd() const {
        const Rect b = *view->bounds();
        return panel->CalculateConstrainOffset(b.position(), b.position()).y <= 1.f;
    }
    UIPanel* panel = nullptr;
    UIScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, MovingThePanelShiftsTheClipOffsetTheOtherWay) {
    struct Case {
        Vector3 move;
        Vector3 position;
        Vector2 offset;
    };
    const std::vector<Case> cases = {
        {Vector3(0, 100, 0), Vector3(0, 100, 0), Vector2(0, -100)},
        {Vector3(0, 250, 0), Vector3(0, 350, 0), Vector2(0, -350)},
        {Vector3(30, -50, 0), Vector3(30, 300, 0), Vector2(-30, -300)},
    };
    const Rect screenClip = *panel->screenClipRect();
    for (const Case& c : cases) {
        view->MoveRelative(c.move);
        EXPECT_EQ(view->transform().localPosition(), c.position);
        EXPECT_EQ(panel->clipOffset(), c.offset);
        EXPECT_EQ(panel->clipRect().center(), c.offset);
        EXPECT_EQ(*panel->screenClipRect(), screenClip);  // the window itself never moves
    }
}

TEST_F(ScrollViewTest, ConstrainOffsetBringsContentInsideOrOverTheArea) {
    struct Case {
        float min;
        float max;
        float offset;
    };
    const std::vector<Case> cases = {
        {-50, 50, 0},    {100, 200, -50},  {-200, -100, 50},  // smaller than the area: inside it
        {-850, 150, 0},  {-700, 300, 0},                      // larger: anywhere that covers it
        {-1000, 0, 150}, {-100, 900, -50},                    // larger but leaving a gap
    };
    for (const Case& c : cases)
        EXPECT_EQ(panel->CalculateConstrainOffset(Vector2(-10, c.min), Vector2(10, c.max)).y, c.offset)
            << c.min << ".." << c.max;
}

TEST_F(ScrollViewTest, DraggingARowScrollsTheListAndItsRowsMoveOnScreen) {
    view->SetDragEffect(UIScrollView::DragEffect::None);  // no glide after the release
    GameObject* row0 = GameObject::Find("Row0");
    const float before = row0->GetComponent<UISprite>()->screenRect().center().y;
    Pointer::Drag(kCentre, kCentre + Vector2(0, 100), 5);
    EXPECT_NEAR(scrolled(), 100.f, 1e-3f);
    EXPECT_NEAR(row0->GetComponent<UISprite>()->screenRect().center().y, before + 100.f, 1e-3f);
    EXPECT_FALSE(AtEnd());
}

TEST_F(ScrollViewTest, RestrictedListStopsAtBothEnds) {
    struct Case {
        float drag;
        float scrolled;
    };
    // The content is 1000 tall in a 300 window: it scrolls from 0 to 700.
    const std::vector<Case> cases = {{-200, 0}, {400, 400}, {900, 700}};
    for (const Case& c : cases) {
        view->ResetPosition();
        view->SetDragEffect(UIScrollView::DragEffect::None);
        Pointer::Drag(kCentre, kCentre + Vector2(0, c.drag), 4);
        StepFrames(30);
        EXPECT_NEAR(scrolled(), c.scrolled, 1e-3f) << c.drag;
    }
}

TEST_F(ScrollViewTest, WheelOverARowScrollsTheListByStepsAndStopsAtBothEnds) {
    struct Case {
        float notches;   // turned over the list, after the previous cases
        float scrolled;  // the content's way down from its start; 0 to 700 in a 300 window
    };
    const std::vector<Case> cases = {
        {-1.f, UIScrollView::kWheelStep},
        {-2.f, 3 * UIScrollView::kWheelStep},
        {1.f, 2 * UIScrollView::kWheelStep},
        {-10.f, 700.f},
        {0.5f, 700.f - UIScrollView::kWheelStep / 2},
        {20.f, 0.f},
    };
    Input::SetMousePosition(kCentre);
    for (const Case& c : cases) {
        Input::AddScroll(Vector2(0, c.notches));
        Step();
        EXPECT_NEAR(scrolled(), c.scrolled, 1e-3f) << c.notches;
        EXPECT_NEAR(panel->clipOffset().y, -c.scrolled, 1e-3f);
    }
    // Beside the list the wheel leaves it alone.
    Input::SetMousePosition(kCentre + Vector2(0, 400));
    Input::AddScroll(Vector2(0, -1));
    Step();
    EXPECT_NEAR(scrolled(), 0.f, 1e-3f);
}

TEST_F(ScrollViewTest, OverDragFollowsAtHalfSpeedAndSpringsBack) {
    Pointer::Press(kCentre);
    Pointer::MoveTo(kCentre + Vector2(0, -20));  // past the threshold: the drag starts over the top
    Pointer::MoveTo(kCentre + Vector2(0, -120));
    // The first 20 pixels start inside the bounds and count fully, the next 100 only half.
    EXPECT_NEAR(scrolled(), -70.f, 1e-3f);
    Pointer::Release();
    EXPECT_TRUE(view->isSpringing());
    StepFrames(60);
    EXPECT_FALSE(view->isSpringing());
    EXPECT_NEAR(scrolled(), 0.f, 0.5f);
}

TEST_F(ScrollViewTest, FlingGlidesOnThenComesToRestInside) {
    view->SetDragEffect(UIScrollView::DragEffect::Momentum);
    Pointer::Drag(kCentre, kCentre + Vector2(0, 150), 3);
    const float released = scrolled();
    Step();
    EXPECT_GT(scrolled(), released);
    StepFrames(120);
    EXPECT_EQ(view->momentum(), Vector2::zero());
    EXPECT_LE(scrolled(), 700.f);
    const float rest = scrolled();
    StepFrames(10);
    EXPECT_EQ(scrolled(), rest);
}

TEST_F(ScrollViewTest, ResetPositionPutsTheContentTopAtTheWindowTop) {
    view->MoveRelative(Vector3(0, 420, 0));
    view->ResetPosition();
    EXPECT_EQ(scrolled(), 0.f);
    EXPECT_EQ(panel->clipOffset(), Vector2::zero());
    EXPECT_EQ(view->bounds()->yMax(), panel->clipRect().yMax());
}

TEST_F(ScrollViewTest, DragFinishedTellsWhetherTheListReachedItsEnd) {
    view->SetDragEffect(UIScrollView::DragEffect::None);
    std::vector<bool> atEnd;
    const int token = view->AddDragFinished([&] { atEnd.push_back(AtEnd()); });
    Pointer::Drag(kCentre, kCentre + Vector2(0, 300), 3);  // the middle of the list
    Pointer::Drag(kCentre, kCentre + Vector2(0, 600), 3);  // on to its end
    Pointer::Tap(kCentre);                                 // no drag: no notification
    EXPECT_EQ(atEnd, (std::vector<bool>{false, true}));
    view->RemoveDragFinished(token);
    Pointer::Drag(kCentre, kCentre + Vector2(0, -300), 3);
    EXPECT_EQ(atEnd.size(), 2u);
}

}  // namespace
}  // namespace engine
