/*
 * Takes the select scene from request to drawn buttons. Start clears the selection state and
 * starts RequestLevels, which hands the request to BSPhp after a delay. Update meanwhile polls
 * BSGlobal::isGetLevel through SetButtonState, and isGet stops the drawing after its first pass.
 */
#include "games/solo/shark/BSSelect.h"

#include "engine/core/Log.h"
#include "games/common/ObjectSwitch.h"
#include "games/solo/shark/BSPhp.h"

namespace shark {

void BSSelect::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("SetButtonState", &BSSelect::SetButtonState);
    table.Add("RequestLevels", &BSSelect::RequestLevels);
}

void BSSelect::Start() {
    isGet = false;
    // Clears isGetLevel before the request goes out, so an answer from an earlier visit cannot
    // draw the buttons.
    BSGlobal::InitSelectData();
    StartRoutine(RequestLevels());
}

void BSSelect::Update() {
    SetButtonState();
}

engine::Routine BSSelect::RequestLevels() {
    co_await engine::WaitForSeconds(kRequestDelay);
    BSPhp* php = BSPhp::Instance.get();
    if (!php) {
        engine::Log::Error("shark", "BSSelect: no BSPhp in the scene to ask for the open levels");
        co_return;
    }
    php->url = php->getLevelUrl;
    // Started on the BSPhp, so the request runs as that component's routine and not as this one's.
    php->StartRoutine(php->GetLevelDataMsg(php->url));
}

void BSSelect::SetButtonState() {
    if (isGet || !BSGlobal::isGetLevel)
        return;
    for (std::size_t i = 0; i < sceneButton.size() && i < spriteName.size(); ++i) {
        // With lockLevel 1, indices 0 and 1 are open and index 2 is closed, showing "heliu1".
        const bool closed = static_cast<int>(i) > BSGlobal::lockLevel;
        if (sceneButton[i])
            sceneButton[i]->SetSpriteName(spriteName[i] + (closed ? "1" : ""));
        if (i < lockMarks.size())
            gamekit::SetActive(lockMarks[i], closed);
    }
    gamekit::SetActive(buttonList, true);
    gamekit::SetActive(loading, false);
    isGet = true;
}

}  // namespace shark
