#pragma once
// The talk controls of the room race: the talk button shows and hides the talk panel; the send
// button sends the panel's text, without the white space around it, as one bullet comment and
// empties the input (a text of white space alone sends nothing). The sender's own comment shows
// only when the server relays it back.

#include "app/kit/KelvoButtonBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "games/rooms/common/RoomFamily.h"

namespace rooms {

class BGDRButtonShowTalk : public KelvoButtonBase {
public:
    engine::Ref<engine::GameObject> talk;
    bool isShow = false;

    void DoOnClick() override;
};

template <class Family>
class ButtonSendBarrage : public KelvoButtonBase {
public:
    engine::Ref<engine::UIInput> input;

    void DoOnClick() override;
};

}  // namespace rooms
