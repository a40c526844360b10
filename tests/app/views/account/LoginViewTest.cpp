/*
 * Checks the login view's input rules, the countdown on its code button, refusals by the back end
 * and the quit dialog. The parameterised LoginChecks runs one click per case and compares what the
 * view shows at once with what the back end received after Settle. The LoginViewTest cases follow
 * longer courses, stepping simulated time with StepSeconds to reach exact points of the 60-second
 * countdown. Each test reaches the view through ReadyLogin, so the agreement is accepted and
 * consent ticked unless the test changes it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/state/AppSettings.h"
#include "app/state/ConstString.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/app/views/account/AccountTest.h"

namespace {

class LoginViewTest : public AccountTest {};

enum class Press { CodeButton, LoginButton, WXLoginButton };

// One click on a filled-in form and its outcome. The tip, countdown and loading overlay are
// checked right after the click, the number of codes after the network is quiet.
struct CheckCase {
    const char* name;
    bool consent;
    std::string phone;
    std::string code;
    Press press;
    std::string tip;    // "" when the view shows none at once
    int codesSent;      // SMS codes the back end sent to `phone`
    bool counting;      // the code button counts down afterwards
    bool loginStarted;  // a login request went out
};

class LoginChecks : public AccountTest, public ::testing::WithParamInterface<CheckCase> {};

const char* PathOf(Press press) {
    switch (press) {
        case Press::CodeButton:
            return "Content/GetCodeButton";
        case Press::LoginButton:
            return "Content/LoginButton";
        case Press::WXLoginButton:
            return "Content/WXLoginView/WXLoginButton";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // when a new button is left out.
    return "";
}

TEST_P(LoginChecks, ShowTheirTipAndSendOnlyWhatPasses) {
    const CheckCase& c = GetParam();
    LoginControl& login = ReadyLogin();
    // ReadyLogin has ticked the box, so cases without consent have to untick it here.
    login.agreeToggle->SetValue(c.consent);
    Type(login.phoneInput, c.phone);
    Type(login.codeInput, c.code);

    ASSERT_TRUE(Click(PathOf(c.press)));

    // No frame has run since the click, so these checks see what the click handler did by itself,
    // before an answer could change it.
    EXPECT_EQ(TipText(), c.tip);
    EXPECT_EQ(login.getcodeBtn->countingDown(), c.counting);
    EXPECT_EQ(login.getcodeBtn->isEnabled(), !c.counting);
    if (!c.counting) {
        EXPECT_EQ(login.getcodeBtn->contentLabel->text(), "发送验证码");
    }
    EXPECT_EQ(LoadingShown(), c.loginStarted);
    // Even the WXLogin button must not reach the plug-in, as its case lacks consent.
    EXPECT_EQ(plugin().record().CountOf("WXLogin"), 0u);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CodesSent(c.phone), c.codesSent);
    // Holds for the login that is really sent too: its code was never issued, the back end refuses
    // it and the view stays.
    EXPECT_EQ(CurrentViewName(), "LoginView");
}

// A case that tests one rule satisfies the others: LoginWithoutConsent has both number and code,
// so only the missing consent can stop it. Asking for a code needs no consent, as
// CodeWithoutConsent shows with one code sent. The last argument turns each case's name into the
// test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    LoginView, LoginChecks,
    ::testing::Values(
        CheckCase{"CodeBeforePhone", true, "", "", Press::CodeButton, ConstString::InputPhone, 0, false,
                  false},
        // The form of the number is the back end's business: a short one goes out as typed.
        CheckCase{"CodeForAShortNumber", true, "1380", "", Press::CodeButton, "", 1, true, false},
        CheckCase{"CodeWithoutConsent", false, "13800000002", "", Press::CodeButton, "", 1, true, false},
        CheckCase{"LoginWithoutConsent", false, "13800000003", "123456", Press::LoginButton,
                  ConstString::AgreeFirst, 0, false, false},
        CheckCase{"WXLoginWithoutConsent", false, "", "", Press::WXLoginButton, ConstString::AgreeFirst, 0,
                  false, false},
        CheckCase{"LoginWithoutPhone", true, "", "123456", Press::LoginButton, ConstString::InputPhoneAndCode,
                  0, false, false},
        CheckCase{"LoginWithoutCode", true, "13800000004", "", Press::LoginButton,
                  ConstString::InputPhoneAndCode, 0, false, false},
        CheckCase{"LoginWithACodeNeverSent", true, "13800000005", "123456", Press::LoginButton, "", 0, false,
                  true}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(LoginViewTest, ARefusedLoginShowsTheBackEndsMessageAndStays) {
    LoginControl& login = ReadyLogin();
    Type(login.phoneInput, kPhone);
    // No code was requested for this number, so the message expected below comes from the back end
    // and not from the view's own checks.
    Type(login.codeInput, "123456");
    ASSERT_TRUE(Click("Content/LoginButton"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TipText(), "请先获取验证码");
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(CurrentViewName(), "LoginView");
    EXPECT_FALSE(AppGlobal::isLogin);
}

TEST_F(LoginViewTest, CountdownShows59FirstAnd0LastAndFreesTheButtonAfter60Seconds) {
    LoginControl& login = ReadyLogin();
    Type(login.phoneInput, kPhone);
    GetVerificationCodeButton& button = *login.getcodeBtn;
    ASSERT_TRUE(Click("Content/GetCodeButton"));

    struct Moment {
        float after;  // seconds after the click
        std::string label;
        bool enabled;
    };
    // The label is 59 minus the whole seconds passed: at 30.05 s that is 59 - 30 = 29, at 58.55 s
    // it is 1. Most moments lie half a step or more from a full second, so rounding in the 0.05 s
    // frames cannot tip them over.
    const std::vector<Moment> moments = {
        {0.f, "59", false},   {0.5f, "59", false},  {1.05f, "58", false}, {30.05f, "29", false},
        {58.55f, "1", false}, {59.05f, "0", false}, {59.95f, "0", false}, {60.05f, "发送验证码", true},
    };
    float elapsed = 0;
    for (const Moment& m : moments) {
        // The moments count from the click, so each round steps only the difference to the
        // previous one.
        StepSeconds(m.after - elapsed, 0.05f);
        elapsed = m.after;
        EXPECT_EQ(button.contentLabel->text(), m.label) << "at " << m.after << " s";
        EXPECT_EQ(button.isEnabled(), m.enabled) << "at " << m.after << " s";
    }
    EXPECT_EQ(CodesSent(kPhone), 1);
}

TEST_F(LoginViewTest, TheCountdownBlocksASecondRequestUntilItEnds) {
    LoginControl& login = ReadyLogin();
    Type(login.phoneInput, kPhone);
    ASSERT_TRUE(Click("Content/GetCodeButton"));
    ASSERT_TRUE(Settle());
    StepSeconds(30, 0.1f);
    // A disabled button takes no touch, so the click reports false and no request leaves.
    EXPECT_FALSE(Click("Content/GetCodeButton"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CodesSent(kPhone), 1);

    // 30 + 31 = 61 seconds, just past the end of the countdown.
    StepSeconds(31, 0.1f);
    EXPECT_TRUE(Click("Content/GetCodeButton"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CodesSent(kPhone), 2);
}

TEST_F(LoginViewTest, ARefusedCodeRequestResetsTheButton) {
    // The back end accepts only its own application key.
    const std::filesystem::path settings = AppSettings::DefaultFile();
    std::ofstream(settings) << R"({"appkey": "WRONGKEY", "backendHost": "127.0.0.1:)" << backend().port()
                            << "\"}";
    // Has to come before ReadyLogin, so that the application starts with the wrong key.
    AppGlobal::ResetToDefaults();
    LoginControl& login = ReadyLogin();
    Type(login.phoneInput, kPhone);
    ASSERT_TRUE(Click("Content/GetCodeButton"));
    // The countdown starts with the click, without waiting for the answer; the refusal then has to
    // undo it.
    EXPECT_TRUE(login.getcodeBtn->countingDown());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TipText(), "应用密钥无效");
    EXPECT_FALSE(login.getcodeBtn->countingDown());
    EXPECT_TRUE(login.getcodeBtn->isEnabled());
    EXPECT_EQ(login.getcodeBtn->contentLabel->text(), "发送验证码");
}

TEST_F(LoginViewTest, ACountdownCutShortByASubPageGoesOnWhenTheLoginViewReturns) {
    LoginControl& login = ReadyLogin();
    Type(login.phoneInput, kPhone);
    GetVerificationCodeButton& button = *login.getcodeBtn;
    ASSERT_TRUE(Click("Content/GetCodeButton"));
    StepSeconds(10.5f, 0.05f);
    // 59 - 10 whole seconds.
    EXPECT_EQ(button.contentLabel->text(), "49");

    login.ShowAgreementView();
    StepSeconds(20, 0.05f);  // hidden: its routines stopped
    AppControl::Instance->BackView();
    // 10.5 + 20 + 0.05 = 30.55 s since the click, so the label jumps from 49 to 59 - 30 = 29. The
    // countdown follows elapsed time and not the number of ticks it ran, so time spent hidden
    // counts.
    Step(0.05f);
    EXPECT_EQ(button.contentLabel->text(), "29");
    EXPECT_FALSE(button.isEnabled());
    StepSeconds(29.3f, 0.05f);  // 59.85 s after the click
    EXPECT_EQ(button.contentLabel->text(), "0");
    // Brings the total to 60.15 s, past the end.
    StepSeconds(0.3f, 0.05f);
    EXPECT_EQ(button.contentLabel->text(), "发送验证码");
    EXPECT_TRUE(button.isEnabled());
}

TEST_F(LoginViewTest, ThePhoneInputShowsTheLastLoginNumber) {
    // Stored before the application starts, because the view fills the field when it opens.
    engine::Prefs::SetString(AppPrefs::Phone, "13912345678");
    LoginControl& login = ReadyLogin();
    EXPECT_EQ(login.phoneInput->value(), "13912345678");
}

TEST_F(LoginViewTest, EscapeAsksWhetherToQuitAndOkQuits) {
    ReadyLogin();
    PressKey(engine::KeyCode::Escape);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(TipsControl::Instance->dialogLabel->text(), ConstString::IfQuit);
    EXPECT_FALSE(engine::Application::quitRequested());
    // The dialog belongs to the message layer and not to the current view, so Click with a view
    // path would not find its button.
    ASSERT_TRUE(engine::UIEventSystem::Click(TipsControl::Instance->dialogOkButton->gameObject()));
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
