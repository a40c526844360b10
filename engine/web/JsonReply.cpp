#include "engine/web/JsonReply.h"

#include <simdjson.h>

#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"

namespace engine {
namespace ondemand = simdjson::ondemand;

namespace {

// Deeper nesting than any reply has is refused, so that reading a hostile reply cannot exhaust
// the stack.
constexpr std::size_t kMaxDepth = 256;

// One reader per thread: it keeps its buffers from reply to reply.
ondemand::parser& Parser() {
    thread_local ondemand::parser parser;
    return parser;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?. The on-demand reader
// classifies a number by its first character only; its text is checked here.
bool IsJsonNumber(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    if (i < text.size() && text[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == text.size();
}

// A token as the on-demand reader gives it, without the white space that follows it.
std::string_view WithoutTrailingSpace(std::string_view token) {
    while (!token.empty() &&
           (token.back() == ' ' || token.back() == '\t' || token.back() == '\n' || token.back() == '\r'))
        token.remove_suffix(1);
    return token;
}

// A key's length and three of its characters: keys that differ in them need no comparison.
std::uint32_t KeyHash(std::string_view key) {
    if (key.empty())
        return 0;
    const auto at = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(key[i]));
    };
    return (static_cast<std::uint32_t>(key.size()) << 24) ^ (at(0) << 16) ^ (at(key.size() / 2) << 8) ^
           at(key.size() - 1);
}

// Short keys compare faster in place than through a call.
bool SameCharacters(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

const char* KindName(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            return "null";
        case JsonValue::Kind::Object:
            return "an object";
        case JsonValue::Kind::List:
            return "a list";
        case JsonValue::Kind::Boolean:
            return "a boolean";
        case JsonValue::Kind::Text:
            return "a text";
        case JsonValue::Kind::Number:
            return "a number";
    }
    return "a value";
}

}  // namespace

// Fills the value block of one reply from simdjson's on-demand reader, in document order. It visits
// every value, and so checks every value: the on-demand reader checks only what it is asked for.
//
// The block's texts live in one buffer that the reply keeps: first a copy of the body, which the
// reader reads and where numbers stay as written, then the unescaped keys and texts. Each of those
// is shorter than its JSON form and the forms do not overlap, so the body's length holds them all;
// both parts are followed by the spare bytes that the reader's wide loads and stores may touch.
class JsonTreeBuilder {
public:
    JsonTreeBuilder(ondemand::parser& parser, std::string_view body)
        : parser_(parser),
          buffer_(std::make_unique_for_overwrite<char[]>(2 * (body.size() + simdjson::SIMDJSON_PADDING))),
          bodySize_(body.size()),
          unescaped_(bodySize_ + simdjson::SIMDJSON_PADDING) {
        std::memcpy(buffer_.get(), body.data(), body.size());
        std::memset(buffer_.get() + body.size(), 0, simdjson::SIMDJSON_PADDING);
        // Room for a value per eight bytes: few replies need more; those grow the block.
        values_.reserve(body.size() / 8 + 1);
    }

    [[nodiscard]] simdjson::padded_string_view input() const {
        return simdjson::padded_string_view(buffer_.get(), bodySize_, bodySize_ + simdjson::SIMDJSON_PADDING);
    }

    simdjson::error_code Document(ondemand::document& document) {
        ondemand::json_type type;
        if (const auto error = document.type().get(type))
            return error;
        if (type == ondemand::json_type::object || type == ondemand::json_type::array) {
            ondemand::value root;
            if (const auto error = document.get_value().get(root))
                return error;
            if (const auto error = Value(root, {}, 0))
                return error;
        } else if (const auto error = RootScalar(document, type)) {
            return error;
        }
        // Past the last token the reader has no location left to give.
        const bool atEnd = document.current_location().error() == simdjson::OUT_OF_BOUNDS;
        return atEnd ? simdjson::SUCCESS : simdjson::TRAILING_CONTENT;
    }

