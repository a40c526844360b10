// The design data of the notice list (a clipped scrolling area for the rows and the picture shown
// when there is no notice) and of one notice row.

#include "app/views/MessageControl.h"
#include "app/views/PersonalButtons.h"
#include "app/views/ViewParts.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIDragScrollView.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kListWidth = 1000;
constexpr int kListHeight = 1600;
// Goes with msgInterval in MessageControl, which sets rows 420 apart and so leaves a gap of 40. A
// taller row needs a larger interval, or neighbours overlap.
constexpr int kRowHeight = 380;

GameObject& BuildList(Transform* parent) {
    GameObject& root = GameObject::Create(MessageControl::kTemplate, parent);
    auto& view = root.AddComponent<MessageControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "消息通知");

    // The view keeps the scroll area's object as the parent of its rows. Since the controller
    // clears it by destroying all its children, fixed decoration must go elsewhere, as the empty
    // picture does.
    view.msgParent =
        &ViewParts::ScrollArea(content, "MessageList", Vector3(0, -60, 0), kListWidth, kListHeight)
             .gameObject();

    GameObject& empty = ViewBuilder::Node("EmptySprite", content, Vector3(0, 200, 0));
    ViewBuilder::Sprite(empty, "message_empty", 300, 300, 2);
    ViewParts::Text(empty.transform(), "Label", Vector3(0, -220, 0), "暂无消息", 600, FontSizes::kBody);
    // Hidden at first, so that a list still waiting for its reply does not claim there are no
    // notices. ShowMessage switches it on or off once it knows; the label is a child and follows.
    empty.SetActive(false);
    view.emptySprite = &empty;
    return root;
}

GameObject& BuildRow(Transform* parent) {
    GameObject& row = GameObject::Create(MessageControl::kRowTemplate, parent);
    // 40 narrower than the list, so 960 wide, which leaves a margin of 20 on each side when
    // centred.
    ViewBuilder::Sprite(row, "item_bg", kListWidth - 40, kRowHeight, 2);
    ViewBuilder::TouchArea(row);
    // Dragging a row scrolls the list it lies in.
    row.AddComponent<engine::UIDragScrollView>();
    auto& button = row.AddComponent<MessageButton>();
    GameObject& type = ViewBuilder::Node("TypeSprite", row.transform(), Vector3(-410, 120, 0));
    // A starting picture only; SetMessageInfo picks the sprite by the notice's type and uses this
    // same one for every type but "1".
    button.typeSprite = &ViewBuilder::Sprite(type, "xitong", 80, 80, 3);
    button.titleLabel = &ViewParts::EdgeLabel(row.transform(), "TitleLabel", Vector3(-350, 120, 0), "", 500,
                                              FontSizes::kBody);
    button.timeLabel = &ViewParts::EdgeLabel(row.transform(), "TimeLabel", Vector3(450, 120, 0), "", 340,
                                             FontSizes::kSmall, true);
    button.contentLabel = &ViewParts::EdgeLabel(row.transform(), "ContentLabel", Vector3(-440, -40, 0), "",
                                                880, FontSizes::kSmall);
    // EdgeLabel was given a width but no height. The height of 220 makes room for several lines
    // within the 380 high row.
    button.contentLabel->SetDimensions(880, 220);
    // Title and text come from the back end, so brackets in them must show as characters and not
    // be read as markup.
    for (engine::UILabel* label : {button.titleLabel.get(), button.contentLabel.get()})
        label->SetMarkupEnabled(false);
    return row;
}

}  // namespace

void MessageControl::RegisterTemplate() {
    engine::Templates::Register(kTemplate, &BuildList);
    // The row needs its own entry because CreateMessageList instantiates it by this name, held in
    // msgItem.
    engine::Templates::Register(kRowTemplate, &BuildRow);
}
