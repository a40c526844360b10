#pragma once
// Scene content of the match: the front end draws a sprite as a flat colour, so the sprites that
// carry meaning (the last seconds' s5…s1, the players P1…P4, the score pictures) get a caption
// that shows what their current picture says.

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace bumperboats {

class SpriteCaption : public engine::Component {
public:
    engine::Ref<engine::UISprite> sprite;
    engine::Ref<engine::UILabel> label;
    std::map<std::string, std::string> captions;  // by sprite name

protected:
    void LateUpdate() override;
};

}  // namespace bumperboats
