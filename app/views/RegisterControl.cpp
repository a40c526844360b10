/*
 * Fills the registration form from AppGlobal when the view is enabled, and writes it back there
 * when the user sends it. The phone number and head picture already in AppGlobal decide which
 * inputs are open, whether the code row shows and whether a device photo is polled for. Sending
 * copies, then checks, then starts the request; the first failed check ends it with a tip. The
 * request draws on AppGlobal, the photo bytes in LoadURLTexture and a code typed here or taken
 * from the login view.
 */
#include "app/views/RegisterControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/AppControl.h"
#include "app/kit/LoadURLTexture.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/ConstString.h"
#include "app/views/LoginControl.h"
#include "app/views/LoginViewParts.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "engine/text/Utf.h"

namespace {

// A missing input reads as empty text, so the checks treat it like one left blank.
std::string TextOf(const engine::Ref<engine::UIInput>& input) {
    return input ? input->value() : "";
}

void SetText(const engine::Ref<engine::UIInput>& input, const std::string& text) {
    if (input)
        input->SetValue(text);
}

}  // namespace

void RegisterControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    // The template wires its events to these names as strings, so both places must agree.
    table.Add("SendRegister", &RegisterControl::SendRegister);
    table.Add("GetVerificationCode", &RegisterControl::GetVerificationCode);
    table.Add("ResetCodeButton", &RegisterControl::ResetCodeButton);
    table.Add("SelectGender", &RegisterControl::SelectGender);
    table.Add("OnGenderToggle", &RegisterControl::OnGenderToggle);
    table.Add("CancelRegister", &RegisterControl::CancelRegister);
}

void RegisterControl::Awake() {
    if (!Instance)
        Instance.Set(this);
    AccountViews::registration.Set(this);
}

void RegisterControl::OnEnable() {
    ShowForm();
}

void RegisterControl::Start() {
    ResizeUI();
}

// The registration view handles no keys: Escape does nothing here.
void RegisterControl::Update() {
    // A head picture given by URL takes precedence: while there is one, the device is not asked
    // for a photo.
    if (AppGlobal::headurl.empty())
        PollPhoto();
}

void RegisterControl::OnDestroy() {
    Instance.Clear(this);
    AccountViews::registration.Clear(this);
}

void RegisterControl::ShowForm() {
    // Drops the picture data of an earlier form first; SendRegister would otherwise send it with
    // this one.
    LoadURLTexture::textureUrl.clear();
    LoadURLTexture::textureData.clear();
    gender = 1;
    photoPath.clear();
    // With the last path empty, the first path the device reports counts as new.
    lastPhotoPath.clear();
    if (maleToggle)
        maleToggle->SetValue(true);
    if (femaleToggle)
        femaleToggle->SetValue(false);
    ShowHead();

    SetText(nameInput, AppGlobal::username);
    if (AppGlobal::username.empty())
        LoginViewParts::SetTouchable(nameInput.get(), true);

    // A phone number already in AppGlobal means the login has proven it, so the input is locked
    // and the code row hidden. Otherwise the number is open and the code input and its button are
    // made ready.
    const bool fromPhoneLogin = !AppGlobal::phone.empty();
    SetText(phoneInput, fromPhoneLogin ? AppGlobal::phone : "");
    LoginViewParts::SetTouchable(phoneInput.get(), !fromPhoneLogin);
    if (codeRow)
        codeRow->SetActive(!fromPhoneLogin);
    if (!fromPhoneLogin) {
        SetText(codeInput, "");
        LoginViewParts::SetTouchable(codeInput.get(), true);
        if (getcodeBtn)
            getcodeBtn->SetIsEnabled(true);
    }
}

void RegisterControl::ShowHead() {
    const AppControl* control = AppControl::Instance.get();
    // The default head goes in first, so there is a picture while the one from the URL loads.
    if (headTexture && control)
        headTexture->SetPicture(control->defaultHead);
    if (!AppGlobal::headurl.empty()) {
        StartRoutine(LoadURLTexture::IELoadImage(headTexture, AppGlobal::headurl, true));
        if (addHeadBtn)
            addHeadBtn->SetIsEnabled(false);
        return;
    }
    AppGlobal::headurl.clear();
    if (addHeadBtn)
        addHeadBtn->SetIsEnabled(true);
}

void RegisterControl::PollPhoto() {
    photoPath = KelvoDeviceAndroid::GetPhotoPath();
    // Runs every frame, so a load starts only when the path changes. The new path is remembered
    // before the load starts, or the next frame would start it again.
    if (photoPath == lastPhotoPath)
        return;
    lastPhotoPath = photoPath;
    StartRoutine(LoadURLTexture::IELoadPhoto(headTexture, photoPath, true, /*savedata=*/true));
}

