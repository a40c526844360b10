#include "tests/training/free/FreeTest.h"

#include <filesystem>
#include <fstream>

#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "app/views/AppScene.h"
#include "apps/scenes/SceneRegistry.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/web/WebTransport.h"
#include "standins/backend/SessionTokens.h"
#include "standins/backend/UserTable.h"
#include "tests/support/http/WebSteps.h"
#include "tests/support/standin/StoredLogin.h"

namespace freetest {

using standins::backend::Connection;

void FreeTest::SetUp() {
    EngineTest::SetUp();
    folder_ = engine::testing::MakeTempFolder("pelmar-free-backend");
    standins::backend::BackendOptions options;
    options.database = folder_ + "/backend.db";
    options.workerThreads = 2;
    backend = std::make_unique<standins::backend::BackendServer>(std::move(options));
    ASSERT_TRUE(backend->Start("127.0.0.1", 0));
    const std::filesystem::path settings = AppSettings::DefaultFile();
    std::filesystem::create_directories(settings.parent_path());
    std::ofstream(settings) << R"({"appkey": "PELMARTESTKEY+1", "backendHost": "127.0.0.1:)"
                            << backend->port() << "\"}";
    AppGlobal::ResetToDefaults();
    plugin = std::make_shared<standins::SimulatedPlugin>();
    engine::HostBridge::Install(plugin);
    RegisterApplicationScenes();
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    Step();
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    userid = engine::testing::StoreLoginOfNewUser(*backend, "骑行者", "13800000003");
}

void FreeTest::TearDown() {
    engine::WebTransport::AbortAll();
    engine::HostBridge::Uninstall();
    backend.reset();
    std::filesystem::remove_all(folder_);
    EngineTest::TearDown();
}

void FreeTest::BindMachine(const char* address) {
    plugin->link().SetBindDelay(0);
    plugin->link().Bind(address);
    Step(kFrame);
}

void FreeTest::Load(const std::string& scene) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(scene));
    Step(kFrame);
}

engine::GameObject& FreeTest::At(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << path;
    if (found)
        return found->gameObject();
    return root ? *root : engine::GameObject::Create("Missing");
}

bool FreeTest::Shown(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    return found && found->gameObject().activeInHierarchy();
}

std::string FreeTest::Text(const std::string& path) {
    auto* label = At(path).GetComponent<engine::UILabel>();
    return label ? label->text() : "(no label)";
}

bool FreeTest::Click(const std::string& path) {
    return engine::UIEventSystem::Click(At(path));
}

freetraining::FreeExerciseControl& FreeTest::control() {
    auto* found = At("FreeExerciseControl").GetComponent<freetraining::FreeExerciseControl>();
    EXPECT_NE(found, nullptr);
    return *found;
}

bool FreeTest::Settle() {
    return engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; });
}

std::vector<standins::backend::StatisticsRow> FreeTest::StoredStatistics() {
    return backend->database().Transact(
        [&](Connection& c) { return standins::backend::StatisticsTable(c).OfUser(userid); });
}

}  // namespace freetest
