// The template of the registration view: the head picture with the photo button, the profile
// inputs, the gender toggles, the code row, and the register and cancel buttons.

#include "app/kit/GenericButtons.h"
#include "app/views/LoginViewParts.h"
#include "app/views/RegisterButtons.h"
#include "app/views/RegisterControl.h"
#include "engine/core/Templates.h"
#include "engine/ui/UITexture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Shared by the two gender toggles; the edit view of the profile uses a different number for its
// own pair.
constexpr int kGenderGroup = 21;

void BuildHead(RegisterControl& view, Transform& content) {
    GameObject& head = ViewBuilder::Node("HeadTexture", content, Vector3(0, 700, 0));
    auto& texture = head.AddComponent<engine::UITexture>();
    texture.SetDimensions(200, 200);
    texture.SetDepth(2);
    view.headTexture = &texture;
    // The button lies exactly over the picture, with the same place and size and one depth higher,
    // so a tap on the picture reaches it.
    GameObject& button = ViewBuilder::Node("AddHeadButton", content, Vector3(0, 700, 0));
    // Nearly transparent, so the head picture below shows through.
    ViewBuilder::Sprite(button, "add_head", 200, 200, 3).SetAlpha(0.01f);
    ViewBuilder::TouchArea(button);
    // Kept in the view because ShowHead disables it when the picture comes from a URL.
    view.addHeadBtn = &button.AddComponent<GetLocalPhotoButton>();
}

void BuildInputs(RegisterControl& view, Transform& content) {
    view.phoneInput = &LoginViewParts::Input(content, "PhoneInput", Vector3(0, 520, 0), "手机号");
    view.nameInput = &LoginViewParts::Input(content, "NameInput", Vector3(0, 390, 0), "昵称");
    // The three date inputs share one line: 220 wide at steps of 240 leaves gaps of 20. Height and
    // weight below, 340 wide and 360 apart, leave the same gap and end at the same outer edges,
    // since 240 + 110 = 180 + 170.
    view.yearInput = &LoginViewParts::Input(content, "YearInput", Vector3(-240, 260, 0), "年", 220);
    view.monthInput = &LoginViewParts::Input(content, "MonthInput", Vector3(0, 260, 0), "月", 220);
    view.dayInput = &LoginViewParts::Input(content, "DayInput", Vector3(240, 260, 0), "日", 220);
    view.heightInput = &LoginViewParts::Input(content, "HeightInput", Vector3(-180, 130, 0), "身高(cm)", 340);
    view.weightInput = &LoginViewParts::Input(content, "WeightInput", Vector3(180, 130, 0), "体重(kg)", 340);
    view.cityInput = &LoginViewParts::Input(content, "CityInput", Vector3(0, 0, 0), "城市");
}

void BuildGender(RegisterControl& view, Transform& content) {
    // Male starts on, in step with the view's gender of 1.
    view.maleToggle =
        &LoginViewParts::Toggle(content, "MaleToggle", Vector3(-200, -130, 0), true, kGenderGroup);
    view.femaleToggle =
        &LoginViewParts::Toggle(content, "FemaleToggle", Vector3(100, -130, 0), false, kGenderGroup);
    ViewBuilder::Label(ViewBuilder::Node("MaleLabel", content, Vector3(-120, -130, 0)), "男", 80, 60, 3,
                       FontSizes::kCaption);
    ViewBuilder::Label(ViewBuilder::Node("FemaleLabel", content, Vector3(180, -130, 0)), "女", 80, 60, 3,
                       FontSizes::kCaption);
    // Only the female toggle reports: OnGenderToggle reads its value and takes off as male. The
    // handler is found by name, so it must stay in the view's method table.
    view.femaleToggle->onChange().Add(view, "OnGenderToggle");
}

void BuildCodeRow(RegisterControl& view, Transform& content) {
    GameObject& row = ViewBuilder::Node("CodeRow", content, Vector3(0, -260, 0));
    // The input and the button are children of this row, so ShowForm hides or shows both with one
    // call. Their positions count from the row, not from content.
    view.codeRow = &row;
    view.codeInput = &LoginViewParts::Input(row.transform(), "CodeInput", Vector3(-140, 0, 0), "验证码", 420);
    engine::UILabel* caption = nullptr;
    // Hands back the label through caption, which the lines below use without a check.
    GameObject& object = LoginViewParts::Button(row.transform(), "GetCodeButton", Vector3(220, 0, 0), "",
                                                &caption, 260, FontSizes::kSmall);
    auto& button = object.AddComponent<GetVerificationCodeButton>();
    // The button gets its label so that it can change the text itself; the first text comes from
    // the button's own content, which keeps the two the same.
    button.contentLabel = caption;
    caption->SetText(button.content);
    button.onChange.Add(view, "GetVerificationCode");
    // The view needs the button later to enable it and to reset it when no code could be
    // requested.
    view.getcodeBtn = &button;
}

void BuildActions(RegisterControl& view, Transform& content) {
    LoginViewParts::Button(content, "RegisterButton", Vector3(0, -420, 0), "注册")
        .AddComponent<SendRegisterButton>();
    // Cancelling needs no button class of its own: the generic one calls the view's method by
    // name.
    auto& cancel = LoginViewParts::Button(content, "CancelButton", Vector3(0, -570, 0), "取消")
                       .AddComponent<EventButton>();
    cancel.events.Add(view, "CancelRegister");
}

GameObject& Build(Transform* parent) {
    GameObject& root = engine::GameObject::Create(RegisterControl::kTemplate, parent);
    // The component comes before the children, as each builder below stores its parts in it.
    auto& view = root.AddComponent<RegisterControl>();

    GameObject& background = ViewBuilder::Node("Background", root.transform());
    ViewBuilder::Sprite(background, "register_bg", 1080, 1920, 0);
    // The background and the content are listed apart for resizing. New controls belong under
    // content, so that they are scaled with the rest of the form.
    view.fullScreens.emplace_back(&background.transform());

    GameObject& content = ViewBuilder::Node("Content", root.transform());
    view.keepAspectXs.emplace_back(&content.transform());
    BuildHead(view, content.transform());
    BuildInputs(view, content.transform());
    BuildGender(view, content.transform());
    BuildCodeRow(view, content.transform());
    BuildActions(view, content.transform());
    return root;
}

}  // namespace

void RegisterControl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, &Build);
}
