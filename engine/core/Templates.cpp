/*
 * Keeps template builders in a process-wide map by name and runs one on request, between
 * BeginBuild and EndBuild of the runtime, to produce an object tree.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// The transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, Templates::Builder, std::less<>>& builders() {
    static std::map<std::string, Templates::Builder, std::less<>> map;
    return map;
}

}  // namespace

bool Templates::Register(std::string name, Builder builder) {
    // An existing entry is left untouched, and the iterator then points to it, which gives the
    // message its name.
    auto [it, added] = builders().try_emplace(std::move(name), std::move(builder));
    if (!added)
        Log::Error("core", "a template named \"" + it->first + "\" is registered already");
    return added;
}

void Templates::Replace(std::string name, Builder builder) {
    builders()[std::move(name)] = std::move(builder);
}

bool Templates::Has(std::string_view name) {
    return builders().find(name) != builders().end();
}

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    auto it = builders().find(name);
    if (it == builders().end()) {
        Log::Error("core", "no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    // The copy also stays valid if the builder replaces its own entry while it runs.
    Builder builder = it->second;  // a builder may register templates
    Runtime& runtime = Runtime::Get();
    runtime.BeginBuild();
    GameObject& root = builder(parent);
    runtime.EndBuild();
    return &root;
}

void Templates::Reset() {
    builders().clear();
}

}  // namespace engine
