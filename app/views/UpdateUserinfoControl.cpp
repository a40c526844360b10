/*
 * Carries one profile field from the shared AppGlobal values through its input and back. Start
 * takes the field from the profile list, and ShowField loads the current value and reveals the
 * matching row. SaveUserinfo reads and checks the input, then starts the request with the value
 * members, of which only the edited one was filled. SaveSuccess writes that value to AppGlobal,
 * ends the loading display and closes the view. The chosen field stays fixed after Start, and each
 * of these steps switches on it.
 */
#include "app/views/UpdateUserinfoControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/AppControl.h"
#include "app/kit/LoadURLTexture.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/ConstString.h"
#include "app/views/PersonalControl.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"

namespace {

using UpdateType = UserinfoControl::UpdateType;

// An input that is not wired reads as "", which TakeInput refuses like an empty one.
std::string TextOf(const engine::Ref<engine::UIInput>& input) {
    return input ? input->value() : "";
}

void SetText(const engine::Ref<engine::UIInput>& input, const std::string& text) {
    if (input)
        input->SetValue(text);
}

// Phone and None get "" here; ShowField closes the view for them before it asks for a title.
const char* TitleOf(UpdateType field) {
    switch (field) {
        case UpdateType::Head:
            return "修改头像";
        case UpdateType::Username:
            return "修改昵称";
        case UpdateType::Gender:
            return "修改性别";
        case UpdateType::Birthday:
            return "修改生日";
        case UpdateType::Height:
            return "修改身高";
        case UpdateType::Weight:
            return "修改体重";
        case UpdateType::City:
            return "修改城市";
        case UpdateType::RestingHeartRate:
            return "修改静息心率";
        case UpdateType::Phone:
        case UpdateType::None:
            break;
    }
    return "";
}

// The stored birthday is the year, the two-digit month and the two-digit day joined by "-".
bool IsStoredBirthday(const std::string& birthday) {
    // Tests the shape only, not the digits: "1990-05-17" passes, "" and "1990-5-17" do not. It
    // guards the substr calls in ShowField, which would throw on a text shorter than their start
    // position.
    return birthday.size() == 10 && birthday[4] == '-' && birthday[7] == '-';
}

}  // namespace

// Events refer to methods by these strings, so a renamed method must keep its string or have the
// events that use it changed as well.
void UpdateUserinfoControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    table.Add("SaveUserinfo", &UpdateUserinfoControl::SaveUserinfo);
    table.Add("SelectGender", &UpdateUserinfoControl::SelectGender);
    table.Add("OnGenderToggle", &UpdateUserinfoControl::OnGenderToggle);
    table.Add("SaveSuccess", &UpdateUserinfoControl::SaveSuccess);
}

// The view is entered in two slots: its own, and the one through which the account backend sees it
// as an UpdateUserinfo. OnDestroy has to clear both, or a slot would go on naming a destroyed
// view.
void UpdateUserinfoControl::Awake() {
    Instance.Set(this);
    AccountViews::updateUserinfo.Set(this);
}

void UpdateUserinfoControl::Start() {
    ResizeUI();
    const UserinfoControl* list = UserinfoControl::Instance.get();
    // Copied once, because the list sets its updateType back to None when it is enabled again.
    // Without a list the field is None and ShowField closes the view.
    field_ = list ? list->updateType : UpdateType::None;
    ShowField();
}

void UpdateUserinfoControl::Update() {
    if (field_ == UpdateType::Head)
        PollPhoto();
    KeyControl();
}

void UpdateUserinfoControl::OnDestroy() {
    Instance.Clear(this);
    AccountViews::updateUserinfo.Clear(this);
}

