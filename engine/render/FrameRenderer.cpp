#include "engine/render/FrameRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/gui/GUI.h"
#include "engine/image/ScreenCapture.h"

namespace engine {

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

// The main camera, or else the first camera that is on, so a scene whose camera carries no tag is
// still seen.
const Camera* SceneCamera(const std::vector<GameObject*>& roots) {
    if (const Camera* main = Camera::main())
        return main;
    for (const GameObject* root : roots)
        for (const Camera* camera : root->GetComponentsInChildren<Camera>())
            if (camera->enabled())
                return camera;
    return nullptr;
}

}  // namespace

void FrameRenderer::Render(float scale) {
    canvas_.Resize(Screen::width(), Screen::height(), scale);
    const std::vector<GameObject*> roots = Roots();
    const Camera* camera = SceneCamera(roots);
    canvas_.Clear(camera ? kSkyColor : ScreenCapture::clearColor());
    if (camera)
        scene_.Draw(*camera, roots);
    widgets_.Draw(roots);
    overlay_.Draw(GUI::lastPass());
    canvas_.EndFrame();
    ScreenCapture::SetFrameBuffer(canvas_.picture(), canvas_.scale());
}

}  // namespace engine
