#pragma once
// Layers by name. An object's layer is a number from 0 to 31 (GameObject::layer); ray casts take a
// mask with one bit per layer.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    // Every layer: the mask of a query that filters nothing.
    static constexpr int kEverything = ~0;

    // The layer of that name, or -1 when no layer has it.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // The name of the layer, or "" for a layer without one.
    [[nodiscard]] static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name adds nothing and logs a warning.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
