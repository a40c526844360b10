/*
 * Instantiates the shared scene control for this family and registers its ResetToDefaults with the
 * engine's reset hooks.
 */
#include "games/rooms/rowing/BJSSTSceneControl.h"

#include "engine/core/Loop.h"
#include "games/rooms/common/SceneControlDefinitions.h"
#include "games/rooms/rowing/BJSSTClient.h"

template class rooms::SceneControl<rowingrooms::BJSSTFamily>;

namespace rowingrooms {
namespace {

const engine::ResetHook resetBJSSTSceneControl{&BJSSTSceneControl::ResetToDefaults};

}  // namespace
}  // namespace rowingrooms
