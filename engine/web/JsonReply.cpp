#include "engine/web/JsonReply.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

using Json = JsonReply::Json;

// Builds the value tree like nlohmann's own reader, and also keeps the text of every decimal
// fraction, which the tree alone would turn into a double.
class ReplyBuilder final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        Json* parent = stack_.empty() ? nullptr : stack_.back();
        Add(value);
        if (parent && parent->is_array()) {
            fractionsInLists_.push_back({parent->get_ptr<Json::array_t*>(), parent->size() - 1, text});
        } else if (parent) {
            numberTexts_[&(*parent)[key_]] = text;
        }
        return true;
    }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& key) override {
        key_ = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        errorByte_ = position;
        return false;
    }

    [[nodiscard]] std::size_t errorByte() const { return errorByte_; }
    Json TakeRoot() { return std::move(root_); }

    // The addresses of values in lists are final only once every list is complete.
    std::unordered_map<const Json*, std::string> TakeNumberTexts() {
        for (auto& fraction : fractionsInLists_)
            numberTexts_[&(*fraction.list)[fraction.index]] = std::move(fraction.text);
        return std::move(numberTexts_);
    }

private:
    struct FractionInList {
        Json::array_t* list;  // the list's storage keeps its address while the tree is built
        std::size_t index;
        std::string text;
    };

    template <class Value>
    bool Add(Value&& value) {
        Slot() = Json(std::forward<Value>(value));
        return true;
    }
    bool Open(Json container) {
        Json& slot = Slot();
        slot = std::move(container);
        stack_.push_back(&slot);
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }
    // Where the next value goes: the root, the end of the open list or the current key.
    Json& Slot() {
        if (stack_.empty())
            return root_;
        Json& parent = *stack_.back();
        if (parent.is_array())
            return parent.emplace_back();
        return parent[key_];
    }

    Json root_;
    std::vector<Json*> stack_;
    std::string key_;
    std::unordered_map<const Json*, std::string> numberTexts_;
    std::vector<FractionInList> fractionsInLists_;
    std::size_t errorByte_ = 0;
};

const char* KindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        default:
            return "a value";
    }
}

}  // namespace

JsonReply::JsonReply(Json root, std::unordered_map<const Json*, std::string> numberTexts, std::string source)
    : root_(std::move(root)), numberTexts_(std::move(numberTexts)), source_(std::move(source)) {}

std::optional<JsonReply> JsonReply::Parse(std::string_view body, std::string source) {
    ReplyBuilder builder;
    if (!Json::sax_parse(body.begin(), body.end(), &builder)) {
        // The reader's own message quotes the reply, which may carry a secret: give the place only.
        Log::Error("web", source + ": reply is not JSON (error at byte " +
                              std::to_string(builder.errorByte()) + ")");
        return std::nullopt;
    }
    Json root = builder.TakeRoot();
    if (!root.is_object()) {
        Log::Error("web", source + ": reply is " + KindName(root) + ", not a JSON object");
        return std::nullopt;
    }
    return JsonReply(std::move(root), builder.TakeNumberTexts(), std::move(source));
}

void JsonReply::Fail(std::string_view key, std::string_view why) const {
    std::string line = source_ + ": ";
    if (!key.empty())
        line += "key \"" + std::string(key) + "\" ";
    Log::Error("web", line + std::string(why));
}

bool JsonReply::StateIs(std::string_view expected) const {
    const auto found = root_.find("state");
    return found != root_.end() && found->is_string() && found->get_ref<const std::string&>() == expected;
}

bool JsonReply::Has(const Json& object, std::string_view key) {
    return object.is_object() && object.contains(key);
}

bool JsonReply::IsNull(const Json& object, std::string_view key) {
    if (!object.is_object())
        return false;
    const auto found = object.find(key);
    return found != object.end() && found->is_null();
}

const JsonReply::Json* JsonReply::Find(const Json& object, std::string_view key) const {
    if (!object.is_object()) {
        Fail(key, std::string("is asked of ") + KindName(object) + ", not of an object");
        return nullptr;
    }
    const auto found = object.find(key);
    if (found == object.end()) {
        Fail(key, "is missing");
        return nullptr;
    }
    return &*found;
}

std::optional<std::string> JsonReply::AsText(const Json& value) const {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return value.dump();
    if (value.is_number_float()) {
        const auto text = numberTexts_.find(&value);
        return text != numberTexts_.end() ? text->second : value.dump();
    }
    Fail({}, std::string("a text was expected, not ") + KindName(value));
    return std::nullopt;
}

std::optional<std::string> JsonReply::Text(const Json& object, std::string_view key, Null null) const {
    const Json* value = Find(object, key);
    if (!value)
        return std::nullopt;
    if (value->is_null()) {
        if (null == Null::ReadsAsDefault)
            return std::string();
        Fail(key, "is null");
        return std::nullopt;
    }
    if (!value->is_string() && !value->is_number()) {
        Fail(key, std::string("is ") + KindName(*value) + ", not a text");
        return std::nullopt;
    }
    return AsText(*value);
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
    if (!value->is_object()) {
        Fail(key, std::string("is ") + KindName(*value) + ", not an object");
        return nullptr;
    }
    return value;
}

const JsonReply::Json* JsonReply::List(const Json& object, std::string_view key, Null null) const {
    static const Json empty = Json::array();
    const Json* value = Find(object, key);
    if (!value)
        return nullptr;
    if (value->is_null() && null == Null::ReadsAsDefault)
        return &empty;
    if (!value->is_array()) {
        Fail(key, std::string("is ") + KindName(*value) + ", not a list");
        return nullptr;
    }
    return value;
}

}  // namespace engine
