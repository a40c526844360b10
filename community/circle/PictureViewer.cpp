/*
 * Sizes a picture to the screen without enlarging it, and shows or hides the viewer that holds it.
 */
#include "community/circle/PictureViewer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace circle {

PictureViewer::Size PictureViewer::FitToScreen(int screenWidth, int screenHeight, int width, int height) {
    if (width <= 0 || height <= 0)
        return {};
    const float byWidth = static_cast<float>(screenWidth) / static_cast<float>(width);
    const float byHeight = static_cast<float>(screenHeight) / static_cast<float>(height);
    // A 2160 x 1440 picture on a 1080 x 1920 screen has ratios 0.5 and 1.33, so the scale is 0.5
    // and the result 1080 x 720.
    const float scale = std::min({1.f, byWidth, byHeight});
    if (scale == 1.f)
        return {width, height};
    // The limiting side is returned as the screen's own integer, since multiplying and truncating
    // could leave it a pixel short.
    if (byWidth <= byHeight)
        return {screenWidth, static_cast<int>(static_cast<float>(height) * scale)};
    return {static_cast<int>(static_cast<float>(width) * scale), screenHeight};
}

void PictureViewer::Show(engine::UITexture* viewer, const std::shared_ptr<const engine::Picture>& picture) {
    if (!viewer || !picture || picture->empty())
        return;
    const Size size =
        FitToScreen(engine::Screen::width(), engine::Screen::height(), picture->width(), picture->height());
    viewer->SetPicture(picture);
    viewer->SetDimensions(size.width, size.height);
    viewer->gameObject().SetActive(true);
}

void PictureViewer::Hide() {
    gameObject().SetActive(false);
}

void PictureViewer::RegisterMethods(engine::MethodTable& table) {
    engine::Component::RegisterMethods(table);
    table.Add("Hide", &PictureViewer::Hide);
}

}  // namespace circle
