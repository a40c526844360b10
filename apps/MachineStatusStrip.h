#pragma once
// The strip under the application in the window: the simulated machine's state (its link, the
// rowing machine's rate and strokes, the bicycle's speed, the ski machine's cadence and presses,
// the direction keys held) and, under it, the keys that drive it; each wrapped to the strip's width.
// The strip is as tall as its texts need at the window's width, so no line is cut at any size.

#include <string>

#include "apps/MachineControls.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextPainter.h"
#include "standins/plugin/SimulatedPlugin.h"

class MachineStatusStrip {
public:
    static constexpr int kTextSize = 14;  // window pixels
    static constexpr int kMargin = 8;

    MachineStatusStrip(standins::SimulatedPlugin& plugin, const MachineControls& controls);

    // Window pixels that the strip needs at a window width.
    [[nodiscard]] int HeightFor(engine::TextPainter& text, int width) const;
    void Paint(engine::Canvas& canvas) const;
    [[nodiscard]] std::string StateLine() const;
    [[nodiscard]] static std::string KeysLine();

private:
    // The state line, then the keys line, wrapped within the margins of a strip that wide.
    [[nodiscard]] engine::TextRequest StateText(int width) const;
    [[nodiscard]] static engine::TextRequest KeysText(int width);

    standins::SimulatedPlugin& plugin_;
    const MachineControls& controls_;
};
