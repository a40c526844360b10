#pragma once
// Fixtures for tests of what a person sees, on top of a family's own fixture `Base`: the desktop
// front end drawing with the software renderer (no window), either every frame of the test
// (`RenderedFrameTest`, with helpers that count the pixels of a part of the frame by colour) or
// only the frames a test shoots (`FrameShotTest`, the frames between run headless).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/image/Picture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/FrontEnd.h"
#include "tests/support/ScreenCheck.h"

namespace engine::testing {

template <class Base>
class RenderedFrameTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        frontEnd_ = OffscreenFrontEnd();
        ASSERT_TRUE(frontEnd_);
    }
    void TearDown() override {
        frontEnd_.reset();
        Base::TearDown();
    }

    // The white of a text, as the renderer blends it.
    static bool Bright(const Color32& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

    [[nodiscard]] const Picture& Frame() const { return *frontEnd_->renderer().frame(); }
    // Pixels inside the canvas rectangle (top-left origin) that pass the test.
    [[nodiscard]] int Count(const Rect& area, const std::function<bool(const Color32&)>& test) const {
        int count = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
                count += test(Frame().GetPixel(x, y)) ? 1 : 0;
        return count;
    }
    [[nodiscard]] int CountNear(const Rect& area, const Color& colour) const {
        const Color32 c(colour);
        return Count(area, [&](const Color32& p) {
            return std::abs(p.r - c.r) <= 8 && std::abs(p.g - c.g) <= 8 && std::abs(p.b - c.b) <= 8;
        });
    }
    [[nodiscard]] Rect Everything() const {
        return Rect(0, 0, static_cast<float>(Frame().width()), static_cast<float>(Frame().height()));
    }
    // Writes the frame as the run's screenshot does, into the test's folder (which goes with the
    // test) and, when PELMAR_KEEP_FRAMES names a folder, there as well, to look at it.
    void Keep(const std::string& name) const {
        EXPECT_TRUE(frontEnd_->SaveScreenshot(this->dataFolder() + "/" + name + ".png"));
        if (const char* folder = std::getenv("PELMAR_KEEP_FRAMES")) {
            EXPECT_TRUE(frontEnd_->SaveScreenshot(std::string(folder) + "/" + name + ".png"));
        }
    }

    std::unique_ptr<FrontEnd> frontEnd_;
};

template <class Base>
class FrameShotTest : public Base {
protected:
    // Draws the next frame at the design size and saves it, in $PELMAR_SCREENSHOTS when that is
    // set, else in the test's folder; the frames before it ran headless.
    Picture Shoot(const std::string& name) {
        std::unique_ptr<FrontEnd> frontEnd = OffscreenFrontEnd();
        if (!frontEnd)
            return {};
        Base::Step();
        const char* keep = std::getenv("PELMAR_SCREENSHOTS");
        const std::string folder = keep ? keep : this->dataFolder();
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(frontEnd->SaveScreenshot(folder + "/" + name + ".png"));
        return *frontEnd->renderer().frame();
    }
};

}  // namespace engine::testing
