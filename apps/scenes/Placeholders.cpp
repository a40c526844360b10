/*
 * Registers simple view templates for names that have none, and gives those views resizing at
 * start and key handling on each update.
 */
#include "apps/scenes/Placeholders.h"

#include "app/kit/ViewBuilder.h"
#include "app/views/FunctionTabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

// The check runs once, at registration, so a real view must be registered before this call to keep
// its name.
void PlaceholderView::RegisterIfMissing(const std::string& name,
                                        std::optional<FunctionButton::Function> tab) {
    if (engine::Templates::Has(name))
        return;
    // Both values are captured by copy, since the reference parameter may no longer be valid when
    // the template is instantiated.
    engine::Templates::Register(name, [name, tab](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create(name, parent);
        auto& view = root.AddComponent<PlaceholderView>();
        engine::GameObject& title = ViewBuilder::Node("Title", root.transform());
        ViewBuilder::Label(title, name, 1080, 100, 1);
        view.keepAspectXs.emplace_back(&title.transform());
        if (tab)
            FunctionTabs::Build(root.transform(), *tab);
        return root;
    });
}

void PlaceholderView::Start() {
    ResizeUI();
}

void PlaceholderView::Update() {
    KeyControl();
}
