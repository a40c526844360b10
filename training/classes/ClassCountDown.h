#pragma once
// The start of a class (BikeClassCountDown, SkiClassCountDown): when its object is first shown
// (by the start button) it plays the start clip, waits 4 s, shows the two rings and counts 3, 2,
// 1, 0 for a second each; then it starts the class with fresh workout statistics, shows the live
// tables and removes itself from the screen. The class therefore starts 8 s after the start
// button. It ignores the pause flag: a class paused during the countdown starts paused.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "games/common/ObjectSwitch.h"

namespace classes {

class ClassCountDown : public engine::Component {
public:
    static constexpr float kStartClipSeconds = 4;
    static constexpr float kNumberSeconds = 1;

    engine::Ref<engine::GameObject> startVoice;
    gamekit::ObjectList ring;         // the first two are shown
    gamekit::ObjectList labelNumber;  // by the number shown, 0 to 3
    int count = 3;
    engine::Ref<engine::GameObject> speedTable;
    engine::Ref<engine::GameObject> rpmTable;

    [[nodiscard]] engine::Routine CountDown();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Start() override;

private:
    void ShowNumber(bool shown) const;
};

}  // namespace classes
