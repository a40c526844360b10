/*
 * Drives the kit's buttons with press messages and clicks, and checks their effect on sprites,
 * transforms, event lists, views and the application. MakeButton assembles an inactive object,
 * lets a callback set the button's fields and then activates it, so the button starts with
 * finished settings. Press and Click deliver the input, and StepSeconds moves time on so that
 * tweens and routines can run. A swapped sprite name can be compared right after the input,
 * whereas a tweened colour, scale or position has its end value only after about a quarter of a
 * second of stepping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/kit/GenericButtons.h"
#include "app/kit/KelvoButtonBase.h"
#include "app/views/AppTemplates.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UISprite.h"
#include "tests/app/kit/ButtonRecorder.h"
#include "tests/support/AppTest.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Uses the vector's own operator== and streams both values, because a bare EXPECT_TRUE would
// report no more than "false".
void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_TRUE(actual == expected) << actual.ToString() << " vs " << expected.ToString();
}
// Each channel may be off by 1e-4, so a tween that ends on 0.50005 still matches 0.5.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// Adds static helpers to AppTest and keeps no state: the buttons belong to the scene, and tests
// hold plain references to them.
class KelvoButtonBaseTest : public AppTest {
protected:
    // A button on a sprite, wired before it is created (as a template would).
    template <class Button>
    static Button& MakeButton(const std::function<void(Button&)>& wire = {}, bool withCollider = true) {
        GameObject& object = GameObject::Create("Button");
        // Stays inactive until the components are added and the fields are set; activating earlier
        // would let the button start on unfinished settings.
        object.SetActive(false);
        // Many expected values derive from this start: scale 2 grows to 2.2 on hover, and y 20
        // with an offset of -5 ends at 15.
        object.transform().SetLocalPosition(Vector3(10, 20, 0));
        object.transform().SetLocalScale(Vector3(2, 2, 1));
        object.AddComponent<engine::UISprite>().SetSpriteName("start");
        // Added before the button, so that a wire callback can already fetch the collider and
        // switch it off.
        if (withCollider)
            object.AddComponent<engine::UIBoxCollider>();
        auto& button = object.AddComponent<Button>();
        // The default argument is an empty std::function, and calling one throws
        // std::bad_function_call.
        if (wire)
            wire(button);
        object.SetActive(true);
        return button;
    }
    // Gives every state a sprite name of its own, none of them the "start" set by MakeButton, so a
    // name tells which state was drawn last.
    static void AllEffects(KelvoButtonBase& b) {
        b.changeColor = b.changeSprite = b.changeSize = b.changePosition = true;
        b.initSpriteName = "init";
        b.pressSpriteName = "press";
        b.hoverSpriteName = "hover";
        b.disableSpriteName = "disabled";
        b.offset = Vector3(0, -5, 0);
    }
    // Looks at tweenTarget, not at the button's object, because that is where the look is drawn.
    // Needs a target that is set and carries a UISprite, as neither is checked.
    static engine::UISprite& SpriteOf(const KelvoButtonBase& b) {
        return *b.tweenTarget->GetComponent<engine::UISprite>();
    }
    // Sends the message by name instead of calling a handler directly, so the dispatch of
    // "OnPress" is exercised too.
    static void Press(KelvoButtonBase& b, bool pressed) { b.gameObject().SendMessage("OnPress", pressed); }
};

// The enabled state depends on the collider: with none, isEnabled() is false, and asking for true
// does not change that.
TEST_F(KelvoButtonBaseTest, WithoutAColliderItReadsDisabledAndCannotBeEnabled) {
    auto& button = MakeButton<KelvoButtonBase>({}, false);
    EXPECT_FALSE(button.isEnabled());
    button.SetIsEnabled(true);
    EXPECT_FALSE(button.isEnabled());
}

TEST_F(KelvoButtonBaseTest, CreationCapturesScalesAndPositionAndDrawsTheEnabledLook) {
    auto& button = MakeButton<KelvoButtonBase>([](KelvoButtonBase& b) {
        AllEffects(b);
        // With the collider off before activation, the look drawn at creation must be the disabled
        // one, in both sprite and colour.
        b.gameObject().GetComponent<engine::UIBoxCollider>()->SetEnabled(false);
    });
    // The callback left tweenTarget unset, so the button has chosen its own object.
    EXPECT_EQ(button.tweenTarget.get(), &button.gameObject());
    ExpectVector(button.initScale, Vector3(2, 2, 1));
    // Hover is 1.1 times and press 1.05 times the captured scale on all three axes: 2 gives 2.2
    // and 2.1, 1 gives 1.1 and 1.05.
    ExpectVector(button.hoverScale, Vector3(2.2f, 2.2f, 1.1f));
    ExpectVector(button.pressScale, Vector3(2.1f, 2.1f, 1.05f));
    ExpectVector(button.initPosition, Vector3(10, 20, 0));
    EXPECT_EQ(SpriteOf(button).spriteName(), "disabled");
    ExpectColor(SpriteOf(button).color(), button.disableColore);
}

TEST_F(KelvoButtonBaseTest, EnabledStateRedrawsOnlyOnAChange) {
    auto& button = MakeButton<KelvoButtonBase>([](KelvoButtonBase& b) { b.changeColor = true; });
    auto& sprite = SpriteOf(button);
    // Red is a marker: a redraw would paint over it, so finding it after the next call proves that
    // nothing was drawn.
    sprite.SetColor(Color::red());
    button.SetIsEnabled(true);  // already enabled
    ExpectColor(sprite.color(), Color::red());
    button.SetIsEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(button.GetComponent<engine::UIBoxCollider>()->enabled());
    ExpectColor(sprite.color(), button.disableColore);  // at once, no tween
    button.SetIsEnabled(true);
    ExpectColor(sprite.color(), button.initColor);
}

TEST_F(KelvoButtonBaseTest, DisabledButtonIgnoresPresses) {
    struct Case {
        bool changeColor;
        Color expected;
    };
    // With changeColor the sprite turns to the grey disabled colour; without it the colour is left
    // alone and stays white. The sprite name changes in both cases, since AllEffects turns
    // changeSprite on.
    for (const Case& c : std::vector<Case>{{true, Color(0.5f, 0.5f, 0.5f)}, {false, Color::white()}}) {
        SCOPED_TRACE(c.changeColor);
        auto& button = MakeButton<KelvoButtonBase>([&](KelvoButtonBase& b) {
            AllEffects(b);
            b.changeColor = c.changeColor;
        });
        button.SetIsEnabled(false);
        Press(button, true);
        // Longer than the 0.25 s in which the other tests see tweens finish, so an effect started
        // by mistake would show up in the scale or colour.
        StepSeconds(0.3f);
        ExpectColor(SpriteOf(button).color(), c.expected);
        ExpectVector(button.transform().localScale(), Vector3(2, 2, 1));
        EXPECT_EQ(SpriteOf(button).spriteName(), "disabled");
        // Click() reports false for a disabled button, while an enabled one with nothing to do
        // still gives true.
        EXPECT_FALSE(engine::UIEventSystem::Click(button.gameObject()));
    }
}

TEST_F(KelvoButtonBaseTest, PressAndReleaseTweenAllFourEffectsThereAndBack) {
    auto& button = MakeButton<KelvoButtonBase>(AllEffects);
    Press(button, true);
    EXPECT_EQ(SpriteOf(button).spriteName(), "press");
    // The sprite was swapped at once, but the scale is still on its way from 2 to 2.1 after 0.1 s.
    // The next step brings the total to 0.25 s, when the tweens have ended.
    StepSeconds(0.1f);
    const float halfway = button.transform().localScale().x;
    EXPECT_GT(halfway, 2.f);
    EXPECT_LT(halfway, 2.1f);
    StepSeconds(0.15f);
    // A press borrows the hover colour, although its scale and sprite are the press ones.
    ExpectColor(SpriteOf(button).color(), button.hoverColor);
    ExpectVector(button.transform().localScale(), button.pressScale);
    ExpectVector(button.transform().localPosition(), Vector3(10, 15, 0));

    Press(button, false);
    EXPECT_EQ(SpriteOf(button).spriteName(), "init");
    StepSeconds(0.25f);
    ExpectColor(SpriteOf(button).color(), button.initColor);
    ExpectVector(button.transform().localScale(), button.initScale);
    ExpectVector(button.transform().localPosition(), Vector3(10, 20, 0));
}

// The target ends at the button's start plus the offset, (10, 20) + (3, 0) = (13, 20), and not at
// its own start plus the offset, which would be (103, 100). The button itself stays put.
TEST_F(KelvoButtonBaseTest, PositionEffectOnAnotherTargetUsesTheButtonsOwnStart) {
    GameObject& picture = GameObject::Create("Picture");
    picture.transform().SetLocalPosition(Vector3(100, 100, 0));
    picture.AddComponent<engine::UISprite>();
    auto& button = MakeButton<KelvoButtonBase>([&](KelvoButtonBase& b) {
        b.tweenTarget = &picture;
        b.changePosition = true;
        b.offset = Vector3(3, 0, 0);
    });
    Press(button, true);
    StepSeconds(0.25f);
    ExpectVector(picture.transform().localPosition(), Vector3(13, 20, 0));
    ExpectVector(button.transform().localPosition(), Vector3(10, 20, 0));
}

TEST_F(KelvoButtonBaseTest, SelectionLookAndPressesWhileSelected) {
    auto& button = MakeButton<KelvoButtonBase>(AllEffects);
    button.isSelected = true;
    // The test sets the field itself, so this call is needed to bring the look in line with it.
    button.UpdateSelectStatus();
    EXPECT_EQ(SpriteOf(button).spriteName(), "hover");
    StepSeconds(0.25f);
    ExpectColor(SpriteOf(button).color(), button.hoverColor);
    ExpectVector(button.transform().localScale(), button.hoverScale);
    // Selection shifts the button by the same offset as a press: 20 - 5 = 15.
    ExpectVector(button.transform().localPosition(), Vector3(10, 15, 0));

    Press(button, true);  // a selected button keeps its look
    StepSeconds(0.25f);
    EXPECT_EQ(SpriteOf(button).spriteName(), "hover");
    ExpectVector(button.transform().localScale(), button.hoverScale);
    button.UpdateStatus(false, true);  // so does a redraw of the enabled state
    EXPECT_EQ(SpriteOf(button).spriteName(), "hover");

    button.isSelected = false;
    button.UpdateSelectStatus();
    StepSeconds(0.25f);
    EXPECT_EQ(SpriteOf(button).spriteName(), "init");
    ExpectColor(SpriteOf(button).color(), button.initColor);
    ExpectVector(button.transform().localScale(), button.initScale);
}

TEST_F(KelvoButtonBaseTest, SelectionOfADisabledButtonShowsTheDisabledColour) {
    auto& button = MakeButton<KelvoButtonBase>([](KelvoButtonBase& b) { b.changeColor = true; });
    // Disabled before it is selected: the disabled colour has to win over the hover colour, even
    // after a tween had time to run.
    button.SetIsEnabled(false);
    button.isSelected = true;
    button.UpdateSelectStatus();
    StepSeconds(0.25f);
    ExpectColor(SpriteOf(button).color(), button.disableColore);
}

TEST_F(KelvoButtonBaseTest, SelectionCapturesScalesThatWereNeverCaptured) {
    auto& button = MakeButton<KelvoButtonBase>([](KelvoButtonBase& b) { b.changeSize = true; });
    // A zero initScale counts as not captured. UpdateSelectStatus() then takes the current scale
    // (2, 2, 1) and derives the hover scale 2.2 from it; without that the button would tween to
    // zero size.
    button.initScale = Vector3::zero();
    button.isSelected = true;
    button.UpdateSelectStatus();
    StepSeconds(0.25f);
    ExpectVector(button.initScale, Vector3(2, 2, 1));
    ExpectVector(button.transform().localScale(), Vector3(2.2f, 2.2f, 1.1f));
}

TEST_F(KelvoButtonBaseTest, BaseClickLogsAndWaitDisablesForAWhile) {
    auto& button = MakeButton<SwitchButton>();
    EXPECT_TRUE(engine::UIEventSystem::Click(button.gameObject()));
    EXPECT_TRUE(log().Contains("DoOnClick"));

    // The routine runs up to its first wait inside StartRoutine, so the button is disabled before
    // any frame passes. The checks after 0.9 s and 1.1 s in total lie on either side of the 1 s
    // wait.
    button.StartRoutine(button.IEWait(1.f));
    EXPECT_FALSE(button.isEnabled());
    StepSeconds(0.9f, 0.1f);
    EXPECT_FALSE(button.isEnabled());
    StepSeconds(0.2f, 0.1f);
    EXPECT_TRUE(button.isEnabled());
}

// --- Generic buttons -----------------------------------------------------------------------------

TEST_F(KelvoButtonBaseTest, EventButtonsRunTheirListInOrder) {
    auto& target = GameObject::Create("Target").AddComponent<ButtonRecorder>();
    // All three kinds are held as EventButton pointers, so one loop body checks that they run
    // their list alike.
    std::vector<EventButton*> buttons = {&MakeButton<EventButton>(), &MakeButton<BackButton>(),
                                         &MakeButton<ShareButton>()};
    for (EventButton* button : buttons) {
        // One recorder serves all the buttons, so the calls of the previous one must go first.
        target.calls.clear();
        EXPECT_TRUE(engine::UIEventSystem::Click(button->gameObject()));  // empty list: nothing
        button->events.Add(target, "B");
        // "B" is added before "A" so that the order of adding cannot be confused with an
        // alphabetical one.
        button->events.Add(target, "A");
        EXPECT_TRUE(engine::UIEventSystem::Click(button->gameObject()));
        EXPECT_EQ(target.calls, (std::vector<std::string>{"B", "A"}));
    }
}

TEST_F(KelvoButtonBaseTest, EventButtonWithOnlyDeadEntriesDoesNothing) {
    GameObject& gone = GameObject::Create("Gone");
    auto& target = gone.AddComponent<ButtonRecorder>();
    auto& button = MakeButton<EventButton>([&](EventButton& b) { b.events.Add(target, "A"); });
    engine::Destroy(gone);
    // By the end of this frame the object is gone and the list's only entry is dead; target must
    // not be touched from here on.
    Step();
    EXPECT_FALSE(button.events.IsValid());
    EXPECT_TRUE(engine::UIEventSystem::Click(button.gameObject()));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(KelvoButtonBaseTest, ChangeViewButtonStaysOrChanges) {
    // current is the view on screen after the click, and stack holds the names of the views kept
    // to go back to.
    struct Case {
        bool stay;
        std::string nextView;
        std::string current;
        std::vector<std::string> stack;
    };
    // For registerView both values of stay give the same result: it is shown and loginView is
    // stacked. An empty name or the view already on screen leaves the stack empty.
    const std::vector<Case> cases = {
        {true, AppTemplates::registerView, AppTemplates::registerView, {AppTemplates::loginView}},
        {false, AppTemplates::registerView, AppTemplates::registerView, {AppTemplates::loginView}},
        {false, AppTemplates::loginView, AppTemplates::loginView, {}},  // already on screen
        {true, "", AppTemplates::loginView, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextView + (c.stay ? " stay" : " change"));
        // Each case starts from a fresh scene showing the login view; otherwise the views stacked
        // by the case before would be counted too.
        engine::Loop::Reset();
        RegisterShellScene();
        StartAppScene();
        auto& button = MakeButton<ChangeViewButton>([&](ChangeViewButton& b) {
            b.nextView = c.nextView;
            b.stay = c.stay;
        });
        EXPECT_TRUE(engine::UIEventSystem::Click(button.gameObject()));
        Step();
        EXPECT_EQ(CurrentViewName(), c.current);
        EXPECT_EQ(StackNames(), c.stack);
        // Nothing to go back to, and front() on an empty container would be undefined.
        if (c.stack.empty())
            continue;
        // The stacked view is kept but switched off, so Back can show it again.
        EXPECT_FALSE(AppControl::Instance->lastViews().front()->activeSelf());
        AppControl::Instance->BackView();  // Back returns to the stacked view
        EXPECT_EQ(CurrentViewName(), AppTemplates::loginView);
    }
}

TEST_F(KelvoButtonBaseTest, ChangeViewButtonOutsideTheApplicationSceneDoesNothing) {
    auto& button =
        MakeButton<ChangeViewButton>([](ChangeViewButton& b) { b.nextView = AppTemplates::hallView; });
    // No application scene was started here, so the click is delivered but no view is created.
    EXPECT_TRUE(engine::UIEventSystem::Click(button.gameObject()));
    EXPECT_EQ(engine::GameObject::Find(AppTemplates::hallView), nullptr);
}

TEST_F(KelvoButtonBaseTest, OpenUrlButtonOpensOnlyWebLinks) {
    struct Case {
        std::string url;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"https://127.0.0.1/shop?item=1", true}, {"http://127.0.0.1/a b", true}, {"", false},
        {"file:///etc/passwd", false},           {"javascript:alert(1)", false}, {"; rm -rf ~", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The recorded links and the log outlive a case, so both are emptied before the next
        // click.
        openedUrls.clear();
        log().Clear();
        auto& button = MakeButton<OpenUrlButton>([&](OpenUrlButton& b) { b.url = c.url; });
        EXPECT_TRUE(engine::UIEventSystem::Click(button.gameObject()));
        // The link is passed on unchanged: the one with a space arrives with the space, not
        // escaped.
        EXPECT_EQ(openedUrls, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        // A warning is due only for a link that was turned down; an empty one is skipped silently.
        EXPECT_EQ(log().Contains(engine::LogLevel::Warning, "refused"), !c.opened && !c.url.empty());
    }
}

TEST_F(KelvoButtonBaseTest, ExitAndSetActiveButtons) {
    GameObject& panel = GameObject::Create("Panel");
    // Off comes first, so that the second pass has something to switch on.
    for (bool active : {false, true}) {
        auto& button = MakeButton<SetActiveButton>([&](SetActiveButton& b) {
            b.obj = &panel;
            b.active = active;
        });
        EXPECT_TRUE(engine::UIEventSystem::Click(button.gameObject()));
        EXPECT_EQ(panel.activeSelf(), active);
    }
    EXPECT_TRUE(engine::UIEventSystem::Click(MakeButton<SetActiveButton>().gameObject()));  // no object
    // Checked before the exit click, so that the request found afterwards can only come from
    // ExitButton.
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_TRUE(engine::UIEventSystem::Click(MakeButton<ExitButton>().gameObject()));
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
