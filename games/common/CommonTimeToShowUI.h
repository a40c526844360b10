#pragma once
// A result panel's timed swap: when the panel is shown it starts the statistics upload (once per
// run, as CommonSetSportData does) and, `duration` seconds later, shows `showUI` in place of
// `hideUI`.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gamekit {

class CommonTimeToShowUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> showUI;
    engine::Ref<engine::GameObject> hideUI;
    float duration = 5;
    float time = 0;  // seconds since the panel was shown

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace gamekit
