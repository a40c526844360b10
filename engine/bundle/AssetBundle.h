#pragma once
// A loaded content bundle. Loading reads a bundle file (BundleFile), checks it and makes each of
// its scenes loadable by name through the SceneManager; unloading makes them unloadable again. A
// scene name belongs to at most one loaded bundle, and never to a scene the application registers
// itself. Bundles stay loaded until they are unloaded (or the engine is reset), whoever holds them.
//
//   engine::AssetBundleCreateRequest request = engine::AssetBundle::LoadFromFileAsync(path);
//   co_await request;
//   if (auto bundle = request.assetBundle()) engine::SceneManager::LoadScene("CityRow");

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/BundleFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class AssetBundle;

// A load in progress. The file is read and checked when the request is made; a routine awaiting
// the request resumes in the next frame.
class AssetBundleCreateRequest {
public:
    AssetBundleCreateRequest() = default;
    explicit AssetBundleCreateRequest(std::shared_ptr<AssetBundle> bundle)
        : bundle_(std::move(bundle)), done_(true) {}

    [[nodiscard]] bool isDone() const { return done_; }
    [[nodiscard]] float progress() const { return done_ ? 1.f : 0.f; }
    // The loaded bundle; none when the load failed.
    [[nodiscard]] const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

    [[nodiscard]] WaitUntil operator co_await() const;

private:
    std::shared_ptr<AssetBundle> bundle_;
    bool done_ = false;
};

class AssetBundle {
public:
    // The bundle of the file, loaded; none, with an error line naming the reason, when the file
    // cannot be read, is no valid bundle (broken, cut short, failing its checksum) or names a scene
    // that is already loadable.
    [[nodiscard]] static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    [[nodiscard]] static AssetBundleCreateRequest LoadFromFileAsync(const std::string& path);
    [[nodiscard]] static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllLoadedObjects);

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::vector<std::string> sceneNames() const;
    [[nodiscard]] bool loaded() const { return loaded_; }
    // Its scenes can no longer be loaded. With unloadAllLoadedObjects the objects made from its
    // scenes that still exist are destroyed too (at the end of the frame).
    void Unload(bool unloadAllLoadedObjects);

    AssetBundle(std::string path, std::vector<BundleScene> scenes);

private:
    // Makes the scene's objects; called by the scene's builder while this bundle is loaded.
    void BuildScene(std::string_view name);
    [[nodiscard]] static std::shared_ptr<AssetBundle> Holding(std::string_view scene);
    static void RegisterScene(const std::string& name);

    std::string path_;
    std::vector<BundleScene> scenes_;
    std::vector<Ref<GameObject>> made_;
    bool loaded_ = true;
};

}  // namespace engine
