#pragma once
// The builders of the kit's templates (KitScenes.h lists what each makes); KitScenes registers them.

#include "engine/core/GameObject.h"

namespace gamekit {
class CommonLoading;
}

namespace gamekit::screens {

engine::GameObject& CommonLoading(engine::Transform* parent);
// The loading screen's parts around a face of CommonLoading that the caller has put on `root` (a
// game's own subclass of it): the backdrop, the caption, the bar and the per-cent marker at the
// face's -posX, wired into the face.
void CommonLoadingParts(engine::GameObject& root, gamekit::CommonLoading& loading);
engine::GameObject& LoadingScene(engine::Transform* parent);
engine::GameObject& ResultPanel(engine::Transform* parent);
engine::GameObject& ExitDialog(engine::Transform* parent);
engine::GameObject& ConnectPanel(engine::Transform* parent);

}  // namespace gamekit::screens
