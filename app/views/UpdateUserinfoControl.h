#pragma once
// The edit view of one profile field, pushed over the profile list: it shows the row of the field
// the list names (the head picture with the photo button, the name, the gender toggles, the
// birthday's year, month and day, height, weight, city or resting heart rate), checks the input
// and stores it. The phone number cannot be edited: for it the view closes at once.

#include <array>
#include <string>

#include "app/backend/AccountViews.h"
#include "app/kit/BaseView.h"
#include "app/views/UserinfoControl.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"

class UpdateUserinfoControl : public BaseView, public AccountViews::UpdateUserinfo {
public:
    using UpdateType = UserinfoControl::UpdateType;

    static constexpr const char* kTemplate = "UpdateUserinfoView";
    static constexpr int kFirstYear = 1900;
    static void RegisterTemplate();

    static inline engine::InstanceSlot<UpdateUserinfoControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UILabel> titleLabel;
    engine::Ref<engine::UITexture> headTexture;
    engine::Ref<engine::UIInput> nameInput;
    engine::Ref<engine::UIInput> yearInput;
    engine::Ref<engine::UIInput> monthInput;
    engine::Ref<engine::UIInput> dayInput;
    engine::Ref<engine::UIInput> heightInput;
    engine::Ref<engine::UIInput> weightInput;
    engine::Ref<engine::UIInput> cityInput;
    engine::Ref<engine::UIInput> restingHRInput;
    engine::Ref<engine::UIToggle> maleToggle;
    engine::Ref<engine::UIToggle> femaleToggle;
    // The row of each field, by UpdateType (index 0 unused).
    std::array<engine::Ref<engine::GameObject>, 10> rows;

    // The edited value; the others stay "" and go out as "".
    std::string username;
    std::string gender;
    std::string birthday;
    std::string height;
    std::string weight;
    std::string city;
    std::string restingHR;
    std::string photoPath;
    std::string lastPhotoPath;

    void SaveUserinfo();
    void SelectGender(bool female);
    // The input's text as a whole number; 0 when it is none.
    [[nodiscard]] static int GetIntInput(const engine::UIInput* input);
    void SaveSuccess() override;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowField();
    void ShowHead();
    void PollPhoto();
    void OnGenderToggle();
    // The edited value from its input; the tip of the first check that fails, or "".
    [[nodiscard]] std::string TakeInput();
    [[nodiscard]] std::string TakeBirthday();

    // The field the profile list named when the view was made.
    UpdateType field_ = UpdateType::None;
};
