#pragma once
// One value of a parsed JSON text, read-only. Texts are unescaped; numbers keep the text they were
// written with ("2.50", "1e2", a 30-digit integer), so that nothing is lost to a binary form.
//
// The values of one text lie in one block that their reader owns (JsonReply), in document order:
// a list or an object is followed by everything inside it. A value finds its children by their
// distance from itself, so the block and its texts can move with their owner.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace engine {

class JsonValue {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Number, Text, List, Object };

    // Walks the elements of a list or the members of an object, in the order received.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = JsonValue;
        using difference_type = std::ptrdiff_t;
        using pointer = const JsonValue*;
        using reference = const JsonValue&;

        Iterator() = default;
        explicit Iterator(const JsonValue* at) : at_(at) {}
        reference operator*() const { return *at_; }
        pointer operator->() const { return at_; }
        Iterator& operator++() {
            at_ += at_->extent_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const JsonValue* at_ = nullptr;
    };

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] bool isNull() const { return kind_ == Kind::Null; }
    [[nodiscard]] bool isBoolean() const { return kind_ == Kind::Boolean; }
    [[nodiscard]] bool isNumber() const { return kind_ == Kind::Number; }
    [[nodiscard]] bool isText() const { return kind_ == Kind::Text; }
    [[nodiscard]] bool isList() const { return kind_ == Kind::List; }
    [[nodiscard]] bool isObject() const { return kind_ == Kind::Object; }

    // A text's characters, a number as written, "true" or "false"; "" for null, lists and objects.
    [[nodiscard]] std::string_view text() const { return {text_, textSize_}; }
    // The key this value stands under in its object; "" for a value that is no member.
    [[nodiscard]] std::string_view key() const { return {key_, keySize_}; }

    // Elements of a list or members of an object; 0 for every other kind.
    [[nodiscard]] std::size_t size() const { return count_; }
    [[nodiscard]] bool empty() const { return count_ == 0; }
    [[nodiscard]] Iterator begin() const { return Iterator(this + 1); }
    [[nodiscard]] Iterator end() const { return Iterator(this + extent_); }

    // The member of an object under `key`; the last one when the key repeats, as a later value
    // replaces an earlier one. None when the key is absent or this is not an object.
    [[nodiscard]] const JsonValue* Find(std::string_view key) const;
    // Shorthands for readers that treat an absent value like null: the member under `key`, the
    // element at `index` of a list, or a shared null value when there is none.
    [[nodiscard]] const JsonValue& operator[](std::string_view key) const;
    [[nodiscard]] const JsonValue& operator[](std::size_t index) const;

    // A shared empty list, for readers that read a null list as one.
    [[nodiscard]] static const JsonValue& EmptyList();

private:
    friend class JsonTreeBuilder;

    const char* text_ = "";
    const char* key_ = "";
    std::uint32_t textSize_ = 0;
    std::uint32_t keySize_ = 0;
    std::uint32_t count_ = 0;
    std::uint32_t extent_ = 1;   // this value and every value inside it
    std::uint32_t keyHash_ = 0;  // spares most key comparisons of a lookup
    Kind kind_ = Kind::Null;
    bool uniqueKeys_ = false;  // an object known to hold no key twice: a lookup ends at its match
};

}  // namespace engine
