#pragma once
// How much detail a front end gives a terrain at a distance: the distance beyond which it draws
// the low-detail base map, the reach and density of its detail objects (grass), the distances of
// tree billboards and of trees at all, how many trees it draws at full detail, and the waving of
// the grass. A scene tunes them for speed; they are stored here for a front end to read, and the
// height field itself is drawn the same whatever they say.

#include "engine/core/Component.h"

namespace engine {

class TerrainSettings final : public Component {
public:
    float basemapDistance = 1000;
    float detailObjectDistance = 80;
    float detailObjectDensity = 1;
    float treeBillboardDistance = 50;
    float treeDistance = 5000;
    int treeMaximumFullLODCount = 50;
    float wavingGrassSpeed = 0.5f;
    float wavingGrassStrength = 0.5f;
    float wavingGrassAmount = 0.5f;
};

}  // namespace engine
