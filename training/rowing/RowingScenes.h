#pragma once
// The scenes of rowing training:
//   "BoatBaseSceneSelect"      the rowing machine's base menu: target training's plans (presets and
//                              self-made ones, their preview and creation), the stored records,
//                              and the way to free rowing;
//   "BoatTargetTrainingScene"  the target run of the active plan, its result and share;
//   "BoatFreeTrainingScene"    free rowing with its dials and its result.
// Each comes back to the application scene by loading "AppScene".

namespace rowing {

struct RowingScenes {
    static constexpr const char* menu = "BoatBaseSceneSelect";
    static constexpr const char* target = "BoatTargetTrainingScene";
    static constexpr const char* free = "BoatFreeTrainingScene";
};

// Registers the scenes of rowing training.
void Register();

}  // namespace rowing
