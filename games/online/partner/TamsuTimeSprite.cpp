/*
 * Runs the sprite animation as a named routine that OnEnable starts and OnDisable stops. Each
 * enabling begins again at the first name.
 */
#include "games/online/partner/TamsuTimeSprite.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"

namespace partner {

void TamsuTimeSprite::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("TimeSprite", &TamsuTimeSprite::TimeSprite);
}

void TamsuTimeSprite::OnEnable() {
    StartRoutine("TimeSprite");
}

void TamsuTimeSprite::OnDisable() {
    // Stopped first, so the routine cannot put another name over the one set below.
    StopRoutine("TimeSprite");
    if (sprite && !spritenames.empty())
        sprite->SetSpriteName(spritenames.front());
}

engine::Routine TamsuTimeSprite::TimeSprite() {
    index = 0;
    while (gameObject().activeInHierarchy() && !spritenames.empty()) {
        if (sprite)
            sprite->SetSpriteName(spritenames[static_cast<std::size_t>(index)]);
        co_await engine::WaitForSeconds(changeInterval);
        // Wraps at the end: three names give 0, 1, 2, 0.
        index = (index + 1) % static_cast<int>(spritenames.size());
    }
}

}  // namespace partner
