#pragma once
// The stage of the room race: the wait notice, the ready/go sequence, the values of the machine
// and the race, the live ranking, the end view with its like toggles, and the two indicators (no
// rowing machine, no game server). It reads the machine first in every frame, before the boats
// move. Like events that the room-race client hands over wait in `pendingLikes`, in arrival order,
// and are all applied once the race is not running (before the start or after the end).

#include <array>
#include <cstdint>
#include <deque>

#include "engine/camera/SmoothFollow.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "games/rooms/common/RoomFamily.h"

namespace rooms {

template <class Family>
class StageControl : public engine::Component {
public:
    struct LikeEvent {
        std::int32_t likeid = 0;  // the liked member's user id
        std::int32_t like = 0;    // 1 like, 0 taken back
    };

    static constexpr int kRows = 6;
    static constexpr const char* kSportEvent = "多人竞技";
    // The colour of the user's own row in the live ranking (28, 223, 239).
    static constexpr engine::Color kOwnRowColor{0.1098f, 0.8745f, 0.9373f, 1.f};
    static constexpr int kExecutionOrder = -100;

    static inline engine::InstanceSlot<StageControl> Instance;
    // Set when the race is left through the game kit's page button: the indicators stay hidden.
    // Defined, with its reset, where the family instantiates the class.
    static bool isOver;

    engine::Ref<engine::UILabel> waitLabel;
    engine::Ref<engine::SmoothFollow> myCamera;  // disabled until the ready step
    engine::Ref<engine::GameObject> ready;
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::GameObject> readyGoBg;
    engine::Ref<engine::UILabel> labelTime;
    engine::Ref<engine::UILabel> labelDistance;
    engine::Ref<engine::UILabel> labelSPM;
    engine::Ref<engine::UILabel> labelCalories;
    engine::Ref<engine::UILabel> labelBPM;
    engine::Ref<engine::GameObject> audios;
    engine::Ref<engine::UIProgressBar> completeProgress;
    engine::Ref<engine::UILabel> targetLabel;
    engine::Ref<engine::GameObject> rank;
    std::array<engine::Ref<engine::GameObject>, kRows> rankList;
    std::array<engine::Ref<engine::UILabel>, kRows> rankLabels;
    std::array<engine::Ref<engine::UILabel>, kRows> rankNameLabels;
    std::array<engine::Ref<engine::UILabel>, kRows> rankDistanceLabels;
    engine::Ref<engine::GameObject> endView;
    std::array<engine::Ref<engine::UILabel>, kRows> endNameLabels;
    std::array<engine::Ref<engine::UILabel>, kRows> endDistanceLabels;
    std::array<engine::Ref<engine::UILabel>, kRows> endTimeLabels;
    std::array<engine::Ref<typename Family::ButtonSendLike>, kRows> endLike;
    std::deque<LikeEvent> pendingLikes;
    engine::Ref<engine::GameObject> bleConncet;
    engine::Ref<engine::GameObject> gameServer;

    void WaitOtherPlayerInGame();
    void StartDuoRenGame();
    void SetUserInfo();
    void ShowEndView();
    void SetZanUI(std::int32_t id, std::int32_t like);
    void ServerState();
    void SetBleControl();
    void KeyEvent();
    void UpdateGameInfo();
    void UpdateRankView();
    void SetData();
    // A second clock of the stage, in the time label; nothing calls it.
    void SetTime();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Routine ReadyGo();
    void ShowMachineValues();
    void ApplyPendingLikes();

    float stageTime_ = 0;
    bool endViewOpened_ = false;
};

}  // namespace rooms
