/*
 * Answers an oar's entry into the water by making copies of the splash and ripple templates under
 * `parent`. The trigger handler filters by tag and by empty template name, then calls the two
 * creators, which share no state with each other.
 */
#include "games/solo/cityrow/BGJiangControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"

namespace cityrow {

void BGJiangControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("CreateShuiHua", &BGJiangControl::CreateShuiHua);
    table.Add("CreateBoWen", &BGJiangControl::CreateBoWen);
}

void BGJiangControl::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kWaterTag))
        return;
    if (!txShuiHua.empty())
        CreateShuiHua();
    if (!txBoWen.empty())
        CreateBoWen();
}

void BGJiangControl::CreateShuiHua() {
    engine::GameObject* splash = engine::Templates::Instantiate(txShuiHua, parent.get());
    if (!splash)
        return;
    engine::Transform& t = splash->transform();
    // Local to `parent`, so the splash moves along with that object and not with the oar.
    t.SetLocalPosition(engine::Vector3(posX, posY, posZ));
    t.SetLocalScale(engine::Vector3(kSplashScale, kSplashScale, kSplashScale));
    t.SetLocalEulerAngles(engine::Vector3(-90, 0, 0));
    splash->SetActive(true);
}

void BGJiangControl::CreateBoWen() {
    engine::GameObject* ripple = engine::Templates::Instantiate(txBoWen, parent.get());
    if (!ripple)
        return;
    engine::Transform& t = ripple->transform();
    // Without a point the ripple keeps the place its template gave it.
    if (point)
        t.SetPosition(point->position());
    t.SetLocalScale(engine::Vector3::one());
    t.SetLocalEulerAngles(engine::Vector3(0, 180, 0));
    ripple->SetActive(true);
}

}  // namespace cityrow
