#include "games/rooms/cycling/CCTimedEffects.h"

#include "engine/core/Input.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"

namespace cyclingrooms {

void CCTimedRotate::RegisterMethods(engine::MethodTable& table) {
    engine::Component::RegisterMethods(table);
    table.Add("RotateAnlge", &CCTimedRotate::RotateAnlge);
}

void CCTimedRotate::OnEnable() {
    InvokeRepeating("RotateAnlge", interval, interval);
}

void CCTimedRotate::OnDisable() {
    CancelInvoke("RotateAnlge");
}

void CCTimedRotate::RotateAnlge() {
    transform().SetLocalEulerAngles(transform().localEulerAngles() + rotateAngle);
}

void CCExit::Update() {
    if (!sceneName.empty() && engine::Input::GetKeyDown(engine::KeyCode::Escape))
        engine::SceneManager::LoadScene(sceneName);
}

}  // namespace cyclingrooms
