#pragma once
// Fixture of the tests of what a person sees of a rowing game: the back-end fixture with the
// desktop front end drawing every frame with the software renderer (no window), and helpers that
// count the pixels of a part of the frame by colour.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/image/Picture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/ScenePainter.h"
#include "tests/games/solo/common/SoloBackendTest.h"

class SoloRenderTest : public SoloBackendTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SoloBackendTest::SetUp();
        engine::FrontEndSettings settings;
        settings.openWindow = false;
        std::string error;
        frontEnd_ = engine::FrontEnd::Create(settings, error);
        ASSERT_TRUE(frontEnd_) << error;
    }
    void TearDown() override {
        frontEnd_.reset();
        SoloBackendTest::TearDown();
    }

    // The white of a text, as the renderer blends it.
    static bool Bright(const engine::Color32& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

    [[nodiscard]] const engine::Picture& Frame() const { return *frontEnd_->renderer().frame(); }
    // Pixels inside the canvas rectangle (top-left origin) that pass the test.
    [[nodiscard]] int Count(const engine::Rect& area,
                            const std::function<bool(const engine::Color32&)>& test) const {
        int count = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
                count += test(Frame().GetPixel(x, y)) ? 1 : 0;
        return count;
    }
    [[nodiscard]] int CountNear(const engine::Rect& area, const engine::Color& colour) const {
        const engine::Color32 c(colour);
        return Count(area, [&](const engine::Color32& p) {
            return std::abs(p.r - c.r) <= 8 && std::abs(p.g - c.g) <= 8 && std::abs(p.b - c.b) <= 8;
        });
    }
    [[nodiscard]] engine::Rect Everything() const {
        return engine::Rect(0, 0, static_cast<float>(Frame().width()), static_cast<float>(Frame().height()));
    }
    // Writes the frame as the run's screenshot does, into the test's folder (which goes with the
    // test) and, when PELMAR_KEEP_FRAMES names a folder, there as well, to look at it.
    void Keep(const std::string& name) const {
        EXPECT_TRUE(frontEnd_->SaveScreenshot(dataFolder() + "/" + name + ".png"));
        if (const char* folder = std::getenv("PELMAR_KEEP_FRAMES")) {
            EXPECT_TRUE(frontEnd_->SaveScreenshot(std::string(folder) + "/" + name + ".png"));
        }
    }

    std::unique_ptr<engine::FrontEnd> frontEnd_;
};
