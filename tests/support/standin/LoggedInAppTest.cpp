/*
 * Brings up the application against a backend inside the test process, with a simulated plugin and
 * a stored user, and offers helpers to act on its UI. SetUp builds from the bottom up: backend,
 * settings that point to it, plugin, scene, device, login; TearDown takes the backend and its
 * folder away again. The helpers find objects by their path below "UI Root" and work on the live
 * scene, so a test loads a scene, settles the requests, then looks or clicks.
 */
#include "tests/support/standin/LoggedInAppTest.h"

#include <filesystem>
#include <fstream>

#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "app/views/AppScene.h"
#include "apps/scenes/SceneRegistry.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/web/WebTransport.h"
#include "tests/support/http/WebSteps.h"
#include "tests/support/standin/StoredLogin.h"

namespace engine::testing {

void LoggedInAppTest::SetUp() {
    EngineTest::SetUp();
    folder_ = MakeTempFolder(options_.folderName);
    // The values in options_ are read during SetUp, so a fixture that changes them must do so
    // before this runs.
    standins::backend::BackendOptions options;
    options.database = folder_ + "/backend.db";
    options.workerThreads = options_.workerThreads;
    backend = std::make_unique<standins::backend::BackendServer>(std::move(options));
    // Port 0 asks for a free port. The settings file below needs the resulting number, so the
    // backend has to start first.
    ASSERT_TRUE(backend->Start("127.0.0.1", 0));
    const std::filesystem::path settings = AppSettings::DefaultFile();
    std::filesystem::create_directories(settings.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the application starts.
    std::ofstream(settings) << R"({"appkey": "PELMARTESTKEY+1", "backendHost": "127.0.0.1:)"
                            << backend->port() << "\"}";
    AppGlobal::ResetToDefaults();
    plugin = std::make_shared<standins::SimulatedPlugin>();
    engine::HostBridge::Install(plugin);
    RegisterApplicationScenes();
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    Step();
    // The hall starts the device service before any mode.
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    userid = StoreLoginOfNewUser(*backend, "骑行者", options_.phone);
}

void LoggedInAppTest::TearDown() {
    // Requests are dropped while their server still exists, and the backend goes before the folder
    // that holds its database.
    engine::WebTransport::AbortAll();
    engine::HostBridge::Uninstall();
    backend.reset();
    std::filesystem::remove_all(folder_);
    EngineTest::TearDown();
}

void LoggedInAppTest::BindMachine(const char* address, float frame) {
    plugin->link().SetBindDelay(0);
    plugin->link().Bind(address);
    Step(frame);
}

void LoggedInAppTest::Load(const std::string& scene, float frame) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(scene));
    Step(frame);
}

// A missing path fails the test but does not stop it: the caller still gets a valid object, the
// root or a newly created one.
engine::GameObject& LoggedInAppTest::At(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << path;
    if (found)
        return found->gameObject();
    return root ? *root : engine::GameObject::Create("Missing");
}

// Unlike At, a missing path is no failure here, so this can check that something is absent. An
// object under an inactive parent counts as not shown.
bool LoggedInAppTest::Shown(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    return found && found->gameObject().activeInHierarchy();
}

std::string LoggedInAppTest::Text(const std::string& path) {
    auto* label = At(path).GetComponent<engine::UILabel>();
    return label ? label->text() : "(no label)";
}

bool LoggedInAppTest::Click(const std::string& path) {
    return engine::UIEventSystem::Click(At(path));
}

// True at once when nothing is in flight; false if requests are still open after StepWebUntil's
// default limit of 3000 frames.
bool LoggedInAppTest::Settle() {
    return StepWebUntil([] { return engine::WebTransport::inFlight() == 0; });
}

std::vector<standins::backend::StatisticsRow> LoggedInAppTest::StoredStatistics() {
    // Reads the database directly, so it shows what the backend has stored for the user created in
    // SetUp, not what the application displays.
    return backend->database().Transact([&](standins::backend::Connection& c) {
        return standins::backend::StatisticsTable(c).OfUser(userid);
    });
}

}  // namespace engine::testing
