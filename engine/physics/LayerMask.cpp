#include "engine/physics/LayerMask.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The named layers of the scenes; every other layer number is unnamed. "MiniMap" holds the markers
// that only a small map's camera sees.
constexpr std::array<std::pair<std::string_view, int>, 3> kLayers{
    {{"Default", 0}, {"Terrain", 8}, {"MiniMap", 9}}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layerName, layer] : kLayers)
        if (layerName == name)
            return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const auto& [layerName, number] : kLayers)
        if (number == layer)
            return std::string(layerName);
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("physics", "LayerMask: no layer is named \"" + std::string(name) + "\"");
            continue;
        }
        mask |= 1 << layer;
    }
    return mask;
}

}  // namespace engine
