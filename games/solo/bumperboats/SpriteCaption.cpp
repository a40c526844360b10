/*
 * Looks up the sprite's current name each late update and shows its caption, or nothing for an
 * unlisted name.
 */
#include "games/solo/bumperboats/SpriteCaption.h"

namespace bumperboats {

void SpriteCaption::LateUpdate() {
    if (!sprite || !label)
        return;
    const auto caption = captions.find(sprite->spriteName());
    label->SetText(caption == captions.end() ? std::string() : caption->second);
}

}  // namespace bumperboats
