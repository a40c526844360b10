// The design data of the profile list (a row per field, each opening the edit view) and of the
// edit view (a row per editable field, shown for the field edited, and the save button).

#include <array>
#include <tuple>

#include "app/views/AppTemplates.h"
#include "app/views/LoginViewParts.h"
#include "app/views/PersonalButtons.h"
#include "app/views/RegisterButtons.h"
#include "app/views/UpdateUserinfoControl.h"
#include "app/views/UserinfoControl.h"
#include "app/views/ViewParts.h"
#include "engine/core/Templates.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using UpdateType = UserinfoControl::UpdateType;

constexpr int kGenderGroup = 31;
constexpr int kHeadRowHeight = 180;

// --- Profile list --------------------------------------------------------------------------

void BuildRows(UserinfoControl& view, Transform& content) {
    // The head row stands outside the table below because it shows a picture instead of a text
    // value; it passes no label pointer and takes a taller row.
    GameObject& headRow = ViewParts::EntryRow(content, "HeadRow", 690, "头像", nullptr, kHeadRowHeight);
    headRow.AddComponent<UpdateUserinfoButton>().updateType = UpdateType::Head;
    view.headTexture = &ViewParts::Head(headRow.transform(), Vector3(340, 0, 0), 150);

    // What differs between the text rows. The last member points to a field of UserinfoControl, so
    // one loop can wire a different label for each row.
    struct Row {
        const char* name;
        const char* caption;
        UpdateType type;
        engine::Ref<engine::UILabel> UserinfoControl::*label;
    };
    // The order here is the order on the screen, from the top down. The array size must grow with
    // a new row.
    const std::array<Row, 8> rows{{
        {"NameRow", "昵称", UpdateType::Username, &UserinfoControl::nameLabel},
        {"PhoneRow", "手机号", UpdateType::Phone, &UserinfoControl::phoneLabel},
        {"GenderRow", "性别", UpdateType::Gender, &UserinfoControl::genderLabel},
        {"BirthdayRow", "生日", UpdateType::Birthday, &UserinfoControl::birthdayLabel},
        {"HeightRow", "身高", UpdateType::Height, &UserinfoControl::heightLabel},
        {"WeightRow", "体重", UpdateType::Weight, &UserinfoControl::weightLabel},
        {"CityRow", "城市", UpdateType::City, &UserinfoControl::cityLabel},
        {"RestingHRRow", "静息心率", UpdateType::RestingHeartRate, &UserinfoControl::restingHRLabel},
    }};
    // Rows are 130 apart: NameRow at 530, PhoneRow at 400, down to RestingHRRow at 530 - 7 * 130 =
    // -380.
    float y = 530;
    for (const Row& row : rows) {
        // EntryRow fills this in through the pointer it gets; the lines below use it without a
        // check.
        engine::UILabel* value = nullptr;
        GameObject& object = ViewParts::EntryRow(content, row.name, y, row.caption, &value);
        // The button carries the field's type, the same value by which the edit view files its
        // rows.
        object.AddComponent<UpdateUserinfoButton>().updateType = row.type;
        // With markup off, a value that contains markup codes shows them as plain text.
        value->SetMarkupEnabled(false);
        view.*row.label = value;
        y -= 130;
    }
}

GameObject& BuildList(Transform* parent) {
    GameObject& root = GameObject::Create(UserinfoControl::kTemplate, parent);
    auto& view = root.AddComponent<UserinfoControl>();
    view.updateView = AppTemplates::updateUserinfoView;
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "个人资料");
    BuildRows(view, content);
    return root;
}

// --- Edit view -----------------------------------------------------------------------------

GameObject& Row(UpdateUserinfoControl& view, Transform& content, const char* name, UpdateType type) {
    // Every edit row sits at the same place, y 560, so a new row needs no layout of its own.
    GameObject& row = ViewBuilder::Node(name, content, Vector3(0, 560, 0));
    // Rows start hidden, since they would otherwise lie on top of each other.
    row.SetActive(false);
    // Filed under the numeric value of its type, so rows needs a slot for each UpdateType used
    // here, and a second row of the same type would replace the first.
    view.rows[static_cast<std::size_t>(type)] = &row;
    return row;
}

void BuildHeadRow(UpdateUserinfoControl& view, Transform& content) {
    GameObject& row = Row(view, content, "HeadRow", UpdateType::Head);
    view.headTexture = &ViewParts::Head(row.transform(), Vector3(0, 40, 0), 300);
    // The same button class as in the registration view; it only asks the device for a photo and
    // knows nothing of the view it sits in.
    ViewParts::Button(row.transform(), "PhotoButton", Vector3(0, -200, 0), "选择照片")
        .AddComponent<GetLocalPhotoButton>();
}

