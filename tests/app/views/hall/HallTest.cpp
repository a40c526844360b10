/*
 * Prepares an application that talks to local doubles, then drives and reads its hall. SetUp
 * points the settings at the in-test server, installs the simulated plug-in and registers the
 * scenes; a start helper then stores the login data and loads the scene. From there the helpers
 * reach the live hall and message layer through their Instance references, click through the UI
 * event system and step frames until the hall has reacted. The hall helpers need a started hall,
 * while the readers of the message layer also work without one.
 */
#include "tests/app/views/hall/HallTest.h"

#include <filesystem>
#include <fstream>

#include "app/backend/AccountViews.h"
#include "app/backend/AppPhp.h"
#include "app/backend/SessionToken.h"
#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/state/AppSettings.h"
#include "app/views/AppScene.h"
#include "app/views/PetControl.h"
#include "apps/scenes/SceneRegistry.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/support/http/WebSteps.h"

void HallTest::SetUp() {
    EngineTest::SetUp();
    const std::filesystem::path settings = AppSettings::DefaultFile();
    // An output stream creates the file but not its folders, so they are made first.
    std::filesystem::create_directories(settings.parent_path());
    std::ofstream(settings) << R"({"appkey": "PELMARTESTKEY+1", "backendHost": "127.0.0.1:)" << server.port()
                            << "\"}";
    // The globals are reset once the settings file is in place, so values taken from it are those
    // of this test.
    AppGlobal::ResetToDefaults();
    plugin = std::make_shared<standins::SimulatedPlugin>();
    // The fixture keeps its own share of the plug-in, so tests can change the simulated devices
    // and count calls while the bridge uses it.
    engine::HostBridge::Install(plugin);
    RegisterApplicationScenes();
}

// The bridge lets go of the plug-in before the engine is taken down, the reverse of SetUp.
void HallTest::TearDown() {
    engine::HostBridge::Uninstall();
    EngineTest::TearDown();
}

std::string HallTest::Script(const std::string& name) {
    return "/PelmarSports/php/" + name + ".php";
}

// The values are pasted in without escaping, so restingHR must not contain quotes or backslashes.
std::string HallTest::LoginReply(const std::string& restingHR) {
    return R"({"state":"1","msg":"登录成功","userid":")" + std::string(kUserid) +
           R"(","phone":"13900000009","wxopenid":"","username":"小王","headurl":"","gender":"2",)"
           R"("birthday":"1990-05-06","height":"168","weight":"55","city":"杭州","restinghr":")" +
           restingHR + R"(","token":")" + kToken + R"("})";
}

HallControl& HallTest::StartHall() {
    engine::Prefs::SetInt(AppPrefs::LoginState, 1);
    // The id goes straight into the global state, as if the login were already done;
    // StartHallWithStoredLogin puts it in the preferences instead and leaves the login to the
    // application.
    AppGlobal::userid = kUserid;
    EXPECT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    Step();
    return hall();
}

HallControl& HallTest::StartHallWithStoredLogin() {
    engine::Prefs::SetInt(AppPrefs::LoginState, 1);
    engine::Prefs::SetString(AppPrefs::Userid, kUserid);
    SessionToken::Store(kToken);
    EXPECT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    // One frame doesn't wait for the login reply; a test that needs its result has to step on
    // until it arrives.
    Step();
    return hall();
}

HallControl& HallTest::hall() {
    HallControl* live = HallControl::Instance.get();
    EXPECT_NE(live, nullptr);
    return *live;
}

bool HallTest::Click(engine::GameObject& object) {
    return engine::UIEventSystem::Click(object);
}

void HallTest::ChooseAndScan(AppGlobal::DeviceType kind, float seconds) {
    hall().SelectDeviceType(kind);
    // The 0.5 s covers the delay before the scan starts, so `seconds` is scanning time: the
    // default of 3 steps 3.5 s in all.
    StepSeconds(0.5f + seconds);
}

bool HallTest::BindRow(const std::string& address) {
    engine::GameObject* row = RowOf(address);
    engine::Transform* bind = row ? row->transform().Find("BindButton") : nullptr;
    // Fails at once when the address isn't listed, the row has no bind button or the click isn't
    // taken, instead of waiting for a connection that can't come.
    if (!bind || !Click(bind->gameObject()))
        return false;
    return engine::Loop::StepUntil([] { return HallControl::Instance->state == HallControl::State::Binded; },
                                   600);
}

std::vector<std::string> HallTest::RowNames() {
    std::vector<std::string> names;
    for (engine::Transform* row : hall().bluetoothView->transform().children()) {
        // A destroyed row stays among the children until the engine removes it, and would
        // otherwise be listed beside its replacement.
        if (row->gameObject().destroyRequested())
            continue;
        const auto* bind = row->Find("BindButton")->gameObject().GetComponent<BindBTButton>();
        names.push_back(bind->nameLabel->text());
    }
    return names;
}

// Returns the first live row with this address, or null. Children without a bind button are passed
// over.
engine::GameObject* HallTest::RowOf(const std::string& address) {
    for (engine::Transform* row : hall().bluetoothView->transform().children()) {
        engine::Transform* bind = row->Find("BindButton");
        if (!row->gameObject().destroyRequested() && bind &&
            bind->gameObject().GetComponent<BindBTButton>()->address == address)
            return &row->gameObject();
    }
    return nullptr;
}

// An object under a hidden parent counts as not shown, and so does an empty reference.
bool HallTest::Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

bool HallTest::TipShown() {
    const TipsControl* tips = TipsControl::Instance.get();
    // Without a message layer the answer is false, so this can serve as a wait condition while a
    // scene is still coming up.
    return tips && Shown(tips->TipsInfo);
}

std::string HallTest::TipText() {
    return TipShown() ? TipsControl::Instance->tipsLabel->text() : "";
}

bool HallTest::LoadingShown() {
    const TipsControl* tips = TipsControl::Instance.get();
    return tips && Shown(tips->dataLoadingObj);
}

bool HallTest::DialogShown() {
    const TipsControl* tips = TipsControl::Instance.get();
    return tips && Shown(tips->DialogInfo);
}

std::string HallTest::DialogText() {
    // The label may keep its text after the dialog closes, so the text is reported only while the
    // dialog is visible.
    return DialogShown() ? TipsControl::Instance->dialogLabel->text() : "";
}

bool HallTest::DownloadDialogShown() {
    const TipsControl* tips = TipsControl::Instance.get();
    return tips && Shown(tips->downloadView);
}

std::string HallTest::DownloadDialogText() {
    return DownloadDialogShown() ? TipsControl::Instance->downloadLabel->text() : "";
}

void HallTest::CloseTip() {
    // Does nothing when no message layer is alive.
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideTips();
}
