/*
 * Serves screen reads from the last frame handed over, either at once or at the end of a frame.
 * One state object, shared by all the static methods, holds the frame, its scale, the clear colour
 * and the waiting callbacks. Rectangle and whole-screen reads go pixel by pixel through
 * ScreenPixel, which flips y, applies the scale and falls back to the clear colour. The first
 * queued callback registers RunPending and Reset with the loop.
 */
#include "engine/image/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

struct CaptureState {
    std::shared_ptr<const Picture> frame;
    float scale = 1.f;
    Color32 clearColor{0, 0, 0, 255};
    std::vector<std::function<void(const Picture&)>> pending;
};

CaptureState& state() {
    static CaptureState s;
    return s;
}

// The screen pixel at (x, y), y counted from the bottom.
Color32 ScreenPixel(int x, int y) {
    const CaptureState& s = state();
    if (x < 0 || y < 0 || x >= Screen::width() || y >= Screen::height())
        return s.clearColor;
    if (!s.frame)
        return s.clearColor;
    const int row = Screen::height() - 1 - y;  // the frame's rows run from the top
    // Samples at the pixel's centre: at scale 2, point 3 gives floor(3.5 * 2) = 7.
    const auto under = [&s](int point) {
        return static_cast<int>(std::floor((static_cast<float>(point) + 0.5f) * s.scale));
    };
    const int frameX = under(x);
    const int frameY = under(row);
    // Only the upper bounds need a test, since the points start at 0 and the scale is positive.
    if (frameX >= s.frame->width() || frameY >= s.frame->height())
        return s.clearColor;
    return s.frame->GetPixel(frameX, frameY);
}

}  // namespace

void ScreenCapture::SetFrameBuffer(std::shared_ptr<const Picture> frame, float scale) {
    state().frame = std::move(frame);
    // A NaN or infinite scale would make the conversion to int in ScreenPixel undefined.
    state().scale = scale > 0.f && std::isfinite(scale) ? scale : 1.f;
}
Color32 ScreenCapture::clearColor() {
    return state().clearColor;
}
void ScreenCapture::SetClearColor(const Color32& color) {
    state().clearColor = color;
}

void ScreenCapture::ReadPixels(Picture& target, const Rect& screenRect, int destX, int destY) {
    const int left = static_cast<int>(std::floor(screenRect.xMin()));
    const int bottom = static_cast<int>(std::floor(screenRect.yMin()));
    // Origin and size are floored separately, and a size below 1 copies nothing.
    const int width = static_cast<int>(std::floor(screenRect.width));
    const int height = static_cast<int>(std::floor(screenRect.height));
    for (int row = 0; row < height; ++row) {
        // Picture rows run downwards while screen y runs upwards: with bottom 10 and height 4, row
        // 0 reads y 13 and row 3 reads y 10.
        const int screenY = bottom + height - 1 - row;
        for (int column = 0; column < width; ++column)
            target.SetPixel(destX + column, destY + row, ScreenPixel(left + column, screenY));
    }
}

Picture ScreenCapture::ReadScreen(PictureFormat format) {
    Picture picture(Screen::width(), Screen::height(), format);
    ReadPixels(picture,
               Rect(0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())), 0,
               0);
    return picture;
}

void ScreenCapture::CaptureAtEndOfFrame(std::function<void(const Picture&)> done) {
    Install();
    state().pending.push_back(std::move(done));
}

void ScreenCapture::Install() {
    // A static local is initialised once, so later captures register nothing again, even after
    // Reset.
    static const bool installed = [] {
        Loop::AddSystem(FramePhase::EndOfFrame, &ScreenCapture::RunPending);
        Loop::AddResetHook(&ScreenCapture::Reset);
        return true;
    }();
    (void)installed;
}

void ScreenCapture::RunPending() {
    std::vector<std::function<void(const Picture&)>> due;
    // Emptying the queue first means a callback may queue another capture: it joins the next run
    // instead of growing the vector being walked.
    due.swap(state().pending);
    if (due.empty())
        return;
    const Picture screen = ReadScreen();
    for (const auto& done : due) done(screen);
}

void ScreenCapture::Reset() {
    // Callbacks still waiting are dropped without being called.
    state() = CaptureState{};
}

}  // namespace engine
