#pragma once
// The names of the numbered objects of the class screens: "Sprite (0)", "Label (3)", the way the
// scenes name the icons, labels, ticks and rows that the components find by number.

#include <string>
#include <string_view>

namespace classes {

[[nodiscard]] inline std::string IndexedName(std::string_view name, int index) {
    return std::string(name) + " (" + std::to_string(index) + ")";
}

}  // namespace classes
