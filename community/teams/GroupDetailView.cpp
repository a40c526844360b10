// The design data of the team detail: the title bar with its back control, the team's name with
// the rename button beside it (hidden until the owner is known), the members as a grid of tiles
// in a clipped scrolling area, and the button that leaves the team; and the member tile.

#include "app/kit/FontSizes.h"
#include "app/kit/ViewBuilder.h"
#include "app/views/ViewParts.h"
#include "community/teams/GroupDetailControl.h"
#include "community/teams/GroupUserItem.h"
#include "community/teams/TeamsScenes.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"

namespace teams {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kListWidth = 1040;
constexpr int kListHeight = 1200;
// Five columns of 200 take 1000 of the list's 1040, leaving 20 at each side.
constexpr int kTileWidth = 200;
constexpr int kTileHeight = 240;

void BuildNameBar(GroupDetailControl& view, Transform& content) {
    GameObject& bar = ViewBuilder::Node("NameBar", content, Vector3(0, 720, 0));
    ViewBuilder::Sprite(bar, "item_bg", ViewParts::kRowWidth, ViewParts::kRowHeight, 1);
    view.groupnameLabel = &ViewParts::EdgeLabel(bar.transform(), "GroupNameLabel", Vector3(-460, 0, 0), "",
                                                680, FontSizes::kBody);
    // A team's name is shown as it was typed; with markup on, bracketed codes in it would be read
    // as formatting.
    view.groupnameLabel->SetMarkupEnabled(false);
    GameObject& rename =
        ViewParts::Button(bar.transform(), "UpdateGroupNameButton", Vector3(380, 0, 0), "修改名称", 220);
    rename.AddComponent<UpdateGroupNameButton>();
    // Stays hidden until ShowGroupDetail has compared the owner's id with the user's.
    rename.SetActive(false);
    view.updateNameButton = &rename;
    view.updateNameView = TeamsTemplates::updateGroupView;
}

// The controller is added first because the parts below are wired into its fields as they are
// built.
GameObject& BuildView(Transform* parent) {
    GameObject& root = GameObject::Create(TeamsTemplates::groupDetailView, parent);
    auto& view = root.AddComponent<GroupDetailControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "战队详情");
    BuildNameBar(view, content);

    engine::UIScrollView& scroll =
        ViewParts::ScrollArea(content, "ScrollView", Vector3(0, 20, 0), kListWidth, kListHeight);
    // The origin is the centre of the first tile. x = -2 * 200 = -400 puts the five columns at
    // -400, -200, 0, 200 and 400, centred in the area; y = 600 - 120 = 480 puts the first row's
    // upper edge at 600, the area's top.
    GameObject& grid = ViewBuilder::Node(
        "UserGrid", scroll.transform(), Vector3(-2.f * kTileWidth, kListHeight / 2.f - kTileHeight / 2.f, 0));
    auto& layout = grid.AddComponent<engine::UIGrid>();
    layout.SetCellSize(kTileWidth, kTileHeight);
    // Tied to the -2 in the grid's x: another number of columns needs another offset to stay
    // centred.
    layout.SetMaxPerLine(5);
    // GroupDetailControl::Awake hands this parent and the template name to its member list, so
    // both must be set before Awake runs.
    view.listParent = &grid;
    view.userItem = TeamsTemplates::userItem;

    ViewParts::Button(content, "QuitGroupButton", Vector3(0, -780, 0), "退出战队", 600)
        .AddComponent<QuitGroupButton>();
    return root;
}

GameObject& BuildUserTile(Transform* parent) {
    GameObject& tile = GameObject::Create(TeamsTemplates::userItem, parent);
    ViewBuilder::TouchArea(tile);
    tile.AddComponent<engine::UIDragScrollView>();
    auto& item = tile.AddComponent<GroupUserItem>();
    // The head spans y from 100 down to -40 within a tile reaching from 120 to -120, which leaves
    // the name its room at -85. The name is 10 narrower than the tile, so neighbouring names do
    // not touch.
    item.headTexture = &ViewParts::Head(tile.transform(), Vector3(0, 30, 0), 140);
    item.nameLabel = &ViewParts::Text(tile.transform(), "NameLabel", Vector3(0, -85, 0), "", kTileWidth - 10,
                                      FontSizes::kSmall);
    item.nameLabel->SetMarkupEnabled(false);
    return tile;
}

}  // namespace

// The tile is registered along with the view because the member list refers to it by name.
void RegisterGroupDetailView() {
    engine::Templates::Register(TeamsTemplates::groupDetailView, &BuildView);
    engine::Templates::Register(TeamsTemplates::userItem, &BuildUserTile);
}

}  // namespace teams
