#pragma once
// The list texts of a class record: the values of a list joined by "," between "[" and "]", with
// no spaces ("[]" for an empty list); whole numbers in decimal, decimal fractions in their general
// text of at most 7 significant digits ("[0,20,40]", "[0,68.33789,70.1]").
//
// Reading a stored text back is strict: a text that is not bracketed, holds an entry that is no
// number of its kind, or holds more entries than any class takes reads as an empty list, with a
// log line naming the field.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace classes {

class ClassListText {
public:
    // Far more than the samples of the longest class (one every 5 s for 66 minutes).
    static constexpr std::size_t kMaxEntries = 10000;

    [[nodiscard]] static std::string SetJSONList(const std::vector<float>& values);
    [[nodiscard]] static std::string SetJSONList(const std::vector<int>& values);

    // `field` names the text in log lines ("powerlist", ...).
    [[nodiscard]] static std::vector<float> ReadFloats(std::string_view text, std::string_view field);
    [[nodiscard]] static std::vector<int> ReadInts(std::string_view text, std::string_view field);

    ClassListText() = delete;
};

}  // namespace classes
