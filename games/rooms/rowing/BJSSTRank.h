#pragma once
// The single-player race's live ranking: two rows, the leader first. The user leads while the
// user's distance is at least the computer boat's (equal distances count for the user). The user's
// row shows the user's name and head picture, loaded from its link on the first update and again
// whenever the leader changes (the row changes); the computer's row shows its display name and the
// picture of `headIcon`.

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace rowingrooms {

class BJSSTRank : public engine::Component {
public:
    std::array<engine::Ref<engine::GameObject>, 2> ranks;
    std::array<engine::Ref<engine::UILabel>, 2> username;
    std::array<engine::Ref<engine::UITexture>, 2> headimg;
    engine::Ref<engine::UITexture> headIcon;

    // One step: the rows by the two distances.
    void SetRank();
    // Whether the user leads.
    [[nodiscard]] static bool UserLeads();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Update() override;

private:
    // The leader at the last update; none before the first.
    std::optional<bool> userLed_;
};

}  // namespace rowingrooms