void RegisterControl::SelectGender(bool female) {
    gender = female ? 2 : 1;
}

void RegisterControl::OnGenderToggle() {
    SelectGender(femaleToggle && femaleToggle->value());
}

int RegisterControl::GetIntInput(const engine::UIInput* input) {
    // Text that is no number becomes 0, which lies below the lowest valid year, month and day, so
    // the date checks reject it without a case of their own.
    return input ? engine::text::TryParseInt(input->value()).value_or(0) : 0;
}

bool RegisterControl::codeRowShown() const {
    return codeRow && codeRow->activeSelf();
}

std::string RegisterControl::CopyAndCheckForm() {
    // Everything is copied before the first check, so AppGlobal holds the typed values even when a
    // tip is returned.
    AppGlobal::phone = TextOf(phoneInput);
    AppGlobal::username = engine::text::Trim(TextOf(nameInput));
    const int year = GetIntInput(yearInput.get());
    const int month = GetIntInput(monthInput.get());
    const int day = GetIntInput(dayInput.get());
    // Month and day are padded to two digits: 1990, 3 and 7 give "1990-03-07". The text is built
    // before the ranges are checked.
    AppGlobal::birthday =
        std::to_string(year) + "-" + engine::text::Padded(month, 2) + "-" + engine::text::Padded(day, 2);
    AppGlobal::height = TextOf(heightInput);
    AppGlobal::weight = TextOf(weightInput);
    AppGlobal::city = engine::text::Trim(TextOf(cityInput));

    // Counts UTF-16 units, not bytes: 20 common Chinese characters count as 20 though they take 60
    // bytes in UTF-8, while an emoji often counts as 2. The name is trimmed before, so one of
    // spaces alone has length 0.
    const std::size_t nameLength = engine::text::Utf16Length(AppGlobal::username);
    // The checks follow one another and the first failure wins, so their order decides which tip
    // the user sees.
    if (AppGlobal::phone.empty())
        return ConstString::InputPhone;
    if (nameLength == 0 || nameLength > kMaxNameLength)
        return ConstString::NameLength;
    if (year < kFirstYear || year > engine::text::Now().year)
        return ConstString::YearError;
    if (month < 1 || month > 12)
        return ConstString::MonthError;
    if (day < 1 || day > 31)
        return ConstString::DayError;
    if (AppGlobal::height.empty())
        return ConstString::HeightError;
    if (AppGlobal::weight.empty())
        return ConstString::WeightError;
    if (AppGlobal::city.empty())
        return ConstString::CityError;
    // A hidden code row asks for nothing, as the login's code is used then.
    if (codeRowShown() && TextOf(codeInput).empty())
        return ConstString::InputPhoneAndCode;
    return "";
}

std::string RegisterControl::ProvingCode() const {
    if (codeRowShown())
        return TextOf(codeInput);
    const LoginControl* login = LoginControl::Instance.get();
    // Needs the login view to be still there; without it the code is empty.
    return login ? login->phoneLoginCode() : "";
}

void RegisterControl::SendRegister() {
    if (const std::string tip = CopyAndCheckForm(); !tip.empty()) {
        TipsControl::Tip(tip);
        return;
    }
    AppPhp* php = AppPhp::Require("RegisterControl");
    if (!php)
        return;
    AppGlobal::gender = gender == 2 ? "2" : "1";
    AppPhp::Photo photo;
    // Device photo bytes go along only when there is no picture URL; otherwise photo stays as
    // constructed.
    if (AppGlobal::headurl.empty())
        photo = LoadURLTexture::textureData;
    StartRoutine(php->UserRegister(std::move(photo), ProvingCode()));
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
}

void RegisterControl::GetVerificationCode() {
    const std::string phone = TextOf(phoneInput);
    if (phone.empty()) {
        TipsControl::Tip(ConstString::InputPhone);
        // No request will run on this path to free the button again, so it is reset here, as it is
        // below when there is no back end.
        ResetCodeButton();
        return;
    }
    if (AppPhp* php = AppPhp::Require("RegisterControl"))
        StartRoutine(php->GetVerificationCode(phone));
    else
        ResetCodeButton();
}

void RegisterControl::ResetCodeButton() {
    if (getcodeBtn)
        getcodeBtn->ResetButton();
}

void RegisterControl::CancelRegister() {
    AppControl::InitUserData();
    if (AppControl* control = AppControl::Instance.get())
        control->BackView();
}
