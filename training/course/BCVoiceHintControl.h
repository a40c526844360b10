#pragma once
// A spoken hint of the rowing course: its clip objects shown one after another, each for its
// `voiceLength`, with the background music paused from the first clip on and resumed when the last
// clip's time is up; then the hint hides itself. It plays once per showing.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "games/common/ObjectSwitch.h"

namespace course {

class BCVoiceHintControl : public engine::Component {
public:
    gamekit::ObjectList voices;
    std::vector<float> voiceLength;
    std::int32_t index = 0;
    bool isPlay = true;

    [[nodiscard]] engine::Routine VoicePlay();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace course
