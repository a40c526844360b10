/*
 * Picks the children of a parent that take a cell and puts them in order. Children filters first
 * and then sorts what is left with a stable sort. For name order it uses NaturalLess, which walks
 * both names together and hands digit runs to DigitRun.
 */
#include "engine/ui/LayoutOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digit run starting at i, without leading zeros (one "0" kept for an all-zero run).
std::string_view DigitRun(std::string_view s, std::size_t& i) {
    // The caller's index ends up behind the whole run, zeros included; only the returned view is
    // shortened.
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    std::string_view run = s.substr(start, i - start);
    while (run.size() > 1 && run.front() == '0') run.remove_prefix(1);
    return run;
}

}  // namespace

bool LayoutOrder::NaturalLess(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const std::string_view x = DigitRun(a, i);
            const std::string_view y = DigitRun(b, j);
            // Without leading zeros the longer run is the larger number, so "2" comes before "10"
            // by length alone. Equal lengths compare digit by digit. Nothing is converted to an
            // integer, so long runs cannot overflow.
            if (x.size() != y.size())
                return x.size() < y.size();
            if (x != y)
                return x < y;
            // Runs of equal value count as the same, so "Item02" and "Item2" tie and keep their
            // sibling order.
            continue;
        }
        // Compared as unsigned so that UTF-8 bytes above 127 sort after ASCII even where char is
        // signed.
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // One name is used up, and the one with less left comes first: "Item" before "Item2". When
    // both are used up the result is false, as a sort needs for equal names.
    return a.size() - i < b.size() - j;
}

std::vector<Transform*> LayoutOrder::Children(const Transform& parent, bool hideInactive,
                                              LayoutSorting sorting, const Compare& compare) {
    std::vector<Transform*> children;
    for (Transform* child : parent.children()) {
        const GameObject& object = child->gameObject();
        // A row destroyed this frame is still a child until the frame ends; it takes no cell.
        if (object.destroyRequested() || (hideInactive && !object.activeSelf()))
            continue;
        children.push_back(child);
    }
    if (sorting == LayoutSorting::Alphabetic) {
        std::stable_sort(children.begin(), children.end(), [](const Transform* x, const Transform* y) {
            return NaturalLess(x->gameObject().name(), y->gameObject().name());
        });
    } else if (sorting == LayoutSorting::Custom && compare) {
        // The caller's compare must be a strict ordering, false for equal children, or the sort
        // has undefined behaviour.
        std::stable_sort(children.begin(), children.end(),
                         [&](const Transform* x, const Transform* y) { return compare(*x, *y); });
    }
    return children;
}

}  // namespace engine
