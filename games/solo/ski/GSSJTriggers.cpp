/*
 * Turns the skier's entry into a zone into changes of shared static state: score and count in
 * GSSJGlobal, the run flags in CommonGlobal. Colliders without the "Player" tag are ignored, and
 * the gate also sets fields on the skier's own component. Gates and items end by hiding their
 * parent, which takes the zone out of play with it.
 */
#include "games/solo/ski/GSSJTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/ski/GSSJGlobal.h"
#include "games/solo/ski/GSSJPlayerControl.h"

namespace ski {
namespace {

void HideParent(const engine::Component& zone) {
    if (engine::Transform* parent = zone.transform().parent())
        parent->gameObject().SetActive(false);
}

}  // namespace

void GSSJTriggerQiMen::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player"))
        return;
    if (auto* player = other.GetComponentInParent<GSSJPlayerControl>()) {
        // Back to level 1, one second before level 2.
        player->speedTime = 1;
        player->isHit = true;
    }
    // The cost applies even when no GSSJPlayerControl is found, and nothing here stops the score
    // at zero: 20 becomes -30.
    GSSJGlobal::score -= kCost;
    HideParent(*this);
}

void GSSJTriggerGetScore::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player"))
        return;
    GSSJGlobal::score += kGain;
    GSSJGlobal::count += 1;
    HideParent(*this);
}

void GSSJTriggerEndPoint::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player"))
        return;
    gamekit::CommonGlobal::start = false;
    gamekit::CommonGlobal::over = true;
}

}  // namespace ski
