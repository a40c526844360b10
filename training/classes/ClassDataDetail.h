#pragma once
// The record detail (BikeClassDataDetail, SkiClassDataDetail): one stored class record of the
// shown page, rebuilt from its texts every time the view opens — its date, length, calories,
// distance, mean power and heart rate, the two curves and the heart-rate bars, which are removed
// when the view closes. A record text that is not what the view expects reads as empty.

#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "training/classes/ClassCurvesPanel.h"
#include "training/classes/ClassFamily.h"
#include "training/classes/ClassTrainingRecord.h"

namespace classes {

template <class Family>
class ClassDataDetail : public ClassCurvesPanel {
public:
    engine::Ref<engine::UILabel> labelSportTime;
    engine::Ref<engine::UILabel> labelCalories;
    engine::Ref<engine::UILabel> labelDistance;
    engine::Ref<engine::UILabel> labelAvgPower;
    engine::Ref<engine::UILabel> labelAvgHeart;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowFigures(const ClassTrainingRecord& record);
    void ShowCurves(const ClassTrainingRecord& record);
};

using BikeClassDataDetail = ClassDataDetail<BikeFamily>;
using SkiClassDataDetail = ClassDataDetail<SkiFamily>;

extern template class ClassDataDetail<BikeFamily>;
extern template class ClassDataDetail<SkiFamily>;

}  // namespace classes
