// The profile list and the edit view: each field edited and stored on the stand-in, the
// refusals of empty inputs and of bad birthdays, the gender toggles, the head photo, and the
// phone number that cannot be edited.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/kit/AppControl.h"
#include "app/kit/LoadURLTexture.h"
#include "app/state/AppGlobal.h"
#include "app/state/ConstString.h"
#include "app/views/UpdateUserinfoControl.h"
#include "app/views/UserinfoControl.h"
#include "engine/core/Application.h"
#include "engine/image/Picture.h"
#include "tests/app/views/personal/PersonalTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

using UpdateType = UserinfoControl::UpdateType;

// Walks from the Personal tab to the profile list and on to the edit view, which is one view for
// all fields: the clicked row decides which input it shows.
class ProfileEditTest : public PersonalTest {
protected:
    UserinfoControl& OpenProfile() {
        OpenPersonalTab();
        OpenEntry("UserinfoEntry");
        EXPECT_EQ(CurrentView(), UserinfoControl::kTemplate);
        return *UserinfoControl::Instance.get();
    }
    // Clicks the list's row of the field and returns the edit view (none when it closed).
    UpdateUserinfoControl* Edit(const std::string& row) {
        EXPECT_TRUE(ClickInView("Content/" + row));
        // The edit view may close itself right after opening, as it does for the phone row. The
        // step lets that happen before the instance is read, so the caller gets null then.
        Step();
        return UpdateUserinfoControl::Instance.get();
    }
    // True means that the button was found and clicked, not that the value was accepted; callers
    // look at the tip and the current view for that.
    bool Save() { return ClickInView("Content/SaveButton"); }

    // A PNG photo in the data folder, as the device would leave it after the user picked one.
    std::string WritePhoto(int side) {
        // A plain square is enough, as the tests recognise the photo by its width. The side is
        // also part of the file name, so photos of different sizes don't overwrite one another.
        engine::Picture picture(side, side);
        picture.Fill(engine::Color32(10, 120, 200));
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        const std::string path =
            engine::Application::persistentDataPath() + "/photo" + std::to_string(side) + ".png";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and is complete when the path is returned. Binary mode keeps the PNG bytes
        // from being changed on platforms that translate line ends.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return path;
    }
};

TEST_F(ProfileEditTest, TheListShowsTheProfile) {
    UserinfoControl& list = OpenProfile();
    EXPECT_EQ(list.nameLabel->text(), "张三");
    EXPECT_EQ(list.phoneLabel->text(), kPhone);
    EXPECT_EQ(list.genderLabel->text(), "男");
    EXPECT_EQ(list.birthdayLabel->text(), "1990-01-02");
    // The list adds the units itself; the stored values are bare numbers, and the resting heart
    // rate is shown without a unit.
    EXPECT_EQ(list.heightLabel->text(), "175cm");
    EXPECT_EQ(list.weightLabel->text(), "70kg");
    EXPECT_EQ(list.cityLabel->text(), "北京");
    EXPECT_EQ(list.restingHRLabel->text(), "0");
}

// One round of the field test. The pointers to members name an input of the edit view and a label
// of the list without needing either object, so the table can be built before the views are open.
struct FieldCase {
    std::string row;
    engine::Ref<engine::UIInput> UpdateUserinfoControl::*input;
    std::string title;
    std::string before;  // what the input starts with
    std::string typed;
    std::string storedField;
    // A function and not a value, because the global state has to be read after the save and not
    // when the table is built.
    std::function<std::string()> state;
    engine::Ref<engine::UILabel> UserinfoControl::*label;
    std::string shown;
    std::string emptyTip;
};

