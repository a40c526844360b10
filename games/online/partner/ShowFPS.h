#pragma once
// The frame-rate meter of the partner world: it measures the frames per second over half-second
// windows and trades the main camera's view distance for speed every frame, and once, 5 s after
// the start, sets the terrain's detail by the rate of that moment.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TerrainSettings;
}

namespace partner {

class ShowFPS : public engine::Component {
public:
    static constexpr float kTerrainDelay = 5;

    // The far distance at a frame rate: farmax above 40, farmin below 20, and between them
    // 300 + (fps - 20) / 20 × (farmax - farmin), cut to a whole number.
    [[nodiscard]] static float FarDistance(float fps, float farmax, float farmin);
    // The terrain's detail at a frame rate: the full row from 30, the middle row from 20, else the least.
    static void AdaptTerrain(engine::TerrainSettings& terrain, float fps);

    float UpdateInterval = 0.5f;
    float fps = 0;
    float farmax = 1000;
    float farmin = 200;
    float farnow = 200;
    engine::Ref<engine::TerrainSettings> terrain;  // scene
    bool shezhi = true;                            // the terrain is not adapted yet

    void UpdateTerrain();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;
    void Update() override;

private:
    int frames_ = 0;
    float windowStart_ = 0;
};

}  // namespace partner
