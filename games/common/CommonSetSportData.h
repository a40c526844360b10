#pragma once
// The result panel's figures: each time the panel is shown it writes the workout's time (mm:ss),
// distance (whole metres), calories and mean strokes per minute from the live training state into
// its labels, starts the statistics upload and silences the scene's sound object. On the panel of
// a rowing target training it first adds the totals of the plan's finished groups (TargetRunTotals)
// to the live statistics, so that the figures and the upload cover the whole plan; that addition,
// like the upload, happens once per run.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace gamekit {

class CommonSetSportData : public engine::Component {
public:
    engine::Ref<engine::UILabel> labelTime;
    engine::Ref<engine::UILabel> labelDistance;
    engine::Ref<engine::UILabel> labelCalories;
    engine::Ref<engine::UILabel> labelSPM;
    bool isTargetTraining = false;
    engine::Ref<engine::GameObject> audio;

protected:
    void OnEnable() override;

private:
    static void AddPlanTotals();
    // Strokes per minute of the workout; 0 without time.
    [[nodiscard]] float StrokesPerMinute() const;
    void ShowFigures() const;
};

}  // namespace gamekit
