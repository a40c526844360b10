#pragma once
// The create button of the new-team view: disabled (grey caption) until enough members are
// chosen, enabled (white caption) within the bounds, its caption the count chosen of the most.

#include <string>

#include "app/kit/KelvoButtonBase.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/UILabel.h"

namespace teams {

class CreateGroupButton : public KelvoButtonBase {
public:
    static constexpr engine::Color kDisabledCaption{0.53f, 0.53f, 0.53f, 1.f};
    static constexpr engine::Color kEnabledCaption{1.f, 1.f, 1.f, 1.f};

    // Wired in the template.
    engine::Ref<engine::UILabel> infoLabel;

    // The state (and the caption's colour when it changes), and the caption "完成(count)".
    void SetButton(bool enable, const std::string& count);
    void DoOnClick() override;
};

}  // namespace teams
