#pragma once
// A widget that shows a picture (a head photo, a banner, a downloaded cover). Pictures are shared:
// a picture lives while some widget shows it.

#include <memory>

#include "engine/image/Picture.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UITexture : public UIWidget {
public:
    [[nodiscard]] const std::shared_ptr<const Picture>& picture() const { return picture_; }
    void SetPicture(std::shared_ptr<const Picture> picture) { picture_ = std::move(picture); }
    // Gives the widget the picture's own size; nothing without a picture.
    void MakePixelPerfect();

private:
    std::shared_ptr<const Picture> picture_;
};

}  // namespace engine
