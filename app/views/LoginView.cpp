// The template of the login view: phone and code inputs with the SMS-code button, the login
// button, the consent toggle with the link to the agreement, and the messaging-service panel.

#include "app/views/AppTemplates.h"
#include "app/views/LoginControl.h"
#include "app/views/LoginViewParts.h"
#include "engine/core/Templates.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Fills in phoneInput, codeInput and getcodeBtn on the view, so the view must already exist. The
// login button is not wired, since nothing here needs to reach it later.
void BuildPhoneForm(LoginControl& login, Transform& content) {
    login.phoneInput = &LoginViewParts::Input(content, "PhoneInput", Vector3(0, 300, 0), "请输入手机号");
    // Taking positions as centres, the code input spans -350 to 70 and the 260 wide button beside
    // it 90 to 350. Together they match the 700 wide phone input above, so a new width for one
    // means moving the other.
    login.codeInput =
        &LoginViewParts::Input(content, "CodeInput", Vector3(-140, 150, 0), "请输入验证码", 420);

    engine::UILabel* caption = nullptr;
    // The caption is passed empty and the label is fetched through the pointer, because the text
    // belongs to the button component, which is added only afterwards.
    GameObject& codeObject = LoginViewParts::Button(content, "GetCodeButton", Vector3(220, 150, 0), "",
                                                    &caption, 260, FontSizes::kSmall);
    auto& codeButton = codeObject.AddComponent<GetVerificationCodeButton>();
    codeButton.contentLabel = caption;
    caption->SetText(codeButton.content);
    // The handler is bound by method name, so renaming GetVerificationCode in LoginControl means
    // changing this string too; the compiler does not connect them.
    codeButton.onChange.Add(login, "GetVerificationCode");
    login.getcodeBtn = &codeButton;

    LoginViewParts::Button(content, "LoginButton", Vector3(0, -20, 0), "登录")
        .AddComponent<PhoneLoginButton>();
}

// The toggle starts off, so consent takes an act of the user. The agreement link is an object of
// its own with its own touch area, so touching it does not go through the toggle's.
void BuildConsent(LoginControl& login, Transform& content) {
    login.agreeToggle = &LoginViewParts::Toggle(content, "AgreeToggle", Vector3(-410, -160, 0), false);
    GameObject& text = ViewBuilder::Node("AgreeText", content, Vector3(-215, -160, 0));
    ViewBuilder::Label(text, "我已阅读并同意", 290, 60, 3, FontSizes::kSmall);
    GameObject& link = ViewBuilder::Node("AgreementButton", content, Vector3(160, -160, 0));
    ViewBuilder::Label(link, "《用户协议和隐私政策》", 460, 60, 3, FontSizes::kSmall);
    ViewBuilder::TouchArea(link);
    link.AddComponent<AgreementButton>();
}

void BuildWXPanel(LoginControl& login, Transform& content) {
    GameObject& panel = ViewBuilder::Node("WXLoginView", content, Vector3(0, -400, 0));
    ViewBuilder::Label(ViewBuilder::Node("Title", panel.transform(), Vector3(0, 110, 0)), "其他登录方式", 400,
                       70, 3, FontSizes::kBody);
    LoginViewParts::Button(panel.transform(), "WXLoginButton", Vector3::zero(), "微信登录", nullptr, 400)
        .AddComponent<WXLoginButton>();
    // The reference is to the whole panel rather than the button, so switching it takes the title
    // along.
    login.wxloginView = &panel;
}

GameObject& Build(Transform* parent) {
    GameObject& root = engine::GameObject::Create(LoginControl::kTemplate, parent);
    // The component is added before the form is built, because the helpers below store their
    // widgets in its fields.
    auto& login = root.AddComponent<LoginControl>();
    login.agreementView = AppTemplates::agreementView;

    GameObject& background = ViewBuilder::Node("Background", root.transform());
    ViewBuilder::Sprite(background, "login_bg", 1080, 1920, 0);
    login.fullScreens.emplace_back(&background.transform());

    // All the inputs, texts and buttons hang under Content, apart from the background, because the
    // two are entered in different resizing lists of the base view.
    GameObject& content = ViewBuilder::Node("Content", root.transform());
    login.keepAspectXs.emplace_back(&content.transform());
    ViewBuilder::Label(ViewBuilder::Node("Title", content.transform(), Vector3(0, 600, 0)), "手机号登录", 600,
                       100, 3, FontSizes::kTitle);
    BuildPhoneForm(login, content.transform());
    BuildConsent(login, content.transform());
    BuildWXPanel(login, content.transform());
    return root;
}

}  // namespace

void LoginControl::RegisterTemplate() {
    // Hands over the function, not a finished view, so each instantiation can build its own
    // objects.
    engine::Templates::Register(kTemplate, &Build);
}
