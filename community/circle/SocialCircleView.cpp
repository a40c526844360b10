// The design data of the community view: the four tabs ("Tab1" on first), the new-post and
// refresh controls of the post tabs, one clipped scrolling area holding the post list (with
// "加载更多" at its end), the article grid and the team panel with its empty-team note, the picture
// viewer and the tab bar.

#include <array>

#include "app/kit/GenericButtons.h"
#include "app/kit/ViewBuilder.h"
#include "app/views/FunctionTabs.h"
#include "app/views/ViewParts.h"
#include "community/circle/CircleParts.h"
#include "community/circle/CircleScenes.h"
#include "community/circle/SocialCircleControl.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIToggle.h"

namespace circle {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Sizes of the scroll area shared by the three tab contents. The top of 640 is 80 less than half
// the height (1440 / 2 = 720), which leaves a margin at the upper edge of an area centred on its
// node.
constexpr int kListWidth = 1040;
constexpr int kListHeight = 1440;
constexpr float kListTop = 640.f;
// Used both as the button's node name and in the sort comparison; the two must agree or the button
// loses its place at the end.
constexpr char kLoadMore[] = "LoadMore";

// The node names Tab1 to Tab4 are what ChangeSocialType compares, so the order of the captions
// decides which content a tab opens.
void BuildTabs(SocialCircleControl& view, Transform& content) {
    const std::array<const char*, 4> captions = {"全部", "我的", "战队", "课堂"};
    // Four tabs at -390, -130, 130 and 390 are centred on zero; with a width of 250 and a step of
    // 260, 10 units stay free between them.
    float x = -390;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        GameObject& tab = ViewBuilder::Node("Tab" + std::to_string(i + 1), content, Vector3(x, 740, 0));
        ViewBuilder::Sprite(tab, "tab_date", 250, 100, 3);
        ViewBuilder::TouchArea(tab);
        ViewParts::Text(tab.transform(), "Label", Vector3::zero(), captions[i], 240, FontSizes::kBody);
        GameObject& line = ViewBuilder::Node("Active", tab.transform(), Vector3(0, -46, 0));
        auto& toggle = tab.AddComponent<engine::UIToggle>();
        // One shared group makes the tabs exclude each other.
        toggle.SetGroup(1);
        toggle.SetActiveWidget(&ViewBuilder::Sprite(line, "tab_line", 160, 8, 4));
        // Set before the handlers are added, so this assignment itself does not reach the view.
        toggle.SetValue(i == 0);
        toggle.onChange().Add(view, "ChangeSocialType");
        // Index 2 is Tab3, the team tab. The order of the two handlers matters: the first switches
        // the panel on, the second waits a frame and lays out its grid.
        if (i == 2)
            toggle.onChange().Add(view, "WaitResetGroupPosition");
        x += 260;
    }
}

// The tools hang from the content and not from the scroll area, so they stay in place while the
// posts scroll. That is also why the view switches them separately from the list.
void BuildPostTools(SocialCircleControl& view, Transform& content) {
    GameObject& tools = ViewBuilder::Node("PostTools", content);
    auto& release = ViewParts::Button(tools.transform(), "ReleaseButton", Vector3(430, 880, 0), "发布", 180)
                        .AddComponent<ChangeViewButton>();
    release.nextView = CircleTemplates::newCircleView;
    ViewParts::Button(tools.transform(), "RefreshButton", Vector3(-430, 880, 0), "刷新", 180)
        .AddComponent<EventButton>()
        .events.Add(view, "RefreshCircle");
    view.postTools = &tools;
}

// The post list: a table of rows whose first child, "加载更多", is laid out after every row.
void BuildPostList(SocialCircleControl& view, Transform& area) {
    GameObject& list = ViewBuilder::Node("CircleList", area, Vector3(0, kListTop, 0));
    auto& table = list.AddComponent<engine::UITable>();
    table.SetPadding(Vector2(0, 8));
    table.SetSorting(engine::LayoutSorting::Custom);
    // True for a row against the button and false the other way round. Two rows compare as equal,
    // as does the button with itself, which keeps this a valid ordering for a sort.
    table.SetCompare([](const Transform& a, const Transform& b) {
        return a.gameObject().name() != kLoadMore && b.gameObject().name() == kLoadMore;
    });
    GameObject& more = ViewParts::Button(list.transform(), kLoadMore, Vector3::zero(), "加载更多", 400);
    more.AddComponent<EventButton>().events.Add(view, "UpdateCircleList");
    // Lets a drag that begins on the button move the list, as it would when begun on a row.
    more.AddComponent<engine::UIDragScrollView>();
    view.listParent = &list;
    view.circleItem = CircleTemplates::circleItem;
}