TEST_F(ProfileEditTest, EachFieldIsEditedAloneAndTheListRedrawsIt) {
    // A name of thirty characters must be accepted and come back uncut in the state, the list and
    // the database.
    const std::string thirty(30, 'n');
    const std::vector<FieldCase> cases = {
        {"NameRow", &UpdateUserinfoControl::nameInput, "修改昵称", "张三", thirty, "username",
         [] { return AppGlobal::username; }, &UserinfoControl::nameLabel, thirty, ConstString::NameLength},
        {"HeightRow", &UpdateUserinfoControl::heightInput, "修改身高", "175", "181", "height",
         [] { return AppGlobal::height; }, &UserinfoControl::heightLabel, "181cm", ConstString::HeightError},
        {"WeightRow", &UpdateUserinfoControl::weightInput, "修改体重", "70", "68.5", "weight",
         [] { return AppGlobal::weight; }, &UserinfoControl::weightLabel, "68.5kg", ConstString::WeightError},
        {"CityRow", &UpdateUserinfoControl::cityInput, "修改城市", "北京", "上海", "city",
         [] { return AppGlobal::city; }, &UserinfoControl::cityLabel, "上海", ConstString::CityError},
        {"RestingHRRow", &UpdateUserinfoControl::restingHRInput, "修改静息心率", "0", "58", "restinghr",
         [] { return AppGlobal::restingHR; }, &UserinfoControl::restingHRLabel, "58",
         ConstString::RestingHREmpty},
    };
    UserinfoControl& list = OpenProfile();
    // All rounds work on the same user, so earlier edits remain while later fields are changed.
    // Each round first saves an empty input and then a good one in the same edit view.
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.row);
        UpdateUserinfoControl* edit = Edit(c.row);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->titleLabel->text(), c.title);
        EXPECT_EQ((edit->*c.input)->value(), c.before);
        EXPECT_TRUE((edit->*c.input)->gameObject().activeInHierarchy());
        // The rows are indexed by UpdateType. The head's row stands here for the rows that must
        // stay hidden while another field is edited.
        EXPECT_FALSE(edit->rows[static_cast<std::size_t>(UpdateType::Head)]->activeSelf());

        Type((edit->*c.input).get(), "");
        ASSERT_TRUE(Save());
        EXPECT_EQ(TipText(), c.emptyTip);
        // The refusal is closed so that the check for a tip after the second save speaks of that
        // save alone.
        CloseTip();
        EXPECT_EQ(CurrentView(), UpdateUserinfoControl::kTemplate);

        Type((edit->*c.input).get(), c.typed);
        ASSERT_TRUE(Save());
        EXPECT_FALSE(TipShown()) << TipText();
        EXPECT_EQ(CurrentView(), UserinfoControl::kTemplate);
        // The typed value must arrive in three places: bare in the global state and the database,
        // and with its unit in the list. For the height that is 181, 181 and 181cm.
        EXPECT_EQ(c.state(), c.typed);
        EXPECT_EQ((list.*c.label)->text(), c.shown);
        EXPECT_EQ(Stored(c.storedField), c.typed);
        EXPECT_EQ(list.updateType, UpdateType::None);
    }
    // Every other field stayed as it was.
    EXPECT_EQ(Stored("gender"), "1");
    EXPECT_EQ(Stored("birthday"), "1990-01-02");
}

// The tests for year, month and day run in turn without stopping, and a later failure replaces the
// tip of an earlier one. For 1990, 0 and 32 both month and day fail, and the day's tip is what the
// user sees.
TEST_F(ProfileEditTest, TheBirthdayTellsTheLastTestThatFailed) {
    struct Case {
        std::string year;
        std::string month;
        std::string day;
        std::string tip;  // "" when it is stored
    };
    // The valid date has to come last: storing it closes the edit view, and all cases type into
    // the one opened before the loop.
    const std::vector<Case> cases = {
        {"", "5", "6", ConstString::BirthdayError},  // year 0: the year test, then the length test
        {"1899", "05", "06", ConstString::YearError},
        {"2025", "05", "06", ConstString::YearError},  // after the clock's year
        {"1990", "13", "06", ConstString::MonthError},
        {"1990", "0", "32", ConstString::DayError},  // the month, then the day
        {"1990", "05", "", ConstString::DayError},
        {"1990", "5", "6", ""},
    };
    UserinfoControl& list = OpenProfile();
    UpdateUserinfoControl* edit = Edit("BirthdayRow");
    ASSERT_NE(edit, nullptr);
    // The stored birthday fills the three inputs.
    EXPECT_EQ(edit->yearInput->value(), "1990");
    EXPECT_EQ(edit->monthInput->value(), "01");
    EXPECT_EQ(edit->dayInput->value(), "02");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year + "-" + c.month + "-" + c.day);
        Type(edit->yearInput.get(), c.year);
        Type(edit->monthInput.get(), c.month);
        Type(edit->dayInput.get(), c.day);
        ASSERT_TRUE(Save());
        EXPECT_EQ(TipText(), c.tip);
        // Also runs after the stored date, when there is no tip to close.
        CloseTip();
    }
    EXPECT_EQ(CurrentView(), UserinfoControl::kTemplate);
    // Month and day were typed as 5 and 6; they are padded to two digits before they are stored.
    EXPECT_EQ(AppGlobal::birthday, "1990-05-06");
    EXPECT_EQ(list.birthdayLabel->text(), "1990-05-06");
    EXPECT_EQ(Stored("birthday"), "1990-05-06");
}

