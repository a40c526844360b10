/*
 * Compiles the shared lobby scene control for this family and registers a reset hook that puts its
 * statics back to defaults.
 */
#include "games/rooms/olderrowing/BGDRSceneControl.h"

#include "engine/core/Loop.h"
#include "games/rooms/common/SceneControlDefinitions.h"
#include "games/rooms/olderrowing/BGDRClient.h"

template class rooms::SceneControl<olderrowing::BGDRFamily>;

namespace olderrowing {
namespace {

const engine::ResetHook resetBGDRSceneControl{&BGDRSceneControl::ResetToDefaults};

}  // namespace
}  // namespace olderrowing
