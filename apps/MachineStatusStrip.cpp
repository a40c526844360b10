/*
 * Builds two wrapped texts, the machine's state and the list of keys, and draws them one under the
 * other. HeightFor and Paint build them through the same StateText and KeysText, so the measured
 * height fits what is painted as long as both work with the same width. The counts and held keys
 * come from the plug-in, the set rates from the controls, and all are read anew on each call.
 */
#include "apps/MachineStatusStrip.h"

#include <algorithm>

#include "engine/text/NumberFormat.h"

namespace {

constexpr engine::Color32 kBackground{28, 30, 36, 255};
constexpr engine::Color kStateColor{0.9f, 0.92f, 0.95f, 1.f};
constexpr engine::Color kKeysColor{0.6f, 0.65f, 0.72f, 1.f};

engine::TextRequest Wrapped(std::string text, const engine::Color& color, int width) {
    engine::TextRequest request =
        engine::TextRequest::Plain(std::move(text), color, MachineStatusStrip::kTextSize);
    // Takes a margin off both sides: a width of 400 wraps at 384. In a strip of 16 pixels or less
    // the wrap width stays at 1 instead of reaching zero or below.
    request.wrapWidth = std::max(1, width - 2 * MachineStatusStrip::kMargin);
    return request;
}

// The order of the tests decides what shows: a connected link is reported by its device name
// first, then binding, and scanning only when neither holds.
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
    // Names are joined in the table's order, not the order of pressing: left pressed before up
    // still reads "up+left".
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

engine::TextRequest MachineStatusStrip::StateText(int width) const {
    return Wrapped(StateLine(), kStateColor, width);
}

engine::TextRequest MachineStatusStrip::KeysText(int width) {
    return Wrapped(KeysLine(), kKeysColor, width);
}

// One margin in all, which Paint splits in half above and below the texts: heights of 20 and 40
// make a strip of 68, with 4 pixels free at the top and 4 at the bottom.
int MachineStatusStrip::HeightFor(engine::TextPainter& text, int width) const {
    return text.Render(StateText(width)).height + text.Render(KeysText(width)).height + kMargin;
}

void MachineStatusStrip::Paint(engine::Canvas& canvas) const {
    canvas.Clear(kBackground);
    const engine::TextImage& state = canvas.text().Render(StateText(canvas.width()));
    const float top = static_cast<float>(kMargin) / 2.f;
    canvas.DrawText(state, engine::Vector2(kMargin, top), 1.f);
    // The keys start where the state text ends, so they move down when that text wraps onto more
    // lines.
    canvas.DrawText(canvas.text().Render(KeysText(canvas.width())),
                    engine::Vector2(kMargin, top + static_cast<float>(state.height)), 1.f);
}
