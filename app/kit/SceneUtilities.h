#pragma once
// Small scene components of the application that no view owns, each wired in a scene: the
// Escape-to-quit, self-destruction after a delay, a stepwise rotation, a light switch on the F key
// and a walk to a target.

#include "engine/anim/Light.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"

// Ends the application when Escape (the phone's back key) goes down.
class Exit : public engine::Component {
protected:
    void Update() override;
};

// Destroys its object `m_time` seconds after it starts.
class SelfDestroy : public engine::Component {
public:
    float m_time = 1;

protected:
    void Start() override;
};

// While enabled, turns its object by `rotateAngle` (local Euler angles) every `interval` seconds,
// the first time one interval after it was enabled.
class TimedRotate : public engine::Component {
public:
    engine::Vector3 rotateAngle{0, 0, -45};
    float interval = 1;

    void RotateAnlge();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void OnEnable() override;
    void OnDisable() override;
};

// Switches the light on its object on or off when the F key goes down.
class flashLight : public engine::Component {
public:
    engine::Ref<engine::Light> fL;

protected:
    void Start() override;
    void Update() override;
};

// Sends the navigation agent on its object to where `Dest` stands when it starts.
class move : public engine::Component {
public:
    engine::Ref<engine::GameObject> Dest;
    engine::Ref<engine::NavMeshAgent> agent;

protected:
    void Start() override;
};
