/*
 * Runs the real client against a back end on a local port, so the account tests drive login and
 * registration through views, HTTP and a database. SetUp builds clocks, server, settings file,
 * global state, plug-in and scenes in that order, and TearDown ends the engine before it takes the
 * server and its folder away. StartApp, Agree, ReadyLogin, PhoneLogin and RegisterFromPhoneLogin
 * build on one another to bring the application to a given view. The lookup helpers read
 * AppControl and TipsControl afresh, so they answer for the screen at the moment of the call.
 */
#include "tests/app/views/account/AccountTest.h"

#include <fstream>

#include "app/backend/AccountViews.h"
#include "app/backend/AppPhp.h"
#include "app/kit/AppControl.h"
#include "app/kit/LoadURLTexture.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "app/views/AppScene.h"
#include "apps/scenes/SceneRegistry.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostBridge.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/web/WebTransport.h"
#include "standins/backend/SmsOutbox.h"
#include "standins/backend/UserTable.h"
#include "tests/support/http/WebSteps.h"

namespace {

using standins::backend::Connection;

}  // namespace

// Both clocks read 9:00 on 1 May 2024 but are separate objects: the ScopedClock installs the first
// for the client, and the server gets a pointer to the second.
AccountTest::AccountTest()
    : appClock_(engine::text::DateTime{kThisYear, 5, 1, 9, 0, 0}),
      backendClock_(engine::text::DateTime{kThisYear, 5, 1, 9, 0, 0}) {}

void AccountTest::SetUp() {
    EngineTest::SetUp();
    clockScope_ = std::make_unique<engine::text::ScopedClock>(appClock_);
    backendFolder_ = engine::testing::MakeTempFolder("account-backend");
    standins::backend::BackendOptions options;
    options.database = backendFolder_ / "backend.db";
    options.appkey = kAppkey;
    options.clock = &backendClock_;
    options.workerThreads = 4;
    backend_ = std::make_unique<standins::backend::BackendServer>(std::move(options));
    // Port 0 lets the system pick a free port, so the settings below can name it only after Start
    // has succeeded.
    ASSERT_TRUE(backend_->Start("127.0.0.1", 0));

    const std::filesystem::path settings = AppSettings::DefaultFile();
    std::filesystem::create_directories(settings.parent_path());
    std::ofstream(settings) << R"({"appkey": ")" << kAppkey << R"(", "backendHost": "127.0.0.1:)"
                            << backend_->port() << "\"}";
    // Comes after the settings file is written; a test that swaps the file has to reset again
    // before it starts the application.
    AppGlobal::ResetToDefaults();
    plugin_ = std::make_shared<standins::SimulatedPlugin>();
    engine::HostBridge::Install(plugin_);
    RegisterApplicationScenes();
}

void AccountTest::TearDown() {
    EngineTest::TearDown();  // the client's requests end with the engine
    backend_->Stop();
    backend_.reset();
    std::error_code error;
    // By now the server is gone and its database file closed with it; the error_code overload
    // keeps a failed removal from throwing.
    std::filesystem::remove_all(backendFolder_, error);
    clockScope_.reset();
}

void AccountTest::StartApp() {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    ASSERT_TRUE(engine::Loop::StepUntil([] { return !CurrentViewName().empty(); }, 10));
    StepFrames(2);  // the first view's start (and the agreement it may push)
}

// Does nothing on any other view, so callers need not know whether the agreement was already
// accepted.
void AccountTest::Agree() {
    if (CurrentViewName() != "AgreementView")
        return;
    ASSERT_TRUE(Click("Content/AgreeButton"));
    Step();
}

// Uses EXPECT because gtest's ASSERT macros need a void function, and this one returns a
// reference.
LoginControl& AccountTest::ReadyLogin() {
    StartApp();
    Agree();
    EXPECT_EQ(CurrentViewName(), "LoginView");
    LoginControl* login = LoginControl::Instance.get();
    EXPECT_NE(login, nullptr);
    login->agreeToggle->SetValue(true);
    return *login;
}

void AccountTest::PhoneLogin(const std::string& phone) {
    LoginControl& login = *LoginControl::Instance.get();
    Type(login.phoneInput, phone);
    ASSERT_TRUE(Click("Content/GetCodeButton"));
    // The code exists only once the back end has handled the request, so the outbox is polled
    // before anything is typed into the code field.
    ASSERT_TRUE(StepWebUntil([&] { return !OutboxCode(phone).empty(); }));
    Type(login.codeInput, OutboxCode(phone));
    ASSERT_TRUE(Click("Content/LoginButton"));
    ASSERT_TRUE(Settle());
}

