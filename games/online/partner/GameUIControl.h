#pragma once
// The partner world's overlay, as far as the world's messages reach it: the list of users online
// under "Scroll View" (one row per user, 50 apart from 214 down), the users-online count, and the
// fields the client writes for the display (the chat redraw request, the countdown, the batch id
// seen, the spawn request and the user's total).

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
}

namespace partner {

class GameUIControl : public engine::Component {
public:
    static constexpr float kFirstRowY = 214;
    static constexpr float kRowStep = 50;
    static constexpr int kRowLabelDepth = 2;
    static constexpr int kRowBackgroundDepth = 1;

    static inline engine::InstanceSlot<GameUIControl> s_instance;

    // Scene.
    engine::Ref<engine::GameObject> onlineUserPanel;  // its child "Scroll View" holds the rows
    std::string onlineUserTemplate;                   // the template of one row
    engine::Ref<engine::UILabel> zaixianrenshu;       // users online

    // Player id to name of the rows shown.
    std::map<std::int32_t, std::string> onlineUsers;

    // Written by the client for the display.
    bool getMessage = false;        // a chat line arrived
    float daojishi = -1;            // the red packets' countdown, seconds
    std::int32_t id = 0;            // the first id of the batch last spawned
    bool chanshenghongbao = false;  // a new batch is to be spawned
    float wodehongbaonum = 0;       // the user's total, yuan

    void AddOnlineUser(std::int32_t id, const std::string& username);
    void DeleteOnlineUser(std::int32_t id);
    // The row of `from` now belongs to `to` (the own row when a new own player id arrives).
    void RekeyOnlineUser(std::int32_t from, std::int32_t to);
    [[nodiscard]] engine::GameObject* OnlineRow(std::int32_t id) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Transform* Rows() const;

    std::map<std::int32_t, engine::Ref<engine::GameObject>> rows_;
};

}  // namespace partner
