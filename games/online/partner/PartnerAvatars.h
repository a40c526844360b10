#pragma once
// The builders of the partner world's figures: the four own avatars of the world scene (one per
// avatar type, hidden until the controller chooses one) and the templates of the remote avatars,
// the online row, the splash and the touch effect.

#include <array>

#include "engine/core/Fwd.h"
#include "engine/core/Ref.h"

namespace partner {

// Registers the family's templates.
void RegisterAvatarTemplates();
// The own avatars, under `parent`, in the order of the avatar types.
std::array<engine::Ref<engine::GameObject>, 4> BuildOwnAvatars(engine::Transform& parent);

}  // namespace partner
