/*
 * Fetches scene bundles by web request into a local folder and loads them from there. One static
 * Download record joins the two sides of a download: DownloadSceneAsset writes it, and the Get
 * functions and ReportDownloadProgress poll it. EnterBundleScene chooses the path by whether the
 * local file exists: it starts the load at once, or asks through the tips dialog, whose button
 * calls the owner's "DownloadGame" by name. A finished download only leaves a file behind;
 * LoadBundleScene is the step that puts a bundle in AppGlobal::ab and enters its scene.
 */
#include "app/kit/AssetBundleControl.h"

#include <filesystem>
#include <optional>

#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/ConstString.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleFile.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/web/WebRequest.h"

namespace {

constexpr const char* kDownloadCaption = "下载";
// Left between the end of a download and the write, as the download has always done.
constexpr float kWriteDelay = 0.2f;

// The one tracked download. A newer download replaces it; an older routine that ends later
// leaves the newer one's result alone.
struct Download {
    // Empty until the first download starts and again after an engine reset, which is how the
    // getters tell that nothing is tracked.
    std::optional<engine::WebRequest> request;
    unsigned long long serial = 0;
    bool over = false;
    bool success = false;
};

Download& tracked() {
    static Download download;
    // The initializer of a local static runs once, so the reset hook is added on the first call
    // only, however often the record is asked for.
    static const bool hooked = [] {
        engine::Loop::AddResetHook([] { download = Download{}; });
        return true;
    }();
    (void)hooked;
    return download;
}

// Ends the download only if it is still the newest. With downloads 1 and 2 started in turn, the
// record's serial is 2, so Finish(1, ...) changes nothing and Finish(2, ...) sets the result.
void Finish(unsigned long long serial, bool success) {
    Download& download = tracked();
    if (download.serial != serial)
        return;
    download.over = true;
    download.success = success;
}

}  // namespace

void AssetBundleControl::CreateDirectory(const std::string& subPath) {
    const std::filesystem::path folder = AppGlobal::abSavePath + subPath;
    std::error_code error;
    // The error_code overloads report a failure instead of throwing. Existence is tested first
    // because create_directories also returns false for a folder that is already there, which
    // would be logged as a failure.
    if (!std::filesystem::exists(folder, error) && !std::filesystem::create_directories(folder, error))
        engine::Log::Error("kit", "cannot create " + folder.string() + ": " + error.message());
}

bool AssetBundleControl::CheckFileExist(const std::string& path, const std::string& subpath,
                                        const std::string& name) {
    engine::Log::Info("kit", "path + subpath + name:" + path + " " + subpath + " " + name);
    return engine::Files::Exists(path + subpath + name);
}

bool AssetBundleControl::SaveLocalFile(const std::string& path, const std::string& subpath,
                                       const std::string& name, std::span<const std::uint8_t> data,
                                       std::size_t length) {
    // The view below is built from a bare pointer and a length, so a length beyond the data would
    // read past its end. Asking for 500 bytes of 300 writes 300.
    if (length > data.size()) {
        engine::Log::Warning("kit", "bundle " + name + ": " + std::to_string(length) + " bytes asked, " +
                                        std::to_string(data.size()) + " there");
        length = data.size();
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), length);
    return engine::Files::WriteAtomically(path + subpath + name, bytes);
}

engine::Routine AssetBundleControl::DownloadSceneAsset(std::string subpath, std::string name) {
    const std::string url = AppGlobal::abDownloadUrl + subpath + name;
    engine::Log::Info("kit", "url:" + url);
    Download& download = tracked();
    // Kept in a local because the record's serial moves on if another download starts while this
    // routine is suspended.
    const unsigned long long serial = ++download.serial;
    download.request = engine::WebRequest::Get(url);
    download.over = download.success = false;
    // The routine works on its own copy, since a newer download overwrites download.request during
    // the waits below.
    engine::WebRequest request = *download.request;
    co_await request;
    if (request.isError()) {
        engine::Log::Error("kit", "Download Error:" + request.error());
        Finish(serial, false);
        co_return;
    }
    co_await engine::WaitForSeconds(kWriteDelay);
    // A span does not own its bytes; `request` lives in the routine until the save below has
    // finished with them.
    const std::span<const std::uint8_t> data = request.bytes();
    std::string problem;
    // The check comes before the write because CheckFileExist looks only at whether a file is
    // there and would take a damaged one for a finished download.
    if (!engine::BundleFile::Read(request.text(), problem)) {
        // Nothing is kept, so the next start of the scene offers the download again.
        engine::Log::Error("kit", "Download Error:" + problem);
        Finish(serial, false);
        co_return;
    }
    // A failed write also ends the download: over becomes true while success stays false.
    Finish(serial, SaveLocalFile(AppGlobal::abSavePath, subpath, name, data, data.size()));
}