// Needs a number that has no account yet: a known one goes on to the hall, and the view check
// below fails.
RegisterControl& AccountTest::RegisterFromPhoneLogin(const std::string& phone) {
    ReadyLogin();
    PhoneLogin(phone);
    EXPECT_EQ(CurrentViewName(), "RegisterView");
    RegisterControl* view = RegisterControl::Instance.get();
    EXPECT_NE(view, nullptr);
    return *view;
}

void AccountTest::FillProfile(RegisterControl& view) {
    Type(view.nameInput, "张三");
    Type(view.yearInput, "1990");
    Type(view.monthInput, "3");
    Type(view.dayInput, "7");
    Type(view.heightInput, "175");
    Type(view.weightInput, "70");
    Type(view.cityInput, "北京");
}

// Reads the back end's database directly, in a transaction of its own, so a test gets the code
// without any client code taking part.
std::string AccountTest::OutboxCode(const std::string& phone) {
    return backend_->database()
        .Transact([&](Connection& c) { return standins::backend::SmsOutbox(c).PendingCode(phone); })
        .value_or("");
}

int AccountTest::CodesSent(const std::string& phone) {
    return static_cast<int>(backend_->database().Transact(
        [&](Connection& c) { return standins::backend::SmsOutbox(c).Recent(phone, 100).size(); }));
}

bool AccountTest::UserExists(const std::string& phone) {
    return backend_->database()
        .Transact([&](Connection& c) { return standins::backend::UserTable(c).ByPhone(phone); })
        .has_value();
}

engine::GameObject& AccountTest::Part(const std::string& path) {
    engine::GameObject* view = AppControl::Instance ? AppControl::Instance->currentView() : nullptr;
    engine::Transform* part = view ? view->transform().Find(path) : nullptr;
    EXPECT_NE(part, nullptr) << path << " in " << CurrentViewName();
    // The function returns a reference and has no null to give back, so after recording the
    // failure it throws, which ends the test body.
    if (!part)
        throw std::runtime_error("no view part " + path);
    return part->gameObject();
}

bool AccountTest::Click(const std::string& path) {
    return engine::UIEventSystem::Click(Part(path));
}

// Replaces the whole value instead of appending, so typing "" clears a field.
void AccountTest::Type(const engine::Ref<engine::UIInput>& input, const std::string& text) {
    ASSERT_TRUE(input);
    input->SetValue(text);
}

void AccountTest::PressKey(engine::KeyCode key) {
    engine::Input::SetKey(key, true);
    Step();
    engine::Input::SetKey(key, false);
    Step();
}

// Gives "" while there is no AppControl or no current view, which is what StartApp waits on.
std::string AccountTest::CurrentViewName() {
    engine::GameObject* view = AppControl::Instance ? AppControl::Instance->currentView() : nullptr;
    return view ? view->name() : "";
}

bool AccountTest::TipShown() {
    const TipsControl* tips = TipsControl::Instance.get();
    return tips && tips->TipsInfo && tips->TipsInfo->activeSelf();
}

// A hidden tip counts as "", even if its label still holds an earlier text.
std::string AccountTest::TipText() {
    return TipShown() ? TipsControl::Instance->tipsLabel->text() : "";
}

bool AccountTest::DialogShown() {
    const TipsControl* tips = TipsControl::Instance.get();
    return tips && tips->DialogInfo && tips->DialogInfo->activeSelf();
}

bool AccountTest::LoadingShown() {
    const TipsControl* tips = TipsControl::Instance.get();
    return tips && tips->dataLoadingObj && tips->dataLoadingObj->activeSelf();
}

bool AccountTest::StepWebUntil(const std::function<bool()>& condition, int maxFrames) {
    return engine::testing::StepWebUntil(condition, maxFrames);
}

// Wants three checks in a row with nothing in flight. A request that an answer's handler sends in
// the meantime sets the count back to 0, so a chain such as login followed by further loading is
// waited out as a whole.
bool AccountTest::Settle() {
    int quietFrames = 0;
    return StepWebUntil([&] {
        quietFrames = engine::WebTransport::inFlight() == 0 ? quietFrames + 1 : 0;
        return quietFrames >= 3;
    });
}
