#pragma once
// Named clips on an object and which of them play. Play switches to a clip at once; CrossFade
// blends to it over fadeLength seconds while the others fade out. A clip's time advances by the
// scaled frame time times its speed, once per frame after the updates. A name without a clip
// logs a warning and changes nothing.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

class Animation final : public Component {
public:
    // Adds a clip, or replaces the one of the same name (its state starts afresh).
    void AddClip(std::string name, float length, WrapMode wrapMode = WrapMode::Default);
    [[nodiscard]] int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The state of the named clip, or none.
    [[nodiscard]] AnimationState* operator[](std::string_view name) const;

    // The current clip's name: the one the owner chose last (none at first).
    [[nodiscard]] const std::string& clip() const { return clip_; }
    void SetClip(std::string_view name);
    // Applies to clips whose own wrap mode is Default; Once unless set.
    [[nodiscard]] WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode wrapMode) { wrapMode_ = wrapMode; }

    // Stops every other clip (they rewind); a clip that is already playing goes on from where it is.
    bool Play(std::string_view name);
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    // True while the clip plays and is not fading out.
    [[nodiscard]] bool IsPlaying(std::string_view name) const;
    [[nodiscard]] bool isPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    [[nodiscard]] AnimationState* Find(std::string_view name, const char* action) const;
    void Advance(float seconds);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::string clip_;
    WrapMode wrapMode_ = WrapMode::Once;
};

}  // namespace engine
