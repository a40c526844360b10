#pragma once
// The preview page of the plan picked in the menu: each time it becomes active it shows the plan's
// name and its steps, a preset's steps all at once with its estimated duration, a self-made plan's
// steps a page at a time (turned by BTButtonSelfTrainingPageChange). A row holds the labels
// "LabelId" (the step's number), "LabelValueTitle" and "LabelValue".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "training/rowing/BTPagedRows.h"

namespace rowing {

class BTTargetStart : public engine::Component {
public:
    engine::Ref<engine::UILabel> title;
    engine::Ref<engine::UILabel> time;
    engine::Ref<engine::GameObject> target;      // the preset list area
    engine::Ref<engine::GameObject> targetSelf;  // the self-made list area
    Objects steps;
    Labels labelId;
    Labels labelValueTitle;
    Labels labelValue;
    Objects stepsSelf;
    Labels labelIdSelf;
    Labels labelValueTitleSelf;
    Labels labelValueSelf;
    // Paging of the self-made list.
    static inline BTPageState paging;

    // "距离", "时间", "休息" by the step's title; "" for any other.
    [[nodiscard]] static std::string TranslateTitle(const std::string& targetTitle);
    // "750[sub]m[/sub]" for a distance, mm:ss of the minutes for a time or a relax; "" otherwise.
    [[nodiscard]] static std::string TranslateValue(const std::string& targetTitle, float targetValue);
    // mm:ss of whole seconds of the minutes: 15:30 for 15.5, 100:00 for 100.
    [[nodiscard]] static std::string SetTime(float minutes);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void FillPresetRows() const;
    void FillSelfRows() const;
};

class BTButtonSelfTrainingPageChange : public BTPageChangeButton {
protected:
    BTPageState& Pages() override { return BTTargetStart::paging; }
};

}  // namespace rowing
