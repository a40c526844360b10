#pragma once
// The builders of the kit's templates (KitScenes.h lists what each makes); KitScenes registers them.

#include "engine/core/GameObject.h"

namespace gamekit::screens {

engine::GameObject& CommonLoading(engine::Transform* parent);
engine::GameObject& LoadingScene(engine::Transform* parent);
engine::GameObject& ResultPanel(engine::Transform* parent);
engine::GameObject& ExitDialog(engine::Transform* parent);
engine::GameObject& ConnectPanel(engine::Transform* parent);

}  // namespace gamekit::screens