    std::vector<JsonValue> TakeValues() { return std::move(values_); }
    std::unique_ptr<char[]> TakeTexts() { return std::move(buffer_); }

private:
    simdjson::error_code Value(ondemand::value& value, std::string_view key, std::size_t depth) {
        ondemand::json_type type;
        if (const auto error = value.type().get(type))
            return error;
        const std::size_t at = Open(key);
        switch (type) {
            case ondemand::json_type::object:
                return Object(value, at, depth);
            case ondemand::json_type::array:
                return List(value, at, depth);
            default:
                return Scalar(value, type, at);
        }
    }

    simdjson::error_code Object(ondemand::value& value, std::size_t at, std::size_t depth) {
        if (depth >= kMaxDepth)
            return simdjson::DEPTH_ERROR;
        ondemand::object object;
        if (const auto error = value.get_object().get(object))
            return error;
        std::uint32_t count = 0;
        for (auto field : object) {
            ondemand::raw_json_string rawKey;
            if (const auto error = field.key().get(rawKey))
                return error;
            std::string_view key;
            if (const auto error = Unescape(rawKey, key))
                return error;
            ondemand::value member;
            if (const auto error = field.value().get(member))
                return error;
            if (const auto error = Value(member, key, depth + 1))
                return error;
            ++count;
        }
        Close(at, JsonValue::Kind::Object, count);
        return simdjson::SUCCESS;
    }

    simdjson::error_code List(ondemand::value& value, std::size_t at, std::size_t depth) {
        if (depth >= kMaxDepth)
            return simdjson::DEPTH_ERROR;
        ondemand::array array;
        if (const auto error = value.get_array().get(array))
            return error;
        std::uint32_t count = 0;
        for (auto item : array) {
            ondemand::value element;
            if (const auto error = std::move(item).get(element))
                return error;
            if (const auto error = Value(element, {}, depth + 1))
                return error;
            ++count;
        }
        Close(at, JsonValue::Kind::List, count);
        return simdjson::SUCCESS;
    }

    // A string, number, boolean or null.
    simdjson::error_code Scalar(ondemand::value& value, ondemand::json_type type, std::size_t at) {
        JsonValue& target = values_[at];
        switch (type) {
            case ondemand::json_type::string: {
                std::string_view text;
                if (const auto error = Text(value, text))
                    return error;
                Set(target, JsonValue::Kind::Text, text);
                return simdjson::SUCCESS;
            }
            case ondemand::json_type::number: {
                const std::string_view written = WithoutTrailingSpace(value.raw_json_token());
                if (!IsJsonNumber(written))
                    return simdjson::NUMBER_ERROR;
                Set(target, JsonValue::Kind::Number, written);
                return simdjson::SUCCESS;
            }
            case ondemand::json_type::boolean: {
                bool truth = false;
                if (const auto error = value.get_bool().get(truth))
                    return error;
                Set(target, JsonValue::Kind::Boolean, truth ? "true" : "false");
                return simdjson::SUCCESS;
            }
            case ondemand::json_type::null: {
                bool isNull = false;
                if (const auto error = value.is_null().get(isNull))
                    return error;
                return isNull ? simdjson::SUCCESS : simdjson::N_ATOM_ERROR;
            }
            default:
                return simdjson::INCORRECT_TYPE;
        }
    }

    // A document that is a single string, number, boolean or null is no reply; it is read only to
    // tell what it is. Each getter also refuses a document with more than one token.
    simdjson::error_code RootScalar(ondemand::document& document, ondemand::json_type type) {
        JsonValue& root = values_[Open({})];
        switch (type) {
            case ondemand::json_type::string:
                root.kind_ = JsonValue::Kind::Text;
                return document.get_string().error();
            case ondemand::json_type::number:
                root.kind_ = JsonValue::Kind::Number;
                return document.get_double().error();
            case ondemand::json_type::boolean:
                root.kind_ = JsonValue::Kind::Boolean;
                return document.get_bool().error();
            case ondemand::json_type::null: {
                bool isNull = false;
                if (const auto error = document.is_null().get(isNull))
                    return error;
                return isNull ? simdjson::SUCCESS : simdjson::N_ATOM_ERROR;
            }
            default:
                return simdjson::INCORRECT_TYPE;
        }
    }