void UpdateUserinfoControl::ShowField() {
    switch (field_) {
        case UpdateType::Head:
            // Drops the photo data and paths of an earlier edit, so that saving without a new pick
            // does not send the old picture and PollPhoto starts its comparison from "".
            LoadURLTexture::textureData.clear();
            photoPath.clear();
            lastPhotoPath.clear();
            ShowHead();
            break;
        case UpdateType::Username:
            username = AppGlobal::username;
            SetText(nameInput, username);
            break;
        case UpdateType::Height:
            height = AppGlobal::height;
            SetText(heightInput, height);
            break;
        case UpdateType::Weight:
            weight = AppGlobal::weight;
            SetText(weightInput, weight);
            break;
        case UpdateType::City:
            city = AppGlobal::city;
            SetText(cityInput, city);
            break;
        case UpdateType::RestingHeartRate:
            restingHR = AppGlobal::restingHR;
            SetText(restingHRInput, restingHR);
            break;
        case UpdateType::Gender:
            gender = AppGlobal::gender;
            if (maleToggle)
                maleToggle->SetValue(gender == "1");
            if (femaleToggle)
                femaleToggle->SetValue(gender != "1");
            break;
        case UpdateType::Birthday:
            birthday = AppGlobal::birthday;
            // "1990-05-17" fills the inputs with 1990, 05 and 17. A birthday of another shape
            // leaves the three inputs as they are.
            if (IsStoredBirthday(birthday)) {
                SetText(yearInput, birthday.substr(0, 4));
                SetText(monthInput, birthday.substr(5, 2));
                SetText(dayInput, birthday.substr(8, 2));
            }
            break;
        case UpdateType::Phone:
        case UpdateType::None:
            // Nothing here can be edited.
            Back();
            // Returns before the title and row steps, which are meant for editable fields.
            return;
    }
    if (titleLabel)
        titleLabel->SetText(TitleOf(field_));
    // The enum value is the index: City is 8, so rows[8] is shown. A new UpdateType above 9 needs
    // a larger array. A row that is not wired is skipped.
    if (const auto& row = rows[static_cast<std::size_t>(field_)])
        row->SetActive(true);
}

// The default head is set first, so there is a picture while the user's own loads, and it stays
// when no address is stored.
void UpdateUserinfoControl::ShowHead() {
    const AppControl* control = AppControl::Instance.get();
    if (headTexture && control)
        headTexture->SetPicture(control->defaultHead);
    if (!AppGlobal::headurl.empty())
        StartRoutine(LoadURLTexture::IELoadImage(headTexture, AppGlobal::headurl, true));
}

// Runs each frame during a head edit and compares the device's photo path with the last one seen.
// As long as nothing is picked both are "" and no load starts.
void UpdateUserinfoControl::PollPhoto() {
    photoPath = KelvoDeviceAndroid::GetPhotoPath();
    if (photoPath == lastPhotoPath)
        return;
    // Remembered before the load starts, so the following frames do not start it again for the
    // same path.
    lastPhotoPath = photoPath;
    StartRoutine(LoadURLTexture::IELoadPhoto(headTexture, photoPath, true, /*savedata=*/true));
}

// "2" stands for female and "1" for male, in the request as in AppGlobal.
void UpdateUserinfoControl::SelectGender(bool female) {
    gender = female ? "2" : "1";
}

// Only the female toggle is read; when it is off or not wired the gender becomes male.
void UpdateUserinfoControl::OnGenderToggle() {
    SelectGender(femaleToggle && femaleToggle->value());
}

// The fallback 0 lies below the lowest year, month and day that TakeBirthday accepts, so text that
// is no number ends in a tip and needs no error path of its own.
int UpdateUserinfoControl::GetIntInput(const engine::UIInput* input) {
    return input ? engine::text::TryParseInt(input->value()).value_or(0) : 0;
}

// Year 1990, month 5 and day 7 give "1990-05-07", the ten-character form IsStoredBirthday expects.
// The member is set even when a check fails, but SaveUserinfo then sends nothing, and the next
// attempt builds it anew.
std::string UpdateUserinfoControl::TakeBirthday() {
    const int year = GetIntInput(yearInput.get());
    const int month = GetIntInput(monthInput.get());
    const int day = GetIntInput(dayInput.get());
    birthday =
        std::to_string(year) + "-" + engine::text::Padded(month, 2) + "-" + engine::text::Padded(day, 2);
    // Every test runs and each tip replaces the one before: the last failing test is the one seen.
    std::string tip;
    // Both ends are allowed: kFirstYear itself and the current year.
    if (year < kFirstYear || year > engine::text::Now().year)
        tip = ConstString::YearError;
    if (month < 1 || month > 12)
        tip = ConstString::MonthError;
    if (day < 1 || day > 31)
        tip = ConstString::DayError;
    // Month and day are padded, so a short text comes from a short year. An empty year reads as 0
    // and gives a text like "0-05-17", 7 characters long, and this tip then replaces the year tip.
    // The year 1850 has its full length and keeps the year tip.
    if (birthday.size() < 10)
        tip = ConstString::BirthdayError;
    return tip;
}

