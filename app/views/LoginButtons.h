#pragma once
// The buttons of the login view: the SMS-code button with its resend countdown, the two login
// buttons, the link to the agreement, and the log-off button of the settings.

#include <string>

#include "app/kit/KelvoButtonBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventList.h"
#include "engine/ui/UILabel.h"

// Asks for an SMS code and then locks itself for `countdownLength` seconds, counting down on its
// label, so that codes cannot be requested in a burst. The handlers of `onChange` (the view's
// GetVerificationCode) run after the countdown started; they reset the button when the request
// cannot go out.
class GetVerificationCodeButton : public KelvoButtonBase {
public:
    engine::Ref<engine::UILabel> contentLabel;
    std::string content = "发送验证码";
    int countdownLength = 60;
    int cooldown = 0;  // seconds left
    engine::EventList onChange;

    void DoOnClick() override;
    // Stops the countdown, shows `content` and unlocks the button.
    void ResetButton();

    [[nodiscard]] bool countingDown() const { return counting_; }

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    // A countdown cut short because its view was hidden (a sub-page over it) goes on from the
    // time that is left, so the button never stays locked.
    void OnEnable() override;

private:
    engine::Routine Cooldown();
    engine::Routine ResumeCooldown(float left);
    // One step of the countdown: shows the next second; false (and unlocked) once it ran out.
    bool Tick();
    void ShowContent();

    engine::RoutineHandle countdown_;
    double readyAt_ = 0;  // scaled time at which the button unlocks
    bool counting_ = false;
};

// Logs in with the phone number and the SMS code.
class PhoneLoginButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

// Logs in through the messaging service.
class WXLoginButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

// Opens the user agreement over the login view.
class AgreementButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

// Ends the login.
class LogoffButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};
