#pragma once
// The strip under the application in the window: the simulated machine's state (its link, the
// rowing machine's rate and strokes, the bicycle's speed, the ski machine's cadence and presses,
// the direction keys held) and, under it, the keys that drive it; each wrapped to the strip's width.

#include <string>

#include "apps/MachineControls.h"
#include "engine/render/Canvas.h"
#include "standins/plugin/SimulatedPlugin.h"

class MachineStatusStrip {
public:
    static constexpr int kHeight = 80;  // window pixels: four lines of text
    static constexpr int kTextSize = 14;

    MachineStatusStrip(standins::SimulatedPlugin& plugin, const MachineControls& controls);

    void Paint(engine::Canvas& canvas) const;
    [[nodiscard]] std::string StateLine() const;
    [[nodiscard]] static std::string KeysLine();

private:
    standins::SimulatedPlugin& plugin_;
    const MachineControls& controls_;
};
