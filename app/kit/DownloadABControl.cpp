/*
 * Starts a scene directly or through its bundle, and drives the download when the player agrees to
 * one. StartGame stores the bundle's names, the dialog calls DownloadGame later, and Update polls
 * until the result has been shown.
 */
#include "app/kit/DownloadABControl.h"

#include "app/kit/AssetBundleControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/SceneManager.h"

void DownloadABControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("DownloadGame", &DownloadABControl::DownloadGame);
    table.Add("UpdateProgress", &DownloadABControl::UpdateProgress);
}

void DownloadABControl::Update() {
    UpdateProgress();
}

void DownloadABControl::StartGame(const std::string& scenename, const std::string& gamename,
                                  const std::string& bundleSubpath, const std::string& bundleName) {
    if (scenename.empty()) {
        if (TipsControl* tips = TipsControl::Instance.get())
            tips->ShowTips(ConstString::FunctionToBeContinue, ConstString::Ensure);
        return;
    }
    if (bundleSubpath.empty() || bundleName.empty()) {
        engine::SceneManager::LoadScene(scenename);
        return;
    }
    // Kept in members because DownloadGame is called by name from the dialog and receives no
    // arguments.
    subpath = bundleSubpath;
    abname = bundleName;
    AssetBundleControl::EnterBundleScene(*this, subpath, abname, scenename, "是否要下载 " + gamename);
}

void DownloadABControl::DownloadGame() {
    download = true;
    // The folder must be there before the download ends, since the bundle is saved into it.
    AssetBundleControl::CreateDirectory(subpath);
    KelvoDeviceAndroid::SetHideConnectView(true);
    StartRoutine(AssetBundleControl::DownloadSceneAsset(subpath, abname));
}

void DownloadABControl::UpdateProgress() {
    // The flag is tested first, so an idle component never touches the shared dialog.
    if (!download || !AssetBundleControl::ReportDownloadProgress())
        return;
    // Cleared at the first true, otherwise the result tip would be shown again every frame.
    download = false;
    KelvoDeviceAndroid::SetHideConnectView(false);
}
