#pragma once
// The partner world's overlay content and its red packets in the world: the workout values, the
// notice, the chat, the red-packet counts, total, countdown and winners, the placement points
// and the packets' parent, the batch banner and effect, and the two red-packet sounds.

#include "engine/core/Transform.h"

namespace partner {

class GameUIControl;

// The templates of a chat line, a winner line and a shown red packet.
void RegisterHudTemplates();
// The overlay parts under the overlay's root.
void BuildHud(engine::Transform& root, GameUIControl& ui);
// The placement points, the packets' parent, the sounds and the batch effect in the world.
void BuildRedPacketWorld(GameUIControl& ui);

}  // namespace partner
