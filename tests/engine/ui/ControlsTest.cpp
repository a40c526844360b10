/*
 * Drives the UI controls with simulated pointer, key and text input and checks their state and the
 * notifications they send. Each test builds its objects, hooks a Watcher or Receiver method to a
 * control by name, calls Step, and then acts on the control. The handlers find the sender through
 * the control type's static current(), so the recorded strings show who reported, in what order
 * and with which value. Some tests set values directly and need no pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using uitest::MakeTouchable;
using uitest::Pointer;
using uitest::Receiver;

// Half of the 1080 by 1920 resolution set in SetUp; taps here hit objects placed at the origin.
constexpr Vector2 kCentre{540.f, 960.f};

// Records which control was current when its list ran.
class Watcher : public Component {
public:
    // Entries are in the order of the calls, so comparing the whole vector also checks order and
    // catches extra notifications.
    std::vector<std::string> seen;
    void OnToggle() {
        // The sign is the value at the time of the call, which shows that a toggle has already
        // changed when its list runs.
        seen.push_back(UIToggle::current()->gameObject().name() + (UIToggle::current()->value() ? "+" : "-"));
    }
    void OnInput() { seen.push_back(UIInput::current()->value()); }
    void OnBar() { seen.push_back(std::to_string(UIProgressBar::current()->value())); }
    void OnButton() { seen.push_back(UIButton::current()->gameObject().name()); }

protected:
    // Lists are given a method as text, so each name here must match the string a test passes to
    // Add. The base class adds its own entries first.
    void RegisterMethods(MethodTable& table) override {
        Component::RegisterMethods(table);
        table.Add("OnToggle", &Watcher::OnToggle);
        table.Add("OnInput", &Watcher::OnInput);
        table.Add("OnBar", &Watcher::OnBar);
        table.Add("OnButton", &Watcher::OnButton);
    }
};

class ControlsTest : public testing::EngineTest {
protected:
    // The base fixture is set up first, since the lines after it already use the screen and create
    // objects. Every test gets a new Watcher with an empty record.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
        watcher = &GameObject::Create("Watcher").AddComponent<Watcher>();
    }
    // Points to a component created through its GameObject, so the fixture doesn't delete it.
    Watcher* watcher = nullptr;
};

TEST_F(ControlsTest, ButtonRunsItsListOnlyWhileItsColliderIsEnabled) {
    GameObject& object = MakeTouchable("OkButton", Vector3::zero(), 200, 80);
    auto& button = object.AddComponent<UIButton>();
    button.onClick().Add(*watcher, "OnButton");
    Step();
    Pointer::Tap(kCentre);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"OkButton"}));

    button.SetIsEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(object.GetComponent<UISprite>()->color(), button.disabledColor());  // redrawn at once
    Pointer::Tap(kCentre);
    // Click reports whether the object took the click, and the unchanged count below covers both
    // this attempt and the tap before it.
    EXPECT_FALSE(UIEventSystem::Click(object));
    EXPECT_EQ(watcher->seen.size(), 1u);

    button.SetIsEnabled(true);
    EXPECT_TRUE(UIEventSystem::Click(object));
    EXPECT_EQ(watcher->seen.size(), 2u);
}

TEST_F(ControlsTest, ButtonWithoutColliderIsDisabled) {
    auto& button = GameObject::Create("Bare").AddComponent<UIButton>();
    // Enabling can't succeed here: a button's enabled state depends on having a collider.
    button.SetIsEnabled(true);
    EXPECT_FALSE(button.isEnabled());
}

TEST_F(ControlsTest, ButtonTweensToThePressedColourAndBack) {
    GameObject& object = MakeTouchable("Button", Vector3::zero(), 200, 80);
    auto& button = object.AddComponent<UIButton>();
    // The third colour is the pressed one and the second the hover one, as the checks below show.
    button.SetColors(Color::white(), Color::yellow(), Color::red(), Color::gray());
    Step();
    Pointer::Press(kCentre);
    // Long enough for the tween to end, which the exact colour comparison needs.
    StepSeconds(0.3f);
    EXPECT_EQ(object.GetComponent<UISprite>()->color(), Color::red());
    Pointer::Release();
    StepSeconds(0.3f);
    EXPECT_EQ(object.GetComponent<UISprite>()->color(), Color::yellow());  // the mouse still hovers
}

TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn) {
    std::vector<UIToggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        GameObject& tab =
            MakeTouchable("Tab" + std::to_string(i + 1), Vector3(-300.f + 300.f * i, 0, 0), 200, 80);
        auto& toggle = tab.AddComponent<UIToggle>();
        toggle.SetGroup(1);
        toggle.SetValue(i == 0);
        // Added after SetValue, yet the first tab's starting state is still reported on the first
        // Step.
        toggle.onChange().Add(*watcher, "OnToggle");
        tabs.push_back(&toggle);
    }
    Step();
    // The tab that starts on reports itself once.
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"Tab1+"}));

    watcher->seen.clear();
    Pointer::Tap(kCentre + Vector2(300, 0));
    // The old tab reports off before the new one reports on.
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"Tab1-", "Tab3+"}));
    EXPECT_EQ(UIToggle::GetActiveToggle(1), tabs[2]);

    watcher->seen.clear();
    Pointer::Tap(kCentre + Vector2(300, 0));  // the one that is on stays on
    EXPECT_TRUE(tabs[2]->value());
    EXPECT_TRUE(watcher->seen.empty());
}

TEST_F(ControlsTest, LoneToggleFlipsAndShowsItsMark) {
    GameObject& box = MakeTouchable("agreeToggle", Vector3::zero(), 80, 80);
    auto& toggle = box.AddComponent<UIToggle>();
    GameObject& mark = GameObject::Create("Checkmark", &box.transform());
    auto& sprite = mark.AddComponent<UISprite>();
    // The mark follows the toggle from the moment it is attached: the toggle is off, so its alpha
    // drops to 0 without a Step.
    toggle.SetActiveWidget(&sprite);
    EXPECT_EQ(sprite.alpha(), 0.f);
    Step();
    Pointer::Tap(kCentre);
    EXPECT_TRUE(toggle.value());
    EXPECT_EQ(sprite.alpha(), 1.f);
    // With no group set, a second tap turns the toggle off again, unlike the tabs above.
    Pointer::Tap(kCentre);
    EXPECT_FALSE(toggle.value());
}

TEST_F(ControlsTest, InputTakesTypingWhileSelectedWithinItsLimit) {
    GameObject& field = MakeTouchable("nameInput", Vector3::zero(), 400, 80);
    auto& input = field.AddComponent<UIInput>();
    auto& caption = GameObject::Create("Label", &field.transform()).AddComponent<UILabel>();
    input.SetLabel(&caption);
    // The hint shows in the label only; value() stays empty.
    input.SetDefaultText("请输入昵称");
    input.SetCharacterLimit(4);
    input.onChange().Add(*watcher, "OnInput");
    Step();
    EXPECT_EQ(caption.text(), "请输入昵称");

    Input::AddText("ab");  // not selected yet
    Step();
    EXPECT_EQ(input.value(), "");

    Pointer::Tap(kCentre);
    EXPECT_TRUE(input.isSelected());
    // The line break doesn't reach the value. 小王 takes two of the four units, so only two letters
    // of the next text fit.
    Input::AddText("小王\n");
    Step();
    Input::AddText("abc");
    Step();
    EXPECT_EQ(input.value(), "小王ab");  // four UTF-16 units
    EXPECT_EQ(caption.text(), "小王ab");
    // One notification per Step that changed the value, not one per character.
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"小王", "小王ab"}));

    Input::SetKey(KeyCode::Backspace, true);
    Step();
    // The key is released again after a single Step, in which one character was deleted.
    Input::SetKey(KeyCode::Backspace, false);
    EXPECT_EQ(input.value(), "小王a");
}

TEST_F(ControlsTest, InputSubmitsOnReturnAndLimitsSetValues) {
    GameObject& field = MakeTouchable("messageInput", Vector3::zero(), 400, 80);
    auto& input = field.AddComponent<UIInput>();
    auto& receiver = field.AddComponent<Receiver>();
    input.onSubmit().Add(receiver, "Handle");
    Step();
    // Selects the field directly, without a tap.
    UIEventSystem::SetSelected(&field);
    Input::SetKey(KeyCode::Return, true);
    Step();
    Input::SetKey(KeyCode::Return, false);
    // Searches the recorded calls instead of comparing them whole, so other entries don't matter.
    EXPECT_NE(std::find(receiver.calls.begin(), receiver.calls.end(), "Handle"), receiver.calls.end());

    input.SetCharacterLimit(3);
    input.SetValue("a😀b");  // the emoji is two units: it fits, the b does not
    EXPECT_EQ(input.value(), "a😀");
    input.SetValue("ab😀");  // the limit falls inside the emoji: it is left out whole
    EXPECT_EQ(input.value(), "ab");
}

TEST_F(ControlsTest, ProgressBarClampsSnapsAndDrivesItsForeground) {
    GameObject& bar = GameObject::Create("distanceProgress");
    auto& progress = bar.AddComponent<UIProgressBar>();
    auto& filled = GameObject::Create("Foreground", &bar.transform()).AddComponent<UISprite>();
    // A filled sprite shows progress through its fill amount; the plain one further down changes
    // width instead.
    filled.SetType(UISprite::Type::Filled);
    progress.SetForeground(&filled);
    progress.onChange().Add(*watcher, "OnBar");
    struct Case {
        float set;
        float value;
    };
    for (const Case& c : {Case{0.5f, 0.5f}, Case{1.5f, 1.f}, Case{-1.f, 0.f}}) {
        progress.SetValue(c.set);
        EXPECT_EQ(progress.value(), c.value);
        EXPECT_EQ(filled.fillAmount(), c.value);
    }
    // The loop ended at 0, so setting 0 again is no change.
    const std::size_t changes = watcher->seen.size();
    progress.SetValue(0.f);  // unchanged: no notification
    EXPECT_EQ(watcher->seen.size(), changes);

    // Five steps means five positions, 0, 0.25, 0.5, 0.75 and 1, and 0.6 lies nearest to 0.5.
    progress.SetNumberOfSteps(5);
    progress.SetValue(0.6f);
    EXPECT_EQ(progress.value(), 0.5f);

    // A plain foreground is sized to the fraction of its full width.
    auto& plain = GameObject::Create("Plain", &bar.transform()).AddComponent<UISprite>();
    // The full width is set before the bar takes the sprite over; a quarter of 300 is 75.
    plain.SetDimensions(300, 20);
    progress.SetNumberOfSteps(0);
    progress.SetForeground(&plain);
    progress.SetValue(0.25f);
    EXPECT_EQ(plain.width(), 75);
}

TEST_F(ControlsTest, SliderFollowsThePointer) {
    GameObject& object = MakeTouchable("Slider", Vector3::zero(), 400, 40);
    auto& slider = object.AddComponent<UISlider>();
    // Starts at zero, so the value after the press must come from the pointer.
    slider.SetValue(0.f);
    Step();
    // The slider is 400 wide and centred, so its left end is at -200 and this point is (100 + 200)
    // / 400 = 0.75 along.
    Pointer::Press(kCentre + Vector2(100, 0));  // three quarters along
    EXPECT_NEAR(slider.value(), 0.75f, 1e-5f);
    Pointer::MoveTo(kCentre + Vector2(-150, 0));
    // The press is still held, so the slider keeps following outside its own area, and the value
    // stops at 0.
    Pointer::MoveTo(kCentre + Vector2(-400, 0));  // past the end
    EXPECT_EQ(slider.value(), 0.f);
    Pointer::Release();
}

}  // namespace
}  // namespace engine
