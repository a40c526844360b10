/*
 * Watches the static index for a change and plays the turn that brings the new course to the
 * middle. BCButtonSelectIndex writes index and isAdd on a click; the next Update sees index differ
 * from lastIndex, gives the side buttons their new courses and runs the slide on playTime. The
 * labels change only at the end, together with the jump back to the resting places, so during the
 * slide each text travels with its button.
 */
#include "training/course/BCSelectClass.h"

#include <cstddef>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "training/course/BCGlobal.h"
#include "training/course/BCSelectButtons.h"

namespace course {
namespace {

const engine::ResetHook resetBCSelectClass{&BCSelectClass::ResetToDefaults};

}  // namespace

int BCSelectClass::CourseOf(int button, int chosen) {
    // With course 0 chosen, button 2 gives 5 mod 5 = 0 and button 4 gives 7 mod 5 = 2. The sum
    // must not be negative, since % would then return a negative course.
    return (button + chosen + 3) % kButtons;
}

void BCSelectClass::OnEnable() {
    index = 0;
    // Differs from index, so the first Update runs a turn, which also hands the side buttons their
    // courses.
    lastIndex = kMiddle;
    isChange = false;
    // className is indexed by button, while BCGlobal::ClassName takes a course number.
    for (int i = 0; i < kButtons; ++i) SetLabel(i, className[static_cast<std::size_t>(i)]);
}

void BCSelectClass::Update() {
    PlayButtonChange();
}

void BCSelectClass::PlayButtonChange() {
    if (lastIndex != index) {
        SetMiddleSprite("rumen4");
        isChange = true;
        // Done before the slide, so a click during the turn already counts from the new course.
        SetButtonIndex(index);
        lastIndex = index;
    }
    if (!isChange)
        return;
    playTime += engine::Time::deltaTime();
    // A duration of 0 skips the division and goes straight to the resting state.
    if (playTime < duration) {
        const float phase = curve.Evaluate(playTime / duration);
        for (std::size_t i = 0; i < kButtons; ++i) {
            const engine::Vector3& position = isAdd ? posTo[i] : posTo1[i];
            const engine::Vector3& scale = isAdd ? scaleTo[i] : scaleTo1[i];
            Place(static_cast<int>(i), engine::Vector3::Lerp(posFrom[i], position, phase),
                  engine::Vector3::Lerp(scaleFrom[i], scale, phase));
        }
        return;
    }
    for (int i = 0; i < kButtons; ++i) {
        Place(i, posFrom[static_cast<std::size_t>(i)], scaleFrom[static_cast<std::size_t>(i)]);
        SetLabel(i, BCGlobal::ClassName(CourseOf(i, index)));
    }
    SetMiddleSprite("rumen3");
    isChange = false;
    playTime = 0;
}

void BCSelectClass::SetButtonIndex(int id) {
    for (int i = 0; i < kButtons; ++i) {
        const engine::Ref<engine::GameObject>& button = btnObjs[static_cast<std::size_t>(i)];
        if (auto* side = button ? button->GetComponent<BCButtonSelectIndex>() : nullptr)
            side->index = CourseOf(i, id);
    }
}

void BCSelectClass::SetLabel(int button, const std::string& text) const {
    const engine::Ref<engine::GameObject>& object = btnObjs[static_cast<std::size_t>(button)];
    engine::Transform* label = object ? object->transform().Find("Label") : nullptr;
    if (auto* widget = label ? label->gameObject().GetComponent<engine::UILabel>() : nullptr)
        widget->SetText(text);
}

void BCSelectClass::SetMiddleSprite(const std::string& sprite) const {
    const engine::Ref<engine::GameObject>& middle = btnObjs[kMiddle];
    if (auto* widget = middle ? middle->GetComponent<engine::UISprite>() : nullptr)
        widget->SetSpriteName(sprite);
}

void BCSelectClass::Place(int button, const engine::Vector3& position, const engine::Vector3& scale) const {
    const engine::Ref<engine::GameObject>& object = btnObjs[static_cast<std::size_t>(button)];
    if (!object)
        return;
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(scale);
}

void BCSelectClass::ResetToDefaults() {
    index = 0;
    isAdd = false;
}

}  // namespace course
