/*
 * Drives the demo screen the way a user does, with taps and drags at points taken from the
 * widgets' screen rectangles, and checks the results in the control and its widgets. Every test
 * gets a new instance from the registered template. One frame runs before the test body, because
 * the tap points are right only once the grid has placed its rows.
 */
#include "tests/engine/ui/DemoTemplate.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using uitest::DemoControl;
using uitest::Pointer;

class DemoTemplateTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Tap points are in screen coordinates, so the resolution is fixed before the screen is
        // built.
        Screen::SetResolution(1080, 1920);
        DemoControl::Register();
        GameObject* root = Templates::Instantiate(DemoControl::kTemplate);
        ASSERT_NE(root, nullptr);
        demo = root->GetComponent<DemoControl>();
        Step();
    }
    // Where a user would put a finger on the object.
    static Vector2 Spot(const std::string& path) {
        // The path is relative to the template's root and must lead to an existing object with a
        // widget, since each lookup is dereferenced directly.
        return GameObject::Find(DemoControl::kTemplate)
            ->transform()
            .Find(path)
            ->gameObject()
            .GetComponent<UIWidget>()
            ->screenRect()
            .center();
    }
    DemoControl* demo = nullptr;
};

TEST_F(DemoTemplateTest, ButtonRewritesTheLabelAndFillsTheBar) {
    EXPECT_EQ(demo->title->plainText(), "Hello");
    Pointer::Tap(Spot("ChangeButton"));
    EXPECT_EQ(demo->title->text(), "Clicked [00ff00]1[-]");
    EXPECT_EQ(demo->title->plainText(), "Clicked 1");
    EXPECT_EQ(demo->progress->value(), 0.25f);
    // With the first tap these would add up to 1.25, so the check for 1 also covers the bar's
    // upper limit.
    for (int i = 0; i < 4; ++i) Pointer::Tap(Spot("ChangeButton"));
    EXPECT_EQ(demo->title->plainText(), "Clicked 5");
    EXPECT_EQ(demo->progress->value(), 1.f);
    EXPECT_EQ(GameObject::Find("Foreground")->GetComponent<UISprite>()->fillAmount(), 1.f);
}

TEST_F(DemoTemplateTest, ToggleSwitchesTheSoundStatus) {
    EXPECT_EQ(demo->status->text(), "");  // off at start: nothing to report
    Pointer::Tap(Spot("SoundToggle"));
    EXPECT_EQ(demo->status->text(), "Sound on");
    EXPECT_EQ(GameObject::Find("Checkmark")->GetComponent<UISprite>()->alpha(), 1.f);
    Pointer::Tap(Spot("SoundToggle"));
    EXPECT_EQ(demo->status->text(), "Sound off");
}

TEST_F(DemoTemplateTest, ListShowsItsFirstRowsAndScrollsToTheLast) {
    auto visible = [](int row) {
        return GameObject::Find(("Row" + std::to_string(row)).c_str())->GetComponent<UISprite>()->isVisible();
    };
    EXPECT_TRUE(visible(0));
    // Row19 is centred at 225 - 19 * 50 = -725, far below the window's bottom edge at -250.
    EXPECT_FALSE(visible(19));

    Pointer::Tap(Spot("List/Grid/Row2"));
    EXPECT_EQ(demo->selectedRow, 2);
    EXPECT_EQ(demo->title->plainText(), "Row 2");

    // Drag the list up until its end shows; a drag is no click.
    const Vector2 start = Spot("List/Grid/Row4");
    // The drag asks for 700 but the view stops after 500, where the last row meets the window's
    // bottom edge.
    Pointer::Drag(start, start + Vector2(0, 700), 7);
    EXPECT_EQ(demo->selectedRow, 2);
    EXPECT_NEAR(demo->list->transform().localPosition().y, 500.f, 1e-3f);  // 1000 of rows in a 500 window
    EXPECT_TRUE(visible(19));
    EXPECT_FALSE(visible(0));

    Pointer::Tap(Spot("List/Grid/Row19"));
    EXPECT_EQ(demo->selectedRow, 19);

    demo->list->ResetPosition();
    EXPECT_TRUE(visible(0));
}

TEST_F(DemoTemplateTest, RowsOutsideTheWindowCannotBeTapped) {
    // Row 12 lies below the list's window at the start: a tap there reaches nothing.
    const Vector2 hidden = Spot("List/Grid/Row12");
    // Its centre is at 225 - 12 * 50 = -375, and -1 is the selection's starting value.
    Pointer::Tap(hidden);
    EXPECT_EQ(demo->selectedRow, -1);
}

}  // namespace
}  // namespace engine
