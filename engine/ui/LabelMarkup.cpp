/*
 * Turns marked-up text into styled runs in one left-to-right scan over bytes. Parse stops at each
 * "[" and asks ReadTag whether a tag starts there; if so, it flushes the plain text before it
 * through AppendText and lets the tag change the current Style. Strip joins the text of those
 * runs, while TagLength asks ReadTag directly, so both agree on what counts as a tag. Escape
 * writes the form that ReadTag reads back as a literal "[".
 */
#include "engine/ui/LabelMarkup.h"

#include <optional>

namespace engine {

namespace {

struct Style {
    // Never empty during a parse: Parse pushes the base colour first, and "[-]" pops only while
    // more than one is left, so back() is valid.
    std::vector<Color> colors;  // the stack; the last one is in force
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    ScriptPosition script = ScriptPosition::Normal;
    std::string url;
};

// One recognised tag: its length in the text and what it does to the style (or the literal it
// stands for).
struct Tag {
    std::size_t length = 0;
    std::optional<char> literal;
    // Null only when literal is set, which is why Parse tests literal before calling it.
    void (*apply)(Style&, std::string_view argument) = nullptr;
    // A view into the parsed text, so a Tag must not outlive that text.
    std::string_view argument;
};

bool IsHexColor(std::string_view body) {
    return (body.size() == 6 || body.size() == 8) && Color::FromHex(body).has_value();
}

std::optional<Tag> ReadTag(std::string_view text, std::size_t at) {
    // Must come before the general case: the body of "[[]" is itself a "[", which the
    // nested-bracket test below would turn down as plain text.
    if (text.substr(at, 3) == "[[]")
        return Tag{3, '[', nullptr, {}};
    const std::size_t close = text.find(']', at + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::string_view body = text.substr(at + 1, close - at - 1);
    // In "[x[b]" the first "]" closes the inner bracket. Rejecting the outer one lets Parse move
    // on and still find "[b]".
    if (body.find('[') != std::string_view::npos)
        return std::nullopt;
    // The length covers both brackets: for "[b]" at offset 4, close is 6 and the length is 3.
    Tag tag{close - at + 1, std::nullopt, nullptr, body};

    struct Named {
        std::string_view name;
        void (*apply)(Style&, std::string_view);
    };
    static constexpr Named kNamed[] = {
        {"-",
         [](Style& s, std::string_view) {
             if (s.colors.size() > 1)
                 s.colors.pop_back();
         }},
        {"b", [](Style& s, std::string_view) { s.bold = true; }},
        {"/b", [](Style& s, std::string_view) { s.bold = false; }},
        {"i", [](Style& s, std::string_view) { s.italic = true; }},
        {"/i", [](Style& s, std::string_view) { s.italic = false; }},
        {"u", [](Style& s, std::string_view) { s.underline = true; }},
        {"/u", [](Style& s, std::string_view) { s.underline = false; }},
        {"s", [](Style& s, std::string_view) { s.strikethrough = true; }},
        {"/s", [](Style& s, std::string_view) { s.strikethrough = false; }},
        {"sub", [](Style& s, std::string_view) { s.script = ScriptPosition::Subscript; }},
        {"/sub", [](Style& s, std::string_view) { s.script = ScriptPosition::Normal; }},
        {"sup", [](Style& s, std::string_view) { s.script = ScriptPosition::Superscript; }},
        {"/sup", [](Style& s, std::string_view) { s.script = ScriptPosition::Normal; }},
        {"/url", [](Style& s, std::string_view) { s.url.clear(); }},
        {"c", [](Style&, std::string_view) {}},
        {"/c", [](Style&, std::string_view) {}},
    };
    // The whole body must match, case included, so "[B]" and "[b ]" stay text.
    for (const Named& named : kNamed)
        if (body == named.name) {
            tag.apply = named.apply;
            return tag;
        }
    // The link ends at the first "]", so it cannot contain a bracket itself. An empty link has the
    // same effect as "[/url]".
    if (body.substr(0, 4) == "url=") {
        tag.argument = body.substr(4);
        tag.apply = [](Style& s, std::string_view link) { s.url = std::string(link); };
        return tag;
    }
    if (IsHexColor(body)) {
        // Dereferencing is fine because IsHexColor has just parsed the same body successfully.
        tag.apply = [](Style& s, std::string_view hex) { s.colors.push_back(*Color::FromHex(hex)); };
        return tag;
    }
    return std::nullopt;
}

bool SameStyle(const TextRun& run, const Style& style) {
    return run.color == style.colors.back() && run.bold == style.bold && run.italic == style.italic &&
           run.underline == style.underline && run.strikethrough == style.strikethrough &&
           run.script == style.script && run.url == style.url;
}

void AppendText(std::vector<TextRun>& runs, const Style& style, std::string_view piece) {
    if (piece.empty())
        return;
    // Opens a new run only when the style differs from the last one, so tags that change nothing
    // do not split text: "a[c]b" gives the single run "ab".
    if (runs.empty() || !SameStyle(runs.back(), style)) {
        runs.push_back(TextRun{std::string(), style.colors.back(), style.bold, style.italic, style.underline,
                               style.strikethrough, style.script, style.url});
    }
    runs.back().text.append(piece);
}

}  // namespace

std::vector<TextRun> LabelMarkup::Parse(std::string_view text, const Color& baseColor) {
    std::vector<TextRun> runs;
    Style style;
    style.colors.push_back(baseColor);
    std::size_t plainStart = 0;
    std::size_t at = 0;
    // For "x[b]y", the tag is found at 1, "x" is flushed, both offsets move to 4, and the final
    // append adds "y" in bold.
    while ((at = text.find('[', at)) != std::string_view::npos) {
        const std::optional<Tag> tag = ReadTag(text, at);
        if (!tag) {
            // Not a tag: plainStart stays where it is, so the bracket is flushed later with the
            // text around it.
            ++at;
            continue;
        }
        AppendText(runs, style, text.substr(plainStart, at - plainStart));
        if (tag->literal) {
            AppendText(runs, style, std::string_view(&*tag->literal, 1));
        } else {
            tag->apply(style, tag->argument);
        }
        at += tag->length;
        plainStart = at;
    }
    AppendText(runs, style, text.substr(plainStart));
    return runs;
}

std::string LabelMarkup::Strip(std::string_view text) {
    std::string plain;
    // The base colour has no influence on the text, so any colour would do.
    for (const TextRun& run : Parse(text, Color::white())) plain += run.text;
    return plain;
}

// Zero also covers offsets at or past the end, so a caller can keep adding the result to its
// offset until it gets 0.
std::size_t LabelMarkup::TagLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '[')
        return 0;
    const std::optional<Tag> tag = ReadTag(text, at);
    return tag ? tag->length : 0;
}

// "a[b]" becomes "a[[]b]". A "]" needs no change because a tag can start only at a "[".
std::string LabelMarkup::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '[') {
            escaped += "[[]";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace engine
