#pragma once
// The full-screen picture viewer of the community view and the post detail: a picture widget over
// the whole screen that shows a post's picture as large as fits without enlarging it. Its button
// (ShowCircleTextureButton) closes it through Hide.

#include <memory>

#include "engine/core/Component.h"
#include "engine/image/Picture.h"
#include "engine/ui/UITexture.h"

namespace circle {

class PictureViewer : public engine::Component {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    // The size of a w × h picture on a W × H screen: scaled by the smallest of 1, W / w and H / h;
    // the side that meets the screen's edge exactly W or H, the other truncated to whole pixels.
    [[nodiscard]] static Size FitToScreen(int screenWidth, int screenHeight, int width, int height);
    // Shows the picture in the viewer's widget at its fitting size and shows the viewer; nothing
    // without a widget or a picture.
    static void Show(engine::UITexture* viewer, const std::shared_ptr<const engine::Picture>& picture);

    void Hide();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
};

}  // namespace circle
