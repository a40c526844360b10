/*
 * Exercises a GUI whose controls are calls repeated in each pass. A Panel component draws a label,
 * a button and a text field, while the tests supply clicks, text and keys, step the loop, and
 * compare the panel's fields with the recorded pass. Input given between steps takes effect in a
 * later pass, so its result is checked after stepping.
 */
#include "engine/gui/GUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// An overlay like a debug panel: a label, a button that counts its clicks, a text field.
class Panel : public Component {
public:
    int clicks = 0;
    std::string field = "start";
    bool draw = true;

protected:
    void OnGUI() override {
        if (!draw)
            return;
        GUI::Label(Rect(10, 10, 200, 35), "clicks " + std::to_string(clicks), GUIStyle{35, Color::white()});
        // The label above was already drawn with the old count, so a click shows in the label one
        // pass later.
        if (GUI::Button(Rect(10, 60, 200, 50), "Count"))
            ++clicks;
        // The caller holds the text: the returned value must be stored, or an edit is lost in the
        // next pass.
        field = GUI::TextField(Rect(10, 120, 300, 40), field);
    }
};

class GUITest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
        panel = &GameObject::Create("Panel").AddComponent<Panel>();
        // Runs a first pass, so the recorded controls exist before a test looks one up by caption.
        Step();
    }
    // A press and release at an overlay point (top-left origin).
    void Tap(const Vector2& overlayPoint) {
        // Mouse positions count from the bottom, so overlay y 80 becomes 1920 - 80 = 1840. The
        // height must match the resolution set in SetUp.
        Input::SetMousePosition(Vector2(overlayPoint.x, 1920.f - overlayPoint.y));
        Input::SetMouseButton(0, true);
        // Press and release need a frame each; without this step the press would be overwritten
        // before a pass could see it.
        Step();
        Input::SetMouseButton(0, false);
        Step();
    }
    Panel* panel = nullptr;
};

TEST_F(GUITest, EachPassIsRecordedInDrawingOrder) {
    const auto& pass = GUI::lastPass();
    ASSERT_EQ(pass.size(), 3u);
    EXPECT_EQ(pass[0].kind, GUIControlKind::Label);
    EXPECT_EQ(pass[0].text, "clicks 0");
    EXPECT_EQ(pass[0].style.fontSize, 35);
    EXPECT_EQ(pass[1].kind, GUIControlKind::Button);
    EXPECT_EQ(pass[1].rect, Rect(10, 60, 200, 50));
    EXPECT_EQ(pass[2].kind, GUIControlKind::TextField);
    EXPECT_EQ(pass[2].text, "start");

    panel->draw = false;
    Step();
    EXPECT_TRUE(GUI::lastPass().empty());  // a pass without calls draws nothing
}

TEST_F(GUITest, ButtonClickedByCaptionIsTrueInExactlyOnePass) {
    ASSERT_TRUE(GUI::ClickButton("Count"));
    EXPECT_EQ(panel->clicks, 0);  // the click lands in the next pass
    Step();
    EXPECT_EQ(panel->clicks, 1);
    StepFrames(5);
    EXPECT_EQ(panel->clicks, 1);
    EXPECT_EQ(GUI::lastPass()[0].text, "clicks 1");
}

TEST_F(GUITest, ClickByUnknownCaptionQueuesNothing) {
    EXPECT_FALSE(GUI::ClickButton("Other"));
    StepFrames(2);
    EXPECT_EQ(panel->clicks, 0);
}

TEST_F(GUITest, PointerClickHitsTheButtonUnderIt) {
    struct Case {
        Vector2 at;
        int clicks;
    };
    // The button spans x 10 to 210 and y 60 to 110. Its top-left corner (10, 60) counts as inside,
    // its right edge at x 210 does not.
    const Case cases[] = {{{100, 80}, 1}, {{100, 200}, 0}, {{10, 60}, 1}, {{210, 60}, 0}};
    for (const Case& c : cases) {
        panel->clicks = 0;
        Tap(c.at);
        StepFrames(2);
        EXPECT_EQ(panel->clicks, c.clicks) << c.at.x << "," << c.at.y;
    }
}

TEST_F(GUITest, TextFieldTakesSetTextAndTypingAfterItWasClicked) {
    GUI::SetFieldText(0, "abc");
    Step();
    EXPECT_EQ(panel->field, "abc");

    Input::AddText("xy");  // not focused: nothing arrives
    Step();
    EXPECT_EQ(panel->field, "abc");

    // This point lies inside the field's rectangle, and the tap gives it the focus that typing
    // needs.
    Tap(Vector2(20, 130));
    Input::AddText("你好");
    Step();
    EXPECT_EQ(panel->field, "abc你好");
    // Each of these characters takes three bytes in UTF-8, so Backspace must remove a whole
    // character, and only one for this press.
    Input::SetKey(KeyCode::Backspace, true);
    Step();
    Input::SetKey(KeyCode::Backspace, false);
    Step();
    EXPECT_EQ(panel->field, "abc你");
}

}  // namespace
}  // namespace engine
