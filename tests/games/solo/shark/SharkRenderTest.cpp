// What a person sees of the shark escape, drawn by the front end with the software renderer on the
// 1920 × 1080 landscape canvas: a level in play (the course's gates and shore, the boat, the shark
// close behind with the warning, the figures and the small map) and the level select.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "engine/image/Picture.h"
#include "engine/math/Rect.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/ScenePainter.h"
#include "engine/ui/UILabel.h"
#include "games/common/CommonGlobal.h"
#include "games/solo/shark/BSBoatControl.h"
#include "games/solo/shark/BSSharkControl.h"
#include "games/solo/shark/SharkScenes.h"
#include "tests/games/solo/shark/SharkTest.h"

namespace {

using engine::Color32;
using engine::Vector3;
using gamekit::CommonGlobal;

// The white of a text, as the renderer blends it.
bool Bright(const Color32& p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}

class SharkRenderTest : public SharkTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SharkTest::SetUp();
        engine::FrontEndSettings settings;
        settings.openWindow = false;
        std::string error;
        frontEnd_ = engine::FrontEnd::Create(settings, error);
        ASSERT_TRUE(frontEnd_) << error;
    }
    void TearDown() override {
        frontEnd_.reset();
        SharkTest::TearDown();
    }

    [[nodiscard]] const engine::Picture& Frame() const { return *frontEnd_->renderer().frame(); }
    // Pixels inside the canvas rectangle (top-left origin) that pass the test.
    [[nodiscard]] int Count(const engine::Rect& area, const std::function<bool(const Color32&)>& test) const {
        int count = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
                count += test(Frame().GetPixel(x, y)) ? 1 : 0;
        return count;
    }
    [[nodiscard]] int CountNear(const engine::Rect& area, const engine::Color& colour) const {
        const Color32 c(colour);
        return Count(area, [&](const Color32& p) {
            return std::abs(p.r - c.r) <= 8 && std::abs(p.g - c.g) <= 8 && std::abs(p.b - c.b) <= 8;
        });
    }
    [[nodiscard]] engine::Rect Everything() const {
        return engine::Rect(0, 0, static_cast<float>(Frame().width()), static_cast<float>(Frame().height()));
    }
    // Writes the frame as the run's screenshot does (into the test's folder, which goes with the
    // test; copy it elsewhere to look at it).
    void Keep(const std::string& name) const {
        EXPECT_TRUE(frontEnd_->SaveScreenshot(dataFolder() + "/" + name + ".png"));
    }

    std::unique_ptr<engine::FrontEnd> frontEnd_;
};

TEST_F(SharkRenderTest, ALevelInPlayShowsTheCourseTheBoatTheSharkTheWarningAndTheFigures) {
    OpenLevel(2);
    CommonGlobal::keyControl = true;
    StepSeconds(2.6f);
    PressKey(engine::KeyCode::Alpha4);
    StepSeconds(4);
    // The shark close behind the boat.
    auto& shark = *Named("Shark")->GetComponent<shark::BSSharkControl>();
    const engine::Transform& boat = Named("Boat")->transform();
    shark.transform().SetPosition(boat.position() - boat.forward() * 7);
    shark.safeTime = 20;
    Step();
    Keep("level");
    ASSERT_EQ(Frame().width(), 1920);
    ASSERT_EQ(Frame().height(), 1080);

    // The warning's red band above the middle, with its text on it.
    EXPECT_TRUE(Shown("Warning"));
    const engine::Rect warning(460, 230, 1000, 120);
    EXPECT_GT(Count(warning, [](const Color32& p) { return p.r > 120 && p.r > p.g + 60 && p.r > p.b + 60; }),
              50000);
    EXPECT_GT(Count(warning, Bright), 1500);
    // The course's gates and the boat's and the shark's drawn pieces in the view.
    const engine::Rect view(0, 130, 1400, 800);
    EXPECT_GT(CountNear(view, engine::ScenePainter::kTriggerColor), 500);
    EXPECT_GT(CountNear(view, engine::Color(0.95f, 0.55f, 0.2f)), 200);   // the rower and the oars
    EXPECT_GT(CountNear(view, engine::Color(0.55f, 0.62f, 0.72f)), 200);  // the shark
    // The small map, framed, in the top-right corner.
    EXPECT_TRUE(Shown("SmallCamera"));
    EXPECT_GT(CountNear(Everything(), engine::FrameRenderer::kViewportFrameColor), 1500);
    // The figures in the head-up bar: white text on it.
    EXPECT_EQ(Named("HeadUp/Time/Value")->GetComponent<engine::UILabel>()->text().size(), 5u);
    EXPECT_GT(Count(engine::Rect(400, 0, 1500, 130), Bright), 1500);
}

TEST_F(SharkRenderTest, TheLevelSelectShowsItsThreeLevelsOpenAndClosed) {
    StoreLevel(1);
    OpenSelect();
    StepFrames(2);
    Keep("select");
    ASSERT_EQ(Frame().width(), 1920);
    // Three level buttons of their own colours across the middle, and the lock on the third.
    EXPECT_TRUE(Shown("Level3/Lock"));
    EXPECT_FALSE(Shown("Level2/Lock"));
    for (float x : {190.f, 730.f, 1270.f})
        EXPECT_GT(Count(engine::Rect(x, 330, 460, 340), Bright), 1000) << x;
}

}  // namespace
