#pragma once
// The create-room form of the cycling hall scene: the room's name, the race mode (time or
// distance), one of six targets of that mode and one of three scenes, chosen by touch or with the
// keys (rows: mode, target, scene, create/back; A and D move within a row, Space goes to the next
// row or takes the focused button, Escape goes a row back and from the first row to the hall).
// While the name input is selected A, D and Space type into it. The choice lives in statics; the
// form resets them each time it is hidden.
//
// Each mode, target and scene button has a child "Mask", its highlight; each target button a
// child "Label" with its value (minutes or kilometres).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "games/rooms/cycling/CCClientData.h"

namespace cyclingrooms {

class CCCreateRoomControl : public engine::Component {
public:
    static constexpr int kTargets = 6;
    static constexpr int kScenes = 3;
    static constexpr std::int32_t kSeats = 8;
    static constexpr const char* kCreateSprite = "chuangjiananniu";
    static constexpr const char* kCreateFocusSprite = "chuangjiananniu1";
    static constexpr const char* kBackSprite = "fanhui";
    static constexpr const char* kBackFocusSprite = "fanhui1";

    // The keyboard rows.
    enum Row : std::int32_t { ModeRow = 0, TargetRow = 1, SceneRow = 2, ButtonRow = 3 };

    static inline engine::InstanceSlot<CCCreateRoomControl> Instance;
    static std::int32_t modeNeo;     // CCMode chosen
    static std::int32_t targetNeo;   // seconds or kilometres
    static std::int32_t sceneidNeo;  // 0-2
    static std::int32_t btnIndex;    // keyboard focus: 0 the create button, 1 the back button

    engine::Ref<engine::GameObject> hallView;
    engine::Ref<engine::GameObject> roomView;
    engine::Ref<engine::UIInput> nameInput;
    engine::Ref<engine::UILabel> labelRoomName;
    engine::Ref<engine::GameObject> spriteTime;
    engine::Ref<engine::GameObject> spriteDistance;
    engine::Ref<engine::GameObject> timeTargetObj;
    engine::Ref<engine::GameObject> distanceTargetObj;
    std::array<engine::Ref<engine::GameObject>, kTargets> timeValue;
    std::array<engine::Ref<engine::GameObject>, kTargets> distanceValue;
    std::array<engine::Ref<engine::GameObject>, kScenes> spriteScene;
    std::array<engine::Ref<engine::UISprite>, 2> spriteButton;  // create, back
    std::int32_t selectIndex = ModeRow;
    std::int32_t selectTargetIndex = 0;
    bool createSuccess = false;
    std::int32_t errorNum = -1;
    // The older toggle layout, reset with the form; nothing sends its values.
    engine::Ref<engine::UIToggle> timeCheckBox;
    engine::Ref<engine::UIToggle> distanceCheckBox;
    std::array<engine::Ref<engine::UIToggle>, kTargets> timeTargetCheckBox;
    std::array<engine::Ref<engine::UIToggle>, kTargets> distanceTargetCheckBox;
    std::int32_t mode = 0;
    std::int32_t target = 0;
    std::int32_t sceneid = 0;

    static void ResetToDefaults();

    // Sends 1003 with the statics and 8 seats; an empty name shows a tip and sends nothing.
    void CreateRoom();
    void Back();
    void ToRoom();
    // The scene buttons: the scene for the race and for the loading scene.
    void SelectScene(std::int32_t id);
    // Touch: the mode button `id` (CCMode), a target button of that mode, a scene button.
    void ChooseMode(std::int32_t id);
    void ChooseTarget(CCMode type, std::int32_t id);
    void ChooseScene(std::int32_t id);
    // The older toggle layout's handlers.
    void SelectMode(bool timemode);
    void SelectTarget(bool select, const std::string& value);

    // The value of a target button's "Label" (minutes or kilometres); none when it is no whole number.
    [[nodiscard]] std::optional<std::int32_t> TargetValue(CCMode type, std::int32_t id) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Keys();
    void MoveWithin(int step);
    void Next();
    void Previous();
    void FocusButton(std::int32_t index);
    void ShowMode(std::int32_t id);
    void HighlightTarget(CCMode type, std::int32_t id);
    void HighlightScene(std::int32_t id);
    void TakeTarget(CCMode type, std::int32_t id);
    void ResetForm();
    [[nodiscard]] const std::array<engine::Ref<engine::GameObject>, kTargets>& Targets(CCMode type) const;

    bool everShown_ = false;
};

}  // namespace cyclingrooms
