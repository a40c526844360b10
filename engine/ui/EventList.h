#pragma once
// A list of actions wired to a widget (a button's click, a toggle's change, a tween's end): each
// entry names a component and one of its methods by name, optionally with a fixed argument, and
// runs through the component's method registry. Entries whose component is gone are skipped.

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class EventList {
public:
    struct Entry {
        Ref<Component> target;
        std::string method;
        std::optional<std::any> argument;
    };

    void Add(Component& target, std::string method);
    void Add(Component& target, std::string method, std::any argument);
    // Removes every entry of that component and method; returns whether one was there.
    bool Remove(const Component& target, std::string_view method);
    void Clear() { entries_.clear(); }

    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

    // True when at least one entry's component still exists and has the named method.
    [[nodiscard]] bool IsValid() const;
    // Calls the entries in order. The list is copied first, so an action may change the list (a
    // dialog's OK that empties the dialog's lists) without disturbing this run. A method the
    // component lacks is logged by the registry and skipped.
    void Execute() const;

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
