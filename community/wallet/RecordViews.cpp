// The design data of the two record lists: the title bar with its back control, the column
// captions, the clipped scrolling panel with the row container; and the two row templates (the
// withdrawal's with its state).

#include "app/kit/FontSizes.h"
#include "app/kit/ViewBuilder.h"
#include "app/views/ViewParts.h"
#include "community/wallet/RecordControls.h"
#include "community/wallet/WalletScenes.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"

namespace wallet {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The list area is narrower than the content's outer columns allow for: captions and row texts run
// from x -460 to 460, a span of 920 inside these 1040 units.
constexpr int kListWidth = 1040;
constexpr int kListHeight = 1500;
// Both row kinds share this height, so their backgrounds match.
constexpr int kRowHeight = 170;

// Builds what the two record views share and wires it into the view's fields. The flag withState
// must agree with the row template passed beside it, because the caption positions here repeat the
// label positions in BuildRow; a mismatch would put captions over the wrong columns.
void BuildList(RecordListView& view, Transform& content, const std::string& title,
               const std::string& rowTemplate, bool withState) {
    // Taller screens spread the parts over the height and lengthen the list.
    view.resizePositionPanel = &content;
    ViewParts::TitleBar(view, content, title);
    GameObject& header = ViewBuilder::Node("Header", content, Vector3(0, 760, 0));
    ViewParts::EdgeLabel(header.transform(), "TimeCaption", Vector3(-460, 0, 0), "时间", 300,
                         FontSizes::kSmall);
    // The last column sits at x 460. With a state column that place goes to the state, and the
    // money moves in to 200; without one the money takes 460 itself.
    ViewParts::EdgeLabel(header.transform(), "MoneyCaption", Vector3(withState ? 200 : 460, 0, 0), "金额(元)",
                         300, FontSizes::kSmall, true);
    if (withState)
        ViewParts::EdgeLabel(header.transform(), "StateCaption", Vector3(460, 0, 0), "状态", 200,
                             FontSizes::kSmall, true);

    Transform& area =
        ViewParts::ScrollArea(content, "ScrollView", Vector3(0, -60, 0), kListWidth, kListHeight).transform();
    // The panel is looked up on the object ScrollArea returned, so this relies on that helper
    // placing a UIPanel there.
    view.recordPanel = area.gameObject().GetComponent<engine::UIPanel>();
    view.recordParent = &ViewBuilder::Node("RecordList", area);
    // The view receives the row template's name, not a row, so the name has to be one that
    // RegisterRecordViews registers.
    view.recordItem = rowTemplate;
}

// The control is added before the layout because Frame and BuildList both take it. Frame's result
// is the content node that BuildList fills.
GameObject& BuildIncomeView(Transform* parent) {
    GameObject& root = GameObject::Create(WalletTemplates::incomeRecordView, parent);
    auto& view = root.AddComponent<IncomeRecordControl>();
    BuildList(view, ViewParts::Frame(view, "personal_bg"), "收入记录", WalletTemplates::incomeRecordItem,
              false);
    return root;
}

GameObject& BuildWithdrawView(Transform* parent) {
    GameObject& root = GameObject::Create(WalletTemplates::withdrawRecordView, parent);
    auto& view = root.AddComponent<WithdrawRecordControl>();
    BuildList(view, ViewParts::Frame(view, "personal_bg"), "提现记录", WalletTemplates::withdrawRecordItem,
              true);
    return root;
}

// The labels start empty and are distinguished by node name, so renaming one affects code that
// looks it up by that name. Date and time share the left column, at y 30 and -35 within the
// 170-unit row.
GameObject& BuildRow(Transform* parent, const char* name, bool withState) {
    GameObject& row = GameObject::Create(name, parent);
    ViewBuilder::Sprite(row, "item_bg", ViewParts::kRowWidth, kRowHeight, 2);
    ViewBuilder::TouchArea(row);
    row.AddComponent<engine::UIDragScrollView>();
    ViewParts::EdgeLabel(row.transform(), "DateLabel", Vector3(-460, 30, 0), "", 400, FontSizes::kBody);
    ViewParts::EdgeLabel(row.transform(), "TimeLabel", Vector3(-460, -35, 0), "", 400, FontSizes::kSmall);
    ViewParts::EdgeLabel(row.transform(), "MoneyLabel", Vector3(withState ? 200 : 460, 0, 0), "", 300,
                         FontSizes::kBody, true);
    if (withState)
        ViewParts::EdgeLabel(row.transform(), "StateLabel", Vector3(460, 0, 0), "", 200, FontSizes::kBody,
                             true);
    return row;
}

GameObject& BuildIncomeRow(Transform* parent) {
    return BuildRow(parent, WalletTemplates::incomeRecordItem, false);
}

GameObject& BuildWithdrawRow(Transform* parent) {
    return BuildRow(parent, WalletTemplates::withdrawRecordItem, true);
}

}  // namespace

// Only the builder functions are stored under their names here. Views and rows are registered
// together, since each view refers to its row template by name.
void RegisterRecordViews() {
    engine::Templates::Register(WalletTemplates::incomeRecordView, &BuildIncomeView);
    engine::Templates::Register(WalletTemplates::withdrawRecordView, &BuildWithdrawView);
    engine::Templates::Register(WalletTemplates::incomeRecordItem, &BuildIncomeRow);
    engine::Templates::Register(WalletTemplates::withdrawRecordItem, &BuildWithdrawRow);
}

}  // namespace wallet
