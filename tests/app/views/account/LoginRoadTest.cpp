// The road of a new user and of a returning one: a fresh start shows the login view (with the
// agreement over it), the SMS code comes from the stand-in's outbox, and the hall follows.

#include <gtest/gtest.h>

#include "app/kit/AppControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "engine/core/Prefs.h"
#include "tests/app/views/account/AccountTest.h"

namespace {

class LoginRoadTest : public AccountTest {};

TEST_F(LoginRoadTest, FreshStartThroughSmsLoginAndRegistrationToTheHall) {
    StartApp();
    EXPECT_EQ(CurrentViewName(), "AgreementView");
    Agree();
    RegisterControl& view = RegisterFromPhoneLogin(kPhone);

    // Arriving from the phone login: the number is locked and proven by the login's code.
    EXPECT_EQ(view.phoneInput->value(), kPhone);
    EXPECT_FALSE(view.codeRow->activeSelf());
    FillProfile(view);
    ASSERT_TRUE(Click("Content/RegisterButton"));
    ASSERT_TRUE(Settle());

    EXPECT_EQ(CurrentViewName(), "HallView");
    EXPECT_TRUE(AppControl::Instance->lastViews().empty());
    EXPECT_TRUE(AppGlobal::isLogin);
    EXPECT_FALSE(AppGlobal::userid.empty());
    EXPECT_EQ(engine::Prefs::GetInt(AppPrefs::LoginState), 1);
    EXPECT_EQ(engine::Prefs::GetString(AppPrefs::Phone), kPhone);
    EXPECT_TRUE(UserExists(kPhone));
}

TEST_F(LoginRoadTest, AKnownUserGoesFromTheLoginViewStraightToTheHall) {
    RegisterControl& view = RegisterFromPhoneLogin(kPhone);
    FillProfile(view);
    ASSERT_TRUE(Click("Content/RegisterButton"));
    ASSERT_TRUE(Settle());
    const std::string userid = AppGlobal::userid;
    ASSERT_EQ(CurrentViewName(), "HallView");

    AppControl::Instance->Logoff();
    ASSERT_TRUE(Settle());
    StepFrames(2);
    // Agreed once: the login view comes without the agreement, with the last number.
    ASSERT_EQ(CurrentViewName(), "LoginView");
    LoginControl& login = *LoginControl::Instance.get();
    EXPECT_EQ(login.phoneInput->value(), kPhone);
    login.agreeToggle->SetValue(true);
    PhoneLogin(kPhone);

    EXPECT_EQ(CurrentViewName(), "HallView");
    EXPECT_EQ(AppGlobal::userid, userid);
    EXPECT_EQ(AppGlobal::username, "张三");
    EXPECT_EQ(AppGlobal::birthday, "1990-03-07");
}

}  // namespace