void BuildArticleGrid(SocialCircleControl& view, Transform& area) {
    // Two columns of 510 take 1020 of the 1040 width. Starting half a cell to the left puts their
    // centres at -255 and 255; the first line lies at 640 - 170 = 470.
    GameObject& grid = ViewBuilder::Node("ArticleGrid", area, Vector3(-255, kListTop - 170, 0));
    auto& layout = grid.AddComponent<engine::UIGrid>();
    layout.SetCellSize(510, 360);
    layout.SetMaxPerLine(2);
    // Hidden until RequestShownTab switches it on for the class tab.
    grid.SetActive(false);
    view.articleParent = &grid;
    view.articleItem = CircleTemplates::articleItem;
    view.articleView = CircleTemplates::classArticleView;
}

// Opens the creation of a team.
void AddNewTeamButton(Transform& parent, float y) {
    ViewParts::Button(parent, "NewGroupButton", Vector3(0, y, 0), "创建战队", 400)
        .AddComponent<ChangeViewButton>()
        .nextView = CircleTemplates::newGroupView;
}

// From the top down, the create button lies at 560 and the first team at 400, with further teams
// 200 apart. The note for users without a team is a child of the panel, so it disappears with the
// panel on other tabs.
void BuildTeamPanel(SocialCircleControl& view, Transform& area) {
    GameObject& panel = ViewBuilder::Node("GroupView", area);
    AddNewTeamButton(panel.transform(), kListTop - 80);
    GameObject& grid = ViewBuilder::Node("GroupGrid", panel.transform(), Vector3(0, kListTop - 240, 0));
    auto& layout = grid.AddComponent<engine::UIGrid>();
    layout.SetArrangement(engine::UIGrid::Arrangement::Vertical);
    layout.SetCellSize(1000, 200);
    GameObject& empty = ViewBuilder::Node("GroupEmptyView", panel.transform(), Vector3(0, 200, 0));
    ViewParts::Text(empty.transform(), "Label", Vector3::zero(), "还没有加入战队", 700, FontSizes::kBody);
    // Relative to the note at 200, so this second create button lies at 40 in the panel.
    AddNewTeamButton(empty.transform(), -160);
    // Note and panel are hidden separately: the tab switches the panel, while the back end's
    // answer decides about the note.
    empty.SetActive(false);
    panel.SetActive(false);
    view.groupView = &panel;
    view.groupEmtypView = &empty;
    view.groupParent = &grid;
    view.groupItem = CircleTemplates::groupItem;
    view.groupMessageView = CircleTemplates::groupMessageView;
}

GameObject& BuildView(Transform* parent) {
    GameObject& root = GameObject::Create(CircleTemplates::socialCircleView, parent);
    // Added before the parts are built, because the builders bind their events to it and store
    // their nodes and template names in it.
    auto& view = root.AddComponent<SocialCircleControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::Text(content, "Title", Vector3(0, 880, 0), "社区", 500, FontSizes::kTitle);
    BuildTabs(view, content);
    BuildPostTools(view, content);

    // The three contents share this one area, so it must exist before them, and the view can reset
    // a single scroll position when the tab changes.
    auto& scroll = ViewParts::ScrollArea(content, "ScrollView", Vector3(0, -60, 0), kListWidth, kListHeight);
    view.scrollview = &scroll;
    Transform& area = scroll.transform();
    BuildPostList(view, area);
    BuildArticleGrid(view, area);
    BuildTeamPanel(view, area);

    // The name LookCircle passes on to open a post's detail.
    view.circleView = CircleTemplates::circleDetailView;
    view.showTexture = &CircleParts::Viewer(view);
    FunctionTabs::Build(content, FunctionButton::Function::Class);
    return root;
}

}  // namespace

// Has to run before the view is first created by its template name.
void RegisterSocialCircleView() {
    engine::Templates::Register(CircleTemplates::socialCircleView, &BuildView);
}

}  // namespace circle
