/*
 * Stores the panels' local positions at Start, with a zero vector for an empty entry so that each
 * position keeps its panel's index.
 */
#include "games/solo/ski/SKIResizeUI.h"

namespace ski {
namespace {

std::vector<engine::Vector3> LocalPositions(const ResizeUI::Nodes& nodes) {
    std::vector<engine::Vector3> positions;
    for (const auto& node : nodes)
        positions.push_back(node ? node->localPosition() : engine::Vector3::zero());
    return positions;
}

}  // namespace

void SKIResizeUI::Start() {
    firstPanelPositions = LocalPositions(firstPanels);
    secondPanelPositions = LocalPositions(secondPanels);
}

}  // namespace ski
