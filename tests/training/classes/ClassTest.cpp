#include "tests/training/classes/ClassTest.h"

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
#include "engine/web/WebTransport.h"
#include "standins/backend/SessionTokens.h"
#include "standins/backend/UserTable.h"
#include "tests/support/http/WebSteps.h"
#include "tests/support/standin/StoredLogin.h"

namespace classtest {

using standins::backend::Connection;

void ClassTest::SetUp() {
    EngineTest::SetUp();
    folder_ = engine::testing::MakeTempFolder("pelmar-class-backend");
    standins::backend::BackendOptions options;
    options.database = folder_ + "/backend.db";
    options.workerThreads = 4;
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
    // The hall starts the device service before any mode.
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    LogIn();
}

void ClassTest::TearDown() {
    engine::WebTransport::AbortAll();
    engine::HostBridge::Uninstall();
    backend.reset();
    std::filesystem::remove_all(folder_);
    EngineTest::TearDown();
}

void ClassTest::LogIn() {
    userid = engine::testing::StoreLoginOfNewUser(*backend, "骑行者", "13800000002");
    AppGlobal::username = "骑行者";
}

void ClassTest::BindMachine(const char* address) {
    plugin->link().SetBindDelay(0);
    plugin->link().Bind(address);
    Step(kFrame);
    KelvoDeviceAndroid::GetConnect();
    KelvoDeviceAndroid::GetDeviceType();
    ASSERT_TRUE(KelvoGlobal::connect);
}

void ClassTest::LoseMachine() {
    plugin->link().LoseLink();
}

void ClassTest::Load(const std::string& scene) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(scene));
    Step(kFrame);
}

engine::GameObject& ClassTest::At(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << path;
    if (found)
        return found->gameObject();
    return root ? *root : engine::GameObject::Create("Missing");
}

bool ClassTest::Shown(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    return found && found->gameObject().activeInHierarchy();
}

std::string ClassTest::Text(const std::string& path) {
    auto* label = At(path).GetComponent<engine::UILabel>();
    return label ? label->text() : "(no label)";
}

bool ClassTest::Click(const std::string& path) {
    return engine::UIEventSystem::Click(At(path));
}

bool ClassTest::Settle() {
    return engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; });
}

std::vector<standins::backend::ClassRecordRow> ClassTest::StoredRecords(const std::string& kind) {
    return backend->database().Transact(
        [&](Connection& c) { return standins::backend::ClassRecordTable(c).OfUser(userid, kind); });
}

std::vector<standins::backend::StatisticsRow> ClassTest::StoredStatistics() {
    return backend->database().Transact(
        [&](Connection& c) { return standins::backend::StatisticsTable(c).OfUser(userid); });
}

void ClassTest::StoreRecord(const std::string& kind, const std::string& classname,
                            const std::string& addtime) {
    standins::backend::ClassRecordRow row;
    row.userid = userid;
    row.kind = kind;
    row.classname = classname;
    row.sporttime = "2340";
    row.calories = "120.5";
    row.distance = "12.25";
    row.avgpower = "72";
    row.avgheart = "128";
    row.powerlist = "[0,68.33789,70.1]";
    row.powerlisttime = "[0,5,2340]";
    row.heartlist = "[100,120,150]";
    row.heartlisttime = "[0,5,2340]";
    row.addtime = addtime;
    backend->database().Transact(
        [&](Connection& c) { return standins::backend::ClassRecordTable(c).Add(row); });
}

}  // namespace classtest
