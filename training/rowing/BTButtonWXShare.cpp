/*
 * Takes a screenshot, stores it as a PNG in the cache folder and passes its path to the WeChat
 * share; the share call is reached only after the file was written.
 */
#include "training/rowing/BTButtonWXShare.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/image/Picture.h"
#include "engine/image/ScreenCapture.h"

namespace rowing {
namespace {

// The share call's first argument: share as a picture.
constexpr std::int32_t kShareImage = 1;

}  // namespace

std::string BTButtonWXShare::SharePath() {
    return engine::Application::temporaryCachePath() + "/" + kFileName;
}

engine::Routine BTButtonWXShare::CaptureScreen() {
    const std::string path = SharePath();
    // The file name is fixed, so a failed capture would otherwise leave the picture of an earlier
    // result in its place.
    if (engine::Files::Exists(path)) {
        engine::Files::Remove(path);
        engine::Log::Info("rowing", std::string(kFileName) + " deleted first!");
    }
    // The screen can be read only once the frame is completely drawn.
    co_await engine::WaitForEndOfFrame();
    const engine::Picture screen = engine::ScreenCapture::ReadScreen(engine::PictureFormat::RGB24);
    // Moves the costly PNG encoding out of the frame that read the screen.
    co_await engine::NextFrame();
    const std::vector<std::uint8_t> png = screen.EncodeToPNG();
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (png.empty() || !engine::Files::WriteAtomically(path, bytes)) {
        engine::Log::Warning("rowing", "could not write the screenshot " + path);
        co_return;
    }
    engine::Log::Info("rowing", "Screenshot saved: " + path);
    KelvoDeviceAndroid::SendWechatShareImage(kShareImage, path);
}

}  // namespace rowing
