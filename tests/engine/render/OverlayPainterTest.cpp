#include "engine/render/OverlayPainter.h"

#include <gtest/gtest.h>

#include "engine/gui/GUI.h"
#include "engine/image/ScreenCapture.h"
#include "engine/render/SpriteColor.h"
#include "tests/engine/render/RenderTest.h"

namespace engine::rendertest {
namespace {

class DebugPanel : public Component {
public:
    int clicks = 0;
    std::string field = "abc";

protected:
    void OnGUI() override {
        GUI::Label(Rect(10, 10, 200, 30), "连接中");
        if (GUI::Button(Rect(10, 60, 160, 60), "重连"))
            ++clicks;
        field = GUI::TextField(Rect(10, 140, 200, 40), field);
    }
};

class OverlayPainterTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Open();
    }
};

TEST_F(OverlayPainterTest, OverlayIsDrawnOverTheWidgets) {
    GameObject& root = Root();
    Sprite(root.transform(), "background", Vector3::zero(), kWidth, kHeight);
    root.AddComponent<DebugPanel>();
    StepFrames(2);  // the overlay of a frame is drawn from its finished pass
    const Color32 background(SpriteColor::ForName("background"));
    // Screen pixels are counted from the bottom; the overlay's rectangles from the top.
    auto overlayPixel = [&](float x, float y) { return ScreenPixel(x, static_cast<float>(kHeight) - y); };
    EXPECT_FALSE(Near(overlayPixel(20, 70), background));    // the button's box
    EXPECT_FALSE(Near(overlayPixel(200, 150), background));  // the field's box
    EXPECT_TRUE(Near(overlayPixel(300, 300), background));
    int labelPixels = 0;
    ForEachPixel([&](int x, int y, const Color32& p) {
        if (x >= 10 && x < 210 && y >= 10 && y < 40 && !Near(p, background, 0))
            ++labelPixels;
    });
    EXPECT_GT(labelPixels, 30);
}

TEST_F(OverlayPainterTest, OverlayGrowsWithTheWindowAsTheWidgetsDo) {
    frontEnd.reset();
    Open(/*window=*/true);
    SDL_SetWindowSize(SDL_GetWindowFromID(frontEnd->window()->id()), 2 * kWidth, 2 * kHeight);
    GameObject& root = Root();
    Sprite(root.transform(), "background", Vector3::zero(), kWidth, kHeight);
    root.AddComponent<DebugPanel>();
    StepFrames(3);
    const float scale = frontEnd->window()->scale();
    ASSERT_NEAR(scale, 2.f, 0.01f);
    // The button spans x 10 to 170 of the screen, on its middle row at y 90.
    const Color32 background(SpriteColor::ForName("background"));
    const int row = static_cast<int>(90.f * scale);
    int right = -1;
    for (int x = 0; x < frame().width(); ++x)
        if (!Near(frame().GetPixel(x, row), background))
            right = x;
    EXPECT_NEAR(static_cast<float>(right), 170.f * scale, 2.f);
}

}  // namespace
}  // namespace engine::rendertest
