/*
 * Plays presses, moves and releases on small widgets and checks which object is told what, and in
 * which order. Pointer changes the engine's input and steps one frame per change; the event system
 * then picks the object under the pointer and notifies the Receiver on it, which records each call
 * as text. HitTest and Click are also called directly, without pointer input. Screen points are
 * given relative to the centre, so they match widget positions unit for unit.
 */
#include "engine/ui/UIEventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/UIPanel.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using uitest::MakeTouchable;
using uitest::Pointer;
using uitest::Receiver;
using Calls = std::vector<std::string>;

// Portrait screen: the widget world's origin is the screen centre (540, 960).
constexpr Vector2 kCentre{540.f, 960.f};

class UIEventSystemTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
    }
    // Builds a 100 by 100 widget reaching 50 units to each side of its position, with a receiver
    // on the same object. The position is local to the parent when there is one.
    static Receiver& Touchable(const std::string& name, const Vector3& position, int depth = 0,
                               Transform* parent = nullptr) {
        return MakeTouchable(name, position, 100, 100, parent, depth).AddComponent<Receiver>();
    }
};

TEST_F(UIEventSystemTest, TapOnAButtonSendsPressReleaseAndClick) {
    Receiver& button = Touchable("Button", Vector3(0, 0, 0));
    Step();
    Pointer::Tap(kCentre);
    // The mouse hovers once it is up again over the button.
    EXPECT_EQ(button.calls,
              (Calls{"OnSelect true", "OnPress true", "OnPress false", "OnClick", "OnHover true"}));
}

