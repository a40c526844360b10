/*
 * Turns the scene names in AppGlobal's tables into loadable scenes. Register takes the names from
 * TableScenes and stores a builder for each free one, and Build later creates the objects for that
 * name. The button and the Escape key both end in BackToApp, which loads the application scene.
 */
#include "apps/scenes/ModeScenes.h"

#include <algorithm>

#include "app/kit/GenericButtons.h"
#include "app/kit/ViewBuilder.h"
#include "app/state/AppGlobal.h"
#include "app/views/AppScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIRoot.h"

void ModeScenePlaceholder::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    // Build connects the button to this method by the same string, so the two spellings must stay
    // equal.
    table.Add("BackToApp", &ModeScenePlaceholder::BackToApp);
}

void ModeScenePlaceholder::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        BackToApp();
}

void ModeScenePlaceholder::BackToApp() {
    engine::SceneManager::LoadScene(AppScene::kName);
}

// Empty entries are dropped and the first occurrence of a name fixes its place: tables {A, "", B}
// and {B, C} give A, B, C.
std::vector<std::string> ModeScenes::TableScenes() {
    std::vector<std::string> names;
    for (const AppGlobal::SceneTable* table :
         {&AppGlobal::rowingGameScene, &AppGlobal::bicycleGameScene, &AppGlobal::skiGameScene,
          &AppGlobal::treadmillGameScene, &AppGlobal::moreGameScene})
        for (const std::string& name : *table)
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
    return names;
}

void ModeScenes::Register() {
    // The lambda copies the name, because the vector returned by TableScenes is gone once this
    // loop ends.
    for (const std::string& name : TableScenes())
        if (!engine::SceneManager::Has(name))
            engine::SceneManager::Register(name, [name] { Build(name); });
}

void ModeScenes::Build(const std::string& name) {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    auto& scene = root.AddComponent<ModeScenePlaceholder>();
    ViewBuilder::Label(ViewBuilder::Node("Title", root.transform(), engine::Vector3(0, 300, 0)), name, 1000,
                       100, 1);
    engine::GameObject& back = ViewBuilder::Node("BackButton", root.transform(), engine::Vector3(0, -300, 0));
    ViewBuilder::Sprite(back, "button", 300, 100, 2);
    ViewBuilder::TouchArea(back);
    ViewBuilder::Label(ViewBuilder::Node("Label", back.transform()), "返回", 280, 80, 3);
    back.AddComponent<BackButton>().events.Add(scene, "BackToApp");
}
