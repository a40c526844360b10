/*
 * A click starts a routine that spreads the screenshot over frames: it waits until the current
 * frame is drawn, reads the screen, and encodes and writes the picture one frame later. Only a
 * path that was written successfully reaches the plug-in.
 */
#include "games/common/CommonButtonWXShare.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/image/Picture.h"
#include "engine/image/ScreenCapture.h"

namespace gamekit {
namespace {

// The share call's first argument: share as a picture.
constexpr std::int32_t kShareImage = 1;

}  // namespace

void CommonButtonWXShare::OnClick() {
    StartRoutine(CaptureAndShare());
}

std::string CommonButtonWXShare::SharePathOf(std::string_view fileName) {
    return engine::Application::temporaryCachePath() + "/" + std::string(fileName);
}

engine::Routine CommonButtonWXShare::CaptureAndShare() {
    const std::string path = SharePathOf(fileName_);
    if (engine::Files::Exists(path)) {
        // With the old file gone first, a failed write cannot leave an earlier screenshot under
        // this path.
        engine::Files::Remove(path);
        engine::Log::Info(logTag_, std::string(fileName_) + " deleted first!");
    }
    co_await engine::WaitForEndOfFrame();
    const engine::Picture screen = engine::ScreenCapture::ReadScreen(engine::PictureFormat::RGB24);
    co_await engine::NextFrame();
    const std::vector<std::uint8_t> png = screen.EncodeToPNG();
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    // An empty encoding counts as a failure just like a failed write, and both end the routine
    // before the share call.
    if (png.empty() || !engine::Files::WriteAtomically(path, bytes)) {
        engine::Log::Warning(logTag_, "could not write the screenshot " + path);
        co_return;
    }
    engine::Log::Info(logTag_, "Screenshot saved: " + path);
    KelvoDeviceAndroid::SendWechatShareImage(kShareImage, path);
}

}  // namespace gamekit
