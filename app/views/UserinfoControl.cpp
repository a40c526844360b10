/*
 * Draws the user's profile from the AppGlobal values, one label or picture for each field. Start
 * draws the whole list once. After that updateType links the list with the edit view:
 * UpdateUserinfo records the chosen field and opens the view, and OnEnable redraws just that field
 * on the return.
 */
#include "app/views/UserinfoControl.h"

#include "app/kit/AppControl.h"
#include "app/kit/LoadURLTexture.h"
#include "app/state/AppGlobal.h"

namespace {

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

}  // namespace

void UserinfoControl::Awake() {
    Instance.Set(this);
    AccountViews::userinfo.Set(this);
}

// Shown again after the edit view closed: only the edited field changed.
void UserinfoControl::OnEnable() {
    // None means no edit was under way, as on the first enabling, where Start does the drawing.
    if (updateType == UpdateType::None)
        return;
    Draw(updateType);
    // Reset only after the redraw, so a later enabling without an edit draws nothing.
    updateType = UpdateType::None;
}

void UserinfoControl::Start() {
    ResizeUI();
    // Relies on the enum values running without gaps from Head (1) to RestingHeartRate (9); a
    // field added after the last one needs this bound moved.
    for (int field = static_cast<int>(UpdateType::Head);
         field <= static_cast<int>(UpdateType::RestingHeartRate); ++field)
        Draw(UpdateType(field));
}

void UserinfoControl::Update() {
    KeyControl();
}

void UserinfoControl::OnDestroy() {
    Instance.Clear(this);
    AccountViews::userinfo.Clear(this);
}

void UserinfoControl::UpdateUserinfo(UpdateType type) {
    // Set before the view is opened, because the edit view reads it in its Start.
    updateType = type;
    if (AppControl* control = AppControl::Instance.get())
        control->ChangeViewStay(updateView);
}

void UserinfoControl::Draw(UpdateType field) {
    switch (field) {
        case UpdateType::Head:
            DrawHead();
            break;
        case UpdateType::Username:
            SetText(nameLabel, AppGlobal::username);
            break;
        case UpdateType::Phone:
            SetText(phoneLabel, AppGlobal::phone);
            break;
        case UpdateType::Gender:
            // Any value other than "2", also an empty one, is shown as male.
            SetText(genderLabel, AppGlobal::gender == "2" ? "女" : "男");
            break;
        case UpdateType::Birthday:
            SetText(birthdayLabel, AppGlobal::birthday);
            break;
        case UpdateType::Height:
            // The unit belongs to the label only: a stored "172" shows as "172cm", while the edit
            // view works with "172".
            SetText(heightLabel, AppGlobal::height + "cm");
            break;
        case UpdateType::Weight:
            SetText(weightLabel, AppGlobal::weight + "kg");
            break;
        case UpdateType::City:
            SetText(cityLabel, AppGlobal::city);
            break;
        case UpdateType::RestingHeartRate:
            SetText(restingHRLabel, AppGlobal::restingHR);
            break;
        case UpdateType::None:
            break;
    }
}

void UserinfoControl::DrawHead() {
    const AppControl* control = AppControl::Instance.get();
    if (headTexture && control)
        headTexture->SetPicture(control->defaultHead);
    if (!AppGlobal::headurl.empty())
        StartRoutine(LoadURLTexture::IELoadImage(headTexture, AppGlobal::headurl, true));
}
