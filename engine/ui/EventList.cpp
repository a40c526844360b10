/*
 * Stores each action as a component reference plus a method name and resolves both only when the
 * list is checked or run. Adding never checks the name, so a misspelt method shows up in IsValid
 * or at the call.
 */
#include "engine/ui/EventList.h"

#include <algorithm>

namespace engine {

void EventList::Add(Component& target, std::string method) {
    entries_.push_back(Entry{Ref<Component>(target), std::move(method), std::nullopt});
}

void EventList::Add(Component& target, std::string method, std::any argument) {
    entries_.push_back(Entry{Ref<Component>(target), std::move(method), std::move(argument)});
}

bool EventList::Remove(const Component& target, std::string_view method) {
    const auto removed = std::erase_if(entries_, [&](const Entry& entry) {
        // An entry whose component is gone matches no target here, so it stays in the list until
        // Clear.
        return entry.target.get() == &target && entry.method == method;
    });
    return removed > 0;
}

bool EventList::IsValid() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& entry) {
        Component* target = entry.target.get();
        return target && target->HasMethod(entry.method);
    });
}

void EventList::Execute() const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
        Component* target = entry.target.get();
        if (!target)
            continue;
        // The argument pointer leads into the snapshot, so it stays valid during the call even if
        // the action clears the list; null means the entry was added without one.
        target->CallMethod(entry.method, entry.argument ? &*entry.argument : nullptr);
    }
}

}  // namespace engine
