/*
 * Drives login by phone code or through the messaging service, and opens the agreement and
 * registration views. Both logins first require the agreement toggle, then start a back-end
 * routine and show the loading display. The messaging login has a step between: WXLogin sets
 * waitCode, and Update polls the device each frame until a code arrives in AppGlobal::wxCode.
 * Messages go through TipsControl, and back-end calls are skipped when AppPhp is not available.
 */
#include "app/views/LoginControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/state/ConstString.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace {

// How long the short tips of a messaging-service answer stay.
constexpr float kWXTipSeconds = 1.f;

void ShowLoading() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
}

}  // namespace

void LoginControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    table.Add("PhoneLogin", &LoginControl::PhoneLogin);
    table.Add("WXLogin", &LoginControl::WXLogin);
    table.Add("GetVerificationCode", &LoginControl::GetVerificationCode);
    table.Add("ResetCodeButton", &LoginControl::ResetCodeButton);
    table.Add("ToRegisterView", &LoginControl::ToRegisterView);
    table.Add("ShowWXLoginView", &LoginControl::ShowWXLoginView);
    table.Add("ShowAgreementView", &LoginControl::ShowAgreementView);
}

void LoginControl::Awake() {
    // Instance keeps the first view, whereas AccountViews::login is set to the newest one.
    if (!Instance)
        Instance.Set(this);
    AccountViews::login.Set(this);
}

void LoginControl::Start() {
    ResizeUI();
    if (phoneInput)
        phoneInput->SetValue(AppPrefs::phone());
    // Until the agreement is accepted, the login view opens with the agreement view brought up at
    // once.
    if (!AppGlobal::agreement)
        if (AppControl* control = AppControl::Instance.get())
            control->ChangeViewStay(agreementView);
}

void LoginControl::Update() {
    KeyControl();
    if (waitCode)
        PollWXCode();
}

void LoginControl::OnDestroy() {
    Instance.Clear(this);
    AccountViews::login.Clear(this);
}

// Escape asks whether to quit.
void LoginControl::KeyControl() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape))
        return;
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDialog(ConstString::IfQuit, this, "Quit", ConstString::Ensure, nullptr, "",
                         ConstString::Cancel);
}

void LoginControl::PollWXCode() {
    KelvoDeviceAndroid::GetWXCode();
    const std::string& code = AppGlobal::wxCode;
    // Empty means no answer yet, so waitCode stays set and the next frame polls again.
    if (code.empty())
        return;
    TipsControl* tips = TipsControl::Instance.get();
    // These three values are failures and get a short tip each; any other text is taken as a login
    // code and leads to the user-info request.
    if (code == "-1" || code == "-2" || code == "-3") {
        const char* text = code == "-1"   ? ConstString::WXCancelLogin
                           : code == "-2" ? ConstString::WXDeniedLogin
                                          : ConstString::WXQrcodeFail;
        if (tips)
            tips->ShowTips(text, kWXTipSeconds, ConstString::Ensure);
    } else if (AppPhp* php = AppPhp::Require("LoginControl")) {
        StartRoutine(php->IEGetWXUserInfo());
        ShowLoading();
    }
    // Reached after a failure and a success alike, so one answer is handled once. It also ends the
    // polling when the back end is unavailable, and the user then has to start the login again.
    waitCode = false;
}

bool LoginControl::Agreed() const {
    if (CheckAgreeState())
        return true;
    TipsControl::Tip(ConstString::AgreeFirst);
    return false;
}

bool LoginControl::CheckAgreeState() const {
    // A toggle that is not wired counts as not agreed, which blocks both logins.
    return agreeToggle && agreeToggle->value();
}

void LoginControl::WXLogin() {
    if (!Agreed())
        return;
    phoneLoginCode_.clear();
    // The old answer must go before polling starts and before the device is asked, or the next
    // PollWXCode could take a code left from an earlier attempt.
    AppGlobal::wxCode.clear();
    waitCode = true;
    KelvoDeviceAndroid::WXLogin();
}

void LoginControl::PhoneLogin() {
    if (!Agreed())
        return;
    const std::string phone = phoneInput ? phoneInput->value() : "";
    const std::string code = codeInput ? codeInput->value() : "";
    if (phone.empty() || code.empty()) {
        TipsControl::Tip(ConstString::InputPhoneAndCode);
        return;
    }
    AppPhp* php = AppPhp::Require("LoginControl");
    if (!php)
        return;
    // The phone number and code are stored only after every check has passed, so a rejected
    // attempt leaves the earlier values alone.
    AppGlobal::phone = phone;
    phoneLoginCode_ = code;
    StartRoutine(php->CheckUserPhoneLogin(code));
    ShowLoading();
}

// The button has already begun its countdown when this runs as its handler. Each path that sends
// no request therefore resets the button, or the user would wait out the lock without a code on
// the way.
void LoginControl::GetVerificationCode() {
    const std::string phone = phoneInput ? phoneInput->value() : "";
    if (phone.empty()) {
        TipsControl::Tip(ConstString::InputPhone);
        ResetCodeButton();
        return;
    }
    if (AppPhp* php = AppPhp::Require("LoginControl"))
        StartRoutine(php->GetVerificationCode(phone));
    else
        ResetCodeButton();
}

void LoginControl::ResetCodeButton() {
    if (getcodeBtn)
        getcodeBtn->ResetButton();
}

void LoginControl::ToRegisterView() {
    // The registration view belongs to the application control, while the agreement view is a
    // member of this view.
    if (AppControl* control = AppControl::Instance.get())
        control->ChangeViewStay(control->registerView);
}

void LoginControl::ShowWXLoginView() {
    if (wxloginView)
        wxloginView->SetActive(true);
}

void LoginControl::ShowAgreementView() {
    if (AppControl* control = AppControl::Instance.get())
        control->ChangeViewStay(agreementView);
}
