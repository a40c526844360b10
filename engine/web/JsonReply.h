#pragma once
// A parsed JSON reply and the reading rules that go with it (what the reply means is its
// client's business):
// - the reply is a JSON object, or the request's handling ends with a logged reason;
// - a value read as text is a JSON string unchanged, or a JSON number in its decimal form exactly
//   as the reply wrote it ("2.50" stays "2.50", 12 is "12");
// - every key a reader asks for must be present; JSON null is allowed only where the reader says
//   so, and then reads as the reader's default;
// - a key that repeats in one object reads as its last value.
// A failed read logs why, naming the source, the key and the reason but never the reply's text.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/web/JsonValue.h"

namespace engine {

class JsonReply {
public:
    using Json = JsonValue;
    enum class Null { Fails, ReadsAsDefault };

    // Parses `body`; `source` names the request in log lines (e.g. the script's name).
    [[nodiscard]] static std::optional<JsonReply> Parse(std::string_view body, std::string source);

    JsonReply(JsonReply&&) noexcept = default;
    JsonReply& operator=(JsonReply&&) noexcept = default;
    // Not copyable: the values point into texts this reply owns.
    JsonReply(const JsonReply&) = delete;
    JsonReply& operator=(const JsonReply&) = delete;

    [[nodiscard]] const Json& root() const { return values_.front(); }
    [[nodiscard]] const std::string& source() const { return source_; }

    // Silent tests: the key is present in the object; the key is present and holds null.
    [[nodiscard]] static bool Has(const Json& object, std::string_view key);
    [[nodiscard]] static bool IsNull(const Json& object, std::string_view key);

    // The value of a key that must be present (null included); logs and gives nullptr otherwise.
    [[nodiscard]] const Json* Find(const Json& object, std::string_view key) const;

    // A JSON string or number of this reply as text; no text for other kinds (logged).
    [[nodiscard]] std::optional<std::string> AsText(const Json& value) const;

    // Readers of one key of an object of this reply. With Null::ReadsAsDefault a JSON null gives
    // the default ("" for texts, an empty list for lists); otherwise null fails like a missing key.
    [[nodiscard]] std::optional<std::string> Text(const Json& object, std::string_view key,
                                                  Null null = Null::Fails) const;
    // Whole and decimal numbers: JSON numbers, or JSON strings holding one.
    [[nodiscard]] std::optional<int> Int(const Json& object, std::string_view key) const;
    [[nodiscard]] std::optional<float> Float(const Json& object, std::string_view key) const;
    [[nodiscard]] const Json* Object(const Json& object, std::string_view key) const;
    // An array; its elements are read in the order received.
    [[nodiscard]] const Json* List(const Json& object, std::string_view key, Null null = Null::Fails) const;

private:
    JsonReply(std::vector<Json> values, std::unique_ptr<char[]> texts, std::string source);
    void Fail(std::string_view key, std::string_view why) const;

    std::vector<Json> values_;       // in document order, the root first
    std::unique_ptr<char[]> texts_;  // the characters of every text, key and number of the values
    std::string source_;
};

}  // namespace engine
