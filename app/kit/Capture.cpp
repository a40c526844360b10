/*
 * Takes a screenshot in a routine that waits for the end of the frame, encodes it as JPEG and
 * writes it to the given path.
 */
#include "app/kit/Capture.h"

#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/image/Picture.h"
#include "engine/image/ScreenCapture.h"

void Capture::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("CaptrueScreen", &Capture::CaptrueScreen);
    table.Add("IECaptrueScreen", &Capture::IECaptrueScreen);
}

void Capture::Awake() {
    Instance.Set(this);
}

void Capture::OnDestroy() {
    Instance.Clear(this);
}

void Capture::CaptrueScreen(const std::string& imagepath) {
    StartRoutine(IECaptrueScreen(imagepath));
}

// The path is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
engine::Routine Capture::IECaptrueScreen(std::string imagepath) {
    co_await engine::WaitForEndOfFrame();
    const engine::Picture screen = engine::ScreenCapture::ReadScreen(engine::PictureFormat::RGB24);
    const std::vector<std::uint8_t> jpeg = screen.EncodeToJPG();
    const std::string_view contents(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
    // An empty encoding is refused before the write, so it cannot replace an existing file.
    if (jpeg.empty() || !engine::Files::WriteAtomically(imagepath, contents))
        engine::Log::Warning("kit", "Capture: could not write the screenshot " + imagepath);
}
