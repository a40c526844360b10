#pragma once
// The like toggle of one row of the race's end view. A click likes or unlikes the row's member
// through the server (the toggle flips even while the server cannot be reached); the row's count,
// in its child label "LabelZan", moves only with the like events the server relays. Its sprite
// shows the state: "zan" liked, "zan1" not liked.

#include <cstdint>

#include "app/kit/KelvoButtonBase.h"
#include "games/rooms/common/RoomFamily.h"

namespace rooms {

template <class Family>
class ButtonSendLike : public KelvoButtonBase {
public:
    static constexpr const char* kLikedSprite = "zan";
    static constexpr const char* kNotLikedSprite = "zan1";
    static constexpr const char* kCountLabel = "LabelZan";

    std::int32_t id = 0;  // the user id of the row's member
    bool isSned = false;  // this device has liked the member
    int likeCount = 0;    // the row's count, as "LabelZan" shows it

    void DoOnClick() override;
    void ShowCount(int count);

protected:
    void Start() override;

private:
    void ShowState();
};

}  // namespace rooms
