/*
 * Makes a menu button's plan the active one in the shared BTGlobal state, then swaps the menu for
 * the preview. A click runs SetData first and switches the panels only when it succeeds, so the
 * preview turns active with the new plan already in place. A preset comes from a fixed table, a
 * self-made plan from its stored text.
 */
#include "training/rowing/BTMenuButtons.h"

#include <vector>

#include "engine/core/Log.h"
#include "games/common/ObjectSwitch.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTTrainingTexts.h"

namespace rowing {
namespace {

struct Preset {
    std::vector<BTGlobal::Target> steps;
    float estimate;  // minutes
};

Preset PresetOf(BTButtonTarget::Type type) {
    switch (type) {
        case BTButtonTarget::Type::Target15:
            // The relaxes take 2 of the 15.5 minutes, which leaves 13.5 for 2250 m: 4.5 minutes a
            // group, or 3 minutes per 500 m.
            return {{{"distance", 750}, {"relax", 1}, {"distance", 750}, {"relax", 1}, {"distance", 750}},
                    15.5f};
        case BTButtonTarget::Type::Target30:
            return {{{"time", 10}, {"relax", 2}, {"time", 10}, {"relax", 2}, {"time", 10}}, 34};
        case BTButtonTarget::Type::Target60:
            break;
    }
    return {{{"time", 15}, {"relax", 4}, {"time", 15}, {"relax", 4}, {"time", 15}}, 53};
}

}  // namespace

void BTPlanPickButton::OnClick() {
    if (SetData())
        ToStartUI();
}

void BTPlanPickButton::ToStartUI() const {
    gamekit::SetActive(fromPannel, false);
    gamekit::SetActive(fromButton, false);
    gamekit::SetActive(toPannel, true);
    gamekit::SetActive(toButton, true);
}

bool BTButtonTarget::SetData() {
    Preset preset = PresetOf(type);
    BTGlobal::targetList = std::move(preset.steps);
    BTGlobal::smoothTime = preset.estimate;
    BTGlobal::isSelfTarget = false;
    BTGlobal::trainingTitle = title;
    return true;
}

bool BTButtonSelfTarget::SetData() {
    // Checked before anything is written, so a failed pick leaves the active plan as it was. The
    // sign test comes first, as a negative id would turn huge in the cast.
    if (id < 0 || static_cast<std::size_t>(id) >= BTGlobal::targetListSelfStr.size()) {
        engine::Log::Warning("rowing", "there is no self-made plan " + std::to_string(id) + " to pick");
        return false;
    }
    const BTGlobal::TargetStr& plan = BTGlobal::targetListSelfStr[static_cast<std::size_t>(id)];
    BTGlobal::tIndex = id;
    BTGlobal::trainingTitle = plan.targetTitle;
    BTGlobal::targetList = BTTrainingTexts::ReadPlan(plan.targetData);
    BTGlobal::isSelfTarget = true;
    return true;
}

}  // namespace rowing
