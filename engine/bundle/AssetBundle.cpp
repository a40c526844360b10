/*
 * Loads bundle files and makes their scenes loadable by name. LoadFromFile checks the file,
 * registers a builder for its scene names and puts the bundle in a registry that shares its
 * ownership. A builder holds just the scene's name: when it runs, it looks up the loaded bundle
 * with that name and has it make the objects from templates. Unload takes the bundle off the
 * registry but leaves the builders, so a later bundle can bring the same scene again.
 */
#include "engine/bundle/AssetBundle.h"

#include <algorithm>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

namespace engine {
namespace {

struct Registry {
    std::vector<std::shared_ptr<AssetBundle>> loaded;
    // Scene names whose builder a bundle registered; they stay registered after the unload.
    std::set<std::string, std::less<>> bundleScenes;
};

Registry& registry() {
    static Registry r;
    static const bool hooked = [] {
        Loop::AddResetHook([] { r = Registry{}; });
        return true;
    }();
    (void)hooked;
    return r;
}

}  // namespace

WaitUntil AssetBundleCreateRequest::operator co_await() const {
    // Copies the flag, so the wait does not depend on the request staying alive.
    return WaitUntil([done = done_] { return done; });
}

AssetBundle::AssetBundle(std::string path, std::vector<BundleScene> scenes)
    : path_(std::move(path)), scenes_(std::move(scenes)) {}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) {
        Log::Error("bundle", "bundle " + path + ": the file cannot be read");
        return nullptr;
    }
    std::string error;
    std::optional<std::vector<BundleScene>> scenes = BundleFile::Read(*bytes, error);
    if (!scenes) {
        Log::Error("bundle", "bundle " + path + ": " + error);
        return nullptr;
    }
    Registry& r = registry();
    // Checks every name before any is registered, so a refused file leaves the registry as it was.
    for (const BundleScene& scene : *scenes) {
        if (Holding(scene.name)) {
            Log::Error("bundle", "bundle " + path + ": the scene " + scene.name +
                                     " is already loaded from another bundle");
            return nullptr;
        }
        // A name in bundleScenes came from an earlier bundle that is no longer loaded, so it may
        // be taken again.
        if (SceneManager::Has(scene.name) && !r.bundleScenes.contains(scene.name)) {
            Log::Error("bundle",
                       "bundle " + path + ": the scene " + scene.name + " is part of the application");
            return nullptr;
        }
    }
    auto bundle = std::make_shared<AssetBundle>(path, std::move(*scenes));
    for (const BundleScene& scene : bundle->scenes_) RegisterScene(scene.name);
    r.loaded.push_back(bundle);
    Log::Info("bundle", "bundle " + path + " loaded");
    return bundle;
}

AssetBundleCreateRequest AssetBundle::LoadFromFileAsync(const std::string& path) {
    return AssetBundleCreateRequest(LoadFromFile(path));
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    return registry().loaded;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
    // Walks a copy of the list, because Unload erases from the registry's own. The copy also keeps
    // each bundle alive while its Unload runs.
    for (const auto& bundle : GetAllLoadedAssetBundles()) bundle->Unload(unloadAllLoadedObjects);
}

std::vector<std::string> AssetBundle::sceneNames() const {
    std::vector<std::string> names;
    for (const BundleScene& scene : scenes_) names.push_back(scene.name);
    return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded_)
        return;
    loaded_ = false;
    auto& loaded = registry().loaded;
    loaded.erase(
        std::remove_if(loaded.begin(), loaded.end(), [this](const auto& b) { return b.get() == this; }),
        loaded.end());
    if (unloadAllLoadedObjects)
        for (const Ref<GameObject>& object : made_) Destroy(object.get());
    // Objects left in the scene are out of the bundle's reach from here on, since a second Unload
    // returns at once.
    made_.clear();
    Log::Info("bundle", "bundle " + path_ + " unloaded");
}

void AssetBundle::BuildScene(std::string_view name) {
    const auto scene =
        std::find_if(scenes_.begin(), scenes_.end(), [&](const BundleScene& s) { return s.name == name; });
    if (scene == scenes_.end())
        return;
    for (const BundleSceneObject& object : scene->objects) {
        GameObject* made = Templates::Instantiate(object.templateName);
        // A template that yields no object is skipped and the rest of the scene is still built.
        if (!made)
            continue;
        if (!object.name.empty())
            made->SetName(object.name);
        made_.emplace_back(made);
    }
}

// At most one bundle can match, since LoadFromFile refuses a name that is already held.
std::shared_ptr<AssetBundle> AssetBundle::Holding(std::string_view scene) {
    for (const auto& bundle : registry().loaded)
        for (const BundleScene& held : bundle->scenes_)
            if (held.name == scene)
                return bundle;
    return nullptr;
}

void AssetBundle::RegisterScene(const std::string& name) {
    // A name seen before still has its builder, which finds whichever bundle holds the scene now.
    if (!registry().bundleScenes.insert(name).second)
        return;
    SceneManager::Register(name, [name] {
        if (const std::shared_ptr<AssetBundle> bundle = Holding(name))
            bundle->BuildScene(name);
        else
            Log::Error("bundle", "scene " + name + ": the bundle that holds it is not loaded");
    });
}

}  // namespace engine
