/*
 * Turns trigger contacts into state on the own rider: the wheel probes write its two floor flags,
 * a checkpoint writes the index it faces, and the fireworks zone shows its object. The resistance
 * zones only store a level; Update passes it on to the bicycle later, so a contact never talks to
 * the device itself.
 */
#include "games/rooms/cycling/CCRaceTriggers.h"

#include <charconv>
#include <string>

#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "games/rooms/cycling/CCPlayerControl.h"

namespace cyclingrooms {
namespace {

constexpr const char* kTag = "cyclingrooms";
constexpr const char* kPlayerTag = "Player";
// "CPoint (" before the number, ")" after it.
constexpr std::size_t kCheckpointPrefix = 8;

}  // namespace

void CCWheel::OnTriggerEnter(engine::Collider& other) {
    Touch(other, true);
}

// Repeats the true of Enter, so a second ground collider still being touched sets the flag again
// after an Exit from the first has cleared it.
void CCWheel::OnTriggerStay(engine::Collider& other) {
    Touch(other, true);
}

void CCWheel::OnTriggerExit(engine::Collider& other) {
    Touch(other, false);
}

void CCWheel::Touch(const engine::Collider& other, bool onFloor) const {
    // Only the own figure's probes are switched on.
    if (!enabled())
        return;
    if (CCPlayerControl* rider = playerControl.get(); rider && other.CompareTag(kGroundTag))
        SetOnFloor(*rider, onFloor);
}

void CCWheelFront::SetOnFloor(CCPlayerControl& rider, bool onFloor) const {
    rider.wheelFrontOnFloor = onFloor;
}

void CCWheelBack::SetOnFloor(CCPlayerControl& rider, bool onFloor) const {
    rider.wheelBackOnFloor = onFloor;
}

// Cuts the digits out by position: "CPoint (12)" has 11 characters, so 11 - 8 - 1 = 2 are read
// from offset 8, giving 12. "CPoint ()" has 9 and gives -1.
int CCNiXingTrigger::IndexOf(std::string_view name) {
    if (name.size() <= kCheckpointPrefix + 1)
        return -1;
    const std::string_view digits = name.substr(kCheckpointPrefix, name.size() - kCheckpointPrefix - 1);
    int n = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // from_chars stops without an error at the first character that is no digit, so the end is
    // compared too: "1a" is refused, not read as 1.
    if (error != std::errc() || end != digits.data() + digits.size() || n < 0)
        return -1;
    return n;
}

void CCNiXingTrigger::Awake() {
    index = IndexOf(gameObject().name());
    if (index < 0)
        engine::Log::Warning(kTag, "checkpoint \"" + gameObject().name() + "\" has no number; ignored");
}

void CCNiXingTrigger::OnTriggerEnter(engine::Collider& other) {
    if (index < 0 || !other.CompareTag(kPlayerTag))
        return;
    engine::Log::Info(kTag, "Point" + std::to_string(index));
    if (auto* rider = other.gameObject().GetComponent<CCPlayerControl>())
        rider->nxIndex = index;
}

void CCYanHuaTrigger::OnTriggerEnter(engine::Collider& other) {
    if (yanhua && other.CompareTag(kPlayerTag))
        yanhua->SetActive(true);
}

// 0 is a real level, that of "CXia", so a miss has to be -1.
std::int32_t CCPlayerResistance::LevelOf(std::string_view zone) {
    if (zone == "CPing")
        return 10;
    if (zone == "CPo1")
        return 15;
    if (zone == "CPo2")
        return 20;
    if (zone == "CXia")
        return 0;
    return -1;
}

void CCPlayerResistance::Start() {
    resistance = 10;
}

void CCPlayerResistance::Update() {
    // While no bicycle is connected lastResistance stays as it was, so a level picked up meanwhile
    // goes out on the first connected Update. The first one sends 10, since lastResistance begins
    // at 0.
    if (!KelvoGlobal::connect || resistance == lastResistance)
        return;
    KelvoDeviceAndroid::SetCurrentResistance(resistance);
    lastResistance = resistance;
}

void CCPlayerResistance::OnTriggerEnter(engine::Collider& other) {
    if (const std::int32_t level = LevelOf(other.gameObject().name()); level >= 0)
        resistance = level;
}

}  // namespace cyclingrooms