    simdjson::error_code Text(ondemand::value& value, std::string_view& text) {
        ondemand::raw_json_string raw;
        if (const auto error = value.get_raw_json_string().get(raw))
            return error;
        return Unescape(raw, text);
    }

    // Unescapes straight into the reply's buffer, which has room for every text of the body.
    simdjson::error_code Unescape(ondemand::raw_json_string raw, std::string_view& text) {
        auto* at = reinterpret_cast<std::uint8_t*>(buffer_.get() + unescaped_);
        const simdjson::error_code error = parser_.unescape(raw, at).get(text);
        unescaped_ = static_cast<std::size_t>(reinterpret_cast<char*>(at) - buffer_.get());
        return error;
    }

    // Appends a value standing under `key` and gives its place in the block.
    std::size_t Open(std::string_view key) {
        JsonValue& value = values_.emplace_back();
        value.key_ = key.data();
        value.keySize_ = static_cast<std::uint32_t>(key.size());
        value.keyHash_ = KeyHash(key);
        return values_.size() - 1;
    }

    static void Set(JsonValue& value, JsonValue::Kind kind, std::string_view text) {
        value.kind_ = kind;
        value.text_ = text.data();
        value.textSize_ = static_cast<std::uint32_t>(text.size());
    }

    // A list or object is complete once every value inside it follows it in the block.
    void Close(std::size_t at, JsonValue::Kind kind, std::uint32_t count) {
        JsonValue& value = values_[at];
        value.kind_ = kind;
        value.count_ = count;
        value.extent_ = static_cast<std::uint32_t>(values_.size() - at);
        if (kind == JsonValue::Kind::Object)
            value.uniqueKeys_ = HasUniqueKeys(value);
    }

    // Told for the small objects whose members lie side by side (the rows of a list), from the
    // keys' hashes: two members of one hash count as a repeat.
    static bool HasUniqueKeys(const JsonValue& object) {
        constexpr std::uint32_t kMaxMembers = 32;
        if (object.extent_ != object.count_ + 1 || object.count_ > kMaxMembers)
            return false;
        const JsonValue* members = &object + 1;
        for (std::uint32_t i = 1; i < object.count_; ++i)
            for (std::uint32_t j = 0; j < i; ++j)
                if (members[i].keyHash_ == members[j].keyHash_)
                    return false;
        return true;
    }

    ondemand::parser& parser_;
    std::vector<JsonValue> values_;
    std::unique_ptr<char[]> buffer_;
    std::size_t bodySize_ = 0;
    std::size_t unescaped_ = 0;  // where the next unescaped text goes
};

// --- JsonValue ---------------------------------------------------------------------------------

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind_ != Kind::Object)
        return nullptr;
    const std::uint32_t hash = KeyHash(key);
    const auto matches = [&](const JsonValue& member) {
        return member.keyHash_ == hash && SameCharacters(member.key(), key);
    };
    const JsonValue* found = nullptr;
    // Members that hold no list or object lie side by side: read without following extents.
    if (extent_ == count_ + 1) {
        for (const JsonValue* member = this + 1; member != this + extent_; ++member) {
            if (!matches(*member))
                continue;
            found = member;
            if (uniqueKeys_)
                break;
        }
        return found;
    }
    for (const JsonValue& member : *this)
        if (matches(member))
            found = &member;
    return found;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    static const JsonValue none;
    const JsonValue* found = Find(key);
    return found ? *found : none;
}

const JsonValue& JsonValue::operator[](std::size_t index) const {
    static const JsonValue none;
    if (kind_ != Kind::List || index >= count_)
        return none;
    Iterator element = begin();
    for (std::size_t i = 0; i < index; ++i) ++element;
    return *element;
}

const JsonValue& JsonValue::EmptyList() {
    static const JsonValue empty = [] {
        JsonValue list;
        list.kind_ = Kind::List;
        return list;
    }();
    return empty;
}

// --- JsonReply ---------------------------------------------------------------------------------

