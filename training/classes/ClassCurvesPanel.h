#pragma once
// What the class result panel and the record detail share: the rider's picture, name and date,
// the power and heart-rate curves of one class with their time-axis ticks, and a bar per
// heart-rate point coloured by its zone. Each of the two fills it from its own source: the result
// from the samples of the class just ridden, thinned to about 100 points; the detail from the
// list texts of a stored record.

#include <array>
#include <string>
#include <vector>

#include "engine/charts/LineChart.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "games/common/ObjectSwitch.h"
#include "training/classes/ClassScreenFit.h"

namespace classes {

class ClassCurvesPanel : public engine::Component {
public:
    static constexpr int kZones = 5;
    // The lower bounds of the zones, from the highest: above 169 zone 0, above 150 zone 1, above 131
    // zone 2, above 113 zone 3, else zone 4.
    static constexpr std::array<float, kZones - 1> kZoneAbove = {169, 150, 131, 113};
    static constexpr float kBarFullHeart = 200;  // heart rate of a full bar
    static constexpr int kTicks = 10;            // the tick step is a tenth of the class

    engine::Ref<engine::UITexture> headTexture;
    engine::Ref<engine::UILabel> labelName;
    engine::Ref<engine::UILabel> labelDateTime;
    engine::Ref<engine::LineChart> powerChart;
    engine::Ref<engine::LineChart> heartChart;
    engine::Ref<engine::GameObject> rangeParent;  // holds the bars
    std::string range;                            // template of a bar
    float offset = 15;                            // bar spacing
    std::array<engine::Color, kZones> rangColor;  // by zone
    // The curves shown.
    std::vector<int> powerListTime;
    std::vector<float> powerList;
    std::vector<int> heartListTime;
    std::vector<float> heartList;
    // Children "Label (1)" ... of the tick row; the first tick is left as the scene has it.
    engine::Ref<engine::GameObject> labelXDate;
    engine::Vector2 standardResolusion{ClassScreenFit::kDesignWidth, ClassScreenFit::kDesignHeight};
    engine::Vector2 usingResolusion{ClassScreenFit::kDesignWidth, ClassScreenFit::kDesignHeight};
    gamekit::ObjectList fullScreens;

    // The zone of a heart rate, 0 (highest) to 4.
    [[nodiscard]] static int ZoneOf(float heart);

protected:
    // The logged-in rider's picture (when there is one) and name, and the date text.
    void ShowRider(const std::string& dateText);
    // Tick i shows mm:ss of i × step.
    void ShowTicks(int step) const;
    // The chart keeps as many points as the lists hold: one axis label (mm:ss) per time, the
    // values in order, then a redraw.
    static void Draw(engine::LineChart* chart, const std::vector<int>& times,
                     const std::vector<float>& values);
    // A bar "range" + i per heart-rate point i.
    void BuildBars() const;
    void RemoveBars() const;
    void FitScreen();
};

}  // namespace classes
