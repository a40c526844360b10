/*
 * Shifts its object each frame by speed times the frame time, which keeps the pace independent of
 * the frame rate.
 */
#include "games/rooms/common/BGDRBarrageControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace rooms {

void BGDRBarrageControl::Update() {
    transform().Translate(engine::Vector3(-speed * engine::Time::deltaTime(), 0, 0), engine::Space::Self);
}

}  // namespace rooms
