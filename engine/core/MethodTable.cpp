/*
 * Keeps one name-to-method table per concrete component class, filled by the first component of
 * that class that asks for it.
 */
#include "engine/core/MethodTable.h"

#include <memory>
#include <typeindex>

#include "engine/core/Component.h"

namespace engine {

const Method* MethodTable::Find(std::string_view name) const {
    auto it = methods_.find(std::string(name));
    return it == methods_.end() ? nullptr : &it->second;
}

void MethodTable::Put(std::string name, bool takesArgument, bool isRoutine,
                      std::function<bool(Component&, const std::any*, Routine&)> call) {
    Method method{name, takesArgument, isRoutine, std::move(call)};
    // A later entry replaces an earlier one of the same name, so a derived class can override what
    // its base registered.
    methods_.insert_or_assign(std::move(name), std::move(method));
}

const MethodTable& MethodTable::For(Component& component) {
    static std::unordered_map<std::type_index, std::unique_ptr<MethodTable>> tables;
    auto& slot = tables[std::type_index(typeid(component))];
    if (!slot) {
        slot = std::make_unique<MethodTable>();
        component.RegisterMethods(*slot);
    }
    return *slot;
}

}  // namespace engine