std::string UpdateUserinfoControl::TakeInput() {
    // Taken as typed: only emptiness is refused.
    const auto take = [](const engine::Ref<engine::UIInput>& input, std::string& value,
                         const char* emptyTip) {
        // The member takes the text before the test, so after a refusal it is "" until the next
        // attempt.
        value = TextOf(input);
        return value.empty() ? std::string(emptyTip) : std::string();
    };
    switch (field_) {
        case UpdateType::Username:
            return take(nameInput, username, ConstString::NameLength);
        case UpdateType::Height:
            return take(heightInput, height, ConstString::HeightError);
        case UpdateType::Weight:
            return take(weightInput, weight, ConstString::WeightError);
        case UpdateType::City:
            return take(cityInput, city, ConstString::CityError);
        case UpdateType::RestingHeartRate:
            return take(restingHRInput, restingHR, ConstString::RestingHREmpty);
        case UpdateType::Birthday:
            return TakeBirthday();
        // These have no text to read: the gender was already set by ShowField or the toggles, and
        // the photo is picked up in SaveUserinfo. The empty tip lets the save go on.
        case UpdateType::Head:
        case UpdateType::Gender:
        case UpdateType::Phone:
        case UpdateType::None:
            break;
    }
    return "";
}

// A refused input shows its tip and leaves the view open with nothing sent, so the user can
// correct it and save again.
void UpdateUserinfoControl::SaveUserinfo() {
    TipsControl* tips = TipsControl::Instance.get();
    if (const std::string tip = TakeInput(); !tip.empty()) {
        if (tips)
            tips->ShowTips(tip, ConstString::Ensure);
        return;
    }
    AppPhp* php = AppPhp::Require("UpdateUserinfoControl");
    // Leaves before the loading display is shown, since without a request no SaveSuccess would
    // come to hide it.
    if (!php)
        return;
    if (tips)
        tips->ShowDataLoading();
    // Only a head edit sends the picked photo: a photo left from an earlier edit must not
    // replace the head when another field is saved.
    const AppPhp::Photo photo = field_ == UpdateType::Head ? LoadURLTexture::textureData : AppPhp::Photo();
    StartRoutine(php->UpdateUserinfo(username, gender, birthday, height, weight, city, restingHR, photo));
}

// This view writes to AppGlobal only here, so the old value stays in force until the save has
// succeeded. A head edit changes no AppGlobal value here.
void UpdateUserinfoControl::SaveSuccess() {
    PersonalControl* personal = PersonalControl::Instance.get();
    switch (field_) {
        case UpdateType::Username:
            AppGlobal::username = username;
            break;
        case UpdateType::Gender:
            AppGlobal::gender = gender;
            break;
        case UpdateType::Birthday:
            AppGlobal::birthday = birthday;
            break;
        case UpdateType::Height:
            AppGlobal::height = height;
            break;
        case UpdateType::Weight:
            AppGlobal::weight = weight;
            break;
        case UpdateType::City:
            AppGlobal::city = city;
            break;
        case UpdateType::RestingHeartRate:
            AppGlobal::restingHR = restingHR;
            break;
        case UpdateType::Head:
        case UpdateType::Phone:
        case UpdateType::None:
            break;
    }
    // Name, head and gender mark the Personal tab for an update; an edit of the height, for
    // example, leaves its flag alone.
    const bool shownOnPersonalTab =
        field_ == UpdateType::Username || field_ == UpdateType::Head || field_ == UpdateType::Gender;
    if (personal && shownOnPersonalTab)
        personal->update = true;
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideDataLoading();
    // Comes after the AppGlobal write, because the list redraws the edited field from AppGlobal
    // once it is enabled again.
    Back();
}
