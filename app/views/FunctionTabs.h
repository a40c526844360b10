#pragma once
// The bar of the four main views' tabs (Sports, Class, Rank, Personal) at the bottom of each of
// them: the hall, the ranking and the Personal tab carry one, with their own tab marked.

#include <string>

#include "app/views/HallButtons.h"
#include "engine/core/GameObject.h"

class FunctionTabs {
public:
    // The bar under `parent` (a node laid out for the design), with `selected` marked.
    static engine::GameObject& Build(engine::Transform& parent, FunctionButton::Function selected);

    // A button whose picture changes with its selection: `sprite`, and `sprite` + "_on" while
    // pressed, hovered or selected.
    template <class Button>
    static Button& SelectableButton(engine::GameObject& object, const std::string& sprite) {
        auto& button = object.AddComponent<Button>();
        button.changeSprite = true;
        button.initSpriteName = sprite;
        button.pressSpriteName = sprite + "_on";
        button.hoverSpriteName = sprite + "_on";
        button.disableSpriteName = sprite;
        return button;
    }

    FunctionTabs() = delete;
};
