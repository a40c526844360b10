#pragma once
// The slalom's ground aligner: the kit's rule (a ray down the object's own axis against the layer
// "Terrain", a tenth of the way a frame towards lying on the ground), under the slalom's name.

#include "games/common/GameSceneUtilities.h"

namespace ski {

class GSSJVertical_ter : public gamekit::CommonVertical_ter {};

}  // namespace ski
