#pragma once
// On the cycling hall scene: makes the client from its template when the scene starts, unless an
// object named "CCClient" exists already, and polls the machine's keys every frame.

#include <string>

#include "engine/core/Component.h"

namespace cyclingrooms {

class CCInitControl : public engine::Component {
public:
    std::string ClientObj;  // the client's template

protected:
    void Start() override;
    void Update() override;
};

}  // namespace cyclingrooms
