/*
 * Holds the rules shared by all boats: each physics step turns and then pushes, and each collision
 * is scored from this boat's own side. What decides a contact is the bow trigger's hitPlayer, read
 * through Holds. Both boats of a collision run the same code, so each works out only its own
 * points. A border contact credits the rivals pushing this boat and sends a computer boat back
 * through the Down routine.
 */
#include "games/solo/bumperboats/PPCBasePlayer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "games/solo/bumperboats/PPCEffectControl.h"
#include "games/solo/bumperboats/PPCForwardTrigger.h"
#include "games/solo/bumperboats/PPCGameControl.h"
#include "games/solo/bumperboats/PPCGlobal.h"
#include "games/solo/bumperboats/PPCSoundControl.h"

namespace bumperboats {
namespace {

constexpr int kWholeTurn = 360;

// Without a match controller the points are silently dropped.
void AddScore(int playerid, int score) {
    if (PPCGameControl* game = PPCGameControl::Instance.get())
        game->AddScore(playerid, score);
}

}  // namespace

void PPCBasePlayer::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("InitPlayer", &PPCBasePlayer::InitPlayer);
    table.Add("SetTargetPlayers", &PPCBasePlayer::SetTargetPlayers);
    table.Add("Down", &PPCBasePlayer::Down);
}

void PPCBasePlayer::Start() {
    InitPlayer();
}

void PPCBasePlayer::InitPlayer() {
    body = GetComponent<engine::Rigidbody>();
}

void PPCBasePlayer::SetTargetPlayers() {
    // Clearing first lets the list be rebuilt without duplicates.
    targetPlayers.clear();
    if (!players)
        return;
    for (engine::Transform* boat : players->children())
        if (boat != &transform())
            targetPlayers.emplace_back(boat);
}

void PPCBasePlayer::FixedUpdate() {
    if (!PPCGlobal::gameStart)
        return;
    // Turning comes before pushing so that the force follows the new heading.
    PlayerRotate();
    PlayerMove();
}

bool PPCBasePlayer::Holds(const engine::GameObject& boat) const {
    return forwardTrigger && forwardTrigger->hitPlayer.get() == &boat;
}

void PPCBasePlayer::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider == nullptr)
        return;
    if (collision.gameObject().CompareTag(kPlayerTag))
        HitPlayer(collision);
    else if (collision.gameObject().CompareTag(kBorderTag))
        HitBorder();
}

void PPCBasePlayer::HitPlayer(const engine::Collision& collision) {
    // With A's bow on B's side, A gains and B, whose bow holds nothing, loses. Head on, both hold
    // each other and both gain; side against side, both lose.
    if (Holds(collision.gameObject())) {
        AddScore(playerid, kRamScore);
        if (PPCSoundControl* sound = PPCSoundControl::Instance.get())
            sound->PlayHit();
        if (PPCEffectControl* effects = PPCEffectControl::Instance.get();
            effects && !collision.contacts.empty())
            effects->CreatePengZhuangEffect(collision.contacts.front().point);
        OnRam();
    } else {
        AddScore(playerid, -kRamScore);
        OnRammed();
    }
}

void PPCBasePlayer::HitBorder() {
    for (const auto& other : targetPlayers) {
        PPCBasePlayer* pusher = other ? other->GetComponent<PPCBasePlayer>() : nullptr;
        // The lastHitPlayer test stops a pusher from scoring again for the same boat until that
        // field names another one.
        if (!pusher || !pusher->Holds(gameObject()) || pusher->lastHitPlayer.get() == &gameObject())
            continue;
        AddScore(pusher->playerid, kBorderScore);
        pusher->lastHitPlayer = &gameObject();
        // Sound and praise are kept for the user pushing a computer boat; other pushes only score.
        if (playerid != 0 && pusher->playerid == 0) {
            if (PPCSoundControl* sound = PPCSoundControl::Instance.get())
                sound->PlayHitBorder();
            if (PPCEffectControl* effects = PPCEffectControl::Instance.get())
                effects->CreateNiceEffect();
        }
    }
    // The user's boat stays where it touched the border.
    if (playerid != 0)
        ResetPosition(transform().position());
}

void PPCBasePlayer::ResetPosition(const engine::Vector3& /*downPosition*/) {
    // A second border contact during a drop is ignored, so two routines never move one boat.
    if (!droppingIn_)
        StartRoutine("Down");
}

engine::Routine PPCBasePlayer::Down() {
    droppingIn_ = true;
    if (body)
        body->SetIsKinematic(true);
    const int heading = engine::Random::Range(0, kWholeTurn);
    transform().SetRotation(engine::Quaternion::Euler(0, static_cast<float>(heading), 0));
    const engine::Vector3 at = createPosition + engine::Vector3(engine::Random::Range(xRange.x, xRange.y), 0,
                                                                engine::Random::Range(zRange.x, zRange.y));
    transform().SetPosition(at);
    const float y0 = at.y;
    for (downDetail = 0; downDetail <= downDuration; downDetail += engine::Time::deltaTime()) {
        co_await engine::WaitForEndOfFrame();
        engine::Vector3 now = transform().position();
        // The curve's value blends start and target: from 6 to 0, a value of 0.5 gives 3. Only y
        // is written, so x and z stay at the chosen spot.
        now.y = y0 + (targetY - y0) * downCurve.Evaluate(downDetail / downDuration);
        transform().SetPosition(now);
    }
    engine::Vector3 landed = transform().position();
    // Frame times rarely add up to the exact duration, so the last height is set outright.
    landed.y = targetY;
    transform().SetPosition(landed);
    if (body)
        body->SetIsKinematic(false);
    // Cleared last, which allows the next drop only after physics has the boat back.
    droppingIn_ = false;
}

}  // namespace bumperboats
