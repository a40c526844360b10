#pragma once
// The result panel's figures: each time the panel is shown it writes the workout's time (mm:ss),
// distance (whole metres), calories and mean strokes per minute into its labels, starts the
// statistics upload (once per run) and silences the scene's sound object.
//
// On the panel of a rowing target training the figures are the plan's totals (TargetRunTotals),
// which already hold every finished group, the last one included; the target run has uploaded each
// group as it finished, so the panel uploads nothing more.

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
    struct Figures {
        float seconds;
        float metres;
        int calories;
        int strokes;
    };
    // The live workout, or the plan's totals in target training.
    [[nodiscard]] Figures Result() const;
    void Show(const Figures& result) const;
};

}  // namespace gamekit
