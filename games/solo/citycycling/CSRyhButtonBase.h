#pragma once
// The buttons of the city select scene: the application kit's button base with its hover
// reaction on, the press sprite as the selected sprite, and an animated change of the enabled look.

#include "app/kit/KelvoButtonBase.h"

namespace citycycling {

class CSRyhButtonBase : public KelvoButtonBase {
public:
    CSRyhButtonBase() {
        options.reactToHover = true;
        options.pressSpriteWhenSelected = true;
        options.animateEnabledChange = true;
    }
};

}  // namespace citycycling
