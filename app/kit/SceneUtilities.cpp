/*
 * Ties small scene components to engine callbacks: some act once at start, the key-driven ones
 * poll each frame, and the rotation is a repeating invoke that lives from enabling to disabling.
 */
#include "app/kit/SceneUtilities.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"

void Exit::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        engine::Application::Quit();
}

void SelfDestroy::Start() {
    engine::Destroy(gameObject(), m_time);
}

// OnEnable and OnDisable refer to the step by this string, so all three spellings must stay
// identical.
void TimedRotate::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("RotateAnlge", &TimedRotate::RotateAnlge);
}

void TimedRotate::OnEnable() {
    InvokeRepeating("RotateAnlge", interval, interval);
}

void TimedRotate::OnDisable() {
    CancelInvoke("RotateAnlge");
}

void TimedRotate::RotateAnlge() {
    transform().SetLocalEulerAngles(transform().localEulerAngles() + rotateAngle);
}

void flashLight::Start() {
    fL = GetComponent<engine::Light>();
}

void flashLight::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F) && fL)
        fL->SetEnabled(!fL->enabled());
}

void move::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
    // The position is read once, so a target that moves later is not followed.
    if (agent && Dest)
        agent->SetDestination(Dest->transform().position());
}
