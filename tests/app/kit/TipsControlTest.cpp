/*
 * Drives the application's overlay layer, the TipsControl that the started app scene provides: a
 * tip, a loading overlay, a dialog and a download dialog, each shown by switching an object
 * active. The tests open one of them, let simulated time pass or send clicks and keys, then read
 * the active flags, the labels and the buttons' event lists. Dialog buttons are given a target and
 * a method name, and a ButtonRecorder as target notes which names were run and in what order. Long
 * waits are stepped in tenths of a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"
#include "app/views/AppTemplates.h"
#include "engine/core/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/app/kit/ButtonRecorder.h"
#include "tests/support/AppTest.h"

namespace {

class TipsControlTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        StartAppScene();
        // The instance exists once the app scene has started, so StartAppScene has to come before
        // this. A failed assertion here in SetUp keeps the test body from running with a null
        // pointer.
        tips = TipsControl::Instance.get();
        ASSERT_NE(tips, nullptr);
        caller = &engine::GameObject::Create("Caller").AddComponent<ButtonRecorder>();
    }

    [[nodiscard]] bool TipShown() const { return tips->TipsInfo->activeSelf(); }
    [[nodiscard]] bool LoadingShown() const { return tips->dataLoadingObj->activeSelf(); }
    [[nodiscard]] bool DialogShown() const { return tips->DialogInfo->activeSelf(); }
    [[nodiscard]] bool DownloadShown() const { return tips->downloadView->activeSelf(); }
    // The result tells whether the click was delivered; on a disabled button it is false, which
    // the download test uses to prove the lock.
    static bool Click(engine::Component* button) {
        return engine::UIEventSystem::Click(button->gameObject());
    }

    TipsControl* tips = nullptr;
    ButtonRecorder* caller = nullptr;
};

TEST_F(TipsControlTest, TheApplicationSceneHasOneLayerWithEverythingHidden) {
    EXPECT_EQ(tips->gameObject().name(), AppTemplates::tipsView);
    EXPECT_EQ(AppControl::Instance->tipsView.get(), &tips->gameObject());
    EXPECT_FALSE(TipShown() || LoadingShown() || DialogShown() || DownloadShown());
}

TEST_F(TipsControlTest, TipHidesTheLoadingOverlayAndStaysUntilClosed) {
    tips->ShowDataLoading();
    tips->ShowTips(ConstString::serverErrorMsg, ConstString::Ensure);
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(tips->tipsLabel->text(), ConstString::serverErrorMsg);
    EXPECT_EQ(tips->buttonLabel->text(), ConstString::Ensure);
    // Forty seconds is longer than the overlay's time-out of thirty. Neither that timer nor one of
    // the tip's own closes a tip shown without a duration.
    StepSeconds(40.f, 0.1f);
    EXPECT_TRUE(TipShown());
    // The close button component sits on the parent of its label, hence the step up.
    EXPECT_TRUE(Click(tips->buttonLabel->transform().parent()->GetComponent<CloseTipButton>()));
    EXPECT_FALSE(TipShown());
}

// Times from the start: the first tip is due at 2.0 s, the second, shown at 1.5 s, at 6.5 s. The
// checks fall at 1.9 s and 2.1 s. Showing a new tip does not cancel the running timer.
TEST_F(TipsControlTest, TimedTipIsClosedByTheEarliestTimer) {
    tips->ShowTips("first", 2.f, ConstString::Ensure);
    StepSeconds(1.5f, 0.1f);
    tips->ShowTips("second", 5.f, ConstString::Ensure);
    StepSeconds(0.4f, 0.1f);
    EXPECT_TRUE(TipShown());
    StepSeconds(0.2f, 0.1f);
    EXPECT_FALSE(TipShown());  // the first tip's timer also closes the second
}

// The calls come at 0, 10 and 30.5 s. The second does not extend the first, which still ends at 30
// s. The check at 45.5 s lies beyond the second's due time of 40 s, and the last one at 60.5 s
// completes the third call's own thirty.
TEST_F(TipsControlTest, LoadingOverlayTimesOutThirtySecondsAfterTheFirstCall) {
    tips->ShowDataLoading();
    StepSeconds(10.f, 0.1f);
    tips->ShowDataLoading();
    StepSeconds(19.5f, 0.1f);
    EXPECT_TRUE(LoadingShown());
    StepSeconds(1.f, 0.1f);
    EXPECT_FALSE(LoadingShown());  // at 30 s
    tips->ShowDataLoading();       // the second call's time-out (due at 40 s) was cancelled
    StepSeconds(15.f, 0.1f);
    EXPECT_TRUE(LoadingShown());
    StepSeconds(15.f, 0.1f);
    EXPECT_FALSE(LoadingShown());
}

// Shown at 0 s, hidden at 5 s, shown again at 20 s. The check at 49 s is well past 30 s, when the
// first show would have timed out, so hiding must cancel its timer. The second show ends at 50 s.
TEST_F(TipsControlTest, HidingTheOverlayGivesTheNextShowItsFullTime) {
    tips->ShowDataLoading();
    StepSeconds(5.f, 0.1f);
    tips->HideDataLoading();
    StepSeconds(15.f, 0.1f);
    tips->ShowDataLoading();
    StepSeconds(29.f, 0.1f);
    EXPECT_TRUE(LoadingShown());
    StepSeconds(2.f, 0.1f);
    EXPECT_FALSE(LoadingShown());
}

TEST_F(TipsControlTest, DialogWithoutCancelTargetClosesOnCancelAndOkOnlyRunsTheCaller) {
    tips->ShowDataLoading();
    // Each button takes three arguments: target, method name and label. A null target for cancel
    // makes that button close the dialog by itself.
    tips->ShowDialog(ConstString::IfQuit, caller, "A", ConstString::Ensure, nullptr, "", ConstString::Cancel);
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(tips->dialogLabel->text(), ConstString::IfQuit);
    EXPECT_EQ(tips->dialogOkButton->textLabel->text(), ConstString::Ensure);
    EXPECT_EQ(tips->dialogCancelButton->textLabel->text(), ConstString::Cancel);

    EXPECT_TRUE(Click(tips->dialogOkButton.get()));
    EXPECT_EQ(caller->calls, std::vector<std::string>{"A"});
    EXPECT_TRUE(DialogShown());  // closing is the caller's business
    EXPECT_TRUE(Click(tips->dialogCancelButton.get()));
    EXPECT_FALSE(DialogShown());
    // Closing empties both buttons' event lists, so nothing of this dialog stays attached to the
    // shared buttons.
    EXPECT_TRUE(tips->dialogOkButton->events.empty());
    EXPECT_TRUE(tips->dialogCancelButton->events.empty());
}

// With a target of its own, cancel only runs the caller's method and the dialog stays open, just
// as with OK.
TEST_F(TipsControlTest, DialogCancelRunsTheCallersCancel) {
    tips->ShowDialog("q", caller, "A", "ok", caller, "B", "cancel");
    EXPECT_TRUE(Click(tips->dialogCancelButton.get()));
    EXPECT_EQ(caller->calls, std::vector<std::string>{"B"});
    EXPECT_TRUE(DialogShown());
}

// The second show replaces the first while that is still open. The names are crossed on purpose:
// "A" is first the OK action and then the cancel action, so a leftover would show up as an extra
// or misplaced entry.
TEST_F(TipsControlTest, ANewDialogNeverRunsTheActionsOfAnEarlierOne) {
    struct Case {
        const char* name;
        bool download;
    };
    for (const Case& c : std::vector<Case>{{"dialog", false}, {"download dialog", true}}) {
        SCOPED_TRACE(c.name);
        caller->calls.clear();
        auto show = [&](const char* ok, const char* cancel) {
            if (c.download)
                tips->ShowDownloadTips("get it?", caller, ok, "下载", caller, cancel, ConstString::Cancel);
            else
                tips->ShowDialog("sure?", caller, ok, ConstString::Ensure, caller, cancel,
                                 ConstString::Cancel);
        };
        show("A", "B");  // its methods never close it
        show("C", "A");
        DialogButton* ok = c.download ? tips->downloadOkButton.get() : tips->dialogOkButton.get();
        DialogButton* cancel = c.download ? tips->downloadCancelButton.get() : tips->dialogCancelButton.get();
        // Cancel is clicked before OK because OK in the download dialog disables both buttons,
        // after which a click on cancel would not be delivered.
        EXPECT_TRUE(Click(cancel));
        EXPECT_TRUE(Click(ok));
        EXPECT_EQ(caller->calls, (std::vector<std::string>{"A", "C"}));
    }
}

TEST_F(TipsControlTest, DownloadOkStartsTheDownloadAndLocksBothButtons) {
    tips->ShowDownloadTips("是否要下载当前资源", caller, "A", "下载", nullptr, "", ConstString::Cancel);
    EXPECT_TRUE(DownloadShown());
    EXPECT_FALSE(tips->downloadProgressBar->gameObject().activeSelf());
    EXPECT_EQ(tips->downloadOkButton->textLabel->text(), "下载");
    EXPECT_TRUE(Click(tips->downloadOkButton.get()));
    EXPECT_EQ(caller->calls, std::vector<std::string>{"A"});
    // The lock keeps a second click from starting the download twice and a cancel from closing the
    // dialog under it. The call list still holding a single "A" confirms both.
    EXPECT_FALSE(tips->downloadOkButton->isEnabled());
    EXPECT_FALSE(tips->downloadCancelButton->isEnabled());
    EXPECT_FALSE(Click(tips->downloadOkButton.get()));
    EXPECT_FALSE(Click(tips->downloadCancelButton.get()));
    EXPECT_EQ(caller->calls, std::vector<std::string>{"A"});
    EXPECT_TRUE(DownloadShown());

    // Gives the bar a value and makes it visible, so that the next show has something to reset:
    // the value back to 0, the bar hidden, the buttons enabled.
    tips->UpdateDownloadProgress(0.7f);
    tips->ShowDownloadTips("again", caller, "B", "下载", nullptr, "", ConstString::Cancel);  // shown anew
    EXPECT_TRUE(tips->downloadOkButton->isEnabled());
    EXPECT_FLOAT_EQ(tips->downloadProgressBar->value(), 0.f);
    EXPECT_FALSE(tips->downloadProgressBar->gameObject().activeSelf());
    EXPECT_TRUE(Click(tips->downloadCancelButton.get()));  // no cancel target: closes
    EXPECT_FALSE(DownloadShown());
    EXPECT_TRUE(tips->downloadOkButton->events.empty());
}

// The first progress report is what makes the bar visible; it does not depend on OK having been
// clicked.
TEST_F(TipsControlTest, ProgressOnAFreshDownloadDialogShowsTheBar) {
    tips->ShowDownloadTips("get it?", caller, "A", "下载", nullptr, "", ConstString::Cancel);
    tips->UpdateDownloadProgress(0.5f);
    EXPECT_TRUE(tips->downloadProgressBar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(tips->downloadProgressBar->value(), 0.5f);
    tips->HideDownloadTips();
    EXPECT_FALSE(DownloadShown());
}

TEST_F(TipsControlTest, KeysCloseTheTipAndTheViewHandlesEscapeInTheSameFrame) {
    AppControl::Instance->ChangeViewStay(AppTemplates::shopView);
    Step();
    tips->ShowTips("tip", ConstString::Ensure);
    // The key is set by hand so that the checks run while it is still down, after exactly one
    // frame. That frame must both close the tip and take the shop view back to the login view.
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Step();
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(CurrentViewName(), AppTemplates::loginView);
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    Step();

    tips->ShowTips("tip", ConstString::Ensure);
    PressKey(engine::KeyCode::Return);
    EXPECT_FALSE(TipShown());
    tips->ShowTips("tip", ConstString::Ensure);
    // Space is the counterexample: the tip stays open.
    PressKey(engine::KeyCode::Space);
    EXPECT_TRUE(TipShown());
}

TEST_F(TipsControlTest, ButtonZeroOfAnyGameControllerClosesTheTip) {
    struct Case {
        int joystick;
        int button;
        bool closes;
    };
    // The controller number does not matter, only the button: 0 closes on controllers 0 and 1,
    // while buttons 1 and 3 do nothing. A tip left open by one case is simply shown again by the
    // next.
    const std::vector<Case> cases = {{0, 0, true}, {1, 0, true}, {0, 1, false}, {2, 3, false}};
    for (const Case& c : cases) {
        tips->ShowTips("tip", ConstString::Ensure);
        engine::Input::SetJoystickButton(c.joystick, c.button, true);
        Step();
        EXPECT_EQ(TipShown(), !c.closes) << c.joystick << "/" << c.button;
        engine::Input::SetJoystickButton(c.joystick, c.button, false);
        Step();
    }
}

TEST_F(TipsControlTest, AdaptsToPortraitScreensOnly) {
    const engine::Transform& content = *tips->TipsInfo->transform().Find("Content");
    engine::Screen::SetResolution(1920, 1080);
    // The layer adapts when a frame runs, not when the resolution is set.
    Step();
    EXPECT_TRUE(content.localScale() == engine::Vector3::one());
    engine::Screen::SetResolution(540, 960);
    Step();
    // The portrait screen halves x and y; z keeps its scale of 1.
    EXPECT_TRUE(content.localScale() == engine::Vector3(0.5f, 0.5f, 1));
}

TEST_F(TipsControlTest, LayerGoesWithItsScene) {
    engine::SceneManager::Register("Other", [] {});
    engine::SceneManager::LoadScene("Other");
    // The requested scene change is carried out during this frame. The layer is destroyed with the
    // old scene and Instance reads null, so the fixture's raw tips pointer must not be used after
    // it.
    Step();
    EXPECT_EQ(TipsControl::Instance.get(), nullptr);
}

}  // namespace
