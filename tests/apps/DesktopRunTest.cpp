/*
 * Drives a DesktopRun against a simulated plugin, headless or with a window on SDL's dummy driver,
 * and checks the PNG, the screen size, the window title and who receives which key. A test builds
 * the run first, then its scene or key events, and steps frames so that these take effect. The
 * picture tests call Finish before they read the file, because the last frame is written there.
 * The login test draws its title a second time on a canvas of its own and compares the two
 * pictures pixel by pixel.
 */
#include "apps/DesktopRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/state/AppPrefs.h"
#include "apps/Product.h"
#include "apps/scenes/SceneRegistry.h"
#include "engine/core/Files.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/host/HostBridge.h"
#include "engine/image/ScreenCapture.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SpriteColor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color32;
using engine::Picture;

class DesktopRunTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL reads this variable when its video part starts, so it has to be set before a test
        // builds a DesktopRun with a window.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The same object goes to the bridge and to each DesktopRun, so a test can read from it
        // what the keys did.
        engine::HostBridge::Install(plugin);
    }

    RunnerOptions Headless(bool screenshot) const {
        RunnerOptions options;
        options.headless = true;
        if (screenshot)
            options.screenshotFile = dataFolder() + "/out.png";
        return options;
    }

    static Picture ReadPng(const std::string& path) {
        // If the read or the decoding fails, the expectations report it and the test goes on with
        // a picture that may be just 1 by 1.
        Picture picture(1, 1, engine::PictureFormat::RGB24);
        const std::optional<std::string> bytes = engine::Files::Read(path);
        EXPECT_TRUE(bytes);
        if (bytes) {
            EXPECT_TRUE(picture.LoadImage(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())));
        }
        return picture;
    }

    static void PushKey(Uint32 type, SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        // Zeroed first so that the fields not set here hold no stray values; SDL copies the event
        // into its queue, so a local one is enough.
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
    }

    std::shared_ptr<standins::SimulatedPlugin> plugin = std::make_shared<standins::SimulatedPlugin>();
};

TEST_F(DesktopRunTest, HeadlessRunWithScreenshotDrawsOffScreenAndWritesTheLastFrameAtTheEnd) {
    DesktopRun run(Headless(true), *plugin);
    EXPECT_FALSE(run.hasWindow());
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    engine::GameObject& panel = engine::GameObject::Create("Panel", &root.transform());
    auto& sprite = panel.AddComponent<engine::UISprite>();
    sprite.SetSpriteName("panel");
    sprite.SetDimensions(400, 400);
    StepFrames(2);
    // Finish has to succeed before the read, or there would be no finished PNG to open.
    ASSERT_TRUE(run.Finish());
    const Picture shot = ReadPng(dataFolder() + "/out.png");
    EXPECT_EQ(shot.width(), DesktopRun::kDesignShortSide);
    EXPECT_EQ(shot.height(), DesktopRun::kDesignLongSide);
    // Above the sprite's name caption in its middle.
    EXPECT_EQ(shot.GetPixel(shot.width() / 2, shot.height() / 2 - 150),
              Color32(engine::SpriteColor::ForName("panel")));
}

TEST_F(DesktopRunTest, HeadlessRunWithoutScreenshotHasTheDesignScreenAndDrawsNothing) {
    DesktopRun run(Headless(false), *plugin);
    Step();
    EXPECT_EQ(engine::Screen::width(), DesktopRun::kDesignShortSide);
    EXPECT_EQ(engine::Screen::height(), DesktopRun::kDesignLongSide);
    EXPECT_TRUE(run.Finish());
    EXPECT_FALSE(engine::Files::Exists(dataFolder() + "/out.png"));
}

