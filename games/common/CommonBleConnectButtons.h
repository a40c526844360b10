#pragma once
// The connect panel's buttons (a row's connect button, the page buttons, search again) and its two
// icons: the connection state and the animated Bluetooth search.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/common/SceneButton.h"

namespace gamekit {

// A listed device's row: binds the machine at `address` and shows the waiting dialog.
class CommonButtonConnectBle : public SceneButton {
public:
    static constexpr const char* kConnecting = "正在连接蓝牙，请等待...";

    std::int32_t bleId = 0;
    std::string address;
    engine::Ref<engine::GameObject> dialog;
    engine::Ref<engine::UILabel> labelHint;

    void OnClick() override;
};

// The next page (`isAdd`) or the previous one; the new page shows at the next list refresh.
class CommonButtonPage : public SceneButton {
public:
    // Pages of this many rows when the button is not inside a connect panel.
    static constexpr int kDefaultRows = 6;

    bool isAdd = true;

    void OnClick() override;
};

// Starts another scan after one has ended.
class CommonButtonResearchBle : public SceneButton {
public:
    engine::Ref<engine::GameObject> searching;

    void OnClick() override;
};

// The connection icon: "5d" once the machine connects, "5x" when it is lost; it changes only when
// the state does.
class CommonConnectState : public engine::Component {
public:
    engine::Ref<engine::UISprite> sprite;

protected:
    void Start() override;
    void Update() override;

private:
    bool shownConnected_ = false;
};

// The search animation: while `isPlay`, the arrow pairs appear one by one beside a shrinking
// Bluetooth icon, then all vanish and it starts again; otherwise the idle picture.
class CommonTimedBleAnimation : public engine::Component {
public:
    float duration = 0.2f;
    std::vector<engine::Ref<engine::UISprite>> left;
    std::vector<engine::Ref<engine::UISprite>> right;
    engine::Ref<engine::UISprite> ble;
    std::int32_t index = 0;
    bool isPlay = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] engine::Routine Animate();
    // The icon's scale before the first step shrank it.
    [[nodiscard]] engine::Vector3 FullSize();
    void ShowStep(std::int32_t step);
    void ShowIdle();
    void HideArrows();

    engine::RoutineHandle animation_;
    std::optional<engine::Vector3> fullSize_;
};

}  // namespace gamekit
