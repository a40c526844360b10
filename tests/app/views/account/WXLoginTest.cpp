/*
 * Drives the messaging-service login against a simulated plug-in and reads the outcome from tips,
 * globals and the current view. Answers are scripted before the click, the click sets waitCode,
 * and frames are stepped until waitCode clears. From there a refusal shows its tip on the login
 * view, while an accepted code needs the back end as well and leads to registration or straight to
 * the hall.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kit/AppControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/ConstString.h"
#include "tests/app/views/account/AccountTest.h"

namespace {

class WXLoginTest : public AccountTest {
protected:
    // Clicks the messaging-service login and steps until the plug-in answered.
    LoginControl& StartWXLogin(std::vector<std::string> answers) {
        plugin().messaging().ScriptAnswers(std::move(answers));
        LoginControl& login = ReadyLogin();
        EXPECT_TRUE(Click("Content/WXLoginView/WXLoginButton"));
        EXPECT_TRUE(login.waitCode);
        // A code left over from an earlier round would fail here, so whatever arrives later
        // belongs to this click.
        EXPECT_EQ(AppGlobal::wxCode, "");
        return login;
    }
};

struct AnswerCase {
    const char* answer;
    const char* tip;
};

TEST_F(WXLoginTest, EachRefusalOfThePlugInShowsItsShortTip) {
    const std::vector<AnswerCase> cases = {
        {"-1", ConstString::WXCancelLogin},
        {"-2", ConstString::WXDeniedLogin},
        {"-3", ConstString::WXQrcodeFail},
    };
    // The cases share one fixture, so each round has to end on the login view with waitCode clear
    // before the next one clicks again.
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.answer);
        LoginControl& login = StartWXLogin({c.answer});
        ASSERT_TRUE(StepWebUntil([&] { return !login.waitCode; }));
        EXPECT_EQ(TipText(), c.tip);
        EXPECT_FALSE(LoadingShown());
        StepSeconds(1.1f);
        EXPECT_FALSE(TipShown());
        EXPECT_EQ(CurrentViewName(), "LoginView");
        EXPECT_FALSE(login.waitCode);
    }
}

TEST_F(WXLoginTest, TheViewKeepsPollingWhileThePlugInHasNotAnswered) {
    plugin().messaging().SetAnswerDelay(1000);
    LoginControl& login = StartWXLogin({});
    StepSeconds(10, 0.1f);
    EXPECT_TRUE(login.waitCode);
    // 10 s in steps of 0.1 s are 100 steps, so the bound asks for about one call per step.
    EXPECT_GE(plugin().record().CountOf("GetWXCode"), 100u);
    EXPECT_FALSE(TipShown());
}

TEST_F(WXLoginTest, ANewAccountRegistersWithItsNicknameAndATypedNumber) {
    // The text after the @ picks the simulated account: wang comes back in the openid and as the
    // nickname.
    LoginControl& login = StartWXLogin({"SIMWXCODE1@wang"});
    ASSERT_TRUE(StepWebUntil([&] { return !login.waitCode; }));
    EXPECT_TRUE(LoadingShown());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(CurrentViewName(), "RegisterView");
    EXPECT_EQ(AppGlobal::wxOpenid, "oSIM-wang");

    RegisterControl& view = *RegisterControl::Instance.get();
    EXPECT_EQ(view.nameInput->value(), "wang");
    EXPECT_TRUE(view.codeRow->activeSelf());
    EXPECT_TRUE(view.addHeadBtn->isEnabled());  // the account has no picture
    FillProfile(view);
    Type(view.nameInput, "wang");
    Type(view.phoneInput, kPhone);
    ASSERT_TRUE(Click("Content/CodeRow/GetCodeButton"));
    // The code is readable only once it has reached the outbox, so stepping has to come before
    // typing it.
    ASSERT_TRUE(StepWebUntil([&] { return !OutboxCode(kPhone).empty(); }));
    Type(view.codeInput, OutboxCode(kPhone));
    ASSERT_TRUE(Click("Content/RegisterButton"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CurrentViewName(), "HallView");
    EXPECT_TRUE(UserExists(kPhone));

    // The same account next time: straight to the hall.
    AppControl::Instance->Logoff();
    ASSERT_TRUE(Settle());
    StepFrames(2);
    ASSERT_EQ(CurrentViewName(), "LoginView");
    LoginControl::Instance->agreeToggle->SetValue(true);
    plugin().messaging().ScriptAnswers({"SIMWXCODE2@wang"});
    ASSERT_TRUE(Click("Content/WXLoginView/WXLoginButton"));
    ASSERT_TRUE(StepWebUntil([] { return CurrentViewName() == "HallView"; }));
    EXPECT_EQ(AppGlobal::phone, kPhone);
}

TEST_F(WXLoginTest, ACodeTheBackEndDoesNotKnowEndsInItsTip) {
    LoginControl& login = StartWXLogin({"NOTACODE"});
    // waitCode clears with the plug-in's answer, but this refusal comes from the back end, so
    // Settle has to run before the tip is read.
    ASSERT_TRUE(StepWebUntil([&] { return !login.waitCode; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TipText(), ConstString::WXGetUserInfoFail);
    EXPECT_EQ(CurrentViewName(), "LoginView");
}

}  // namespace