TEST_F(DesktopRunTest, WindowBearsTheProductsTitleAndTakesTheSimulatedMachinesKeysLeavingTheOthers) {
    RunnerOptions options;
    DesktopRun run(options, *plugin);
    ASSERT_TRUE(run.hasWindow());
    EXPECT_STREQ(SDL_GetWindowTitle(SDL_GetWindowFromID(run.frontEnd()->window()->id())),
                 Product::kWindowTitle);
    // Two full presses with their releases: had a release stepped the rate as well, the result
    // would be four steps instead of two.
    for (int i = 0; i < 2; ++i) {
        PushKey(SDL_KEYDOWN, SDLK_F3);
        PushKey(SDL_KEYUP, SDLK_F3);
    }
    PushKey(SDL_KEYDOWN, SDLK_UP, KMOD_LCTRL);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    StepFrames(2);
    EXPECT_EQ(run.controls().strokeRate(), 2 * MachineControls::kStrokeRateStep);
    EXPECT_EQ(plugin->rowing().tempo(), 4);
    EXPECT_TRUE(plugin->keys().held(standins::SimKey::Up));
    // The up arrow went to the machine because of Ctrl, so the application's input must not see
    // it, while Escape must get through.
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::UpArrow));
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape));
}

TEST_F(DesktopRunTest, LoginViewRenderedToPngHasItsTitlesPixelsWhereTheTitleLabelIs) {
    // Stored before the scene loads, so that code reading the preference at start already finds 1.
    engine::Prefs::SetInt(AppPrefs::Agreement, 1);
    DesktopRun run(Headless(true), *plugin);
    RegisterApplicationScenes();
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately("AppScene"));
    engine::UILabel* title = nullptr;
    StepFrames(10);
    for (engine::GameObject* root : engine::FrameRenderer::Roots())
        for (engine::UILabel* label : root->GetComponentsInChildren<engine::UILabel>())
            if (label->plainText() == "手机号登录")
                title = label;
    ASSERT_NE(title, nullptr) << "the login view is not showing";
    // The title alone on the clear screen, so its pixels can be told from the view's others.
    for (engine::GameObject* root : engine::FrameRenderer::Roots())
        for (engine::UIWidget* widget : root->GetComponentsInChildren<engine::UIWidget>())
            if (widget != title)
                widget->SetEnabled(false);
    // New frames are needed after the widgets are disabled, since the screenshot holds the last
    // frame drawn.
    StepFrames(2);
    ASSERT_TRUE(run.Finish());
    const Picture shot = ReadPng(dataFolder() + "/out.png");

    // The same text drawn where a label of that rectangle, pivot and size puts it.
    engine::FontLibrary fonts;
    engine::Canvas reference(fonts);
    reference.Resize(engine::Screen::width(), engine::Screen::height());
    reference.Clear(engine::ScreenCapture::clearColor());
    const engine::Rect box = reference.FromScreen(title->screenRect());
    // Pixels per label unit: a label 40 units high that covers 60 pixels gives 1.5, and a font
    // size of 20 then becomes 30 pixels.
    const float scale = box.height / static_cast<float>(title->height());
    engine::TextRequest request;
    request.runs = title->runs();
    request.pixelSize = static_cast<int>(std::lround(static_cast<float>(title->fontSize()) * scale));
    request.wrapWidth = static_cast<int>(std::lround(box.width));
    request.align = title->pivot().x;
    const engine::TextImage& image = reference.text().Render(request);
    ASSERT_GT(image.width, 0);
    // The pivot shares out the free space. With a box 300 wide, an image 100 wide and pivot x 0.5,
    // the text starts 100 pixels in; pivot y counts from the bottom, so 1 puts the text at the
    // top.
    reference.DrawText(
        image,
        engine::Vector2(box.x + (box.width - static_cast<float>(image.width)) * title->pivot().x,
                        box.y + (box.height - static_cast<float>(image.height)) * (1.f - title->pivot().y)),
        title->finalAlpha());
    reference.EndFrame();

    int lit = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const Color32 expected = reference.picture()->GetPixel(x, y);
            const Color32 got = shot.GetPixel(x, y);
            // Alpha is left out of the comparison, as the PNG is read into an RGB24 picture. The
            // assertion ends the test at the first differing pixel instead of reporting thousands.
            ASSERT_TRUE(got.r == expected.r && got.g == expected.g && got.b == expected.b) << x << "," << y;
            if (expected != engine::ScreenCapture::clearColor()) {
                ++lit;
                EXPECT_TRUE(box.Contains(engine::Vector2(static_cast<float>(x), static_cast<float>(y))));
            }
        }
    }
    // Two blank pictures would match everywhere, so a minimum of text pixels is required too.
    EXPECT_GT(lit, 500);
}

}  // namespace
