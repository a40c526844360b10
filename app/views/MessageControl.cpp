/*
 * Requests the notices when the view starts and turns them into rows, one per frame. GetMessage
 * empties msglist and starts the request; ShowMessage expects msglist to be filled by then and
 * either shows the empty picture or starts CreateMessageList. Every call of ShowMessage draws the
 * list from scratch, stopping a build still under way and removing its rows.
 */
#include "app/views/MessageControl.h"

#include "app/backend/AppPhp.h"
#include "app/state/AppPrefs.h"
#include "app/views/HallControl.h"
#include "app/views/PersonalButtons.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIPanel.h"

void MessageControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    table.Add("ShowMessage", &MessageControl::ShowMessage);
    table.Add("GetMessage", &MessageControl::GetMessage);
    table.Add("InitData", &MessageControl::InitData);
    // ShowMessage starts and stops this routine by the same name, so the strings must stay equal.
    table.Add("CreateMessageList", &MessageControl::CreateMessageList);
}

void MessageControl::Awake() {
    Instance.Set(this);
    // The view is entered twice: above under its own class, here under the interface through which
    // ShowMessage can be called. OnDestroy has to clear both.
    AccountViews::message.Set(this);
}

void MessageControl::Start() {
    ResizeUI();
    GetMessage();
}

void MessageControl::Update() {
    KeyControl();
}

void MessageControl::OnDestroy() {
    Instance.Clear(this);
    AccountViews::message.Clear(this);
}

void MessageControl::GetMessage() {
    // The list is emptied even when there is no back end to ask. Rows already on screen stay until
    // ShowMessage runs.
    msglist.clear();
    if (AppPhp* php = AppPhp::Require("MessageControl"))
        StartRoutine(php->GetMessageInfo());
}

void MessageControl::ShowMessage() {
    // Must come before the rows are removed, or a build still waiting for its next frame would add
    // old notices among the new ones.
    StopRoutine("CreateMessageList");
    RemoveRows();
    if (msglist.empty()) {
        if (emptySprite)
            emptySprite->SetActive(true);
        return;
    }
    // Reached only with at least one notice, which front() below needs. An empty list leaves the
    // hall's mark and the stored id as they were.
    if (HallControl* hall = HallControl::Instance.get())
        hall->ShowNewMessageTips(false);
    engine::Prefs::SetString(AppPrefs::MessageID, msglist.front().id);
    if (emptySprite)
        emptySprite->SetActive(false);
    StartRoutine("CreateMessageList");
}

void MessageControl::RemoveRows() {
    if (!msgParent)
        return;
    // Destroys every child, so msgParent must hold nothing but rows.
    for (engine::Transform* row : msgParent->transform().children()) engine::Destroy(&row->gameObject());
}

engine::Routine MessageControl::CreateMessageList() {
    // Only the start position is stretched, not the spacing. A yRatio of 1.2 gives 1.32 and moves
    // the first row from y 530 to 699.6; at 1 or below the ratio is 1, and the rows lie at 530,
    // 110, -310 and so on.
    const float ratio = yRatio > 1.f ? yRatio * 1.1f : 1.f;
    // The list is copied: a reply that refills it meanwhile restarts the rows.
    const std::vector<MessageInfo> notices = msglist;
    for (std::size_t i = 0; i < notices.size(); ++i) {
        // Checked again for each row, because frames pass between them and the parent may be gone
        // by then.
        if (!msgParent)
            co_return;
        engine::GameObject* row = engine::Templates::Instantiate(msgItem, &msgParent->transform());
        if (!row)
            co_return;
        row->transform().SetLocalPosition(startPosition * ratio + msgInterval * static_cast<float>(i));
        row->transform().SetLocalScale(engine::Vector3::one());
        if (auto* button = row->GetComponent<MessageButton>()) {
            const MessageInfo& notice = notices[i];
            button->SetMessageInfo(notice.type, notice.title, notice.time, notice.content, notice.url);
        }
        // Spreads the cost of a long list: ten notices take ten frames instead of stalling one.
        co_await engine::NextFrame();
    }
}
