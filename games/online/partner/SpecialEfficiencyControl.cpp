/*
 * Switches on the scene object hbcxObj when asked through the shared Instance; if the reference is
 * unset, it logs an error and changes nothing.
 */
#include "games/online/partner/SpecialEfficiencyControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace partner {

void SpecialEfficiencyControl::Awake() {
    Instance.Set(this);
}

void SpecialEfficiencyControl::OnDestroy() {
    Instance.Clear(this);
}

void SpecialEfficiencyControl::ShowHongBaoChuXianSE() {
    if (!hbcxObj) {
        engine::Log::Error("partner", "hbcxObj is null");
        return;
    }
    hbcxObj->SetActive(true);
}

}  // namespace partner
