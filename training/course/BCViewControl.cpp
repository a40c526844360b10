/*
 * Drives one sprite at a time: `fjTime` picks the phase of the picture, while `time` measures the
 * running fade and is zeroed between the two fades. Update advances both only while the shared
 * game flags say started, not over and not paused.
 */
#include "training/course/BCViewControl.h"

#include <cstddef>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "games/common/CommonGlobal.h"

namespace course {

void BCViewControl::OnEnable() {
    fjIndex = 0;
    fjTime = 0;
    for (std::size_t i = 0; i < view.size(); ++i) gamekit::SetActive(view[i], i == 0);
}

void BCViewControl::OnDisable() {
    if (pic) {
        alpha = from;
        ShowAlpha();
    }
    time = 0;
}

void BCViewControl::Update() {
    using gamekit::CommonGlobal;
    if (CommonGlobal::start && !CommonGlobal::over && !CommonGlobal::pause)
        SetView();
}

void BCViewControl::SetView() {
    if (view.empty())
        return;
    // `fjLastIndex` starts at -1, so the first call fetches the sprite; an empty entry gives no
    // sprite and its ten seconds pass unseen.
    if (fjIndex != fjLastIndex) {
        const engine::Ref<engine::GameObject>& picture = view[static_cast<std::size_t>(fjIndex)];
        pic = picture ? picture->GetComponent<engine::UISprite>() : nullptr;
        fjTime = 0;
        time = 0;
        fjLastIndex = fjIndex;
    }
    const float dt = engine::Time::deltaTime();
    fjTime += dt;
    if (fjTime < kFadeInEnd) {
        time += dt;
        alpha = engine::Mathf::Lerp(from, to, curve.Evaluate(time / duration));
    } else if (fjTime < kFadeOutStart) {
        alpha = to;
        time = 0;
    } else if (fjTime < kPictureEnd) {
        time += dt;
        alpha = engine::Mathf::Lerp(to, from, curve.Evaluate(time / duration));
    } else {
        alpha = from;
        time = 0;
        gamekit::SetActive(view[static_cast<std::size_t>(fjIndex)], false);
        fjIndex = (fjIndex + 1) % static_cast<std::int32_t>(view.size());
        // Hiding comes before showing, so that a list of one picture, whose index wraps from 0 to
        // 0, ends up visible.
        gamekit::SetActive(view[static_cast<std::size_t>(fjIndex)], true);
        fjTime = 0;
    }
    ShowAlpha();
}

void BCViewControl::ShowAlpha() const {
    if (!pic)
        return;
    engine::Color shown = color;
    shown.a = alpha;
    pic->SetColor(shown);
}

}  // namespace course
