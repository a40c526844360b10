/*
 * Runs the application scene against a back end on loopback and gives tests the steps to drive it.
 * SetUp takes the port from StartBackend, writes it to the settings file, loads the scene so that
 * the client and the message layer exist, and last adds the view that asks. A test then starts a
 * request routine on that view or another one, steps until it ends, and reads the outcome from the
 * message layer, the server's recorded requests or the log.
 */
#include "tests/app/backend/PhpTest.h"

#include <filesystem>
#include <fstream>

#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "app/views/AppScene.h"
#include "apps/scenes/SceneRegistry.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/host/HostBridge.h"
#include "engine/web/WebTransport.h"
#include "tests/support/http/WebSteps.h"

namespace {

class PlainView : public engine::Component {};

}  // namespace

// The plug-in and the settings come before the scene, so both are in place when the scene's
// components start. StartBackend is virtual, so a derived fixture puts its own port into the
// settings here.
void PhpTest::SetUp() {
    EngineTest::SetUp();
    ViewCalls().clear();
    plugin = std::make_shared<standins::SimulatedPlugin>();
    engine::HostBridge::Install(plugin);
    UseBackend(StartBackend());
    StartAppScene();
    asker = &MakeView<PlainView>("AskingView");
}

void PhpTest::TearDown() {
    engine::HostBridge::Uninstall();
    EngineTest::TearDown();
}

void PhpTest::UseBackend(int port) {
    const std::filesystem::path file = AppSettings::DefaultFile();
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the reset below reads it back.
    std::ofstream(file) << R"({"appkey": ")" << kAppkey << R"(", "backendHost": "127.0.0.1:)" << port
                        << "\"}";
    AppGlobal::ResetToDefaults();
}

void PhpTest::StartAppScene() {
    RegisterApplicationScenes();
    EXPECT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    Step();
    EXPECT_NE(AppPhp::Instance.get(), nullptr);
    EXPECT_NE(TipsControl::Instance.get(), nullptr);
}

// Dereferences the instance unchecked, so it must not be called while no client exists, as between
// the two halves of RestartClient.
AppPhp& PhpTest::php() {
    return *AppPhp::Instance.get();
}

void PhpTest::RestartClient() {
    engine::Destroy(php().gameObject());
    // The step lets the destruction take effect. The check below then proves that the old client
    // has left its slot before the new one is made.
    Step();
    ASSERT_EQ(AppPhp::Instance.get(), nullptr);
    engine::Templates::Instantiate(AppPhp::kObjectName);
    Step();
    ASSERT_NE(AppPhp::Instance.get(), nullptr);
}

bool PhpTest::Run(engine::Component& owner, engine::Routine routine) {
    const engine::RoutineHandle handle = owner.StartRoutine(std::move(routine));
    return engine::testing::StepWebUntil([&] { return handle.finished(); });
}

bool PhpTest::Run(engine::Routine routine) {
    return Run(*asker, std::move(routine));
}

bool PhpTest::StepUntilServed(std::size_t count) {
    // Both conditions are needed: the transport is also idle before the first request goes out,
    // and a request is recorded before its reply has been taken in. More requests than the count
    // pass too.
    return engine::testing::StepWebUntil(
        [&] { return server.requestCount() >= count && engine::WebTransport::inFlight() == 0; });
}

engine::testing::RecordedRequest PhpTest::OnlyRequest() const {
    const auto all = server.requests();
    EXPECT_EQ(all.size(), 1u);
    // Front of an empty list would be undefined, so a missing request fails the expectation and
    // hands back a blank one.
    return all.empty() ? engine::testing::RecordedRequest{} : all.front();
}

bool PhpTest::TipShown() {
    const TipsControl* tips = TipsControl::Instance.get();
    return tips && tips->TipsInfo && tips->TipsInfo->activeSelf();
}

std::string PhpTest::TipText() {
    return TipShown() ? TipsControl::Instance->tipsLabel->text() : "";
}

std::string PhpTest::TipCaption() {
    return TipShown() ? TipsControl::Instance->buttonLabel->text() : "";
}

void PhpTest::HideTip() {
    TipsControl::Instance->HideTips();
}

void PhpTest::ShowLoading() {
    TipsControl::Instance->ShowDataLoading();
}

bool PhpTest::LoadingShown() {
    const TipsControl* tips = TipsControl::Instance.get();
    return tips && tips->dataLoadingObj && tips->dataLoadingObj->activeSelf();
}

bool PhpTest::Logged(const std::string& text) {
    return log().Contains(text);
}

std::string PhpTest::LoginReply(const std::string& state) {
    // The state is pasted in unescaped, so pass plain text. Weight is a bare number while the
    // other values are strings, so the reply mixes both forms.
    return R"({"state":")" + state +
           R"(","msg":"登录成功","userid":"1001","phone":"13900000009","wxopenid":"wx-open-1",)"
           R"("username":"小王","headurl":"http://127.0.0.1/head.jpg","gender":"2","birthday":"1990-05-06",)"
           R"("height":"168","weight":55,"city":"杭州","restinghr":"0","token":")" +
           kToken + R"("})";
}
