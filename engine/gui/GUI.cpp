/*
 * Runs the overlay as a series of passes over one process-wide state. Input queued in the "next"
 * slots becomes current in BeginPass, is offered to the controls in the order they are drawn, and
 * whatever is left is dropped in EndPass. Each drawing call also records its control, and EndPass
 * publishes that record for lastPass and ClickButton. Drawing and queueing calls go through
 * Install first, so the first of them hooks the passes into the loop.
 */
#include "engine/gui/GUI.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/text/Utf.h"
#include "engine/ui/PrimaryPointer.h"

namespace engine {

namespace {

constexpr float kClickSlop = 10.f;  // pixels between press and release that still make a click

// Fields are known by their place in drawing order alone, so focusedField and the keys of
// fieldTexts hold only while the same fields are drawn in the same order.
struct OverlayState {
    std::vector<GUIControl> current;
    std::vector<GUIControl> last;
    // Requests for the pass being drawn and for the next one.
    std::optional<std::string> captionClick;
    std::optional<Vector2> pointClick;
    std::map<int, std::string> fieldTexts;
    std::optional<std::string> nextCaptionClick;
    std::optional<Vector2> nextPointClick;
    std::map<int, std::string> nextFieldTexts;
    // Where the pending press began, in overlay coordinates; empty while no press waits for its
    // release.
    std::optional<Vector2> pressAt;
    int fieldsThisPass = 0;
    int focusedField = -1;
};

OverlayState& state() {
    static OverlayState s;
    return s;
}

// The pointer in overlay coordinates (top-left origin).
Vector2 ToOverlay(const Vector2& screen) {
    // On a screen 600 pixels high, a pointer at y 590 from the bottom becomes y 10 from the top.
    return Vector2(screen.x, static_cast<float>(Screen::height()) - screen.y);
}

void TakePointerClick(OverlayState& s) {
    const PrimaryPointer pointer = PrimaryPointer::Read();
    const Vector2 at = ToOverlay(pointer.position);
    // The press is stored before the release is tested, so a tap that starts and ends within one
    // frame still makes a click.
    if (pointer.down)
        s.pressAt = at;
    if (pointer.up && s.pressAt) {
        // The limit is inclusive: a press at (100, 50) released at (106, 58) moved exactly 10
        // pixels and clicks at the release point. A longer drag is forgotten.
        if (Vector2::Distance(*s.pressAt, at) <= kClickSlop)
            s.nextPointClick = at;
        s.pressAt.reset();
    }
}

// Taking a click clears it, so of several buttons with the same caption, or overlapping at the
// point, only the first one drawn reports it.
bool TakeClick(OverlayState& s, const Rect& rect, std::string_view caption) {
    if (s.captionClick && *s.captionClick == caption) {
        s.captionClick.reset();
        return true;
    }
    if (s.pointClick && rect.Contains(*s.pointClick)) {
        s.pointClick.reset();
        return true;
    }
    return false;
}

// Drops control characters but keeps bytes from 0x80 up, so multi-byte characters survive. The
// unsigned cast matters where char is signed, since those bytes would otherwise compare as
// negative.
std::string TypedInto(std::string text) {
    const std::string& typed = Input::inputString();
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            text += c;
    // Backspace acts after the typed characters: "a" with "b" typed in the same frame ends as "a".
    // The length check keeps length - 1 from wrapping on an empty text.
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        const std::size_t length = text::Utf16Length(text);
        if (length > 0)
            text = text::Left(text, length - 1);
    }
    return text;
}

}  // namespace

void GUI::Install() {
    // The initializer of a static local runs once, so later calls register nothing again.
    static const bool installed = [] {
        Loop::AddSystem(FramePhase::BeforeOverlay, &GUI::BeginPass);
        Loop::AddSystem(FramePhase::AfterOverlay, &GUI::EndPass);
        Loop::AddResetHook(&GUI::Reset);
        return true;
    }();
    (void)installed;
}

void GUI::BeginPass() {
    OverlayState& s = state();
    s.current.clear();
    s.fieldsThisPass = 0;
    // Must come before the exchanges below, so that a release seen now is delivered in this very
    // pass. It replaces a point queued by ClickAt.
    TakePointerClick(s);
    // Exchanging empties the "next" slots, so a request lives for one pass and one made during
    // drawing waits for the following pass.
    s.captionClick = std::exchange(s.nextCaptionClick, std::nullopt);
    s.pointClick = std::exchange(s.nextPointClick, std::nullopt);
    s.fieldTexts = std::exchange(s.nextFieldTexts, {});
}

void GUI::EndPass() {
    OverlayState& s = state();
    s.last = s.current;
    // A click that hit nothing in this pass is gone; it does not wait for a later button.
    s.captionClick.reset();
    // A point still present was taken by no button or field, so it removes the focus. A click
    // taken by a button leaves the focus where it was.
    if (s.pointClick)
        s.focusedField = -1;
    s.pointClick.reset();
    s.fieldTexts.clear();
}

void GUI::Reset() {
    state() = OverlayState{};
}

void GUI::Label(const Rect& rect, const std::string& text, const GUIStyle& style) {
    Install();
    state().current.push_back(GUIControl{GUIControlKind::Label, rect, text, style});
}

bool GUI::Button(const Rect& rect, const std::string& caption, const GUIStyle& style) {
    Install();
    OverlayState& s = state();
    s.current.push_back(GUIControl{GUIControlKind::Button, rect, caption, style});
    return TakeClick(s, rect, caption);
}

// Queued text replaces the caller's text first, then a click may move the focus, then typing is
// appended, so a field clicked in this pass already receives its keys. The text is not kept for
// the next pass: the caller must pass the result back in.
std::string GUI::TextField(const Rect& rect, const std::string& text, const GUIStyle& style) {
    Install();
    OverlayState& s = state();
    const int index = s.fieldsThisPass++;
    std::string result = text;
    if (auto it = s.fieldTexts.find(index); it != s.fieldTexts.end())
        result = it->second;
    if (s.pointClick && rect.Contains(*s.pointClick)) {
        s.focusedField = index;
        s.pointClick.reset();
    }
    if (s.focusedField == index)
        result = TypedInto(std::move(result));
    s.current.push_back(GUIControl{GUIControlKind::TextField, rect, result, style});
    return result;
}

const std::vector<GUIControl>& GUI::lastPass() {
    return state().last;
}

bool GUI::ClickButton(std::string_view caption) {
    Install();
    for (const GUIControl& control : state().last) {
        if (control.kind == GUIControlKind::Button && control.text == caption) {
            // There is one slot, so a second call before the next pass replaces the first caption.
            state().nextCaptionClick = std::string(caption);
            return true;
        }
    }
    return false;
}

void GUI::ClickAt(const Vector2& point) {
    Install();
    state().nextPointClick = point;
}

void GUI::SetFieldText(int index, std::string text) {
    Install();
    // An index that no field reaches in the next pass has no effect, as EndPass clears the texts.
    state().nextFieldTexts[index] = std::move(text);
}

}  // namespace engine
