#pragma once
// Downloadable scene bundles of the application: where they are kept (AppGlobal.abSavePath +
// sub-path + name) and fetched from (AppGlobal.abDownloadUrl + sub-path + name), their download
// with progress, and loading one before its scene is entered. At most one bundle is loaded
// (AppGlobal.ab); loading another releases the first. Only one download is tracked at a time.
//
// A downloaded bundle is checked before it is kept and written under a temporary name that is then
// renamed, so a bundle file on disk is always whole. A bundle file that fails its check or its load
// is deleted, so the next start of its scene offers the download again.
//
// The routines run on the caller's component and end with it. An engine reset forgets the tracked
// download.

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AssetBundleControl {
public:
    static void CreateDirectory(const std::string& subPath);
    // Logs the three parts; whether path + subpath + name exists.
    [[nodiscard]] static bool CheckFileExist(const std::string& path, const std::string& subpath,
                                             const std::string& name);
    // Writes the first `length` bytes of `data` to path + subpath + name, replacing that file.
    static bool SaveLocalFile(const std::string& path, const std::string& subpath, const std::string& name,
                              std::span<const std::uint8_t> data, std::size_t length);

    // Downloads the bundle into its local file.
    [[nodiscard]] static engine::Routine DownloadSceneAsset(std::string subpath, std::string name);
    // The tracked download has ended: its file is written, or it failed.
    [[nodiscard]] static bool GetDownloadOver();
    // The tracked download has ended with a complete, valid bundle written to its file.
    [[nodiscard]] static bool GetDownloadSuccess();
    // 0..1; 0 without a tracked download.
    [[nodiscard]] static float GetProcess();
    // GetProcess() × 100 without decimals, then "%".
    [[nodiscard]] static std::string GetPercent();
    // Bytes received so far; 0 without a tracked download.
    [[nodiscard]] static std::int64_t GetCurrentLength();

    // Releases the loaded bundle, loads this one from its local file, then its scene.
    [[nodiscard]] static engine::Routine LoadFromFile(std::string subpath, std::string name,
                                                      std::string loadscene);
    // The same from the working folder + "/AssetBundles/Android/" + sub-path + name.
    [[nodiscard]] static engine::Routine TestLoadLocalFile(std::string subpath, std::string name,
                                                           std::string loadscene);
    // Unloads AppGlobal.ab with everything made from it and forgets it.
    static void ClearAB();

    // The common start of a bundle scene (the hall's mode start and DownloadABControl): with the
    // local file, the loading overlay and LoadFromFile on `owner`; without, the download dialog
    // whose "下载" calls `owner`'s "DownloadGame" and whose "取消" only closes it.
    static void EnterBundleScene(engine::Component& owner, const std::string& subpath,
                                 const std::string& abname, const std::string& scene,
                                 const std::string& downloadQuestion);
    // The common per-frame step of a running download: the dialog's bar follows the progress; once
    // the download is over the bar shows 1, the dialog closes and a tip tells the result. True then.
    [[nodiscard]] static bool ReportDownloadProgress();

    AssetBundleControl() = delete;

private:
    [[nodiscard]] static engine::Routine LoadBundleScene(std::string path, std::string loadscene);
};
