/*
 * Turns two profile texts into a body-mass index, a band text and a level, and puts them on
 * labels. Evaluate is static and touches no view state: it parses both texts, computes the index
 * and looks it up in a table of bands. Compute feeds it the global height and weight at start, so
 * a later profile change shows only after another Compute.
 */
#include "app/views/HealthControl.h"

#include <optional>

#include "app/state/AppGlobal.h"
#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"

namespace {

struct Band {
    float below;  // upper bound of the band, exclusive
    const char* text;
    int level;
};

// Underweight and overweight share a level.
constexpr Band kBands[] = {
    {18.5f, "偏瘦", 1}, {24.f, "健康", 0}, {30.f, "偏胖", 1}, {35.f, "轻度肥胖", 2}, {40.f, "中度肥胖", 3},
};
constexpr Band kTopBand = {0.f, "重度肥胖", 4};

std::optional<float> ReadNumber(const char* what, const std::string& text) {
    const auto value = engine::text::TryParseFloat(text);
    if (!value)
        engine::Log::Warning("views", std::string("HealthControl: the ") + what + " is no number; BMI 0");
    return value;
}

}  // namespace

HealthControl::Evaluation HealthControl::Evaluate(const std::string& height, const std::string& weight) {
    const std::optional<float> h = ReadNumber("height", height);
    const std::optional<float> w = ReadNumber("weight", weight);
    Evaluation result;
    // The factor 0.0001 turns square centimetres into square metres: 170 cm and 65 kg give 65 /
    // 2.89, about 22.5, level 0. Otherwise bmi stays 0 and lands in the first band, level 1.
    if (h && w && *h > 0 && *w > 0)
        result.bmi = *w / (*h * *h * 0.0001f);
    // The first match wins, so kBands must stay in ascending order: 24.0 is not below 24 and falls
    // to the next band, while 40 and above match none and keep kTopBand.
    Band band = kTopBand;
    for (const Band& candidate : kBands)
        if (result.bmi < candidate.below) {
            band = candidate;
            break;
        }
    result.text = band.text;
    result.level = band.level;
    return result;
}

void HealthControl::Start() {
    ResizeUI();
    Compute();
}

void HealthControl::Update() {
    KeyControl();
}

void HealthControl::Compute() {
    const Evaluation evaluation = Evaluate(AppGlobal::height, AppGlobal::weight);
    // The tables yield levels 0 to 4, exactly the five entries of levels and levelColors; a
    // further level needs an entry in both.
    const auto level = static_cast<std::size_t>(evaluation.level);
    if (levelLabel) {
        levelLabel->SetText(levels[level]);
        levelLabel->SetColor(levelColors[level]);
    }
    if (evaluateLabel)
        evaluateLabel->SetText(evaluation.text);
    if (weightLabel)
        weightLabel->SetText(AppGlobal::weight);
    if (bmiLabel)
        bmiLabel->SetText(engine::text::Fixed(evaluation.bmi, 1));
}
