/*
 * Builds the agreement page as a template and records the user's consent. RegisterTemplate() only
 * hands over Build(), which runs when the template is instantiated and puts an
 * AgreeAgreementButton on the page. A click there stores the consent, updates the flag of this run
 * and then asks the controller to go back.
 */
#include "app/views/AgreementControl.h"

#include "app/kit/AppControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/views/LoginViewParts.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr const char* kAgreementText =
    "欢迎使用本应用。请您在使用前仔细阅读《用户协议》和《隐私政策》。我们仅为提供训练记录、排行和社区服务"
    "而收集您的手机号、昵称、头像、身高、体重和运动数据，不会向第三方出售您的个人信息。您可以随时在设置中"
    "修改资料或申请注销账号。点击“同意”即表示您已阅读并同意上述条款。";

GameObject& Build(Transform* parent) {
    GameObject& root = engine::GameObject::Create(AgreementControl::kTemplate, parent);
    auto& view = root.AddComponent<AgreementControl>();
    GameObject& background = ViewBuilder::Node("Background", root.transform());
    ViewBuilder::Sprite(background, "agreement_bg", 1080, 1920, 0);
    // The background and the content go into separate resize lists of the view, so each is fitted
    // to the screen in its own way. A new text or button belongs under Content to be resized along
    // with the rest.
    view.fullScreens.emplace_back(&background.transform());

    GameObject& content = ViewBuilder::Node("Content", root.transform());
    view.keepAspectXs.emplace_back(&content.transform());
    ViewBuilder::Label(ViewBuilder::Node("Title", content.transform(), Vector3(0, 800, 0)),
                       "用户协议和隐私政策", 800, 100, 3, FontSizes::kTitle);
    ViewBuilder::Label(ViewBuilder::Node("Text", content.transform(), Vector3(0, 100, 0)), kAgreementText,
                       900, 1200, 3, FontSizes::kBody);
    LoginViewParts::Button(content.transform(), "AgreeButton", Vector3(0, -700, 0), "同意")
        .AddComponent<AgreeAgreementButton>();
    return root;
}

}  // namespace

void AgreementControl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, &Build);
}

void AgreementControl::Start() {
    ResizeUI();
}

void AgreeAgreementButton::DoOnClick() {
    // Consent is recorded before the view is left, so whatever is shown next already finds it.
    // Without a controller the consent still stands and only the step back is skipped.
    engine::Prefs::SetInt(AppPrefs::Agreement, 1);
    // The flag of this run follows the stored one, so a later login view (after a log-off) does
    // not ask again.
    AppGlobal::agreement = true;
    if (AppControl* control = AppControl::Instance.get())
        control->BackView();
}
