#include "tests/training/rowing/RowingTest.h"

#include <fstream>

#include "app/backend/SessionToken.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/state/AppSettings.h"
#include "app/views/AppScene.h"
#include "app/views/HallControl.h"
#include "apps/scenes/SceneRegistry.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostBridge.h"
#include "engine/text/Clock.h"
#include "engine/text/TimeFormat.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/web/WebTransport.h"
#include "standins/backend/SessionTokens.h"
#include "standins/backend/UserTable.h"
#include "tests/support/http/WebSteps.h"

namespace {

using standins::backend::Connection;

// Fixed creation time for users and plans. Sessions do not use it, as they are issued at the
// current time.
constexpr const char* kNow = "2024-05-01 08:00:00";

}  // namespace

void RowingTest::SetUp() {
    EngineTest::SetUp();
    folder_ = engine::testing::MakeTempFolder("pelmar-rowing");
    const std::filesystem::path settings = AppSettings::DefaultFile();
    std::filesystem::create_directories(settings.parent_path());
    // StartBackend runs inside this statement because the port is known only once the server
    // listens. The stream is a temporary that closes at the semicolon, so the file is complete
    // before the application reads it.
    std::ofstream(settings) << R"({"appkey": "PELMARTESTKEY+1", "backendHost": "127.0.0.1:)" << StartBackend()
                            << "\"}";
    // These values are static and would otherwise carry over from the test that ran before in the
    // same process.
    AppGlobal::ResetToDefaults();
    plugin = std::make_shared<standins::SimulatedPlugin>();
    // Installed before the application scene and the call to ConnectDevice, so the device code
    // finds the plug-in from the start.
    engine::HostBridge::Install(plugin);
    RegisterApplicationScenes();
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    Step();
    // The hall starts the device service before any mode; the rowing scenes find it running.
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    if (standin) {
        userid = AddUser("13800000001", &token);
        LogIn(userid, token);
    } else {
        LogIn(1001, "0123456789abcdef0123456789abcdef");
    }
}

void RowingTest::TearDown() {
    engine::WebTransport::AbortAll();
    engine::HostBridge::Uninstall();
    standin.reset();
    EngineTest::TearDown();
    std::filesystem::remove_all(folder_);
}

int RowingTest::StartBackend() {
    switch (backend()) {
        case Backend::Standin: {
            standins::backend::BackendOptions options;
            // The database lies in the test's own temporary folder, so each test starts with empty
            // tables; folder_ has to be set before this runs.
            options.database = folder_ / "backend.db";
            options.workerThreads = 4;
            standin = std::make_unique<standins::backend::BackendServer>(std::move(options));
            // Port 0 lets the system pick a free port, which port() then reports. The check is an
            // EXPECT because an ASSERT cannot be used in a function that returns a value.
            EXPECT_TRUE(standin->Start("127.0.0.1", 0));
            return standin->port();
        }
        case Backend::Scripted:
            return scripted.port();
        case Backend::None:
            break;
    }
    return 9;  // nothing listens there: every request fails in transport
}

void RowingTest::EnterFromHall() {
    engine::Prefs::SetInt(AppPrefs::LoginState, 1);
    engine::Prefs::SetString(AppPrefs::Userid, std::to_string(userid));
    SessionToken::Store(token);
    // Cleared so that the wait below can only end when the application has restored the login from
    // the stored values itself.
    AppGlobal::userid.clear();
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    Step();
    ASSERT_TRUE(engine::testing::StepWebUntil(
        [&] { return AppGlobal::userid == std::to_string(userid) && HallControl::Instance.get(); }));
    // Taken after the wait, when the instance is known to exist. The reference must not be used
    // once the game button has replaced the hall's scene.
    HallControl& hall = *HallControl::Instance.get();
    ASSERT_TRUE(engine::UIEventSystem::Click(hall.deviceButtons[0]->gameObject()));
    // Gives the scan time to list the simulated machine, whose entry carries the bind button.
    StepSeconds(3.f);
    ASSERT_FALSE(hall.bluetoothView->transform().children().empty())
        << "the scan found the simulated machine";
    engine::Transform* bind = hall.bluetoothView->transform().children().front()->Find("BindButton");
    ASSERT_NE(bind, nullptr);
    ASSERT_TRUE(engine::UIEventSystem::Click(bind->gameObject()));
    ASSERT_TRUE(engine::Loop::StepUntil(
        [] { return HallControl::Instance->state == HallControl::State::Binded; }, 600));
    Step();
    ASSERT_TRUE(engine::UIEventSystem::Click(hall.gameButtons[0]->gameObject()));
    Step();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "BoatBaseSceneSelect");
}

