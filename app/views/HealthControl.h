#pragma once
// The health view: the body-mass index of the user's height and weight, with its level and
// evaluation.

#include <array>
#include <string>

#include "app/kit/BaseView.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/UILabel.h"

class HealthControl : public BaseView {
public:
    static constexpr const char* kTemplate = "HealthView";

    struct Evaluation {
        float bmi = 0;
        const char* text = "";
        int level = 0;  // index into levels and levelColors
    };

    // Wired in the template.
    engine::Ref<engine::UILabel> levelLabel;
    engine::Ref<engine::UILabel> evaluateLabel;
    engine::Ref<engine::UILabel> weightLabel;
    engine::Ref<engine::UILabel> bmiLabel;
    std::array<std::string, 5> levels{"A", "B", "C", "D", "E"};
    std::array<engine::Color, 5> levelColors{};

    // Height in centimetres and weight in kilograms as texts; BMI 0 unless both read as numbers
    // above 0.
    [[nodiscard]] static Evaluation Evaluate(const std::string& height, const std::string& weight);
    // Shows the evaluation of the user's profile.
    void Compute();

protected:
    void Start() override;
    void Update() override;
};
