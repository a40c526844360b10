#pragma once
// A parsed JSON reply of the back end and the reading rules every client shares:
// - the reply is a JSON object, or the request's handling ends with a logged reason;
// - `state` is compared as text: the JSON string "0" is a refusal, the number 0 is not;
// - a value read as text is a JSON string unchanged, or a JSON number in its decimal form exactly
//   as the reply wrote it ("2.50" stays "2.50", 12 is "12");
// - every key a reader asks for must be present; JSON null is allowed only where the reader says
//   so, and then reads as the reader's default.
// A failed read logs why, naming the source, the key and the reason but never the reply's text.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace engine {

class JsonReply {
public:
    using Json = nlohmann::json;
    enum class Null { Fails, ReadsAsDefault };

    // Parses `body`; `source` names the request in log lines (e.g. the script's name).
    [[nodiscard]] static std::optional<JsonReply> Parse(std::string_view body, std::string source);

    JsonReply(JsonReply&&) = default;
    JsonReply& operator=(JsonReply&&) = default;
    // Not copyable: the exact number texts belong to the values of this reply.
    JsonReply(const JsonReply&) = delete;
    JsonReply& operator=(const JsonReply&) = delete;

    [[nodiscard]] const Json& root() const { return root_; }
    [[nodiscard]] const std::string& source() const { return source_; }

    // True when the reply's `state` is the JSON string `expected`.
    [[nodiscard]] bool StateIs(std::string_view expected) const;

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
    JsonReply(Json root, std::unordered_map<const Json*, std::string> numberTexts, std::string source);
    void Fail(std::string_view key, std::string_view why) const;

    Json root_;
    // The text of every decimal fraction as the reply wrote it, by its value's address.
    std::unordered_map<const Json*, std::string> numberTexts_;
    std::string source_;
};

}  // namespace engine
