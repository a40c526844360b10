/*
 * Keeps the local like state apart from the shown count: a click flips isSned, redraws the sprite
 * and sends the new state, while the count and its label change through ShowCount alone.
 */
#pragma once
// The members of ButtonSendLike; only the family's source that instantiates it includes this.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/rooms/common/ButtonSendLike.h"
#include "games/rooms/common/RoomRaceClient.h"

namespace rooms {

template <class Family>
void ButtonSendLike<Family>::Start() {
    isSned = false;
    ShowState();
}

template <class Family>
void ButtonSendLike<Family>::DoOnClick() {
    // The flip comes first because the sprite and the message both read it: after Start, the first
    // click sends true, the second false.
    isSned = !isSned;
    ShowState();
    if (auto* client = Family::Client::Instance.get())
        client->SendLikeMsg(id, isSned);
}

template <class Family>
void ButtonSendLike<Family>::ShowCount(int count) {
    // Stored even when the row has no label to write to.
    likeCount = count;
    if (engine::Transform* label = transform().Find(kCountLabel))
        if (auto* text = label->gameObject().GetComponent<engine::UILabel>())
            text->SetText(std::to_string(count));
}

template <class Family>
void ButtonSendLike<Family>::ShowState() {
    if (auto* sprite = GetComponent<engine::UISprite>())
        sprite->SetSpriteName(isSned ? kLikedSprite : kNotLikedSprite);
}

}  // namespace rooms
