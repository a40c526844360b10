/*
 * Turns form texts into checked values or into the refusal a script sends back. Where a check
 * returns an optional ScriptReply, an empty one means "go on"; with Id it is the reverse, and an
 * empty result means a bad text. Numbers go through std::from_chars, which ignores the locale and
 * does not throw.
 */
#include "standins/backend/ScriptChecks.h"

#include <algorithm>
#include <charconv>

#include "standins/backend/BackendMessages.h"
#include "standins/backend/CommunityMessages.h"

namespace standins::backend {
namespace {

// Characters of a text already checked to be UTF-8: every byte but the continuation bytes.
std::size_t Characters(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them alone.
    // "划船" has six bytes and counts as 2.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The number must fill the whole text: "12" gives 12, while "", " 12", "+12", "12a" and a value
// too large for int give nullopt. "-3" does parse, so the caller has to check the range.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<ScriptReply> ScriptChecks::WithoutUser(const ScriptRequest& request) {
    if (request.userid != 0)
        return std::nullopt;
    return ScriptReply::RefusedField(messages::kMissingField, "userid");
}

// The page is written only after every check has passed, so a refusal leaves it as it was. The
// anchor is taken over as text, without a check of its form.
std::optional<ScriptReply> ScriptChecks::ReadPage(const FormFields& form, Page& page) {
    if (const auto missing = form.FirstMissing({"start", "count", "addtime"}))
        return ScriptReply::RefusedField(messages::kMissingField, *missing);
    const auto start = WholeNumber(form.Text("start"));
    if (!start || *start < 0)
        return ScriptReply::RefusedField(messages::kBadNumber, "start");
    const auto count = WholeNumber(form.Text("count"));
    if (!count || *count < 1)
        return ScriptReply::RefusedField(messages::kBadNumber, "count");
    page.start = *start;
    // A count of 500 becomes 100 and 20 stays 20; a count of 0 was already refused above, not
    // raised to 1.
    page.count = std::min(*count, kMaxPageSize);
    page.anchor = form.Text("addtime");
    return std::nullopt;
}

std::optional<std::int64_t> ScriptChecks::Id(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

// A field that is absent is refused even with `mayBeEmpty`, which only lets a present but empty
// text through. The limit itself is still allowed: with a limit of 10, ten characters pass and
// eleven do not.
std::optional<ScriptReply> ScriptChecks::CheckTypedText(const FormFields& form, std::string_view field,
                                                        std::size_t limit, bool mayBeEmpty) {
    const std::string* text = form.Find(field);
    if (!text)
        return ScriptReply::RefusedField(messages::kMissingField, field);
    if (text->empty() && !mayBeEmpty)
        return ScriptReply::Refused(messages::kTextEmpty);
    if (Characters(*text) > limit)
        return ScriptReply::Refused(std::string(messages::kTooLong) + std::to_string(limit) +
                                    std::string(messages::kTooLongEnd));
    return std::nullopt;
}

}  // namespace standins::backend