TEST_F(ProfileEditTest, ABirthdayOfAnotherFormLeavesTheInputsEmpty) {
    OpenProfile();
    // Set after the profile is open and before the edit view is, since that view fills its inputs
    // on opening. Without the leading zeros the date is not taken apart, and the inputs stay empty
    // instead of holding wrong pieces.
    AppGlobal::birthday = "1990-1-2";  // as an older registration stored it
    UpdateUserinfoControl* edit = Edit("BirthdayRow");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->yearInput->value(), "");
    EXPECT_EQ(edit->monthInput->value(), "");
}

TEST_F(ProfileEditTest, TheGenderTogglesChooseTheGender) {
    OpenProfile();
    UpdateUserinfoControl* edit = Edit("GenderRow");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->maleToggle->value());
    EXPECT_FALSE(edit->femaleToggle->value());
    ASSERT_TRUE(ClickInView("Content/GenderRow/FemaleToggle"));
    // The toggle changes just the edit view's own choice; the global state and the database are
    // checked after the save.
    EXPECT_EQ(edit->gender, "2");
    ASSERT_TRUE(Save());
    EXPECT_EQ(AppGlobal::gender, "2");
    EXPECT_EQ(UserinfoControl::Instance->genderLabel->text(), "女");
    EXPECT_EQ(Stored("gender"), "2");
    // The Personal tab draws the new gender when it shows again.
    EXPECT_TRUE(PersonalControl::Instance->update);
    AppControl::Instance->BackView();
    Step();
    EXPECT_EQ(PersonalControl::Instance->genderSprite->spriteName(), "nv");
}

TEST_F(ProfileEditTest, ThePhoneNumberCannotBeEdited) {
    OpenProfile();
    Edit("PhoneRow");
    // One more step on top of the one in Edit, so the checks see the state after the view has
    // closed itself.
    Step();
    EXPECT_EQ(CurrentView(), UserinfoControl::kTemplate);
    EXPECT_EQ(UpdateUserinfoControl::Instance.get(), nullptr);
    EXPECT_EQ(Served("UpdateUserinfo"), 0u);
}

TEST_F(ProfileEditTest, APickedPhotoBecomesTheHead) {
    OpenProfile();
    UpdateUserinfoControl* edit = Edit("HeadRow");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->titleLabel->text(), "修改头像");
    const std::string path = WritePhoto(96);
    // The plugin must know the photo before the button is clicked, because that click asks it for
    // one.
    plugin->messaging().SetPhotoToPick(path);
    ASSERT_TRUE(ClickInView("Content/HeadRow/PhotoButton"));
    // The picked file is loaded over several steps. Filled textureData marks the end of that, and
    // the checks of the preview and the save rely on it.
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return !LoadURLTexture::textureData.empty(); }));
    EXPECT_EQ(edit->lastPhotoPath, path);
    EXPECT_EQ(edit->headTexture->picture()->width(), 96);
    ASSERT_TRUE(Save());
    ASSERT_EQ(CurrentView(), UserinfoControl::kTemplate);
    const std::string photo = Stored("photo");
    ASSERT_FALSE(photo.empty());
    // The database holds the photo's name alone, while the global state holds a full address that
    // contains it.
    EXPECT_NE(AppGlobal::headurl.find("/PelmarSports/photos/" + photo), std::string::npos);
    EXPECT_TRUE(PersonalControl::Instance->update);
    // The list loads the head again from the back end, so this takes further steps. A width of 96
    // shows that the picked photo came back and not a default picture.
    ASSERT_TRUE(engine::testing::StepWebUntil(
        [] { return UserinfoControl::Instance->headTexture->picture()->width() == 96; }));

    // Saving another field later sends no photo: the head stays the one stored.
    Edit("CityRow");
    Type(UpdateUserinfoControl::Instance->cityInput.get(), "上海");
    ASSERT_TRUE(Save());
    // The name must be the same as before: a second upload of the photo left over from the first
    // edit could have replaced it.
    EXPECT_EQ(Stored("photo"), photo);
}

}  // namespace
