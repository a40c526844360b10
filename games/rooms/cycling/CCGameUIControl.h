#pragma once
// The race's heads-up display: the own speed, clock, heart rate, distance and calories with the
// target and speed gauges (it keeps the own distance and calories in CCGameGlobal), the live
// ranking of every rider twice a second, the end effect or the own rank when the race ends, and
// then the end panel with every rider's result. Riders are found by user id everywhere: the own
// rows and the end panel's marker follow the user's id, never a name.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/rooms/cycling/CCClientData.h"
#include "games/rooms/cycling/CCCountdown.h"

namespace cyclingrooms {

class CCGameUIControl : public engine::Component {
public:
    static constexpr int kRows = 8;
    static constexpr float kEndViewDelay = 3;
    static constexpr float kTopSpeed = 50;  // km/h of a full speed gauge
    static constexpr engine::Color kOwnColor{0.007843138f, 0.8156863f, 0.6901961f, 1};
    // After the race controller and the own rider.
    static constexpr int kExecutionOrder = 10;

    static inline engine::InstanceSlot<CCGameUIControl> Instance;

    engine::Ref<CCCountdown> countdownScript;
    engine::Ref<engine::UILabel> speedLabel, timeLabel, hrLabel, distanceLabel, calorieLabel;
    engine::Ref<engine::UISprite> targetSprite, speedSprite;
    engine::Ref<engine::GameObject> rankParent;
    // Each with the children "RankLabel", "UsernameLabel" and "DistanceLabel".
    std::array<engine::Ref<engine::GameObject>, kRows> gameRankItems;
    std::array<engine::Ref<engine::UILabel>, kRows> rankLabels, rankNameLabels, rankDsitanceLabels;
    float rankInterval = 0.5f;
    float rankTime = 0;
    std::vector<ClientData::CCRoomPlayer> rankList;
    engine::Ref<engine::GameObject> endEffect;
    engine::Ref<engine::GameObject> endRank;  // with the child "RankLabel"
    bool showEnd = false;
    engine::Ref<engine::GameObject> endpanel_multi, backButton;
    std::array<engine::Ref<engine::GameObject>, kRows> endRankItems;
    std::array<engine::Ref<engine::UILabel>, kRows> endNameLabels, endDsitanceLabels, endTimeLabels;
    std::string txMyRank;  // the template of the own end row's marker
    engine::Ref<engine::UILabel> playerTip;
    float dis = 0;  // km
    float cal = 0;

    void StartCountdown(int counts);
    void StartWaitCountdown(float seconds);
    void ShowEndEffect();
    void ShowEndRank();
    void ShowEndView();
    // Brings rankList in step with the member list and sorts it into place order.
    void Ranking();
    // Shows a tip for 3 s; nothing gives it a text.
    void ShowPlayerTip(const std::string& text);
    // The end rows' labels from their children; nothing calls it (the scene sets them).
    void SetEndItem();
    // Sorts rankList by user id; nothing calls it.
    void SortUserid();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateLiveValues();
    void UpdateRankRows();
    void DistanceRaceEndCheck();
    void FillEndPanel();
    void MarkOwnRow(engine::GameObject& row);
    void HidePlayerTip();
    [[nodiscard]] static bool Shown(const engine::Ref<engine::GameObject>& object);

    std::array<bool, kRows> rowGone_{};
    engine::Ref<engine::GameObject> myRankMarker_;
};

}  // namespace cyclingrooms
