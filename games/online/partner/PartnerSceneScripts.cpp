/*
 * Drives small scene effects from enabling and from frame updates. TimedInactive and
 * TamsuTimeAngle start their work by method name, so RegisterMethods has to list that name.
 * TimedTranslate counts its own delay before it lets the base class step the curve.
 */
#include "games/online/partner/PartnerSceneScripts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace partner {

void SkyboxControl::Update() {
    if (skyboxCamera)
        skyboxCamera->transform().Rotate({0, rotateSpeed * engine::Time::deltaTime(), 0},
                                         engine::Space::World);
}

void TimedInactive::RegisterMethods(engine::MethodTable& table) {
    CommonTimedInactive::RegisterMethods(table);
    table.Add("SetInactive", &TimedInactive::SetInactive);
}

void TimedInactive::OnEnable() {
    Invoke("SetInactive", duration);
}

void TimedInactive::SetInactive() {
    gameObject().SetActive(false);
}

void TimedTranslate::OnEnable() {
    time = 0;
    from = transform().localPosition();
}

void TimedTranslate::Update() {
    if (delay > 0) {
        time += engine::Time::deltaTime();
        if (time < delay)
            return;
        // Time restarts so that the curve begins at its start, and the zeroed delay makes later
        // enablings move without waiting.
        time = 0;
        delay = 0;
        return;
    }
    StepOnce();
}

void TimedTranslate::Apply(const engine::Vector3& value) {
    transform().SetLocalPosition(value);
}

void TamsuTimeAngle::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("TimeAngle", &TamsuTimeAngle::TimeAngle);
}

void TamsuTimeAngle::OnEnable() {
    StartRoutine("TimeAngle");
}

engine::Routine TamsuTimeAngle::TimeAngle() {
    index = 0;
    // With no angles the routine ends before it indexes the list; with three, index runs 0, 1, 2,
    // 0.
    while (gameObject().activeInHierarchy() && !angles.empty()) {
        transform().SetLocalEulerAngles(angles[static_cast<std::size_t>(index)]);
        co_await engine::WaitForSeconds(changeInterval);
        index = (index + 1) % static_cast<int>(angles.size());
    }
}

}  // namespace partner
