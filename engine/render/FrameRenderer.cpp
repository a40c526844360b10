/*
 * Draws one frame into a single canvas: Render() sizes and clears it, sends the root objects
 * through each enabled camera, then paints the widgets and the overlay and publishes the picture.
 * The painters share that canvas, so the order of the calls is the order of stacking.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "engine/image/ScreenCapture.h"

namespace engine {

// Members are built in the order the header declares them, so canvas_ must stay ahead of the
// painters and charts_ ahead of widgets_.
FrameRenderer::FrameRenderer(FontLibrary& fonts)
    : canvas_(fonts), charts_(canvas_), widgets_(canvas_, charts_), scene_(canvas_), overlay_(canvas_) {}

std::vector<GameObject*> FrameRenderer::Roots() {
    std::vector<GameObject*> roots;
    for (const auto& object : Runtime::Get().objects())
        if (!object->transform().parent() && object->activeInHierarchy() && !object->destroyRequested())
            roots.push_back(object.get());
    return roots;
}

namespace {

// The cameras that are on, in drawing order: by depth, cameras of one depth in scene order.
std::vector<const Camera*> SceneCameras(const std::vector<GameObject*>& roots) {
    std::vector<const Camera*> cameras;
    for (const GameObject* root : roots)
        for (const Camera* camera : root->GetComponentsInChildren<Camera>())
            if (camera->enabled())
                cameras.push_back(camera);
    // The sort must be stable: depths 1, 0, 1 are drawn as second, first, third.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

bool CoversScreen(const Rect& area, const Canvas& canvas) {
    return area.xMin() <= 0.f && area.yMin() <= 0.f && area.xMax() >= static_cast<float>(canvas.width()) &&
           area.yMax() >= static_cast<float>(canvas.height());
}

}  // namespace

void FrameRenderer::Render(float scale) {
    canvas_.Resize(Screen::width(), Screen::height(), scale);
    const std::vector<GameObject*> roots = Roots();
    const std::vector<const Camera*> cameras = SceneCameras(roots);
    // A camera that covers the screen fills no background of its own in DrawView(), so the sky has
    // to come from this clear.
    canvas_.Clear(cameras.empty() ? ScreenCapture::clearColor() : kSkyColor);
    for (const Camera* camera : cameras) DrawView(*camera, roots);
    widgets_.Draw(roots);
    overlay_.Draw(GUI::lastPass());
    canvas_.EndFrame();
    ScreenCapture::SetFrameBuffer(canvas_.picture(), canvas_.scale());
}

void FrameRenderer::DrawView(const Camera& camera, const std::vector<GameObject*>& roots) {
    const Rect area = canvas_.FromScreen(camera.pixelRect());
    if (CoversScreen(area, canvas_)) {
        scene_.Draw(camera, roots);
        return;
    }
    // The clip keeps the scene inside a partial viewport, and the fill hides what earlier cameras
    // drew there.
    canvas_.PushClip(area);
    canvas_.FillRect(area, Color(kSkyColor));
    scene_.Draw(camera, roots);
    canvas_.PopClip();
    const Vector2 corners[4] = {{area.xMin(), area.yMin()},
                                {area.xMax(), area.yMin()},
                                {area.xMax(), area.yMax()},
                                {area.xMin(), area.yMax()}};
    // Drawn after the clip is popped, so that the line along the area's edge is not cut by it.
    canvas_.DrawPolyline(corners, kViewportFrameColor, 2.f, /*closed=*/true);
}

}  // namespace engine
