#pragma once
// The members of ButtonSendBarrage; only the family's source that instantiates it includes this.

#include <string>

#include "engine/core/Log.h"
#include "engine/text/Utf.h"
#include "games/rooms/common/RoomRaceClient.h"
#include "games/rooms/common/TalkButtons.h"

namespace rooms {

template <class Family>
void ButtonSendBarrage<Family>::DoOnClick() {
    if (!input)
        return;
    const std::string comment = engine::text::Trim(input->value());
    if (comment.empty()) {
        engine::Log::Info(Family::kTag, "No Msg");
        return;
    }
    if (auto* client = Family::Client::Instance.get())
        client->SendBarrageMsg(comment);
    input->SetValue("");
}

}  // namespace rooms
