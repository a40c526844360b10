#pragma once
// Scene helper of the match: plays its object's sound source once, `delayLength` seconds after the
// object starts, and then switches itself off.

#include "engine/core/Component.h"

namespace bumperboats {

class PPCDelayPlaySound : public engine::Component {
public:
    float delayLength = 1;

protected:
    void Start() override;
    void Update() override;

private:
    float sinceStart_ = 0;
};

}  // namespace bumperboats
