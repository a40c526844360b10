#pragma once
// The login view: the first view of the application scene while nobody is logged in. It logs in
// by phone number and SMS code or through the messaging service, both only after the user ticked
// the consent to the user agreement and privacy policy, and it shows the agreement over itself
// until the user has agreed once. A phone or messaging-service user the back end does not know
// yet goes on to the registration view.

#include <string>

#include "app/backend/AccountViews.h"
#include "app/kit/BaseView.h"
#include "app/views/LoginButtons.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIToggle.h"

class LoginControl : public BaseView, public AccountViews::Login {
public:
    static constexpr const char* kTemplate = "LoginView";
    // Registers the view's template under kTemplate.
    static void RegisterTemplate();

    static inline engine::InstanceSlot<LoginControl> Instance;

    // A messaging-service login is under way and its code is polled every frame.
    bool waitCode = false;
    // Wired in the template.
    engine::Ref<engine::UIInput> phoneInput;
    engine::Ref<engine::UIInput> codeInput;
    engine::Ref<GetVerificationCodeButton> getcodeBtn;
    engine::Ref<engine::GameObject> wxloginView;
    std::string agreementView;
    engine::Ref<engine::UIToggle> agreeToggle;

    void PhoneLogin();
    void WXLogin();
    void GetVerificationCode();
    void ResetCodeButton() override;
    void ToRegisterView() override;
    void ShowWXLoginView() override;
    void ShowAgreementView();
    [[nodiscard]] bool CheckAgreeState() const;

    // The SMS code of the last phone login this view sent; a registration that the login leads to
    // proves the phone number with it. "" after a messaging-service login started.
    [[nodiscard]] const std::string& phoneLoginCode() const { return phoneLoginCode_; }

    // Escape asks whether to quit the application.
    void KeyControl() override;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PollWXCode();
    [[nodiscard]] bool Agreed() const;

    std::string phoneLoginCode_;
};
