/*
 * Builds a menu scene from a table: root, background and title first, then a button per entry in a
 * two-column grid, then the way back. Each button carries its entry's scene and event in a
 * CommonButtonToScene component, so a new game needs only a new table row.
 */
#include "games/solo/select/GameMenu.h"

#include "app/kit/ViewBuilder.h"
#include "app/views/AppScene.h"
#include "games/common/BackKeyButton.h"
#include "games/common/RowingScreenParts.h"
#include "games/common/SceneButtons.h"

namespace soloselect {
namespace {

using engine::Vector3;
using gamekit::RowingScreenParts;

// The buttons fill two columns, row by row.
constexpr float kColumnX = 470;
// Measured from centre to centre; a button is 240 high, so 40 units stay free between rows.
constexpr float kRowSpacing = 280;

void GameButton(engine::Transform& list, const GameEntry& game, const Vector3& at) {
    engine::GameObject& button = ViewBuilder::Node(game.name, list, at);
    ViewBuilder::Sprite(button, game.name, 900, 240, 2);
    ViewBuilder::TouchArea(button);
    RowingScreenParts::Text(button.transform(), "Title", game.title, Vector3(0, 50, 0), 860,
                            RowingScreenParts::kCaptionFontSize);
    RowingScreenParts::Text(button.transform(), "About", game.about, Vector3(0, -50, 0), 860, 36);
    auto& toScene = button.AddComponent<gamekit::CommonButtonToScene>();
    toScene.sceneName = game.scene;
    toScene.gamename = game.event;
}

}  // namespace

void BuildGameMenu(const char* title, std::span<const GameEntry> games) {
    engine::GameObject& root = RowingScreenParts::LandscapeRoot();
    ViewBuilder::Sprite(root, "menu_bg", 1920, 1920, 0);
    RowingScreenParts::Text(root.transform(), "Title", title, Vector3(0, 400, 0), 1200,
                            RowingScreenParts::kCaptionFontSize);
    // Three rows fit between the title and the bottom edge.
    engine::GameObject& list = ViewBuilder::Node("Games", root.transform(), Vector3(0, 200, 0));
    int slot = 0;
    // Even slots go left and odd ones right, and the integer division gives both the same row.
    // Slot 4 lands in row 2 at x = -470, y = -560 in the list, which is -360 from the root.
    for (const GameEntry& game : games) {
        const float x = slot % 2 == 0 ? -kColumnX : kColumnX;
        GameButton(list.transform(), game, Vector3(x, -kRowSpacing * static_cast<float>(slot / 2), 0));
        ++slot;
    }
    engine::GameObject& back =
        RowingScreenParts::Button(root.transform(), "BackButton", "返回", Vector3(-780, 420, 0), 240);
    back.AddComponent<gamekit::CommonButtonBack>().sceneName = AppScene::kName;
    back.AddComponent<gamekit::BackKeyButton>();
}

}  // namespace soloselect
