#pragma once
// The fixture of the front-end tests: SDL's dummy video driver (windows without a display; the
// offscreen driver would do as well, but it loads Mesa's EGL, whose leaks the leak checker of the
// sanitizer build reports), a front end drawing a small portrait screen, and helpers that build
// widgets and read the drawn pixels.

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/image/Picture.h"
#include "engine/render/FrontEnd.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "tests/support/EngineTest.h"

namespace engine::rendertest {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class RenderTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Screen::SetOrientation(ScreenOrientation::Portrait);
    }
    void TearDown() override {
        frontEnd.reset();
        EngineTest::TearDown();
    }

    // A fresh engine for the next case of a table; the front end stays.
    static void ResetEngine() {
        Loop::Reset();
        Screen::SetOrientation(ScreenOrientation::Portrait);
    }

    // A front end at kWidth × kHeight (portrait); with a window on the offscreen driver if asked.
    FrontEnd& Open(bool window = false, std::string fontPath = FontLibrary::kDefaultPath,
                   int footerHeight = 0) {
        FrontEndSettings settings;
        settings.designShortSide = kWidth;
        settings.designLongSide = kHeight;
        settings.openWindow = window;
        settings.fontPath = std::move(fontPath);
        settings.footerHeight = footerHeight;
        std::string error;
        frontEnd = FrontEnd::Create(settings, error);
        EXPECT_TRUE(frontEnd) << error;
        return *frontEnd;
    }

    [[nodiscard]] const Picture& frame() const { return *frontEnd->renderer().frame(); }

    // The drawn pixel at a screen point (origin bottom left).
    [[nodiscard]] Color32 ScreenPixel(float x, float y) const {
        return frame().GetPixel(static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
    }

    // Every pixel of the frame, in canvas coordinates (origin top left).
    void ForEachPixel(const std::function<void(int x, int y, const Color32&)>& visit) const {
        for (int y = 0; y < frame().height(); ++y)
            for (int x = 0; x < frame().width(); ++x) visit(x, y, frame().GetPixel(x, y));
    }
    // Pixels of the frame for which the test holds.
    [[nodiscard]] int Count(const std::function<bool(int x, int y, const Color32&)>& test) const {
        int count = 0;
        ForEachPixel([&](int x, int y, const Color32& p) { count += test(x, y, p) ? 1 : 0; });
        return count;
    }
    [[nodiscard]] int CountColour(const Color32& colour) const {
        return Count([&](int, int, const Color32& p) { return Near(p, colour); });
    }

    static bool Near(const Color32& a, const Color32& b, int slack = 2) {
        return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack && std::abs(a.b - b.b) <= slack;
    }

    // A UIRoot at the screen's centre (one unit is one pixel).
    static GameObject& Root() {
        GameObject& root = GameObject::Create("UI Root");
        root.AddComponent<UIRoot>();
        return root;
    }
    static UISprite& Sprite(Transform& parent, const std::string& name, const Vector3& position, int width,
                            int height, int depth = 0) {
        GameObject& object = GameObject::Create(name, &parent);
        object.transform().SetLocalPosition(position);
        auto& sprite = object.AddComponent<UISprite>();
        sprite.SetSpriteName(name);
        sprite.SetDimensions(width, height);
        sprite.SetDepth(depth);
        return sprite;
    }
    static UILabel& Label(Transform& parent, const std::string& text, const Vector3& position, int width,
                          int height, int fontSize = 32, int depth = 1) {
        GameObject& object = GameObject::Create("Label", &parent);
        object.transform().SetLocalPosition(position);
        auto& label = object.AddComponent<UILabel>();
        label.SetText(text);
        label.SetDimensions(width, height);
        label.SetFontSize(fontSize);
        label.SetDepth(depth);
        return label;
    }

    std::unique_ptr<FrontEnd> frontEnd;
};

}  // namespace engine::rendertest
