#pragma once
// The builders of the rowing scenes (RowingScenes.h names them) and what they share.

#include "engine/core/Transform.h"

namespace rowing {

void BuildMenuScene();
void BuildTargetScene();
void BuildFreeScene();

// The scene's back-end client "BTPhp" with its loading indicator over the scene.
void BuildClient(engine::Transform& ui);

}  // namespace rowing
