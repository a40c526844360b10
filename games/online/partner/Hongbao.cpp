/*
 * Each frame the packet looks up its record in TamsuGlobal::redPacketList by index. A record that
 * is taken or gone, or an avatar's touch, ends in Take, which plays the sound and then deactivates
 * the object. Start and the delayed check after a pause use the same test but switch the object
 * without the sound.
 */
#include "games/online/partner/Hongbao.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "games/online/partner/AudioController.h"
#include "games/online/partner/TamsuGlobal.h"

namespace partner {

void hongbao::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("UpdateHongBaoStatus", &hongbao::UpdateHongBaoStatus);
}

void hongbao::Start() {
    UpdateHongBaoStatus();
}

void hongbao::OnApplicationPause(bool paused) {
    if (!paused)
        Invoke("UpdateHongBaoStatus", kRecheckDelay);
}

// The negative check comes first because the cast would turn -1 into a huge size. With three
// records, index 3 counts as gone.
bool hongbao::InPlay() const {
    const auto& packets = TamsuGlobal::redPacketList;
    return index >= 0 && static_cast<std::size_t>(index) < packets.size() &&
           packets[static_cast<std::size_t>(index)].isgrab != 1;
}

void hongbao::UpdateHongBaoStatus() {
    gameObject().SetActive(InPlay());
}

void hongbao::Update() {
    if (!InPlay())
        Take();
}

void hongbao::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player") || other.CompareTag("NetPlayer"))
        Take();
}

void hongbao::Take() {
    if (auto* audio = AudioController::Instance.get())
        audio->PlayQiangDaoHongBao(kSoundVolume, transform().position());
    gameObject().SetActive(false);
}

void hongbaomove::Update() {
    engine::Vector3 at = transform().localPosition();
    // The direction flips only after a step reaches or passes a limit, so the height can overshoot
    // by up to one step.
    at.y += yidong ? kStep : -kStep;
    if (yidong && at.y >= kTop)
        yidong = false;
    else if (!yidong && at.y <= 0)
        yidong = true;
    transform().SetLocalPosition(at);
}

}  // namespace partner
