/*
 * Sizes a widget to the picture it currently holds.
 */
#include "engine/ui/UITexture.h"

namespace engine {

void UITexture::MakePixelPerfect() {
    if (picture_)
        SetDimensions(picture_->width(), picture_->height());
}

}  // namespace engine
