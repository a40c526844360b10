#pragma once
// Small helpers of the course's components: the wired lists are read only within their bounds (a
// course ended early, or scene data with fewer entries than a list's readers expect), and a label
// that is not wired is left out.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace course {

// Entry i of the list, or none when i lies outside it.
template <class T>
[[nodiscard]] const T* At(const std::vector<T>& list, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= list.size())
        return nullptr;
    return &list[static_cast<std::size_t>(i)];
}

// Entry i of the list, or the type's zero when i lies outside it.
template <class T>
[[nodiscard]] T ValueAt(const std::vector<T>& list, int i) {
    const T* entry = At(list, i);
    return entry ? *entry : T{};
}

inline void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

}  // namespace course
