#pragma once
// Named builders of object trees: the design data of views, rows, sounds and game pieces. A
// builder makes its tree under the given parent, sets the fields that the tree's components are
// wired with, and returns the root. Instantiating runs the builder as one build, so every
// component of the tree is awake before any of them is enabled.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Fwd.h"

namespace engine {

class Templates {
public:
    using Builder = std::function<GameObject&(Transform* parent)>;

    // Refuses, with an error line, a name that is registered already: two builders of one name
    // would make the tree depend on which registered last.
    static bool Register(std::string name, Builder builder);
    // Puts a builder in the place of a registered one (a test's stand-in for a real template).
    static void Replace(std::string name, Builder builder);
    [[nodiscard]] static bool Has(std::string_view name);
    // The new tree's root, or none (with an error line) for an unknown name.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    static void Reset();
};

}  // namespace engine
