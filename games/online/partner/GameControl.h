#pragma once
// The controller of the partner world's scene: names the workout, resets the machine state and
// the world ids, derives the user's model code from the machine kind and gender, places the
// avatar at the start point the server assigns (or at 0 after 3 s offline) and hangs the main
// camera on it, polls the machine in every physics step, warns once per machine disconnection,
// stops when the account logs in elsewhere, and on leaving uploads the workout and returns to
// the application scene.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
}

namespace partner {

class GameClient;

class GameControl : public engine::Component {
public:
    static constexpr const char* kSportEvent = "塔苏运动";
    static constexpr const char* kDisconnectTip = "硬件设备未连接，请检查";
    static constexpr const char* kSavingTip = "保存数据中";
    static constexpr const char* kTipButton = "确定";
    static constexpr float kLoadDelay = 1;
    static constexpr float kBoatBelowStart = 0.2f;

    static inline engine::InstanceSlot<GameControl> Instance;

    // The model code of a machine kind and gender text: the gender digit (2 for "2", else 1)
    // plus 10 times the avatar type.
    [[nodiscard]] static std::int16_t ModelCode(std::int32_t deviceType, const std::string& gender);
    // The main camera's local position on an avatar of type t.
    [[nodiscard]] static engine::Vector3 CameraOffset(int type);

    std::array<engine::Ref<engine::GameObject>, 4> PlayerObjs;  // scene
    engine::Ref<engine::GameObject> PlayerObj;
    std::array<engine::Ref<engine::GameObject>, 3> startPointsParent;         // scene (1, 2, 3)
    std::array<std::vector<engine::Ref<engine::GameObject>>, 3> startPoints;  // scene (1, 2, 3)
    bool initPlayer = false;
    engine::Ref<engine::GameObject> objtuichu;   // scene: the exit panel
    engine::Ref<engine::GameObject> OtherLogin;  // scene
    engine::Ref<engine::AudioSource> bgmAudio;   // scene
    engine::Ref<GameClient> gameClient;          // scene
    bool connect = true;
    bool saved = false;

    void InitGame();
    void InitPlayerStart(int index);
    void SaveAndBack();
    void LoadScene();
    void QuitGame();
    // Fills each group of start points with its parent's children, in child order.
    void SetStartPoints();

    // Bound in the scene.
    void Fanhui();
    void QuitZhangHao();
    void XianShi();
    void Quxiao();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void UpdatePlayer();
    void ShowDisconnect();

    bool stopped_ = false;  // leaving has begun with an upload: nothing acts any more
};

}  // namespace partner
