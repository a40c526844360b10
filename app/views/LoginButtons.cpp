/*
 * Runs the resend countdown of the SMS-code button and passes the other buttons' clicks on to the
 * login view or the application control. The countdown is a routine that calls Tick once a second;
 * counting_ stays true until ShowContent ends it. Because hiding the view can stop the routine,
 * readyAt_ keeps the unlock time, from which OnEnable resumes.
 */
#include "app/views/LoginButtons.h"

#include <cmath>

#include "app/kit/AppControl.h"
#include "app/views/LoginControl.h"
#include "engine/core/Time.h"

// --- SMS-code button ---------------------------------------------------------------------------

void GetVerificationCodeButton::RegisterMethods(engine::MethodTable& table) {
    KelvoButtonBase::RegisterMethods(table);
    // DoOnClick starts the routine by this name, so the two strings must match.
    table.Add("Cooldown", &GetVerificationCodeButton::Cooldown);
    table.Add("ResetButton", &GetVerificationCodeButton::ResetButton);
}

void GetVerificationCodeButton::DoOnClick() {
    // Started before the handlers run, so that a handler that cannot send its request can undo the
    // lock with ResetButton.
    countdown_ = StartRoutine("Cooldown");
    if (onChange.IsValid())
        onChange.Execute();
}

void GetVerificationCodeButton::ResetButton() {
    // Stopped first, or a later Tick would write over the restored label.
    StopRoutine(countdown_);
    ShowContent();
    SetIsEnabled(true);
}

void GetVerificationCodeButton::OnEnable() {
    // A finished routine with counting_ still set was cut short; a countdown that ran out has
    // cleared the flag through ShowContent.
    if (!counting_ || !countdown_.finished())
        return;
    const float left = static_cast<float>(readyAt_ - engine::Time::timeAsDouble());
    if (left <= 0) {
        ResetButton();
        return;
    }
    countdown_ = StartRoutine(ResumeCooldown(left));
}

engine::Routine GetVerificationCodeButton::Cooldown() {
    SetIsEnabled(false);
    cooldown = countdownLength;
    readyAt_ = engine::Time::timeAsDouble() + countdownLength;
    counting_ = true;
    while (Tick()) co_await engine::WaitForSeconds(1);
}

engine::Routine GetVerificationCodeButton::ResumeCooldown(float left) {
    // The label that was due at this point, then the rest of the second it belongs to.
    cooldown = static_cast<int>(std::ceil(left));
    if (!Tick())
        co_return;
    // With 12.4 s left, cooldown starts at 13 and Tick shows 12; the wait is then 12.4 - 12 = 0.4
    // s, after which whole seconds follow and the button unlocks at 12.4 s.
    co_await engine::WaitForSeconds(left - static_cast<float>(cooldown));
    while (Tick()) co_await engine::WaitForSeconds(1);
}

// Lowers the count before showing it: a length of 60 shows 59 at once and 0 after 59 s, and the
// call at 60 s unlocks.
bool GetVerificationCodeButton::Tick() {
    if (cooldown <= 0) {
        ShowContent();
        SetIsEnabled(true);
        return false;
    }
    --cooldown;
    if (contentLabel)
        contentLabel->SetText(std::to_string(cooldown));
    return true;
}

void GetVerificationCodeButton::ShowContent() {
    counting_ = false;
    cooldown = 0;
    if (contentLabel)
        contentLabel->SetText(content);
}

// --- Login buttons -----------------------------------------------------------------------------

void PhoneLoginButton::DoOnClick() {
    if (LoginControl* login = LoginControl::Instance.get())
        login->PhoneLogin();
}

void WXLoginButton::DoOnClick() {
    if (LoginControl* login = LoginControl::Instance.get())
        login->WXLogin();
}

void AgreementButton::DoOnClick() {
    if (LoginControl* login = LoginControl::Instance.get())
        login->ShowAgreementView();
}

void LogoffButton::DoOnClick() {
    if (AppControl* control = AppControl::Instance.get())
        control->Logoff();
}
