#pragma once
// Which children a grid or table lays out, and in what order. Sorting by name compares runs of
// digits by their value, so rows named "Item2" come before "Item10" as the rows' builders mean them
// to; children that compare equal keep their sibling order.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Fwd.h"

namespace engine {

enum class LayoutSorting { None, Alphabetic, Custom };

class LayoutOrder {
public:
    using Compare = std::function<bool(const Transform&, const Transform&)>;

    [[nodiscard]] static bool NaturalLess(std::string_view a, std::string_view b);
    // The children to lay out: inactive ones left out when hideInactive, destroyed ones always;
    // sorted as asked (Custom uses compare, and keeps sibling order without one).
    [[nodiscard]] static std::vector<Transform*> Children(const Transform& parent, bool hideInactive,
                                                          LayoutSorting sorting, const Compare& compare);
};

}  // namespace engine
