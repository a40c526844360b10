/*
 * Writes the plan and record texts by joining strings, and reads them back through the JSON
 * reader. Both readers go through ReadAll, which wraps and parses the text in ParseList and then
 * hands each element to ReadStep or ReadGroup. Failure travels up as an empty optional, and the
 * public readers turn it into a log line and an empty vector. Writers and readers share the key
 * names, so a key must change on both sides.
 */
#include "training/rowing/BTTrainingTexts.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/web/JsonReply.h"

namespace rowing {
namespace {

using Json = engine::JsonReply::Json;

// The reader of back-end texts reads JSON objects, so a stored list is read as the one member of
// an object around it.
constexpr std::string_view kListKey = "list";

// `list` points into the document that `reply` holds, so the two are kept together and the pointer
// must not be used after the reply is gone.
struct StoredList {
    engine::JsonReply reply;
    const Json* list;
};

std::optional<StoredList> ParseList(std::string_view text, const std::string& what) {
    std::string wrapped;
    // The 5 counts the characters added around key and text: two before the key, two after it and
    // the closing brace. A text of [] becomes {"list":[]}.
    wrapped.reserve(text.size() + kListKey.size() + 5);
    wrapped.append("{\"").append(kListKey).append("\":").append(text).append("}");
    std::optional<engine::JsonReply> reply = engine::JsonReply::Parse(wrapped, what);
    if (!reply)
        return std::nullopt;
    const Json* list = reply->List(reply->root(), kListKey);
    if (!list)
        return std::nullopt;
    return StoredList{std::move(*reply), list};
}

void LogUnreadable(const std::string& what) {
    engine::Log::Warning("rowing", what + " is not what it should be; it reads as empty");
}

// The title must be present but is not compared with the known types, so a step of an unknown type
// still reads.
std::optional<BTGlobal::Target> ReadStep(const engine::JsonReply& reply, const Json& element) {
    std::optional<std::string> title = reply.Text(element, "type");
    const std::optional<float> value = title ? reply.Float(element, "value") : std::nullopt;
    if (!value)
        return std::nullopt;
    return BTGlobal::Target{std::move(*title), *value};
}

// Each value is read only if the one before it was, so `speed` is set only when all four are, and
// one test covers the whole group.
std::optional<BTGlobal::SportData> ReadGroup(const engine::JsonReply& reply, const Json& element) {
    const std::optional<int> time = reply.Int(element, "time");
    const std::optional<float> distance = time ? reply.Float(element, "distance") : std::nullopt;
    const std::optional<float> calories = distance ? reply.Float(element, "calories") : std::nullopt;
    const std::optional<float> speed = calories ? reply.Float(element, "speed") : std::nullopt;
    if (!speed)
        return std::nullopt;
    return BTGlobal::SportData{*time, *distance, *calories, *speed};
}

// Every element read by `read`, or none when one of them does not read.
template <class Entry, class Read>
std::optional<std::vector<Entry>> ReadAll(std::string_view text, const std::string& what, Read read) {
    const std::optional<StoredList> stored = ParseList(text, what);
    if (!stored)
        return std::nullopt;
    std::vector<Entry> entries;
    for (const Json& element : *stored->list) {
        std::optional<Entry> entry = read(stored->reply, element);
        // One bad element drops the whole list, so a run never gets a plan with a gap. An empty
        // list is no failure: it gives an empty vector, and the callers log nothing.
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace

std::string BTTrainingTexts::PlanText(std::int32_t type, std::int32_t value, std::int32_t relax,
                                      std::int32_t groups) {
    // Any type other than Distance is written as time.
    const std::string work =
        type == Distance ? "{\"type\":\"distance\",\"value\":" : "{\"type\":\"time\",\"value\":";
    std::string text = "[";
    for (std::int32_t group = 0; group < groups; ++group)
        text +=
            work + std::to_string(value) + "},{\"type\":\"relax\",\"value\":" + std::to_string(relax) + "},";
    // Each group leaves a trailing comma, which JSON does not allow. With zero or negative groups
    // the text is still "[", nothing is removed and the result is "[]".
    if (text.back() == ',')
        text.pop_back();
    return text + "]";
}

std::vector<BTGlobal::Target> BTTrainingTexts::ReadPlan(std::string_view text) {
    const std::string what = "the plan text";
    std::optional<std::vector<BTGlobal::Target>> steps = ReadAll<BTGlobal::Target>(text, what, ReadStep);
    if (!steps) {
        LogUnreadable(what);
        return {};
    }
    // Three groups are stored as six elements and run as five steps. The guard is needed because
    // pop_back on an empty vector is undefined.
    if (!steps->empty())
        steps->pop_back();
    return std::move(*steps);
}

std::string BTTrainingTexts::RecordText(const std::vector<BTGlobal::SportData>& groups) {
    using engine::text::Shortest;
    std::string text = "[";
    // The floats go through Shortest because std::to_string would write 250.5 as 250.500000.
    for (const BTGlobal::SportData& group : groups)
        text += "{\"time\":" + std::to_string(group.time) + ",\"distance\":" + Shortest(group.distance) +
                ",\"calories\":" + Shortest(group.calories) + ",\"speed\":" + Shortest(group.speed) + "},";
    if (text.back() == ',')
        text.pop_back();
    return text + "]";
}

std::vector<BTGlobal::SportData> BTTrainingTexts::ReadRecord(std::string_view text) {
    const std::string what = "the record text";
    std::optional<std::vector<BTGlobal::SportData>> groups =
        ReadAll<BTGlobal::SportData>(text, what, ReadGroup);
    if (!groups) {
        LogUnreadable(what);
        return {};
    }
    // All groups are kept here, while ReadPlan drops its last element.
    return std::move(*groups);
}

}  // namespace rowing
