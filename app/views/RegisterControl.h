#pragma once
// The registration view, pushed over the login view when the back end does not know the user. It
// collects the profile and an optional head photo and registers the account. Arriving from the
// phone login the number is locked and already proven by the login's code; arriving from the
// messaging service the nickname and picture are prefilled and the number is typed and proven
// here with a code of its own.

#include <string>

#include "app/backend/AccountViews.h"
#include "app/kit/BaseView.h"
#include "app/kit/KelvoButtonBase.h"
#include "app/views/LoginButtons.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"

class RegisterControl : public BaseView, public AccountViews::Register {
public:
    static constexpr const char* kTemplate = "RegisterView";
    // A nickname has 1 to this many characters (UTF-16 units).
    static constexpr std::size_t kMaxNameLength = 20;
    static constexpr int kFirstYear = 1900;
    // Registers the view's template under kTemplate.
    static void RegisterTemplate();

    static inline engine::InstanceSlot<RegisterControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UITexture> headTexture;
    engine::Ref<KelvoButtonBase> addHeadBtn;
    engine::Ref<engine::UIInput> phoneInput;
    engine::Ref<engine::UIInput> nameInput;
    engine::Ref<engine::UIInput> yearInput;
    engine::Ref<engine::UIInput> monthInput;
    engine::Ref<engine::UIInput> dayInput;
    engine::Ref<engine::UIInput> heightInput;
    engine::Ref<engine::UIInput> weightInput;
    engine::Ref<engine::UIInput> cityInput;
    engine::Ref<engine::UIInput> codeInput;
    engine::Ref<GetVerificationCodeButton> getcodeBtn;
    // The row of the code input and its button, hidden when the number is proven already.
    engine::Ref<engine::GameObject> codeRow;
    std::string photoPath;
    std::string lastPhotoPath;
    int gender = 1;  // 1 male, 2 female
    engine::Ref<engine::UIToggle> maleToggle;
    engine::Ref<engine::UIToggle> femaleToggle;

    void SendRegister();
    void GetVerificationCode();
    void ResetCodeButton() override;
    void SelectGender(bool female);
    void CancelRegister();
    // The input's text as a whole number; 0 when it is none.
    [[nodiscard]] static int GetIntInput(const engine::UIInput* input);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowForm();
    void ShowHead();
    void PollPhoto();
    // The gender toggles changed: the female toggle tells which one is on.
    void OnGenderToggle();
    // Copies the form into the application state; the tip of the first check that fails, or "".
    [[nodiscard]] std::string CopyAndCheckForm();
    // The code that proves the phone number: typed here, or the one the phone login sent.
    [[nodiscard]] std::string ProvingCode() const;
    [[nodiscard]] bool codeRowShown() const;
};
