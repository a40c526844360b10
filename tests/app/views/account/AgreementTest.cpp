/*
 * Checks when the agreement view covers the login view and how the acceptance is remembered. The
 * tests start the application through the AccountTest helpers, then compare the current view,
 * AppControl's stack of earlier views and the stored preference. Acceptance lives in two places,
 * AppGlobal::agreement for the run and AppPrefs::Agreement across runs.
 */
#include <gtest/gtest.h>

#include "app/kit/AppControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/views/AppScene.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "tests/app/views/account/AccountTest.h"

namespace {

class AgreementTest : public AccountTest {};

TEST_F(AgreementTest, AFreshStartShowsTheAgreementOverTheLoginView) {
    StartApp();
    EXPECT_EQ(CurrentViewName(), "AgreementView");
    // The login view was opened first and waits on the stack, switched off, until the agreement
    // closes.
    ASSERT_EQ(AppControl::Instance->lastViews().size(), 1u);
    EXPECT_EQ(AppControl::Instance->lastViews().front()->name(), "LoginView");
    EXPECT_FALSE(AppControl::Instance->lastViews().front()->activeSelf());
}

TEST_F(AgreementTest, EscapeDoesNothingOnTheAgreement) {
    StartApp();
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(CurrentViewName(), "AgreementView");
    EXPECT_FALSE(DialogShown());
}

TEST_F(AgreementTest, AgreeingIsStoredOnceAndNotAskedAgain) {
    StartApp();
    Agree();
    EXPECT_EQ(CurrentViewName(), "LoginView");
    EXPECT_EQ(engine::Prefs::GetInt(AppPrefs::Agreement), 1);
    EXPECT_TRUE(AppControl::Instance->lastViews().empty());

    // A new login view in the same run (after a log-off) does not ask again.
    AppControl::Instance->Logoff();
    ASSERT_TRUE(Settle());
    StepFrames(2);
    EXPECT_EQ(CurrentViewName(), "LoginView");

    // Nor does the next start of the application.
    engine::Prefs::Save();
    engine::Prefs::Reload();
    // Clearing the flag after the reload imitates a new process: the second start can learn of the
    // acceptance only from the preferences.
    AppGlobal::agreement = false;
    StartApp();
    EXPECT_EQ(CurrentViewName(), "LoginView");
    EXPECT_TRUE(AppGlobal::agreement);
}

TEST_F(AgreementTest, TheLinkOnTheLoginViewShowsTheAgreementAgain) {
    ReadyLogin();
    ASSERT_TRUE(Click("Content/AgreementButton"));
    EXPECT_EQ(CurrentViewName(), "AgreementView");
    // Accepting a second time has to close the view and leave the stored value at 1.
    Agree();
    EXPECT_EQ(CurrentViewName(), "LoginView");
    EXPECT_EQ(engine::Prefs::GetInt(AppPrefs::Agreement), 1);
}

}  // namespace
