#pragma once
// The partner world's overlay buttons: the online list's toggle (its arrow turns with it), the
// sound switch, a button that hides an object and one that flips the shown state of several.

#include <vector>

#include "app/kit/KelvoButtonBase.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace partner {

class ShowOnLineButton : public KelvoButtonBase {
public:
    engine::Ref<engine::GameObject> onlinePanel;  // scene
    bool isShow = false;

    void DoOnClick() override;
};

class SoundButton : public KelvoButtonBase {
public:
    static constexpr const char* kOffSprite = "guanbi";
    static constexpr const char* kOnSprite = "yinliang";

    engine::Ref<engine::AudioSource> audiosource;  // scene
    float volume = 1;

    void DoOnClick() override;
};

class CancelButton : public KelvoButtonBase {
public:
    engine::Ref<engine::GameObject> obj;  // scene

    void DoOnClick() override;
};

class ActiveButton : public KelvoButtonBase {
public:
    std::vector<engine::Ref<engine::GameObject>> objs;  // scene

    void DoOnClick() override;
};

}  // namespace partner
