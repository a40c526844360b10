/*
 * Tests the registration form: its checks, what it stores and sends, and how it differs between a
 * phone login and the messaging service. Arrive opens the view directly from the login view and
 * suits tests of the form itself, while RegisterFromPhoneLogin goes through a real SMS login and
 * is used where the back end must accept the registration. RegisterChecks starts from the valid
 * profile of FillProfile and spoils one field per case. Results are read from the view, AppGlobal
 * and the back end's outbox.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/kit/AppControl.h"
#include "app/kit/LoadURLTexture.h"
#include "app/state/AppGlobal.h"
#include "app/state/ConstString.h"
#include "app/views/LoginViewParts.h"
#include "engine/core/Application.h"
#include "engine/image/Picture.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/app/views/account/AccountTest.h"

namespace {

class RegisterViewTest : public AccountTest {
protected:
    // The registration view as the client opens it after a login the back end did not know:
    // from the phone login (AppGlobal.phone set) or from the messaging service.
    RegisterControl& Arrive(const std::string& phone) {
        LoginControl& login = ReadyLogin();
        // Must be set before the view opens: a number locks the phone field and hides the code
        // row, while "" leaves both for the user to fill in.
        AppGlobal::phone = phone;
        login.ToRegisterView();
        // Gives the new view a frame to start before its fields are read or filled.
        Step();
        EXPECT_EQ(CurrentViewName(), "RegisterView");
        return *RegisterControl::Instance.get();
    }

    // A PNG photo of the given size in the data folder, as the device would leave it.
    std::string WritePhoto(int width, int height) {
        engine::Picture picture(width, height);
        picture.Fill(engine::Color32(10, 120, 200));
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        const std::string path = engine::Application::persistentDataPath() + "/photo.png";
        // Binary mode keeps the PNG bytes unchanged, and the temporary stream closes at the end of
        // the statement, so the file is complete before its path is returned. A second call
        // overwrites the first photo.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return path;
    }
};

// One change to an otherwise valid form. With a single field spoiled, the tip shows which check
// stopped the registration.
struct FormCase {
    const char* name;
    bool fromPhoneLogin;
    const char* field;  // the input changed from the valid profile ("" none)
    std::string value;
    std::string tip;  // "" : the checks pass and the registration is sent
};

class RegisterChecks : public RegisterViewTest, public ::testing::WithParamInterface<FormCase> {};

engine::Ref<engine::UIInput> InputNamed(RegisterControl& view, const std::string& field) {
    const std::vector<std::pair<std::string, engine::Ref<engine::UIInput>>> inputs = {
        {"phone", view.phoneInput},   {"name", view.nameInput}, {"year", view.yearInput},
        {"month", view.monthInput},   {"day", view.dayInput},   {"height", view.heightInput},
        {"weight", view.weightInput}, {"city", view.cityInput}, {"code", view.codeInput},
    };
    for (const auto& [name, input] : inputs)
        if (name == field)
            return input;
    // An unknown name gives a null reference, which fails the assertion in Type, so a misspelt
    // field in the table cannot pass unnoticed.
    return nullptr;
}

TEST_P(RegisterChecks, TheFirstFailingCheckShowsItsTipAndNothingIsSent) {
    const FormCase& c = GetParam();
    RegisterControl& view = Arrive(c.fromPhoneLogin ? kPhone : "");
    FillProfile(view);
    // Without a phone login the view wants a number and a code as well, so both are filled before
    // the case spoils one of them.
    if (!c.fromPhoneLogin) {
        Type(view.phoneInput, "13800000009");
        Type(view.codeInput, "123456");
    }
    if (*c.field)
        Type(InputNamed(view, c.field), c.value);

    ASSERT_TRUE(Click("Content/RegisterButton"));

    EXPECT_EQ(TipText(), c.tip);
    // The loading overlay stands for a registration that was sent. The test does not wait for the
    // answer; a request still open ends with the engine in TearDown.
    EXPECT_EQ(LoadingShown(), c.tip.empty());
    EXPECT_EQ(CurrentViewName(), "RegisterView");
}

// Twenty characters but sixty bytes in UTF-8, so the name cases show that the limit counts
// characters.
const std::string k20 = "一二三四五六七八九十一二三四五六七八九十";

// Limits are tested from both sides: 1899 fails and 1900 passes, 2024 passes as the year of the
// fixed clock and 2025 fails. Blanks around a name do not count: two before and one after the
// twenty characters make 23, yet the name passes. The day cases all fall in March, the month of
// the valid profile. The two code cases differ in how the view was reached: an empty code stops a
// typed number but not one proven by the login.
INSTANTIATE_TEST_SUITE_P(
    RegisterView, RegisterChecks,
    ::testing::Values(FormCase{"Valid", true, "", "", ""},
                      FormCase{"NoPhone", false, "phone", "", ConstString::InputPhone},
                      FormCase{"NoName", true, "name", "", ConstString::NameLength},
                      FormCase{"BlankName", true, "name", "   ", ConstString::NameLength},
                      FormCase{"Name20", true, "name", k20, ""},
                      FormCase{"Name20WithBlanksAround", true, "name", "  " + k20 + " ", ""},
                      FormCase{"Name21", true, "name", k20 + "一", ConstString::NameLength},
                      FormCase{"Year1899", true, "year", "1899", ConstString::YearError},
                      FormCase{"Year1900", true, "year", "1900", ""},
                      FormCase{"ThisYear", true, "year", "2024", ""},
                      FormCase{"NextYear", true, "year", "2025", ConstString::YearError},
                      FormCase{"YearNoNumber", true, "year", "19x0", ConstString::YearError},
                      FormCase{"Month0", true, "month", "0", ConstString::MonthError},
                      FormCase{"Month12", true, "month", "12", ""},
                      FormCase{"Month13", true, "month", "13", ConstString::MonthError},
                      FormCase{"Day0", true, "day", "0", ConstString::DayError},
                      FormCase{"Day31InMarch", true, "day", "31", ""},
                      FormCase{"Day32", true, "day", "32", ConstString::DayError},
                      FormCase{"NoHeight", true, "height", "", ConstString::HeightError},
                      FormCase{"NoWeight", true, "weight", "", ConstString::WeightError},
                      FormCase{"BlankCity", true, "city", " ", ConstString::CityError},
                      FormCase{"TypedPhoneWithoutCode", false, "code", "", ConstString::InputPhoneAndCode},
                      FormCase{"ProvenPhoneNeedsNoCode", true, "code", "", ""}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

TEST_F(RegisterViewTest, TheFormGoesIntoTheApplicationStateEvenWhenACheckFails) {
    RegisterControl& view = Arrive(kPhone);
    FillProfile(view);
    Type(view.nameInput, "  李四 ");
    Type(view.monthInput, "2");
    Type(view.dayInput, "5");
    Type(view.cityInput, " 上海 ");
    // The empty weight stops the registration, while the other fields must still reach AppGlobal.
    Type(view.weightInput, "");
    ASSERT_TRUE(Click("Content/RegisterButton"));
    EXPECT_EQ(TipText(), ConstString::WeightError);
    // Name and city arrive without the blanks around them, and month 2 and day 5 are padded to two
    // digits: "1990-02-05".
    EXPECT_EQ(AppGlobal::username, "李四");
    EXPECT_EQ(AppGlobal::birthday, "1990-02-05");
    EXPECT_EQ(AppGlobal::height, "175");
    EXPECT_EQ(AppGlobal::city, "上海");
}

TEST_F(RegisterViewTest, ArrivingFromThePhoneLoginLocksTheNumberAndAsksNoCode) {
    RegisterControl& view = Arrive(kPhone);
    EXPECT_EQ(view.phoneInput->value(), kPhone);
    EXPECT_FALSE(LoginViewParts::Touchable(view.phoneInput.get()));
    EXPECT_FALSE(view.codeRow->activeSelf());
    // Male is the preset, with 1 as its value; the female toggle gives 2.
    EXPECT_EQ(view.gender, 1);
    EXPECT_TRUE(view.maleToggle->value());
    EXPECT_FALSE(view.femaleToggle->value());
    EXPECT_TRUE(view.addHeadBtn->isEnabled());
    // Until a photo is picked, the view shows the same default picture object that AppControl
    // holds.
    EXPECT_EQ(view.headTexture->picture(), AppControl::Instance->defaultHead);
}

TEST_F(RegisterViewTest, ArrivingFromTheMessagingServicePrefillsNameAndPicture) {
    // Both values are set before Arrive, because the view copies them when it opens.
    AppGlobal::username = "微信昵称";
    AppGlobal::headurl = "http://127.0.0.1:9/head.png";
    RegisterControl& view = Arrive("");
    EXPECT_EQ(view.nameInput->value(), "微信昵称");
    // The picture is already given by the service, so the view does not offer to pick another.
    EXPECT_FALSE(view.addHeadBtn->isEnabled());
    EXPECT_EQ(view.phoneInput->value(), "");
    EXPECT_TRUE(LoginViewParts::Touchable(view.phoneInput.get()));
    EXPECT_TRUE(view.codeRow->activeSelf());
    EXPECT_TRUE(view.getcodeBtn->isEnabled());
}

TEST_F(RegisterViewTest, CancelClearsTheProfileAndGoesBackToTheLoginView) {
    RegisterControl& view = Arrive(kPhone);
    FillProfile(view);
    ASSERT_TRUE(Click("Content/CancelButton"));
    Step();
    EXPECT_EQ(CurrentViewName(), "LoginView");
    // An empty stack shows that the login view was not merely laid over the registration view.
    EXPECT_TRUE(AppControl::Instance->lastViews().empty());
    EXPECT_EQ(AppGlobal::phone, "");
    EXPECT_EQ(AppGlobal::username, "");
}

TEST_F(RegisterViewTest, TheFemaleToggleSendsGender2) {
    RegisterControl& view = RegisterFromPhoneLogin(kPhone);
    FillProfile(view);
    // Clicks the widget instead of setting its value, so the view's gender changes the way it does
    // for a user.
    ASSERT_TRUE(engine::UIEventSystem::Click(view.femaleToggle->gameObject()));
    EXPECT_EQ(view.gender, 2);
    ASSERT_TRUE(Click("Content/RegisterButton"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CurrentViewName(), "HallView");
    // The view holds a number, the application state the same value as text.
    EXPECT_EQ(AppGlobal::gender, "2");
}

TEST_F(RegisterViewTest, ARegistrationWithoutPhotoHasNoHeadPicture) {
    RegisterControl& view = RegisterFromPhoneLogin(kPhone);
    FillProfile(view);
    ASSERT_TRUE(Click("Content/RegisterButton"));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(CurrentViewName(), "HallView");
    // The default picture is for display alone and must not turn into an uploaded head picture.
    EXPECT_EQ(AppGlobal::headurl, "");
}

TEST_F(RegisterViewTest, APickedPhotoIsShownAndUploadedWithTheRegistration) {
    RegisterControl& view = RegisterFromPhoneLogin(kPhone);
    const std::string path = WritePhoto(64, 48);
    // The choice has to be in place before the click, which opens the picker in the simulated
    // plug-in.
    plugin().messaging().SetPhotoToPick(path);
    ASSERT_TRUE(Click("Content/AddHeadButton"));
    // The picture data is what the registration later uploads, so the test waits for it and not
    // just for the path.
    ASSERT_TRUE(StepWebUntil([] { return !LoadURLTexture::textureData.empty(); }));
    EXPECT_EQ(view.lastPhotoPath, path);
    ASSERT_TRUE(view.headTexture->picture());
    EXPECT_EQ(view.headTexture->picture()->width(), 64);

    FillProfile(view);
    ASSERT_TRUE(Click("Content/RegisterButton"));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(CurrentViewName(), "HallView");
    // The file name is the back end's choice, so only the folder is compared; the whole value is
    // printed on failure.
    EXPECT_NE(AppGlobal::headurl.find("/PelmarSports/photos/"), std::string::npos) << AppGlobal::headurl;
}

TEST_F(RegisterViewTest, ATypedNumberGetsItsOwnCodeAndTheRefusalResetsThisViewsButton) {
    RegisterControl& view = Arrive("");
    Type(view.phoneInput, "13800000010");
    ASSERT_TRUE(Click("Content/CodeRow/GetCodeButton"));
    ASSERT_TRUE(Settle());
    // This view has a code button of its own, and the request goes to the number typed here.
    EXPECT_EQ(CodesSent("13800000010"), 1);
    EXPECT_TRUE(view.getcodeBtn->countingDown());

    // A code request without a number never leaves the view.
    view.getcodeBtn->ResetButton();
    Type(view.phoneInput, "");
    ASSERT_TRUE(Click("Content/CodeRow/GetCodeButton"));
    EXPECT_EQ(TipText(), ConstString::InputPhone);
    // The number is checked before the countdown starts, so the user can correct it and ask again
    // at once.
    EXPECT_FALSE(view.getcodeBtn->countingDown());
}

// Differs from the login view, where the same key opens the quit dialog.
TEST_F(RegisterViewTest, EscapeDoesNothingOnTheRegistrationView) {
    Arrive(kPhone);
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(CurrentViewName(), "RegisterView");
    EXPECT_FALSE(DialogShown());
}

}  // namespace