// False while a download runs and also when none is tracked, so polling for the end makes sense
// only after a start.
bool AssetBundleControl::GetDownloadOver() {
    const Download& download = tracked();
    return download.request && download.over;
}

bool AssetBundleControl::GetDownloadSuccess() {
    return GetDownloadOver() && tracked().success;
}

float AssetBundleControl::GetProcess() {
    const Download& download = tracked();
    return download.request ? download.request->downloadProgress() : 0.f;
}

std::string AssetBundleControl::GetPercent() {
    return engine::text::Fixed(static_cast<double>(GetProcess()) * 100.0, 0) + "%";
}

std::int64_t AssetBundleControl::GetCurrentLength() {
    const Download& download = tracked();
    return download.request ? static_cast<std::int64_t>(download.request->downloadedBytes()) : 0;
}

engine::Routine AssetBundleControl::LoadFromFile(std::string subpath, std::string name,
                                                 std::string loadscene) {
    return LoadBundleScene(AppGlobal::abSavePath + subpath + name, std::move(loadscene));
}

engine::Routine AssetBundleControl::TestLoadLocalFile(std::string subpath, std::string name,
                                                      std::string loadscene) {
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string() + "/AssetBundles/Android/";
    return LoadBundleScene(folder + subpath + name, std::move(loadscene));
}

engine::Routine AssetBundleControl::LoadBundleScene(std::string path, std::string loadscene) {
    // AppGlobal::ab is the only handle to the loaded bundle, so the old one is unloaded before the
    // assignment below overwrites it. A failed load therefore leaves no bundle loaded.
    ClearAB();
    engine::Log::Info("kit", "path:" + path);
    const engine::AssetBundleCreateRequest request = engine::AssetBundle::LoadFromFileAsync(path);
    co_await request;
    AppGlobal::ab = request.assetBundle();
    if (!AppGlobal::ab) {
        // A file that does not load would fail the same way every time: it goes, and the next
        // start of the scene offers the download again.
        if (engine::Files::Remove(path))
            engine::Log::Warning("kit", "bundle " + path + " deleted");
        TipsControl::Tip(ConstString::LoadFail);
        co_return;
    }
    // Here the bundle itself did load, so its file stays on disk and only the loaded copy is
    // released.
    if (!engine::SceneManager::Has(loadscene)) {
        engine::Log::Error("kit", "bundle " + path + ": no scene " + loadscene);
        ClearAB();
        TipsControl::Tip(ConstString::LoadFail);
        co_return;
    }
    engine::SceneManager::LoadScene(loadscene);
}

void AssetBundleControl::ClearAB() {
    if (!AppGlobal::ab)
        return;
    // Unload has to come before reset, which drops the pointer it is called through.
    AppGlobal::ab->Unload(true);
    AppGlobal::ab.reset();
}

void AssetBundleControl::EnterBundleScene(engine::Component& owner, const std::string& subpath,
                                          const std::string& abname, const std::string& scene,
                                          const std::string& downloadQuestion) {
    // Without a tips layer a local bundle still loads, just with no overlay, but a missing one
    // cannot be offered for download and the call does nothing.
    TipsControl* tips = TipsControl::Instance.get();
    if (CheckFileExist(AppGlobal::abSavePath, subpath, abname)) {
        if (tips)
            tips->ShowDataLoading();
        owner.StartRoutine(LoadFromFile(subpath, abname, scene));
    } else if (tips) {
        tips->ShowDownloadTips(downloadQuestion, &owner, "DownloadGame", kDownloadCaption, nullptr, "",
                               ConstString::Cancel);
    }
}

// Keeps returning true, and shows the tip again, on each call after the end, because nothing here
// clears the record. The caller must stop polling at the first true, as DownloadABControl does
// with its `download` flag.
bool AssetBundleControl::ReportDownloadProgress() {
    TipsControl* tips = TipsControl::Instance.get();
    if (!GetDownloadOver()) {
        if (tips)
            tips->UpdateDownloadProgress(GetProcess());
        return false;
    }
    if (tips) {
        tips->UpdateDownloadProgress(1.f);
        tips->HideDownloadTips();
        tips->ShowTips(GetDownloadSuccess() ? ConstString::DownloadCompelete : ConstString::DownloadFail,
                       ConstString::Ensure);
    }
    return true;
}
