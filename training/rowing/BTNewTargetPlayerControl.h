#pragma once
// The step sequencer of the target run: it walks the active plan (BTGlobal.targetList) step by
// step while the run goes and is not paused. A work group ("time" in minutes or "distance" in
// metres) starts with the machine's counters and the statistics at 0, fills its bar and hint and
// ends when its clock or its distance passes the target; then the group is closed: its figures
// show on the relax panel, go into the run totals and BTGlobal.sportDataList, the record text of
// the run so far is saved (BTPhp) and the group's statistics are uploaded (AppPhp). A relax
// counts down on its panel and ends on time or by the skip button. The plan ends after its last
// step (or at once when it has none): the result panel opens in place of the run screen.
//
// It also moves the lane: the texture tiling follows the speed, the tint is blue below 40 strokes
// a minute and red above, and the boat's particles and ripple show while the boat moves.
//
// Sections of the implementation: the sequencer, the group close, the lane.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

namespace rowing {

class BTNewTargetPlayerControl : public engine::Component {
public:
    enum class TrainingModel : std::int32_t { Time = 0, Distance = 1, Relax = 2 };

    static constexpr int kRedTempo = 40;  // strokes a minute

    static inline engine::InstanceSlot<BTNewTargetPlayerControl> Instance;

    std::int32_t pIndex = 0;
    std::int32_t pLastIndex = -1;
    std::int32_t pIndexSport = 0;  // work groups finished
    std::int32_t pIndexCount = 0;  // steps of the plan
    std::string currentItem;
    float currentValue = 0;
    TrainingModel trainingModel = TrainingModel::Time;
    bool isChange = false;
    float pGameTime = 0;      // seconds in the current step
    float totalGameTime = 0;  // seconds of the run, relax included, pauses not
    float speed = 0;
    std::vector<float> speedlist;  // one speed a second of the current work group
    float interval = 0;
    std::int32_t sportTime = 0;
    float sportDistance = 0;
    std::int32_t sportCalories = 0;

    engine::Ref<engine::UILabel> labelHint;
    engine::Ref<engine::UIProgressBar> progressFront;
    engine::Ref<engine::UILabel> pStart;
    engine::Ref<engine::UILabel> pEnd;
    engine::Ref<engine::UILabel> labelTotalTime;
    engine::Ref<engine::GameObject> UIButtons;
    engine::Ref<engine::GameObject> UIRelax;
    engine::Ref<engine::UIProgressBar> progressFrontRelax;
    engine::Ref<engine::UILabel> labelRelaxHint;
    engine::Ref<engine::UILabel> labelRelaxTimeCount;
    engine::Ref<engine::UILabel> labelTitleHint;
    engine::Ref<engine::UILabel> labelRelaxTime;
    engine::Ref<engine::UILabel> labelRelaxDistance;
    engine::Ref<engine::UILabel> labelRelaxCalories;
    engine::Ref<engine::UILabel> labelRelaxSpeed;
    engine::Ref<engine::GameObject> pannelMain;
    engine::Ref<engine::GameObject> pannelResult;

    // The lane: its surface (tiling and tint), the boat's and the wake's particles, the ripple.
    engine::Ref<engine::GameObject> pre;
    engine::Ref<engine::ParticleSystem> player;
    engine::Ref<engine::ParticleSystem> txRoad;
    engine::Ref<engine::GameObject> txBoWen;
    engine::AnimationCurve curveXValue = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float durationXValue = 1;
    float tiling_X = 0;
    float lastTiling_X = 0;
    float targetTiling_X = 0;
    float timeXValue = 0;
    bool isChangeXValue = false;
    bool isMax = true;

    void Init();
    void SetSpeed();
    void SetPeriodChange();
    void SetTotalTime();
    void SetPeriodData();
    void SavePeriodData();
    void SetJSONList();
    // The relax cut short: the next step is set up in the next running frame.
    void JumpRelax();

    void SetX();
    void SetColor();
    void SetPlayer();

protected:
    void Awake() override { Init(); }
    void Update() override;
    void OnDestroy() override { Instance.Clear(this); }

private:
    [[nodiscard]] bool PlanDone() const { return pIndex >= pIndexCount; }
    void AdvanceRelax(float t, float v);
    // The group's figures and bar; true once the group passed its target.
    bool AdvanceGroup(float t, float v);
    void CloseGroup();
    void EndPlan();
    void SetLaneTint(const engine::Color& color) const;
};

}  // namespace rowing