// The losing object must stay entirely silent, so its call list is required to be empty, not just
// free of clicks.
TEST_F(UIEventSystemTest, PressReachesOnlyTheTopEnabledCollider) {
    struct Case {
        std::string name;
        int depthA;
        int depthB;
        bool disableB;
        bool deactivateB;
        std::string winner;
    };
    const std::vector<Case> cases = {
        {"higher widget depth wins", 0, 1, false, false, "B"},
        {"lower depth loses", 5, 1, false, false, "A"},
        {"disabled collider gets nothing", 0, 1, true, false, "A"},
        {"inactive object gets nothing", 0, 1, false, true, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the objects of the previous case, which would otherwise lie under the same point.
        // The resolution is set again afterwards because the touch points depend on it.
        Loop::Reset();
        Screen::SetResolution(1080, 1920);
        Receiver& a = Touchable("A", Vector3(0, 0, 0), c.depthA);
        // A covers -50 to 50 and B covers -30 to 70 on both axes, so the point (25, 25) touched
        // below lies in both and only the rules decide.
        Receiver& b = Touchable("B", Vector3(20, 20, 0), c.depthB);
        if (c.disableB)
            b.GetComponent<UIBoxCollider>()->SetEnabled(false);
        if (c.deactivateB)
            b.gameObject().SetActive(false);
        Step();
        EXPECT_EQ(UIEventSystem::HitTest(kCentre + Vector2(25, 25))->name(), c.winner);
        Pointer::Tap(kCentre + Vector2(25, 25));
        const Receiver& winner = c.winner == "A" ? a : b;
        const Receiver& loser = c.winner == "A" ? b : a;
        EXPECT_NE(std::find(winner.calls.begin(), winner.calls.end(), "OnClick"), winner.calls.end());
        EXPECT_TRUE(loser.calls.empty());
    }
}

// Widget depth 50 on the back panel loses to depth 0 on the front one. Child and Low share place,
// panel and depth, so only the parent relation puts Child on top.
TEST_F(UIEventSystemTest, PanelDepthGoesBeforeWidgetDepthAndChildrenLieOverParents) {
    GameObject& front = GameObject::Create("FrontPanel");
    front.AddComponent<UIPanel>().SetDepth(2);
    GameObject& back = GameObject::Create("BackPanel");
    back.AddComponent<UIPanel>().SetDepth(1);
    Touchable("High", Vector3(0, 0, 0), 50, &back.transform());
    Receiver& low = Touchable("Low", Vector3(0, 0, 0), 0, &front.transform());
    Touchable("Child", Vector3(0, 0, 0), 0, &low.transform());
    Step();
    EXPECT_EQ(UIEventSystem::HitTest(kCentre)->name(), "Child");
    // The widgets end 50 units from the centre, so 200 to the right nothing is hit and the result
    // is null.
    EXPECT_EQ(UIEventSystem::HitTest(kCentre + Vector2(200, 0)), nullptr);
}

// The window reaches from y -50 to 50. A touch at 40 is inside both row and window, one at 100 is
// inside the row alone.
TEST_F(UIEventSystemTest, ClippedPartOfARowIsNotTouchable) {
    GameObject& list = GameObject::Create("List");
    auto& panel = list.AddComponent<UIPanel>();
    panel.SetClipping(UIPanel::Clipping::SoftClip);
    panel.SetBaseClipRegion(Vector2(0, 0), Vector2(400, 100));
    Touchable("Row", Vector3(0, 80, 0), 0, &list.transform());  // reaches from y 30 to 130
    Step();
    EXPECT_NE(UIEventSystem::HitTest(kCentre + Vector2(0, 40)), nullptr);
    EXPECT_EQ(UIEventSystem::HitTest(kCentre + Vector2(0, 100)), nullptr);
}

TEST_F(UIEventSystemTest, MovingPastTheThresholdDragsInsteadOfClicking) {
    Receiver& row = Touchable("Row", Vector3(0, 0, 0));
    Step();
    Pointer::Drag(kCentre, kCentre + Vector2(0, 40), 4);
    // Each move is 10 pixels. The first sends nothing, the second starts the drag and reports the
    // whole 20 covered so far, and the last two report 10 each. A drag takes the place of the
    // click, so no OnClick appears.
    EXPECT_EQ(row.calls, (Calls{"OnSelect true", "OnPress true", "OnDragStart", "OnDrag 0,20", "OnDrag 0,10",
                                "OnDrag 0,10", "OnPress false", "OnDragEnd", "OnHover true"}));
}

TEST_F(UIEventSystemTest, SmallWobbleStillClicks) {
    Receiver& row = Touchable("Row", Vector3(0, 0, 0));
    Step();
    // Six pixels in total stay below the threshold, so the press still counts as a click.
    Pointer::Drag(kCentre, kCentre + Vector2(6, 0), 2);
    EXPECT_EQ(std::count(row.calls.begin(), row.calls.end(), "OnClick"), 1);
    EXPECT_EQ(std::count(row.calls.begin(), row.calls.end(), "OnDragStart"), 0);
}

TEST_F(UIEventSystemTest, ReleaseOverAnotherObjectDoesNotClick) {
    Receiver& a = Touchable("A", Vector3(0, 0, 0));
    Receiver& b = Touchable("B", Vector3(0, -300, 0));
    UIEventSystem::SetDragThreshold(1000.f);  // no drag at all: only the release place matters
    Step();
    Pointer::Drag(kCentre, kCentre + Vector2(0, -300), 1);
    EXPECT_EQ(std::count(a.calls.begin(), a.calls.end(), "OnClick"), 0);
    EXPECT_EQ(std::count(b.calls.begin(), b.calls.end(), "OnClick"), 0);
    // The release goes to the object that was pressed, even though the pointer is now over B.
    EXPECT_EQ(a.calls.back(), "OnPress false");
}

TEST_F(UIEventSystemTest, SelectionMovesWithPresses) {
    Receiver& a = Touchable("A", Vector3(0, 0, 0));
    Receiver& b = Touchable("B", Vector3(0, -300, 0));
    Step();
    Pointer::Tap(kCentre);
    Pointer::Tap(kCentre + Vector2(0, -300));
    EXPECT_EQ(UIEventSystem::selectedObject(), &b.gameObject());
    EXPECT_NE(std::find(a.calls.begin(), a.calls.end(), "OnSelect false"), a.calls.end());
    // A press on empty ground clears the selection, and the object that had it is told so.
    Pointer::Tap(Vector2(5, 5));  // nothing there
    EXPECT_EQ(UIEventSystem::selectedObject(), nullptr);
    EXPECT_NE(std::find(b.calls.begin(), b.calls.end(), "OnSelect false"), b.calls.end());
}

TEST_F(UIEventSystemTest, DirectClickIsRefusedWhereTouchesWouldBe) {
    Receiver& button = Touchable("Button", Vector3(0, 0, 0));
    Step();
    EXPECT_TRUE(UIEventSystem::Click(button.gameObject()));
    // A direct click is delivered during the call, without a frame, and brings neither selection
    // nor hover.
    EXPECT_EQ(button.calls, (Calls{"OnPress true", "OnPress false", "OnClick"}));

    button.calls.clear();
    button.GetComponent<UIBoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(UIEventSystem::Click(button.gameObject()));
    button.gameObject().SetActive(false);
    EXPECT_FALSE(UIEventSystem::Click(button.gameObject()));
    EXPECT_TRUE(button.calls.empty());
}

TEST_F(UIEventSystemTest, PressedObjectDestroyedBeforeReleaseIsForgotten) {
    Receiver& button = Touchable("Button", Vector3(0, 0, 0));
    Step();
    Pointer::Press(kCentre);
    // The reference to the button must not be used after the following step, so the test looks
    // only at the event system's own state.
    Destroy(button.gameObject());
    Step();
    Pointer::Release();
    EXPECT_EQ(UIEventSystem::pressedObject(), nullptr);
}

}  // namespace
}  // namespace engine
