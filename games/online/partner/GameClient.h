#pragma once
// The main-thread half of the partner world's client. At the start of every frame it applies
// what the client received, then makes the avatars of newly arrived users (AddUser), removes
// one departed user's (DeleteUser), pushes the stored poses and animations to the avatars
// (UpdateNetPlayer) and sends the user's own record once per connection and the pose on every
// change (UpdateMyPlayer).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "games/online/partner/AvatarClips.h"

namespace engine {
class UILabel;
}

namespace partner {

class GameClient : public engine::Component {
public:
    // Before the screens, so that they see this frame's messages.
    static constexpr int kExecutionOrder = -1000;
    static constexpr float kPoseCheckPeriod = 0.01f;
    static constexpr float kBannerLength = 3;
    static constexpr float kQuietStart = 3;             // arrivals before this are not announced
    static constexpr float kPoseTolerance = 1e-4f;      // units
    static constexpr float kRotationTolerance = 1e-6f;  // 1 - |cos| of half the angle

    static inline std::vector<std::int32_t> AddPlayerIdList;
    static inline std::vector<std::int32_t> DelPlayerIdList;

    engine::Ref<engine::GameObject> Player;  // the own avatar, once placed
    float curTime = 0;
    float lastTime = 0;
    engine::Ref<engine::GameObject> NetPlayerParent;   // scene
    std::array<std::string, kPlayerTypes> NetPlayers;  // scene: remote-avatar templates by type
    std::int16_t mylastani = 0;
    engine::Vector3 lastPos;
    engine::Quaternion lastRot = engine::Quaternion::identity();
    bool isSendUserList = false;
    engine::Ref<engine::UILabel> jiaruyouxi;  // scene: the join banner
    bool xianshi = false;
    float timer = 0;

    static void ResetToDefaults();

    void GuanBiJiaRuYouXi();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void Update() override;

private:
    void AddUser();
    void DeleteUser();
    void UpdateNetPlayer();
    void UpdateMyPlayer();
    void ShowBanner(const std::string& username);
    // Removes every remote avatar, its online row and both queues (a new connection).
    void ForgetUsers();
    [[nodiscard]] std::int16_t OwnAnimation() const;

    long connectionSent_ = -1;  // the connection that the last 1004 went out on
};

}  // namespace partner
