// The design data of the new-team view: the title bar with its back control; the pick of members
// (the search input, the user rows in a clipped scrolling area, the create button, disabled and
// grey until enough are chosen); over it the name step (the name input and the button that goes
// on); and the selectable user row.

#include "app/kit/FontSizes.h"
#include "app/kit/ViewBuilder.h"
#include "app/views/ViewParts.h"
#include "community/teams/CreateGroupButton.h"
#include "community/teams/GroupToggleUserItem.h"
#include "community/teams/NewGroupControl.h"
#include "community/teams/TeamsScenes.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"

namespace teams {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The row height also serves as the grid's cell height, and together with the list height it fixes
// where the first row lies. 1260 / 160 lets a little under eight rows show at once.
constexpr int kListWidth = 1040;
constexpr int kListHeight = 1260;
constexpr int kRowHeight = 160;

// Builds the first step under a single node, so that CheckGroupName can take the input, the button
// and the background away together by switching off createNameView.
void BuildNameStep(NewGroupControl& view, Transform& content) {
    GameObject& step = ViewBuilder::Node("CreateNameView", content);
    // Its own panel draws it over the pick of members; its background takes the touches meant
    // for the pick below.
    step.AddComponent<engine::UIPanel>().SetDepth(5);
    ViewBuilder::Sprite(step, "personal_bg", 1080, 1640, 0);
    ViewBuilder::TouchArea(step);
    GameObject& inner = ViewBuilder::Node("Inner", step.transform());
    ViewParts::Text(inner.transform(), "Caption", Vector3(0, 620, 0), "战队名称", 600, FontSizes::kBody);
    // CheckGroupName reads the name from here; left unwired, it would take every name as empty and
    // the step could not be passed.
    view.nameInput =
        &ViewParts::Input(inner.transform(), "NameInput", Vector3(0, 480, 0), "请输入战队名称", 900);
    ViewParts::Button(inner.transform(), "CheckGroupNameButton", Vector3(0, 300, 0), "下一步", 600)
        .AddComponent<CheckGroupNameButton>();
    view.createNameView = &step;
}

void BuildCreateButton(NewGroupControl& view, Transform& content) {
    GameObject& object = ViewParts::Button(content, "CreateGroupButton", Vector3(0, -800, 0), "", 600);
    auto& button = object.AddComponent<CreateGroupButton>();
    // The caption is found by its child's name and used without a check, so the button must come
    // with a "Label" child that carries a UILabel.
    button.infoLabel = object.transform().Find("Label")->gameObject().GetComponent<engine::UILabel>();
    // The count starts at 1 because Start lists the creator's own id; with the default limit the
    // caption reads "完成(1/30)". One id is below the minimum of 2, hence the disabled state set
    // below. From the first pick on, SelectUser updates both through SetButton.
    button.infoLabel->SetText("完成(1/" + std::to_string(view.maxPeopleCount) + ")");
    button.infoLabel->SetColor(CreateGroupButton::kDisabledCaption);
    button.SetIsEnabled(false);
    view.createButton = &button;
}

// Creates the control first, since the frame, the title bar and the search handler all need it.
// Its Awake hands listParent, userItem and scrollview to the paged list, so these three must be
// wired before Awake runs.
GameObject& BuildView(Transform* parent) {
    GameObject& root = GameObject::Create(TeamsTemplates::newGroupView, parent);
    auto& view = root.AddComponent<NewGroupControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "创建战队");

    view.searchInput = &ViewParts::Input(content, "SearchInput", Vector3(0, 720, 0), "搜索用户", 1000);
    view.searchInput->onChange().Add(view, "OnSearchInputChange");
    engine::UIScrollView& scroll =
        ViewParts::ScrollArea(content, "ScrollView", Vector3(0, -20, 0), kListWidth, kListHeight);
    view.scrollview = &scroll;
    // The grid starts half a row below the upper edge of the scroll area, at 1260 / 2 - 160 / 2 =
    // 550, so that a first row centred there is not cut off.
    GameObject& grid = ViewBuilder::Node("UserGrid", scroll.transform(),
                                         Vector3(0, kListHeight / 2.f - kRowHeight / 2.f, 0));
    auto& layout = grid.AddComponent<engine::UIGrid>();
    layout.SetArrangement(engine::UIGrid::Arrangement::Vertical);
    layout.SetCellSize(1000, kRowHeight);
    view.listParent = &grid;
    view.userItem = TeamsTemplates::toggleUserItem;
    BuildCreateButton(view, content);

    BuildNameStep(view, content);
    return root;
}

GameObject& BuildToggleRow(Transform* parent) {
    GameObject& row = GameObject::Create(TeamsTemplates::toggleUserItem, parent);
    // The background is 150 high in a cell of 160, which leaves a gap of 10 between neighbouring
    // rows.
    ViewBuilder::Sprite(row, "item_bg", 1000, kRowHeight - 10, 1);
    ViewBuilder::TouchArea(row);
    row.AddComponent<engine::UIDragScrollView>();
    auto& item = row.AddComponent<GroupToggleUserItem>();
    item.headTexture = &ViewParts::Head(row.transform(), Vector3(-410, 0, 0), 110);
    item.nameLabel =
        &ViewParts::EdgeLabel(row.transform(), "NameLabel", Vector3(-330, 0, 0), "", 600, FontSizes::kBody);
    // Names come from other users, so markup characters in a name have to show as typed instead of
    // styling the label.
    item.nameLabel->SetMarkupEnabled(false);
    GameObject& box = ViewBuilder::Node("SelectBox", row.transform(), Vector3(420, 0, 0));
    ViewBuilder::Sprite(box, "input_bg", 70, 70, 3);
    GameObject& check = ViewBuilder::Node("Check", box.transform());
    // The toggle sits on the row itself, next to the row's touch area, so a tap need not hit the
    // small box.
    auto& toggle = row.AddComponent<engine::UIToggle>();
    toggle.SetActiveWidget(&ViewBuilder::Sprite(check, "button_blue", 50, 50, 4));
    // The handler is given by name, so the row's item has to register OnToggleChange under exactly
    // this string.
    toggle.onChange().Add(item, "OnToggleChange");
    item.selectToggle = &toggle;
    return row;
}

}  // namespace

void RegisterNewGroupView() {
    engine::Templates::Register(TeamsTemplates::newGroupView, &BuildView);
    // The view knows its rows only by the name stored in userItem, so this template has to be
    // registered along with the view's own.
    engine::Templates::Register(TeamsTemplates::toggleUserItem, &BuildToggleRow);
}

}  // namespace teams
