/*
 * Exercises reading the screen into pictures, either at once or when a frame ends. A front end
 * supplies the frame through SetFrameBuffer; where it has no pixel, the clear colour is read
 * instead. Frames and pictures count rows from the top, but the rectangles given to ReadPixels
 * count from the bottom, so reading has to flip rows. The frame and the clear colour are shared
 * state that Loop::Reset must discard.
 */
#include "engine/image/ScreenCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ScreenCaptureTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(8, 4);
    }
    // A frame whose pixel (x, row) encodes its place.
    static std::shared_ptr<Picture> NumberedFrame(int width, int height) {
        // Column and row are stored in red and green, so a wrong pixel tells where it came from.
        // Sides up to 256 keep these values distinct.
        auto frame = std::make_shared<Picture>(width, height, PictureFormat::RGB24);
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x)
                frame->SetPixel(x, row,
                                Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(row), 7));
        return frame;
    }
};

TEST_F(ScreenCaptureTest, HeadlessScreenIsTheClearColourAtTheScreensSize) {
    ScreenCapture::SetClearColor(Color32(10, 20, 30));
    const Picture screen = ScreenCapture::ReadScreen();
    EXPECT_EQ(screen.width(), 8);
    EXPECT_EQ(screen.height(), 4);
    EXPECT_EQ(screen.format(), PictureFormat::RGB24);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(screen.GetPixel(x, y), Color32(10, 20, 30));
}

TEST_F(ScreenCaptureTest, FrontEndFrameReadsBackUpright) {
    ScreenCapture::SetFrameBuffer(NumberedFrame(8, 4));
    const Picture screen = ScreenCapture::ReadScreen();
    // Compared with a second, identical frame. Both are RGB24 and of the screen's size, so the raw
    // bytes must match.
    EXPECT_EQ(screen.data(), NumberedFrame(8, 4)->data());
}

TEST_F(ScreenCaptureTest, RectanglesAreCountedFromTheBottomLeft) {
    ScreenCapture::SetFrameBuffer(NumberedFrame(6, 4));  // narrower than the screen
    ScreenCapture::SetClearColor(Color32(0, 0, 0));
    struct Case {
        Rect rect;
        int destX;
        int destY;
        int pictureX;
        int pictureY;
        Color32 expected;
    };
    // Rect(2, 1, 3, 2) covers screen rows 1 and 2, which are frame rows 2 and 1. Its top row is
    // therefore frame row 1 and goes to the picture's upper row; picture pixel (2, 1) comes from
    // column 2 + 2 = 4 and frame row 2.
    const std::vector<Case> cases = {
        // Screen row y is frame row 3 - y: the bottom-left screen pixel is the frame's last row.
        {Rect(0, 0, 1, 1), 0, 0, 0, 0, Color32(0, 3, 7)},
        {Rect(2, 1, 3, 2), 0, 0, 0, 0, Color32(2, 1, 7)},   // top-left of the rectangle
        {Rect(2, 1, 3, 2), 0, 0, 2, 1, Color32(4, 2, 7)},   // bottom-right of the rectangle
        {Rect(2, 1, 3, 2), 1, 1, 1, 1, Color32(2, 1, 7)},   // placed at an offset
        {Rect(6, 0, 2, 1), 0, 0, 0, 0, Color32(0, 0, 0)},   // beyond the frame: clear colour
        {Rect(-1, 0, 2, 1), 0, 0, 0, 0, Color32(0, 0, 0)},  // beyond the screen
    };
    for (const Case& c : cases) {
        Picture target(4, 4, PictureFormat::RGBA32);
        // No case expects this colour, so a pixel that ReadPixels failed to write cannot pass by
        // chance. Places beyond the frame or the screen must be written too.
        target.Fill(Color32(99, 99, 99));
        ScreenCapture::ReadPixels(target, c.rect, c.destX, c.destY);
        EXPECT_EQ(target.GetPixel(c.pictureX, c.pictureY), c.expected)
            << c.rect.x << "," << c.rect.y << " at " << c.pictureX << "," << c.pictureY;
    }
}

TEST_F(ScreenCaptureTest, EndOfFrameCaptureRunsOnceInTheFrameItWasAskedIn) {
    int calls = 0;
    long long frameOfCall = -1;
    // The callback refers to local variables, so it has to run before this test returns; the Step
    // below sees to that.
    ScreenCapture::CaptureAtEndOfFrame([&](const Picture& screen) {
        ++calls;
        frameOfCall = Time::frameCount();
        EXPECT_EQ(screen.width(), 8);
    });
    EXPECT_EQ(calls, 0);
    Step();
    const long long first = Time::frameCount();
    // Further frames show that the request is dropped after one call and does not repeat.
    StepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frameOfCall, first);
}

// A capture routine as a share button runs it: wait for the frame to end, read, encode.
class Capturer : public Component {
public:
    std::vector<std::uint8_t> jpeg;
    Routine CaptureScreen() {
        // Suspends until the frame ends. The result is stored in a member after resuming, so the
        // component must still exist then.
        co_await WaitForEndOfFrame();
        jpeg = ScreenCapture::ReadScreen().EncodeToJPG();
    }
};

TEST_F(ScreenCaptureTest, RoutineAtEndOfFrameCapturesTheFrameAsJpeg) {
    ScreenCapture::SetFrameBuffer(NumberedFrame(8, 4));
    auto& capturer = GameObject::Create("Capture").AddComponent<Capturer>();
    capturer.StartRoutine(capturer.CaptureScreen());
    // One step is enough: the routine starts, waits and resumes within the same frame.
    Step();
    ASSERT_FALSE(capturer.jpeg.empty());
    Picture decoded;
    ASSERT_TRUE(decoded.LoadImage(capturer.jpeg));
    // Only the size is compared, because JPEG does not keep colours exactly.
    EXPECT_EQ(decoded.width(), 8);
    EXPECT_EQ(decoded.height(), 4);
}

TEST_F(ScreenCaptureTest, ResetForgetsTheFrame) {
    ScreenCapture::SetFrameBuffer(NumberedFrame(8, 4));
    ScreenCapture::SetClearColor(Color32(1, 2, 3));
    Loop::Reset();
    // The reset is followed by setting the size again, so that pixel (3, 3) lies on the screen.
    Screen::SetResolution(8, 4);
    // The old frame would give (3, 3, 7) here. Comparing with clearColor() avoids fixing the
    // default colour in this test.
    EXPECT_EQ(ScreenCapture::ReadScreen().GetPixel(3, 3), ScreenCapture::clearColor());
    EXPECT_NE(ScreenCapture::clearColor(), Color32(1, 2, 3));
}

}  // namespace
}  // namespace engine
