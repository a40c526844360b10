#pragma once
// One frame of the front end, the screen drawn at a scale (pixels per screen point): cleared, then
// the 3D scene through every camera that is on, in the order of their depth, each in its viewport
// (one that covers only part of the screen is framed), the widget trees with their charts, and the
// overlay's last pass on top. The frame is handed to the screen read-back, so a capture sees what
// was drawn.

#include <memory>
#include <vector>

#include "engine/image/Picture.h"
#include "engine/math/Color.h"
#include "engine/render/Canvas.h"
#include "engine/render/ChartPainter.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/WidgetPainter.h"

namespace engine {

class Camera;
class FontLibrary;
class GameObject;

class FrameRenderer {
public:
    // Behind a 3D scene, where no collider is drawn.
    static constexpr Color32 kSkyColor{26, 31, 41, 255};
    // The edge of a viewport that covers only part of the screen.
    static constexpr Color kViewportFrameColor{0.85f, 0.88f, 0.92f, 1.f};

    explicit FrameRenderer(FontLibrary& fonts);

    void Render(float scale = 1.f);

    [[nodiscard]] Canvas& canvas() { return canvas_; }
    [[nodiscard]] std::shared_ptr<const Picture> frame() const { return canvas_.picture(); }

    // The active root objects of the running scenes, in the order they were made.
    [[nodiscard]] static std::vector<GameObject*> Roots();

private:
    void DrawView(const Camera& camera, const std::vector<GameObject*>& roots);

    Canvas canvas_;
    ChartPainter charts_;
    WidgetPainter widgets_;
    ScenePainter scene_;
    OverlayPainter overlay_;
};

}  // namespace engine
