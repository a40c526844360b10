/*
 * Turns lists of numbers into bracketed, comma-separated text and back, for the curves stored in a
 * record. Writing goes through Join; reading goes through Entries, which cuts the text into views,
 * and then Read, which parses them one by one. Reading is all or nothing: a missing bracket, too
 * many entries or one entry that does not parse gives an empty list and a log line, not a
 * shortened list.
 */
#include "training/classes/ClassListText.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"

namespace classes {
namespace {

template <class T, class Format>
std::string Join(const std::vector<T>& values, Format format) {
    std::string text = "[";
    for (const T& value : values) text += format(value) + ",";
    // The loop leaves a comma after the last value: 1 and 2 give "[1,2," and then "[1,2]". An
    // empty list has no comma, and pop_back would take the opening bracket instead.
    if (!values.empty())
        text.pop_back();
    return text + "]";
}

// The entries between the brackets; none, with a log line, for a text that is not a list.
std::optional<std::vector<std::string_view>> Entries(std::string_view text, std::string_view field) {
    // The length is tested first because front and back need a non-empty view, and the subtraction
    // of 2 below must not wrap around.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
        engine::Log::Warning("classes", std::string(field) + ": the stored list is not bracketed");
        return std::nullopt;
    }
    const std::string_view inner = text.substr(1, text.size() - 2);
    std::vector<std::string_view> entries;
    // "[]" is a valid empty list; without this exit the loop would return one empty entry for it.
    if (inner.empty())
        return entries;
    std::size_t from = 0;
    while (true) {
        // Tested before each push, so exactly kMaxEntries entries pass and one more rejects the
        // whole text.
        if (entries.size() == ClassListText::kMaxEntries) {
            engine::Log::Warning("classes", std::string(field) + ": the stored list holds too many entries");
            return std::nullopt;
        }
        // For "5,,7" the entries are "5", an empty one and "7". Empty entries are kept, also after
        // a trailing comma, and left to the parser to judge.
        const std::size_t comma = inner.find(',', from);
        entries.push_back(
            inner.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos)
            return entries;
        from = comma + 1;
    }
}

template <class T, class Parse>
std::vector<T> Read(std::string_view text, std::string_view field, Parse parse) {
    // The entries are views into the caller's text, so that text must stay alive until the loop
    // has parsed them; the returned values no longer depend on it.
    const std::optional<std::vector<std::string_view>> entries = Entries(text, field);
    if (!entries)
        return {};
    std::vector<T> values;
    values.reserve(entries->size());
    for (std::string_view entry : *entries) {
        const std::optional<T> value = parse(entry);
        if (!value) {
            engine::Log::Warning("classes",
                                 std::string(field) + ": the stored list holds an entry that is no number");
            return {};
        }
        values.push_back(*value);
    }
    return values;
}

}  // namespace

std::string ClassListText::SetJSONList(const std::vector<float>& values) {
    return Join(values, [](float value) { return engine::text::General(value); });
}

std::string ClassListText::SetJSONList(const std::vector<int>& values) {
    return Join(values, [](int value) { return std::to_string(value); });
}

std::vector<float> ClassListText::ReadFloats(std::string_view text, std::string_view field) {
    return Read<float>(text, field,
                       [](std::string_view entry) { return engine::text::TryParseFloat(entry); });
}

std::vector<int> ClassListText::ReadInts(std::string_view text, std::string_view field) {
    return Read<int>(text, field, [](std::string_view entry) { return engine::text::TryParseInt(entry); });
}

}  // namespace classes
