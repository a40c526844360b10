/*
 * Turns an Escape press into one click, on the first listed button that is active together with
 * its parents; unset entries are skipped.
 */
#include "training/rowing/BTBackKey.h"

#include "engine/core/Input.h"
#include "engine/ui/UIEventSystem.h"

namespace rowing {

void BTBackKey::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape))
        return;
    for (const engine::Ref<engine::GameObject>& button : buttons)
        if (button && button->activeInHierarchy()) {
            engine::UIEventSystem::Click(*button);
            return;
        }
}

}  // namespace rowing
