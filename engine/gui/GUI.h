#pragma once
// The immediate-mode overlay. Components call these from their OnGUI hook, once per frame after the
// late updates; every call draws one control in that frame's pass. Rectangles are in screen pixels
// with the origin at the top left and y growing downward.
//
// Each pass is recorded, so a front end can draw it and a test can read it. A click reaches a button
// in the pass after it happened: a pointer click (press and release at one place), or a click by
// caption from a test. Typing goes to the text field that was clicked last.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct GUIStyle {
    int fontSize = 14;
    Color textColor = Color::white();
};

enum class GUIControlKind { Label, Button, TextField };

struct GUIControl {
    GUIControlKind kind = GUIControlKind::Label;
    Rect rect;
    std::string text;
    GUIStyle style;
};

class GUI {
public:
    static void Label(const Rect& rect, const std::string& text, const GUIStyle& style = GUIStyle{});
    // True in the pass that takes a click on it.
    static bool Button(const Rect& rect, const std::string& caption, const GUIStyle& style = GUIStyle{});
    // The field's text after this pass's typing.
    [[nodiscard]] static std::string TextField(const Rect& rect, const std::string& text,
                                               const GUIStyle& style = GUIStyle{});

    // The controls of the last finished pass, in drawing order.
    [[nodiscard]] static const std::vector<GUIControl>& lastPass();
    // Clicks, in the next pass, the first button of that caption. False (nothing queued) when the
    // last pass drew no such button.
    static bool ClickButton(std::string_view caption);
    // Clicks at a point (top-left origin) in the next pass, as a front end's pointer does.
    static void ClickAt(const Vector2& point);
    // Puts text into the index-th text field of the next pass (counted in drawing order).
    static void SetFieldText(int index, std::string text);

private:
    static void Install();
    static void BeginPass();
    static void EndPass();
    static void Reset();
};

}  // namespace engine
