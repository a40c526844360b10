#pragma once
// Pieces the family's templates share: the post body of the post row and the detail (head, name,
// time, text, picture, emoticon strip and comment bar hanging from the text by anchors) and the
// full-screen picture viewer.

#include <string>

#include "app/kit/BaseView.h"
#include "community/circle/PostBody.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UITexture.h"

namespace circle {

class CircleParts {
public:
    static constexpr int kRowWidth = 1000;

    // The body under `parent`, wired into `body`; the picture's click runs `showTexture` on
    // `clickTarget`. The comment bar is returned for the row's like and comment controls.
    static engine::GameObject& PostBlock(engine::Transform& parent, PostBody& body,
                                         engine::Component& clickTarget, const std::string& showTexture);
    // The viewer under the view's root (one unit one pixel), above everything, hidden.
    static engine::UITexture& Viewer(BaseView& view);
    // A background sprite whose top follows `top`'s top and whose bottom follows `bottom`'s bottom,
    // `margin` pixels outside both.
    static engine::GameObject& AnchoredBackground(engine::Transform& parent, engine::UIWidget& top,
                                                  engine::UIWidget& bottom, int margin);

    CircleParts() = delete;
};

}  // namespace circle
