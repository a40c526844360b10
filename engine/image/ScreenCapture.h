#pragma once
// Reading the screen back into a picture. A front end hands over each frame it drew; without one
// (headless runs, tests) the screen reads as the clear colour at the screen's size. Reads belong at
// the end of a frame, when the frame is complete: a routine after WaitForEndOfFrame, or a callback
// given to CaptureAtEndOfFrame.

#include <functional>
#include <memory>

#include "engine/image/Picture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class ScreenCapture {
public:
    // The frame the front end drew, rows from the top, at `scale` pixels per screen pixel (a frame
    // drawn at a window's size); none to go back to the clear colour. A screen pixel reads the frame's
    // pixel under its centre.
    static void SetFrameBuffer(std::shared_ptr<const Picture> frame, float scale = 1.f);
    [[nodiscard]] static Color32 clearColor();
    static void SetClearColor(const Color32& color);

    // Copies a rectangle of the screen (pixels, origin at the bottom left) into target with its
    // top-left corner at (destX, destY), upright. Screen pixels the frame does not cover read as the
    // clear colour; what falls outside target is dropped.
    static void ReadPixels(Picture& target, const Rect& screenRect, int destX, int destY);
    // The whole screen as a new picture.
    [[nodiscard]] static Picture ReadScreen(PictureFormat format = PictureFormat::RGB24);

    // Calls back with the whole screen at the end of this frame (after the overlay pass and the
    // end-of-frame routines).
    static void CaptureAtEndOfFrame(std::function<void(const Picture&)> done);

private:
    static void Install();
    static void RunPending();
    static void Reset();
};

}  // namespace engine
