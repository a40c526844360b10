/*
 * Reads the test server's address and picture link from a JSON settings file and builds a scene
 * around them. Load turns the file into complete addresses, filling gaps with defaults, and
 * Current applies it to the application's default settings file. BuildScene runs when the
 * registered scene is built, so it reads the settings at that moment and hands them to the
 * download component.
 */
#include "app/views/HttpTestLoader.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/state/AppSettings.h"
#include "app/views/HttpContorller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"

namespace {

// A missing key falls back silently, while a value of another type, null included, also logs a
// warning.
std::string TextOr(const nlohmann::json& root, const char* key, const std::string& fallback) {
    const auto found = root.find(key);
    if (found == root.end())
        return fallback;
    if (found->is_string())
        return found->get<std::string>();
    engine::Log::Warning("views", std::string("settings: \"") + key + "\" is not a text; using its default");
    return fallback;
}

}  // namespace

HttpTestLoader::Settings HttpTestLoader::Load(const std::filesystem::path& file) {
    nlohmann::json root = nlohmann::json::object();
    if (std::ifstream in(file, std::ios::binary); in) {
        // With exceptions off, broken JSON gives a discarded value, which is no object. It is
        // replaced by an empty one, as is a valid file with, say, an array at the top, so the
        // lookups below find no keys and give defaults.
        root = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
        if (!root.is_object())
            root = nlohmann::json::object();  // the back end's settings reader reports the broken file
    }
    std::string host = TextOr(root, "httpTestHost", kDefaultHost);
    if (host.empty())
        host = kDefaultHost;
    Settings settings;
    // A host "box" becomes "box:8001" behind the scheme, while "box:9000" already has a colon and
    // stays as it is.
    settings.serverUrl =
        "http://" + host + (host.find(':') == std::string::npos ? std::string(":") + kTestPort : "");
    // Built after serverUrl because the default picture lies on that same server, so changing only
    // the host moves the picture too.
    settings.pictureUrl = TextOr(root, "httpTestPicture", settings.serverUrl + "/picture.png");
    return settings;
}

HttpTestLoader::Settings HttpTestLoader::Current() {
    return Load(AppSettings::DefaultFile());
}

void HttpTestLoader::RegisterScene() {
    engine::SceneManager::Register(kSceneName, &BuildScene);
}

void HttpTestLoader::BuildScene() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    engine::GameObject& picture = engine::GameObject::Create("Picture", &root.transform());
    auto& texture = picture.AddComponent<engine::UITexture>();
    texture.SetDimensions(512, 512);

    const Settings settings = Current();
    auto& loader = engine::GameObject::Create("HttpContorller").AddComponent<HttpContorller>();
    // The component reads both addresses in its Start, so they have to be in place before that
    // runs.
    loader.URL = settings.serverUrl;
    loader.pictureUrl = settings.pictureUrl;
    loader.llllllllllll = &texture;
}
