#include "games/online/partner/GameUIControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/LabelMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "games/online/partner/Client.h"

namespace partner {

void GameUIControl::Awake() {
    s_instance.Set(this);
}

void GameUIControl::Start() {
    onlineUsers.clear();
    rows_.clear();
}

void GameUIControl::OnDestroy() {
    s_instance.Clear(this);
}

void GameUIControl::Update() {
    if (zaixianrenshu)
        zaixianrenshu->SetText(std::to_string(Client::userList.size() + 1));
}

engine::Transform* GameUIControl::Rows() const {
    if (!onlineUserPanel)
        return nullptr;
    return onlineUserPanel->transform().Find("Scroll View");
}

engine::GameObject* GameUIControl::OnlineRow(std::int32_t id) const {
    const auto row = rows_.find(id);
    return row == rows_.end() ? nullptr : row->second.get();
}

void GameUIControl::AddOnlineUser(std::int32_t id, const std::string& username) {
    if (onlineUsers.contains(id))
        return;
    engine::Transform* rows = Rows();
    engine::GameObject* row = rows ? engine::Templates::Instantiate(onlineUserTemplate, rows) : nullptr;
    if (row) {
        row->SetName(std::to_string(id));
        row->transform().SetLocalScale(engine::Vector3::one());
        const float y = kFirstRowY - kRowStep * static_cast<float>(onlineUsers.size());
        row->transform().SetLocalPosition({0, y, 0});
        if (auto* label = row->GetComponent<engine::UILabel>()) {
            label->SetText(engine::LabelMarkup::Escape(username));
            label->SetDepth(kRowLabelDepth);
        }
        for (engine::Transform* child : row->transform().children())
            if (auto* widget = child->gameObject().GetComponent<engine::UIWidget>())
                widget->SetDepth(kRowBackgroundDepth);
        row->SetActive(true);
    }
    rows_[id] = row;
    onlineUsers[id] = username;
}

void GameUIControl::DeleteOnlineUser(std::int32_t id) {
    if (!onlineUsers.contains(id))
        return;
    if (engine::GameObject* row = OnlineRow(id)) {
        const float removedY = row->transform().localPosition().y;
        for (engine::Transform* other : row->transform().parent()->children()) {
            engine::Vector3 at = other->localPosition();
            if (other != &row->transform() && at.y < removedY) {
                at.y += kRowStep;
                other->SetLocalPosition(at);
            }
        }
        engine::Destroy(*row);
    }
    rows_.erase(id);
    onlineUsers.erase(id);
}

void GameUIControl::RekeyOnlineUser(std::int32_t from, std::int32_t to) {
    if (from == to || !onlineUsers.contains(from) || onlineUsers.contains(to))
        return;
    if (engine::GameObject* row = OnlineRow(from))
        row->SetName(std::to_string(to));
    rows_[to] = rows_[from];
    rows_.erase(from);
    onlineUsers[to] = onlineUsers[from];
    onlineUsers.erase(from);
}

}  // namespace partner
