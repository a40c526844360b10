#pragma once
// Hides an object some time after it was shown: whenever its own object is switched on, a timed
// call "Hide" is scheduled afresh, which hides `obj` after showLength seconds; switching the object
// off (or destroying it) cancels the call.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace citycycling {

class CSTimedInactive : public engine::Component {
public:
    engine::Ref<engine::GameObject> obj;
    float showLength = 60;

    void Hide();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace citycycling