JsonReply::JsonReply(std::vector<Json> values, std::unique_ptr<char[]> texts, std::string source)
    : values_(std::move(values)), texts_(std::move(texts)), source_(std::move(source)) {}

std::optional<JsonReply> JsonReply::Parse(std::string_view body, std::string source) {
    ondemand::parser& parser = Parser();
    JsonTreeBuilder builder(parser, body);
    ondemand::document document;
    simdjson::error_code error = parser.iterate(builder.input()).get(document);
    if (!error)
        error = builder.Document(document);
    if (error) {
        // The reader's messages never quote the reply, which may carry a secret.
        Log::Error("web", source + ": reply is not JSON (" + simdjson::error_message(error) + ")");
        return std::nullopt;
    }
    JsonReply reply(builder.TakeValues(), builder.TakeTexts(), std::move(source));
    if (!reply.root().isObject()) {
        Log::Error("web", reply.source_ + ": reply is " + KindName(reply.root()) + ", not a JSON object");
        return std::nullopt;
    }
    return reply;
}

void JsonReply::Fail(std::string_view key, std::string_view why) const {
    std::string line = source_ + ": ";
    if (!key.empty())
        line += "key \"" + std::string(key) + "\" ";
    Log::Error("web", line + std::string(why));
}

bool JsonReply::Has(const Json& object, std::string_view key) {
    return object.Find(key) != nullptr;
}

bool JsonReply::IsNull(const Json& object, std::string_view key) {
    const Json* found = object.Find(key);
    return found && found->isNull();
}

const JsonReply::Json* JsonReply::Find(const Json& object, std::string_view key) const {
    if (!object.isObject()) {
        Fail(key, std::string("is asked of ") + KindName(object) + ", not of an object");
        return nullptr;
    }
    const Json* found = object.Find(key);
    if (!found)
        Fail(key, "is missing");
    return found;
}

std::optional<std::string> JsonReply::AsText(const Json& value) const {
    if (value.isText() || value.isNumber())
        return std::string(value.text());
    Fail({}, std::string("a text was expected, not ") + KindName(value));
    return std::nullopt;
}

std::optional<std::string> JsonReply::Text(const Json& object, std::string_view key, Null null) const {
    const Json* value = Find(object, key);
    if (!value)
        return std::nullopt;
    if (value->isNull()) {
        if (null == Null::ReadsAsDefault)
            return std::string();
        Fail(key, "is null");
        return std::nullopt;
    }
    if (!value->isText() && !value->isNumber()) {
        Fail(key, std::string("is ") + KindName(*value) + ", not a text");
        return std::nullopt;
    }
    return std::string(value->text());
}

std::optional<int> JsonReply::Int(const Json& object, std::string_view key) const {
    const std::optional<std::string> text = Text(object, key);
    if (!text)
        return std::nullopt;
    const std::optional<int> value = text::TryParseInt(*text);
    if (!value)
        Fail(key, "is not a whole number");
    return value;
}

std::optional<float> JsonReply::Float(const Json& object, std::string_view key) const {
    const std::optional<std::string> text = Text(object, key);
    if (!text)
        return std::nullopt;
    const std::optional<float> value = text::TryParseFloat(*text);
    if (!value)
        Fail(key, "is not a number");
    return value;
}

const JsonReply::Json* JsonReply::Object(const Json& object, std::string_view key) const {
    const Json* value = Find(object, key);
    if (!value)
        return nullptr;
    if (!value->isObject()) {
        Fail(key, std::string("is ") + KindName(*value) + ", not an object");
        return nullptr;
    }
    return value;
}

const JsonReply::Json* JsonReply::List(const Json& object, std::string_view key, Null null) const {
    const Json* value = Find(object, key);
    if (!value)
        return nullptr;
    if (value->isNull() && null == Null::ReadsAsDefault)
        return &Json::EmptyList();
    if (!value->isList()) {
        Fail(key, std::string("is ") + KindName(*value) + ", not a list");
        return nullptr;
    }
    return value;
}

}  // namespace engine
