#include "apps/MachineStatusStrip.h"

#include <algorithm>

#include "engine/text/NumberFormat.h"

namespace {

constexpr engine::Color32 kBackground{28, 30, 36, 255};
constexpr engine::Color kStateColor{0.9f, 0.92f, 0.95f, 1.f};
constexpr engine::Color kKeysColor{0.6f, 0.65f, 0.72f, 1.f};
constexpr float kMargin = 8.f;

std::string LinkText(standins::SimDeviceLink& link) {
    if (link.connected())
        return link.deviceName() + " linked";
    if (link.binding())
        return "binding";
    return link.scanning() ? "no machine linked (scanning)" : "no machine linked";
}

std::string HeldKeys(const standins::SimKeys& keys) {
    std::string held;
    const std::pair<standins::SimKey, const char*> names[] = {{standins::SimKey::Up, "up"},
                                                              {standins::SimKey::Down, "down"},
                                                              {standins::SimKey::Left, "left"},
                                                              {standins::SimKey::Right, "right"}};
    for (const auto& [key, name] : names)
        if (keys.held(key))
            held += std::string(held.empty() ? "" : "+") + name;
    return held.empty() ? "none" : held;
}

}  // namespace

MachineStatusStrip::MachineStatusStrip(standins::SimulatedPlugin& plugin, const MachineControls& controls)
    : plugin_(plugin), controls_(controls) {}

std::string MachineStatusStrip::StateLine() const {
    return LinkText(plugin_.link()) + " · rowing " + engine::text::Fixed(controls_.strokeRate(), 0) +
           "/min " + std::to_string(plugin_.rowing().rowingCount()) + " strokes · bike " +
           engine::text::Fixed(controls_.wheelSpeed(), 0) + " m/s · ski " +
           engine::text::Fixed(controls_.skiCadence(), 0) + "/min " +
           std::to_string(plugin_.ski().pressCount()) + " presses · keys " + HeldKeys(plugin_.keys());
}

std::string MachineStatusStrip::KeysLine() {
    std::string line;
    for (const MachineControls::Binding& binding : MachineControls::Bindings())
        line += (line.empty() ? "" : " · ") + binding.keys + " " + binding.action;
    return line;
}

void MachineStatusStrip::Paint(engine::Canvas& canvas) const {
    canvas.Clear(kBackground);
    const int wrap = std::max(1, canvas.width() - 2 * static_cast<int>(kMargin));
    engine::TextRequest state = engine::TextRequest::Plain(StateLine(), kStateColor, kTextSize);
    state.wrapWidth = wrap;
    const engine::TextImage& stateImage = canvas.text().Render(state);
    canvas.DrawText(stateImage, engine::Vector2(kMargin, kMargin / 2.f), 1.f);
    engine::TextRequest keys = engine::TextRequest::Plain(KeysLine(), kKeysColor, kTextSize);
    keys.wrapWidth = wrap;
    canvas.DrawText(canvas.text().Render(keys),
                    engine::Vector2(kMargin, kMargin / 2.f + static_cast<float>(stateImage.height)), 1.f);
}
