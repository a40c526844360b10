#pragma once
// Starts a scene of a game scene's own buttons, directly or from its content bundle, and asks
// before a bundle is downloaded. While its download runs the plug-in's own connection view is
// hidden. The download is not followed by the scene: the next press finds the file and loads it.

#include <string>

#include "engine/core/Component.h"

class DownloadABControl : public engine::Component {
public:
    bool download = false;
    std::string subpath;
    std::string abname;

    // Empty `scenename`: "该功能暂未开放". Empty `bundleSubpath` or `bundleName`: the scene
    // directly. Otherwise the bundle's scene, with the question "是否要下载 " + `gamename` when the
    // bundle has not been downloaded yet.
    void StartGame(const std::string& scenename, const std::string& gamename,
                   const std::string& bundleSubpath, const std::string& bundleName);
    // From the download dialog's "下载".
    void DownloadGame();
    // Every frame while a download it started runs.
    void UpdateProgress();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Update() override;
};
