/*
 * Counts frames in Update and, when a window closes, turns the count into fps, which then drives
 * two adjustments. FarDistance maps it to the camera's far plane on each frame, while AdaptTerrain
 * picks a table row from it once, through the delayed UpdateTerrain. Until the first window closes
 * fps keeps its initial value, so at 0 the view starts at farmin.
 */
#include "games/online/partner/ShowFPS.h"

#include <array>
#include <cmath>

#include "engine/anim/TerrainSettings.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"

namespace partner {
namespace {

struct TerrainRow {
    float basemapDistance;
    float detailObjectDistance;
    float detailObjectDensity;
    float treeBillboardDistance;
    float treeDistance;
    int treeMaximumFullLODCount;
    float wavingGrass;  // speed, strength and amount alike
};

constexpr std::array<TerrainRow, 3> kTerrainRows{{
    {1000, 150, 1, 50, 1000, 50, 0.5f},   // 30 frames per second or more
    {500, 50, 0.3f, 25, 500, 25, 0.25f},  // 20 up to 30
    {25, 25, 0.1f, 5, 100, 1, 0},         // below 20
}};

}  // namespace

float ShowFPS::FarDistance(float fps, float farmax, float farmin) {
    if (fps > 40)
        return farmax;
    if (fps < 20)
        return farmin;
    // With farmax 1000 and farmin 200, 30 fps gives 300 + 0.5 * 800 = 700.
    return std::trunc(300 + (fps - 20) / 20 * (farmax - farmin));
}

void ShowFPS::AdaptTerrain(engine::TerrainSettings& terrain, float fps) {
    // The tests run from the highest limit down, so 29.9 takes the middle row and 20 still does.
    const TerrainRow& row = kTerrainRows[fps >= 30 ? 0 : fps >= 20 ? 1 : 2];
    terrain.basemapDistance = row.basemapDistance;
    terrain.detailObjectDistance = row.detailObjectDistance;
    terrain.detailObjectDensity = row.detailObjectDensity;
    terrain.treeBillboardDistance = row.treeBillboardDistance;
    terrain.treeDistance = row.treeDistance;
    terrain.treeMaximumFullLODCount = row.treeMaximumFullLODCount;
    terrain.wavingGrassSpeed = row.wavingGrass;
    terrain.wavingGrassStrength = row.wavingGrass;
    terrain.wavingGrassAmount = row.wavingGrass;
}

void ShowFPS::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    // Invoke in Start finds the method by this name, so the two strings must match.
    table.Add("UpdateTerrain", &ShowFPS::UpdateTerrain);
}

void ShowFPS::Start() {
    windowStart_ = engine::Time::realtimeSinceStartup();
    frames_ = 0;
    shezhi = true;
    Invoke("UpdateTerrain", kTerrainDelay);
}

void ShowFPS::Update() {
    ++frames_;
    const float now = engine::Time::realtimeSinceStartup();
    if (now - windowStart_ > UpdateInterval) {
        // Divides by the time really elapsed, not by UpdateInterval: 30 frames in 0.6 s give 50.
        fps = static_cast<float>(frames_) / (now - windowStart_);
        frames_ = 0;
        windowStart_ = now;
    }
    farnow = FarDistance(fps, farmax, farmin);
    if (engine::Camera* camera = engine::Camera::main())
        camera->SetFarClipPlane(farnow);
}

void ShowFPS::UpdateTerrain() {
    if (!shezhi)
        return;
    // Cleared even when no terrain is set, so a later call does nothing until Start raises the
    // flag again.
    shezhi = false;
    if (terrain)
        AdaptTerrain(*terrain, fps);
}

}  // namespace partner
