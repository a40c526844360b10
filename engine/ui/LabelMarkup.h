#pragma once
// The inline mark-up of labels. A label keeps its text as written; this reads it.
//
//   [RRGGBB] or [RRGGBBAA]  colour from here on (hex digits in any case)
//   [-]                     back to the colour before the last colour tag
//   [b] [/b]  [i] [/i]  [u] [/u]  [s] [/s]     bold, italic, underline, strike-through
//   [sub] [/sub]  [sup] [/sup]                 subscript, superscript
//   [url=LINK] [/url]                          a link over the text between
//   [c] [/c]                                   accepted and ignored (kept for texts that use it)
//   [[]                                        a literal "["
//
// Anything else in brackets is text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class ScriptPosition { Normal, Subscript, Superscript };

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    ScriptPosition script = ScriptPosition::Normal;
    std::string url;
};

class LabelMarkup {
public:
    // The text as a reader sees it: recognised tags removed, "[[]" shown as "[".
    [[nodiscard]] static std::string Strip(std::string_view text);
    // The text cut into runs of one style each, in order; empty runs are left out. Colours start at
    // baseColor; a [-] without an open colour is ignored.
    [[nodiscard]] static std::vector<TextRun> Parse(std::string_view text, const Color& baseColor);
    // Length in bytes of the recognised tag starting at `at`; 0 when none starts there.
    [[nodiscard]] static std::size_t TagLength(std::string_view text, std::size_t at);
    // Makes a text safe to put inside mark-up (a user's name or chat line): every "[" becomes "[[]",
    // so nothing in it can open a tag.
    [[nodiscard]] static std::string Escape(std::string_view text);
};

}  // namespace engine