// A row of one input with a unit after it.
engine::UIInput& InputRow(UpdateUserinfoControl& view, Transform& content, const char* name, UpdateType type,
                          const std::string& hint, const std::string& unit = "") {
    // Returns the input rather than the row: the row is already filed in view.rows, and the caller
    // stores the input in the view's own field.
    GameObject& row = Row(view, content, name, type);
    engine::UIInput& input = ViewParts::Input(row.transform(), "Input", Vector3(-40, 0, 0), hint, 800);
    if (!unit.empty())
        ViewParts::EdgeLabel(row.transform(), "UnitLabel", Vector3(380, 0, 0), unit, 120, FontSizes::kBody);
    return input;
}

void BuildGenderRow(UpdateUserinfoControl& view, Transform& content) {
    GameObject& row = Row(view, content, "GenderRow", UpdateType::Gender);
    // Both toggles get the same group number, which ties them together as one choice. Male starts
    // on.
    view.maleToggle =
        &LoginViewParts::Toggle(row.transform(), "MaleToggle", Vector3(-200, 0, 0), true, kGenderGroup);
    view.femaleToggle =
        &LoginViewParts::Toggle(row.transform(), "FemaleToggle", Vector3(120, 0, 0), false, kGenderGroup);
    ViewParts::EdgeLabel(row.transform(), "MaleLabel", Vector3(-150, 0, 0), "男", 100, FontSizes::kBody);
    ViewParts::EdgeLabel(row.transform(), "FemaleLabel", Vector3(170, 0, 0), "女", 100, FontSizes::kBody);
    // Listening to one toggle is enough, since a switch between the two changes the female one
    // either way. The toggle must exist before this line.
    view.femaleToggle->onChange().Add(view, "OnGenderToggle");
}

void BuildBirthdayRow(UpdateUserinfoControl& view, Transform& content) {
    GameObject& row = Row(view, content, "BirthdayRow", UpdateType::Birthday);
    view.yearInput = &ViewParts::Input(row.transform(), "YearInput", Vector3(-320, 0, 0), "", 280);
    view.monthInput = &ViewParts::Input(row.transform(), "MonthInput", Vector3(-10, 0, 0), "", 200);
    view.dayInput = &ViewParts::Input(row.transform(), "DayInput", Vector3(260, 0, 0), "", 200);
    // Each unit stands half its input's width plus 10 to the right of the input's x: for the year
    // -320 + 140 + 10 = -170, for the month -10 + 100 + 10 = 100. The x values are all floats so
    // that the three tuples have one type, which the braced list needs.
    for (const auto& [name, x, unit] :
         {std::tuple{"YearUnit", -170.f, "年"}, std::tuple{"MonthUnit", 100.f, "月"},
          std::tuple{"DayUnit", 370.f, "日"}})
        ViewParts::EdgeLabel(row.transform(), name, Vector3(x, 0, 0), unit, 80, FontSizes::kBody);
    // Room for a four-digit year and for two digits each in month and day.
    view.yearInput->SetCharacterLimit(4);
    view.monthInput->SetCharacterLimit(2);
    view.dayInput->SetCharacterLimit(2);
}

GameObject& BuildEditor(Transform* parent) {
    GameObject& root = GameObject::Create(UpdateUserinfoControl::kTemplate, parent);
    auto& view = root.AddComponent<UpdateUserinfoControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    // Unlike the list, the edit view keeps the title label, so it can still reach it after the
    // build.
    view.titleLabel = &ViewParts::TitleBar(view, content, "");
    BuildHeadRow(view, content);
    view.nameInput = &InputRow(view, content, "NameRow", UpdateType::Username, "昵称");
    BuildGenderRow(view, content);
    BuildBirthdayRow(view, content);
    view.heightInput = &InputRow(view, content, "HeightRow", UpdateType::Height, "身高", "cm");
    view.weightInput = &InputRow(view, content, "WeightRow", UpdateType::Weight, "体重", "kg");
    view.cityInput = &InputRow(view, content, "CityRow", UpdateType::City, "城市");
    view.restingHRInput =
        &InputRow(view, content, "RestingHRRow", UpdateType::RestingHeartRate, "静息心率", "次/分");
    // Placed on content and not in a row, so this one button stays visible whichever row is shown.
    ViewParts::Button(content, "SaveButton", Vector3(0, 150, 0), "保存").AddComponent<SaveUserinfoButton>();
    return root;
}

}  // namespace

void UserinfoControl::RegisterTemplate() {
    // The template name is also the name of the root object that BuildList creates.
    engine::Templates::Register(kTemplate, &BuildList);
}

void UpdateUserinfoControl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, &BuildEditor);
}