// A short way to a bound machine without the hall, with the bind delay set to 0. It needs the
// plug-in that SetUp installs.
void RowingTest::BindRowingMachine() {
    plugin->link().SetBindDelay(0);
    plugin->link().Bind("C4:7F:51:00:00:01");
    KelvoDeviceAndroid::GetRowingData();
    ASSERT_TRUE(engine::Loop::StepUntil(
        [] {
            // Asked again at every check, so the wait does not hang on a single answer given
            // before the link was up.
            KelvoDeviceAndroid::GetRowingData();
            return KelvoGlobal::connect && KelvoGlobal::deviceType == 209;
        },
        120));
}

void RowingTest::LoadScene(const char* name) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(name));
    Step();
}

// A missing path is recorded as a failure and the root is returned in its place, so the caller
// still gets an object to work with. The scene must have a UI Root.
engine::GameObject& RowingTest::At(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << path;
    return found ? found->gameObject() : *root;
}

// Tells only whether the object is there, whether or not it is active.
bool RowingTest::Exists(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    return root && root->transform().Find(path);
}

// An object under a hidden parent counts as not shown, even when it is active itself. A missing
// path also gives false, without a failure; Exists tells the two apart.
bool RowingTest::Shown(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    return found && found->gameObject().activeInHierarchy();
}

// The label has to sit on the object at the path itself. Without one the test fails and gets an
// empty text.
std::string RowingTest::Text(const std::string& path) {
    const auto* label = At(path).GetComponent<engine::UILabel>();
    EXPECT_NE(label, nullptr) << path;
    return label ? label->text() : "";
}

bool RowingTest::Click(const std::string& path) {
    return engine::UIEventSystem::Click(At(path));
}

// Gives false when the requests did not finish in the time allowed. One sent during the last frame
// is not waited for, so a chain of two requests takes two calls.
bool RowingTest::Settle() {
    const bool settled = engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; });
    Step();
    return settled;
}

std::int64_t RowingTest::AddUser(const std::string& phone, std::string* sessionToken) {
    // Issued now: a session unused for long would have expired.
    const std::string now = engine::text::DefaultDateTimeText(engine::text::Clock::Current().Now());
    // User and session are added in one transaction, so there is never one without the other.
    const auto [id, issued] = standin->database().Transact([&](Connection& c) {
        standins::backend::UserRecord user;
        user.username = "划船者";
        user.phone = phone;
        const std::int64_t added = standins::backend::UserTable(c).Add(user, kNow);
        return std::pair{added, standins::backend::SessionTokens(c).Issue(added, now)};
    });
    if (sessionToken)
        *sessionToken = issued;
    return id;
}

// Puts the login in place without a request. It leaves the stored preferences alone, which is why
// EnterFromHall writes those itself.
void RowingTest::LogIn(std::int64_t user, const std::string& sessionToken) {
    AppGlobal::userid = std::to_string(user);
    SessionToken::Store(sessionToken);
}

// Goes past the client and its checks, so title and data are handed to the table as given.
std::int64_t RowingTest::AddPlan(std::int64_t user, const std::string& title, const std::string& data) {
    return standin->database().Transact([&](Connection& c) {
        return standins::backend::TrainingPlanTable(c).Add({0, user, title, data, kNow});
    });
}

// The date is passed on as plain text, which lets a test store a short one.
std::int64_t RowingTest::AddRecord(std::int64_t user, const std::string& title, const std::string& record,
                                   const std::string& addtime) {
    return standin->database().Transact([&](Connection& c) {
        return standins::backend::TrainingRecordTable(c).Add({0, user, title, record, addtime});
    });
}

// Reads the stored rows and not the client's own list, so a test can tell what was saved from what
// is on screen.
std::vector<standins::backend::TrainingPlanRow> RowingTest::Plans(std::int64_t user) {
    return standin->database().Transact(
        [&](Connection& c) { return standins::backend::TrainingPlanTable(c).OfUser(user); });
}

std::vector<standins::backend::TrainingRecordRow> RowingTest::Records(std::int64_t user) {
    return standin->database().Transact(
        [&](Connection& c) { return standins::backend::TrainingRecordTable(c).OfUser(user); });
}
