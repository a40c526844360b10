/*
 * Starts the application around a game scene that each test fills itself, and lets the test find
 * and click its objects. The scene manager calls a registered builder without arguments, so
 * StartScene leaves the test's function in a static slot and BuildScene picks it up during the
 * load. SetUp must run first, because it registers the scenes and connects the device that the
 * scene's reader polls. The lookups then work by path under the UI root of the loaded scene.
 */
#include "tests/games/common/KitTest.h"

#include <filesystem>
#include <fstream>

#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "app/views/AppScene.h"
#include "apps/scenes/SceneRegistry.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"

namespace {

// The game scene's machine reader, as every game scene has one.
class RowingReader : public engine::Component {
protected:
    void Update() override { KelvoDeviceAndroid::GetRowingData(); }
};

// The slot outlives a single test, so both SetUp and TearDown empty it.
std::function<void(engine::Transform&)>& SceneContent() {
    static std::function<void(engine::Transform&)> content;
    return content;
}

void BuildScene() {
    engine::GameObject& root = engine::GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    engine::GameObject::Create("RowingReader").AddComponent<RowingReader>();
    if (SceneContent())
        SceneContent()(root.transform());
}

}  // namespace

void KitTest::SetUp() {
    EngineTest::SetUp();
    const std::filesystem::path settings = AppSettings::DefaultFile();
    std::filesystem::create_directories(settings.parent_path());
    // BackendPort is virtual and runs here, so an override can start its server in time for the
    // port to be written. The temporary stream closes at the end of the statement, which leaves
    // the file complete for the steps below.
    std::ofstream(settings) << R"({"appkey": "PELMARTESTKEY+1", "backendHost": "127.0.0.1:)" << BackendPort()
                            << "\"}";
    AppGlobal::ResetToDefaults();
    plugin = std::make_shared<standins::SimulatedPlugin>();
    engine::HostBridge::Install(plugin);
    RegisterApplicationScenes();
    SceneContent() = nullptr;
    engine::SceneManager::Register(kScene, &BuildScene);
    engine::SceneManager::Register(kOtherScene, [] { engine::GameObject::Create("OtherSceneMark"); });
    // A fatal failure here leaves SetUp before the device is connected, and the test body is then
    // skipped.
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    Step();
    // The hall starts the device service before any mode; the game scenes find it running.
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
}

void KitTest::TearDown() {
    SceneContent() = nullptr;
    engine::HostBridge::Uninstall();
    EngineTest::TearDown();
}

engine::Transform& KitTest::StartScene(const std::function<void(engine::Transform& ui)>& build) {
    SceneContent() = build;
    EXPECT_TRUE(engine::SceneManager::LoadSceneImmediately(kScene));
    Step();
    return ui();
}

engine::Transform& KitTest::ui() {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    EXPECT_NE(root, nullptr);
    return root->transform();
}

engine::GameObject& KitTest::At(const std::string& path) {
    engine::Transform* found = ui().Find(path);
    EXPECT_NE(found, nullptr) << path;
    // A wrong path is reported as a failure, and the root stands in so that the caller still gets
    // a valid reference.
    return found ? found->gameObject() : ui().gameObject();
}

bool KitTest::Shown(const std::string& path) {
    // A missing object counts as not shown and is no failure, unlike in At. A hidden parent also
    // makes the object not shown.
    engine::Transform* found = ui().Find(path);
    return found && found->gameObject().activeInHierarchy();
}

bool KitTest::Click(engine::GameObject& object) {
    return engine::UIEventSystem::Click(object);
}
