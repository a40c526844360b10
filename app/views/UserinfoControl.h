#pragma once
// The profile list of the Personal tab: the head picture and every profile field of the user,
// each row opening the edit view for its field. When the edit view closes, the list redraws the
// field that was edited.

#include <string>

#include "app/backend/AccountViews.h"
#include "app/kit/BaseView.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

class UserinfoControl : public BaseView, public AccountViews::Userinfo {
public:
    enum class UpdateType : int {
        None = 0,
        Head = 1,
        Username = 2,
        Phone = 3,
        Gender = 4,
        Birthday = 5,
        Height = 6,
        Weight = 7,
        City = 8,
        RestingHeartRate = 9,
    };

    static constexpr const char* kTemplate = "UserinfoView";
    static void RegisterTemplate();

    static inline engine::InstanceSlot<UserinfoControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UITexture> headTexture;
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> phoneLabel;
    engine::Ref<engine::UILabel> genderLabel;
    engine::Ref<engine::UILabel> birthdayLabel;
    engine::Ref<engine::UILabel> heightLabel;
    engine::Ref<engine::UILabel> weightLabel;
    engine::Ref<engine::UILabel> cityLabel;
    engine::Ref<engine::UILabel> restingHRLabel;
    std::string updateView;
    // The field being edited while the edit view is open.
    UpdateType updateType = UpdateType::None;

    // Opens the edit view for the field.
    void UpdateUserinfo(UpdateType type);
    [[nodiscard]] bool EditsHead() const override { return updateType == UpdateType::Head; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Draw(UpdateType field);
    void DrawHead();
};
