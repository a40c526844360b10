#pragma once
// The older race's own display, kept as the older family has it though its race scene shows the
// shared stage's display instead: while the race runs, the workout values, the race clock, the
// progress towards the target, the place and the live rows by place; after a distance race's end,
// the end rows with each member's distance and time, then the end view. Names are other users'
// texts and are escaped before they reach the mark-up.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "games/rooms/olderrowing/BGDRCountDown.h"

namespace olderrowing {

class BGDRGameUIControl : public engine::Component {
public:
    static constexpr std::size_t kRows = 6;

    static inline engine::InstanceSlot<BGDRGameUIControl> Instance;

    engine::Ref<BGDRCountDown> countdownScript;
    engine::Ref<engine::UILabel> nameLabel;
    engine::Ref<engine::UILabel> speedLabel;
    engine::Ref<engine::UILabel> distanceLabel;
    engine::Ref<engine::UILabel> timeLabel;
    engine::Ref<engine::UILabel> hrLabel;
    engine::Ref<engine::UILabel> calorieLabel;
    engine::Ref<engine::UILabel> rankLabel;
    engine::Ref<engine::UILabel> targetLabel;
    engine::Ref<engine::UIProgressBar> completeProgress;
    engine::Ref<engine::GameObject> rankContent;
    engine::Ref<engine::GameObject> endRank;
    std::array<engine::Ref<engine::UILabel>, kRows> rankNameLabels;
    std::array<engine::Ref<engine::UILabel>, kRows> rankDistanceLabels;
    std::array<engine::Ref<engine::UILabel>, kRows> endNameLabels;
    std::array<engine::Ref<engine::UILabel>, kRows> endDistanceLabels;
    std::array<engine::Ref<engine::UILabel>, kRows> endTimeLabels;
    engine::Ref<engine::GameObject> endView;

    void SetUserInfo();
    void UpdateGameInfo();
    void UpdateRankView();
    void ShowEndView();
    // Would fill the row labels from the children of rankContent and endRank named "NameLabel",
    // "DistanceLabel" and "TimeLabel"; the scene wires them, so nothing calls these.
    void SetRankView();
    void SetEndRankView();
    void StartCountdown(int counts);
    void StartWaitCountdown(float counts);
    void ShowWinView() {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace olderrowing
