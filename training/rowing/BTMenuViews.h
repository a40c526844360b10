#pragma once
// The builders of the menu scene's panels (BTMenuScene.cpp puts them together): each fills its
// panel's root and wires the panels it opens and closes.

#include "engine/core/GameObject.h"
#include "games/common/ObjectSwitch.h"

namespace rowing::views {

// The roots of the menu scene's panels, made (empty and hidden but the menu) before any is filled.
struct MenuPanels {
    engine::GameObject* main = nullptr;         // plans, carousel and the way out
    engine::GameObject* mainButtons = nullptr;  // the menu's button bar
    engine::GameObject* start = nullptr;        // the preview of the picked plan
    engine::GameObject* startButtons = nullptr;
    engine::GameObject* create = nullptr;        // the plan dialog
    engine::GameObject* deleteDialog = nullptr;  // the confirmation of a deletion
    engine::GameObject* records = nullptr;       // the stored records
    engine::GameObject* detail = nullptr;        // one stored record
    // Every panel's back button, front-most first, for the back key.
    gamekit::ObjectList backButtons;
};

void MainPanel(MenuPanels& panels);
void PreviewPanel(MenuPanels& panels);
void CreatePanel(MenuPanels& panels);
void DeleteDialog(MenuPanels& panels);
void RecordPanel(MenuPanels& panels);
void RecordDetailPanel(MenuPanels& panels);

}  // namespace rowing::views
