/*
 * On contact with water, looks up the splash template by name, then names, places, shows and times
 * out the copy.
 */
#include "games/online/partner/Paddle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"

namespace partner {

void Paddle::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Water"))
        return;
    engine::Transform* under = parent ? &parent->transform() : nullptr;
    engine::GameObject* splash = engine::Templates::Instantiate(ShuiHuaObj, under);
    if (!splash)
        return;
    splash->SetName(gameObject().name() + "(ShuiHua)");
    splash->transform().SetLocalPosition(position);
    // Needed because Splash() in PartnerAvatars.cpp leaves the object it builds inactive.
    splash->SetActive(true);
    engine::Destroy(*splash, kSplashLength);
}

}  // namespace partner
