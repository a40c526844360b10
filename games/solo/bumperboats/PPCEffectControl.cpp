/*
 * Spawns short-lived copies of templates: the burst at a world position under this object, the two
 * display effects at the origin of their parent. Each copy gets its timed removal as soon as it is
 * placed, so callers keep no handle to it.
 */
#include "games/solo/bumperboats/PPCEffectControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

namespace bumperboats {

// A second effect maker leaves the slot with the first.
void PPCEffectControl::Awake() {
    if (!Instance)
        Instance.Set(this);
}

void PPCEffectControl::OnDestroy() {
    Instance.Clear(this);
}

void PPCEffectControl::CreatePengZhuangEffect(const engine::Vector3& position) {
    engine::GameObject* burst = engine::Templates::Instantiate(pengzhuangEffect, &transform());
    if (!burst)
        return;
    // The contact point is in world space, so the maker's own place must not shift it.
    burst->transform().SetPosition(position);
    burst->transform().SetLocalScale(engine::Vector3(kBurstScale, kBurstScale, kBurstScale));
    engine::Destroy(*burst, kEffectSeconds);
}

void PPCEffectControl::CreateNiceEffect() {
    CreateDisplayEffect(niceEffect);
}

void PPCEffectControl::CreateGreatEffect() {
    CreateDisplayEffect(greatEffect);
}

void PPCEffectControl::CreateDisplayEffect(const std::string& effect) {
    engine::GameObject* copy = engine::Templates::Instantiate(effect, uiEffectParent.get());
    if (!copy)
        return;
    copy->transform().SetLocalPosition(engine::Vector3::zero());
    copy->transform().SetLocalScale(engine::Vector3::one());
    engine::Destroy(*copy, kEffectSeconds);
}

}  // namespace bumperboats
