/*
 * Starts the application scene and checks which view AppControl shows, which views it keeps
 * stacked, and what user state a login, a logoff or a scene change leaves behind. The start reads
 * the stored login and agreement flags to choose the first view; later operations move views
 * between the current place and the stack. AppGlobal holds the running state and Prefs the part
 * that outlives a run, and the tests compare the two. Destroyed views go only with the next Step,
 * so views are counted after one. Hooks stand in for bundle unloading, the heart rate prompt and
 * the logoff request, and those that the start calls have to be set before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/AppPrefs.h"
#include "app/views/AppTemplates.h"
#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "tests/support/AppTest.h"

namespace {

class AppControlTest : public AppTest {};

// Change and Stay both stack the current view. They differ when the requested view is already the
// current one: Change then does nothing, while Stay makes a second view of that name. ChangeReset
// empties the stack, except in that same-name case.
enum class Op { Change, ChangeReset, Stay, Back, Delete };

// Back takes no view, so its steps carry an empty name.
struct StackStep {
    Op op;
    std::string view;
};

// Runs one operation without stepping a frame, so views it destroys may still be there until the
// caller steps.
void Apply(AppControl& control, const StackStep& step) {
    switch (step.op) {
        case Op::Change:
            control.ChangeView(step.view, false);
            break;
        case Op::ChangeReset:
            control.ChangeView(step.view, true);
            break;
        case Op::Stay:
            control.ChangeViewStay(step.view);
            break;
        case Op::Back:
            control.BackView();
            break;
        case Op::Delete:
            control.DeleteView(step.view);
            break;
    }
}

struct StackCase {
    const char* name;
    std::vector<StackStep> setup;  // applied first, from the login view on a fresh start
    StackStep step;                // the operation under test
    bool keepsCurrentObject;       // the current view object is the one before the step
    std::string current;
    // Names from oldest to newest, without the current view; the last one is what Back would show.
    std::vector<std::string> stack;
};

const std::string kLogin = AppTemplates::loginView;
const std::string kRegister = AppTemplates::registerView;
const std::string kAgreement = AppTemplates::agreementView;
const std::string kHall = AppTemplates::hallView;
const std::string kShop = AppTemplates::shopView;

TEST_F(AppControlTest, ViewStack) {
    // The delete case traces as follows: the setup leaves login, register, agreement and register
    // under the hall. Deleting the register view takes the first match only, so login, agreement
    // and the newer register remain, and the hall stays current.
    const std::vector<StackCase> cases = {
        {"same name without reset does nothing", {}, {Op::Change, kLogin}, true, kLogin, {}},
        {"same name with reset does nothing, stack kept",
         {{Op::Stay, kRegister}, {Op::Stay, kAgreement}},
         {Op::ChangeReset, kAgreement},
         true,
         kAgreement,
         {kLogin, kRegister}},
        {"stay on the same name pushes a second view", {}, {Op::Stay, kLogin}, false, kLogin, {kLogin}},
        {"change without reset stacks the current view", {}, {Op::Change, kHall}, false, kHall, {kLogin}},
        {"change with reset empties the stack",
         {{Op::Stay, kRegister}, {Op::Stay, kAgreement}},
         {Op::ChangeReset, kHall},
         false,
         kHall,
         {}},
        {"back on an empty stack does nothing", {}, {Op::Back, ""}, true, kLogin, {}},
        {"back pops the newest stacked view",
         {{Op::Stay, kRegister}, {Op::Stay, kAgreement}},
         {Op::Back, ""},
         false,
         kRegister,
         {kLogin}},
        {"delete removes the oldest match",
         {{Op::Stay, kRegister}, {Op::Stay, kAgreement}, {Op::Stay, kRegister}, {Op::Stay, kHall}},
         {Op::Delete, kRegister},
         true,
         kHall,
         {kLogin, kAgreement, kRegister}},
        {"delete without a match does nothing",
         {{Op::Stay, kRegister}},
         {Op::Delete, kShop},
         true,
         kRegister,
         {kLogin}},
        {"delete on an empty stack does nothing", {}, {Op::Delete, kLogin}, true, kLogin, {}},
        {"missing template changes nothing",
         {{Op::Stay, kRegister}},
         {Op::Change, ""},
         true,
         kRegister,
         {kLogin}},
        {"missing template pushes nothing",
         {{Op::Stay, kRegister}},
         {Op::Stay, ""},
         true,
         kRegister,
         {kLogin}},
        {"unknown template counts as missing", {}, {Op::Stay, "NoSuchView"}, true, kLogin, {}},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins as a new run: the loop is reset first, then the globals, and the shell
        // scene is registered again before it is started.
        engine::Loop::Reset();
        AppGlobal::ResetToDefaults();
        RegisterShellScene();
        AppControl& control = StartAppScene();
        for (const StackStep& step : c.setup) Apply(control, step);
        // Lets the setup's own destroys finish, so that the object noted next is settled and the
        // child count at the end belongs to the tested step.
        Step();
        engine::GameObject* before = control.currentView();
        Apply(control, c.step);
        Step();  // destroys take effect

        ASSERT_NE(control.currentView(), nullptr);
        // Compares objects and not names, because Stay on the login view ends with the same name
        // but a different object.
        EXPECT_EQ(control.currentView() == before, c.keepsCurrentObject);
        EXPECT_EQ(CurrentViewName(), c.current);
        EXPECT_EQ(StackNames(), c.stack);
        EXPECT_TRUE(control.currentView()->activeSelf());
        // Stacked views stay alive but inactive, which lets Back show them again without creating
        // them.
        for (engine::GameObject* stacked : control.lastViews()) {
            ASSERT_NE(stacked, nullptr);
            EXPECT_FALSE(stacked->activeSelf());
        }
        // Every live view is either current or stacked; the others were destroyed.
        EXPECT_EQ(control.viewParent->childCount(), static_cast<int>(c.stack.size()) + 1);
    }
}

TEST_F(AppControlTest, CreatedViewsAreNamedAfterTheirTemplateUnderTheParentAtUnitScale) {
    AppControl& control = StartAppScene();
    // The parent is scaled to 2 so that a local scale of one has to come from CreateView. The view
    // is therefore drawn at the parent's scale and does not compensate for it.
    control.viewParent->SetLocalScale(engine::Vector3(2, 2, 1));
    engine::GameObject* view = control.CreateView(kShop);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name(), kShop);
    EXPECT_EQ(view->transform().parent(), control.viewParent.get());
    EXPECT_EQ(view->transform().localScale(), engine::Vector3::one());
    // An unknown template gives null, which callers have to expect.
    EXPECT_EQ(control.CreateView("NoSuchView"), nullptr);
}

// --- Start ---------------------------------------------------------------------------------------

TEST_F(AppControlTest, FreshDataFolderShowsTheLoginViewWithTheAgreementOverIt) {
    // With no stored agreement the login view opens the agreement over itself, so login ends up on
    // the stack. Tests that expect the bare login view after a start leave this key alone.
    engine::Prefs::DeleteKey(AppPrefs::Agreement);
    StartAppScene();
    EXPECT_EQ(CurrentViewName(), AppTemplates::agreementView);
    EXPECT_EQ(StackNames(), std::vector<std::string>{kLogin});
    EXPECT_FALSE(AppGlobal::isLogin);
    EXPECT_FALSE(AppGlobal::agreement);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_NE(engine::GameObject::Find(AppControl::kPhpObject), nullptr);
    EXPECT_NE(engine::GameObject::Find(KelvoDeviceAndroid::kObjectName), nullptr);
    ASSERT_NE(AppControl::Instance->defaultHead, nullptr);
    EXPECT_FALSE(AppControl::Instance->defaultHead->empty());
}

TEST_F(AppControlTest, MissingTemplateOfAPersistentObjectIsLogged) {
    AppControl* control = nullptr;  // wired with the bridge's template only
    // The scene function runs while the scene loads and hands the controller out through the
    // captured local.
    engine::SceneManager::Register("Bare", [&] {
        auto& c = engine::GameObject::Create("AppControl").AddComponent<AppControl>();
        c.DeviceTemplate = AppTemplates::device;
        control = &c;
    });
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately("Bare"));
    ASSERT_NE(control, nullptr);
    // A missing template costs only its own object: the error is logged and the device bridge is
    // still created.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no template for the object AppPhp"));
    EXPECT_EQ(engine::GameObject::Find(AppControl::kPhpObject), nullptr);
    EXPECT_NE(engine::GameObject::Find(KelvoDeviceAndroid::kObjectName), nullptr);
}

TEST_F(AppControlTest, StoredLoginAndAgreementAreRestored) {
    engine::Prefs::SetInt(AppPrefs::LoginState, 1);
    engine::Prefs::SetInt(AppPrefs::Agreement, 1);
    StartAppScene();
    EXPECT_EQ(CurrentViewName(), kHall);
    EXPECT_TRUE(AppGlobal::isLogin);
    EXPECT_TRUE(AppGlobal::agreement);
}

// Two runs of the application on one data folder, as the runner makes them: the first shows the
// login, logs in and quits; the second finds the stored login and shows the hall.
TEST_F(AppControlTest, StoredLoginShowsTheHallOnTheNextRun) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    StepFrames(30);
    EXPECT_EQ(CurrentViewName(), kLogin);
    AppGlobal::userid = "42";
    AppControl::Instance->LoginSuccess();
    StepFrames(30);
    // Ends the first run before the loop is reset. The stored values must be in the preference
    // file by now, because the second run has nothing else to read the login from.
    engine::Loop::Shutdown();
    ASSERT_TRUE(engine::Files::Exists(engine::Prefs::FilePath()));

    engine::Loop::Reset();  // a new process: nothing but the data folder is left
    RegisterShellScene();
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    StepFrames(30);
    EXPECT_EQ(CurrentViewName(), kHall);
    EXPECT_TRUE(AppGlobal::isLogin);
    EXPECT_EQ(AppPrefs::userid(), "42");
}

// Both 2 and -1 would pass a plain non-zero check, so the flags have to be compared with 1.
TEST_F(AppControlTest, OnlyTheValueOneRestoresAFlag) {
    engine::Prefs::SetInt(AppPrefs::LoginState, 2);
    engine::Prefs::SetInt(AppPrefs::Agreement, -1);
    StartAppScene();
    EXPECT_EQ(CurrentViewName(), AppTemplates::agreementView) << "the login view asks for the agreement";
    EXPECT_EQ(StackNames(), std::vector<std::string>{kLogin});
    EXPECT_FALSE(AppGlobal::isLogin);
    EXPECT_FALSE(AppGlobal::agreement);
}

// The agreement key is deleted to reach its default. The message id is the odd one out among the
// texts: it defaults to "0", not to an empty string.
TEST_F(AppControlTest, PreferenceDefaults) {
    engine::Prefs::DeleteKey(AppPrefs::Agreement);
    EXPECT_FALSE(AppPrefs::loginState());
    EXPECT_FALSE(AppPrefs::agreement());
    EXPECT_EQ(AppPrefs::userid(), "");
    EXPECT_EQ(AppPrefs::phone(), "");
    EXPECT_EQ(AppPrefs::messageID(), "0");
    EXPECT_FALSE(AppPrefs::openHeartRateDevice());
}

TEST_F(AppControlTest, StartUnloadsTheLoadedBundle) {
    int unloads = 0;
    // Set before the start, because the start makes the first call.
    AppControl::hooks.unloadBundle = [&] { ++unloads; };
    StartAppScene();
    EXPECT_EQ(unloads, 1);
    engine::Loop::Shutdown();
    EXPECT_EQ(unloads, 2);  // and again when the application quits
}

TEST_F(AppControlTest, TouchHidesTheSoftKeyboard) {
    InstallSimulatedPlugin();
    StartAppScene();
    // Counted relative to this point, so that calls made during the start do not matter.
    const std::size_t before = plugin->record().CountOf("HideSoftKeyboard");
    engine::Input::SetMouseButton(0, true);
    // The press is seen in this frame and hides the keyboard once; neither holding nor releasing
    // the button adds a second call.
    Step();
    Step();  // held: not another press
    engine::Input::SetMouseButton(0, false);
    Step();
    EXPECT_EQ(plugin->record().CountOf("HideSoftKeyboard"), before + 1);
}

// --- Login and logoff ------------------------------------------------------------------------------

void FillUser() {
    // The values differ from what Logoff leaves behind, so clearing them is visible: gender is "2"
    // because the cleared value is "1". A resting heart rate of "70" also keeps the prompt away,
    // which appears only for "0".
    AppGlobal::userid = "42";
    AppGlobal::username = "Ann";
    AppGlobal::headurl = "http://127.0.0.1/head.jpg";
    AppGlobal::phone = "13800000000";
    AppGlobal::gender = "2";
    AppGlobal::restingHR = "70";
    AppGlobal::city = "Town";
    AppGlobal::wxOpenid = "open";
    AppGlobal::sportEvent = "Base";
    AppGlobal::deviceType = AppGlobal::DeviceType::Rowing;
}

TEST_F(AppControlTest, LoginStoresTheUserAndShowsTheHall) {
    AppControl& control = StartAppScene();
    // Puts login on the stack under the register view, so that the empty stack at the end shows
    // that logging in resets it.
    control.ChangeViewStay(kRegister);
    FillUser();
    control.LoginSuccess();
    Step();
    EXPECT_TRUE(AppGlobal::isLogin);
    EXPECT_EQ(engine::Prefs::GetInt(AppPrefs::LoginState), 1);
    EXPECT_EQ(engine::Prefs::GetString(AppPrefs::Userid), "42");
    EXPECT_EQ(engine::Prefs::GetString(AppPrefs::Username), "Ann");
    EXPECT_EQ(engine::Prefs::GetString(AppPrefs::Headurl), "http://127.0.0.1/head.jpg");
    EXPECT_EQ(engine::Prefs::GetString(AppPrefs::Phone), "13800000000");
    EXPECT_EQ(CurrentViewName(), kHall);
    EXPECT_TRUE(StackNames().empty());
}

// The same-name rule applies here too: with the hall already current, neither the view object nor
// the stack changes, so login stays stacked.
TEST_F(AppControlTest, LoginWhileTheHallIsCurrentKeepsHallAndStack) {
    AppControl& control = StartAppScene();
    control.ChangeView(kHall, false);
    engine::GameObject* hall = control.currentView();
    control.LoginSuccess();
    Step();
    EXPECT_EQ(control.currentView(), hall);
    EXPECT_EQ(StackNames(), std::vector<std::string>{kLogin});
}

TEST_F(AppControlTest, ReviewAccountNeedsAMatchingNonEmptyPhone) {
    struct Case {
        const char* phone;
        const char* specialAccount;
        bool special;
    };
    // The third row matters most: two empty strings are equal, yet an unset special account must
    // not match a user without a phone number.
    const std::vector<Case> cases = {
        {"13900000000", "13900000000", true},
        {"13900000000", "13800000000", false},
        {"", "", false},
        {"", "13800000000", false},
    };
    AppControl& control = StartAppScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone + std::string(" / ") + c.specialAccount);
        // Cleared each time, because the first row sets it and the later rows expect false.
        AppGlobal::isSpecial = false;
        AppGlobal::phone = c.phone;
        AppGlobal::specialAccount = c.specialAccount;
        control.LoginSuccess();
        EXPECT_EQ(AppGlobal::isSpecial, c.special);
    }
}

// Only the exact value "0" asks for the resting heart rate; an empty value does not. The checks
// bracket the half second: nothing after 0.45 s, one prompt after 0.55 s, and still one a second
// later, so it does not repeat.
TEST_F(AppControlTest, RestingHeartRatePromptHalfASecondAfterLogin) {
    struct Case {
        const char* restingHR;
        int prompts;
    };
    const std::vector<Case> cases = {{"0", 1}, {"", 0}, {"65", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restingHR);
        engine::Loop::Reset();
        RegisterShellScene();
        int prompts = 0;
        AppControl::hooks.showSetRestingHR = [&] { ++prompts; };
        AppControl& control = StartAppScene();
        // Set after the start and before LoginSuccess, which begins the delay.
        AppGlobal::restingHR = c.restingHR;
        control.LoginSuccess();
        StepSeconds(0.45f, 0.05f);
        EXPECT_EQ(prompts, 0);
        StepSeconds(0.1f, 0.05f);
        EXPECT_EQ(prompts, c.prompts);
        StepSeconds(1.f);
        EXPECT_EQ(prompts, c.prompts);
    }
}

TEST_F(AppControlTest, LogoffClearsTheUserButKeepsTheStoredIdentity) {
    // With the agreement stored, the logoff ends on the bare login view and not on the agreement
    // over it.
    engine::Prefs::SetInt(AppPrefs::Agreement, 1);
    AppControl& control = StartAppScene();
    FillUser();
    control.LoginSuccess();
    control.ChangeViewStay(kShop);
    int unloads = 0;
    // Installed after the start, so its unload is not counted and the one call expected below
    // belongs to Logoff.
    AppControl::hooks.unloadBundle = [&] { ++unloads; };
    control.Logoff();
    Step();

    // In the preferences only the login flag is cleared. The user's id, name, picture and phone
    // stay stored, while the copies in AppGlobal are emptied.
    EXPECT_EQ(engine::Prefs::GetInt(AppPrefs::LoginState), 0);
    EXPECT_EQ(engine::Prefs::GetString(AppPrefs::Userid), "42");
    EXPECT_EQ(engine::Prefs::GetString(AppPrefs::Username), "Ann");
    EXPECT_EQ(engine::Prefs::GetString(AppPrefs::Headurl), "http://127.0.0.1/head.jpg");
    EXPECT_EQ(AppPrefs::phone(), "13800000000");  // the login view prefills it

    EXPECT_FALSE(AppGlobal::isLogin);
    EXPECT_TRUE(AppGlobal::agreement);
    EXPECT_EQ(AppGlobal::userid, "");
    EXPECT_EQ(AppGlobal::username, "");
    EXPECT_EQ(AppGlobal::phone, "");
    // Gender goes back to "1" and not to an empty text.
    EXPECT_EQ(AppGlobal::gender, "1");
    EXPECT_EQ(AppGlobal::restingHR, "");
    EXPECT_EQ(AppGlobal::city, "");
    EXPECT_EQ(AppGlobal::wxOpenid, "");
    EXPECT_EQ(AppGlobal::sportEvent, "");
    EXPECT_EQ(AppGlobal::deviceType, AppGlobal::DeviceType::None);
    EXPECT_EQ(unloads, 1);

    EXPECT_EQ(CurrentViewName(), kLogin);
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(AppControlTest, LogoffRequestCarriesTheOldUserIdAndRunsOnTheController) {
    std::vector<std::string> sentFor;
    bool replied = false;
    // The id is taken by value, so the routine keeps its own copy after AppGlobal is cleared. The
    // captured references belong to the lambda and not to the coroutine's frame, so the hook has
    // to stay installed until the routine has finished.
    AppControl::hooks.checkUserLogoff = [&](std::string userid) -> engine::Routine {
        sentFor.push_back(userid);
        co_await engine::NextFrame();
        replied = true;
    };
    AppControl& control = StartAppScene();
    AppGlobal::userid = "42";
    control.Logoff();
    // The request has already started when Logoff returns, with the old id, although the global id
    // is empty by then. An id read only after the clearing would be sent empty.
    EXPECT_EQ(sentFor, std::vector<std::string>{"42"});
    EXPECT_EQ(AppGlobal::userid, "");
    // The part after the wait runs a frame later, so changing to the login view does not stop the
    // routine.
    Step();
    EXPECT_TRUE(replied);
}

// No request hook is set here. The missing client is only a warning, and the local logoff goes
// through regardless.
TEST_F(AppControlTest, LogoffWithoutABackEndClientStillLogsOff) {
    AppControl& control = StartAppScene();
    AppGlobal::userid = "42";
    AppGlobal::isLogin = true;
    control.Logoff();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "logoff was not sent"));
    EXPECT_FALSE(AppGlobal::isLogin);
}

// --- Return from a game --------------------------------------------------------------------------

TEST_F(AppControlTest, ReturnFromAGameRecreatesTheControllerAndOnlyResetsTheBridge) {
    InstallSimulatedPlugin();
    engine::Prefs::SetInt(AppPrefs::LoginState, 1);
    engine::SceneManager::Register("GameScene", [] {});
    StartAppScene();
    // A Ref turns false once its object is destroyed, so it can be checked after the scene change,
    // when a raw pointer would dangle.
    const engine::Ref<AppControl> firstControl = AppControl::Instance.get();
    const engine::Ref<engine::GameObject> bridge = engine::GameObject::Find(KelvoDeviceAndroid::kObjectName);
    const engine::Ref<engine::GameObject> php = engine::GameObject::Find(AppControl::kPhpObject);
    ASSERT_TRUE(bridge && php);
    const std::size_t registrations = plugin->record().CountOf("RegisterToWX");
    ASSERT_EQ(registrations, 1u);

    // This load happens in the following Step, unlike LoadSceneImmediately.
    engine::SceneManager::LoadScene("GameScene");
    Step();
    EXPECT_FALSE(firstControl);
    // The controller belongs to its scene, so Instance is null while a game runs.
    EXPECT_EQ(AppControl::Instance.get(), nullptr);
    // Leftovers of a game, all different from their reset values.
    KelvoGlobal::playerSpeed = 3;
    KelvoGlobal::pullforce = 80;
    KelvoGlobal::playerStatistics.Distance = 500;
    KelvoGlobal::speedlist = {1.f, 2.f};

    engine::SceneManager::LoadScene(AppScene::kName);
    Step();
    Step();
    ASSERT_NE(AppControl::Instance.get(), nullptr);
    // The same two objects are found again: they outlived both scene changes, and the new
    // controller did not create duplicates. The bridge is not started a second time, so the
    // registration count stays at one, but the game values are back to zero.
    EXPECT_EQ(engine::GameObject::Find(KelvoDeviceAndroid::kObjectName), bridge.get());
    EXPECT_EQ(engine::GameObject::Find(AppControl::kPhpObject), php.get());
    EXPECT_EQ(plugin->record().CountOf("RegisterToWX"), registrations);  // not started again
    EXPECT_EQ(KelvoGlobal::playerSpeed, 0);
    EXPECT_EQ(KelvoGlobal::pullforce, 0);
    EXPECT_EQ(KelvoGlobal::playerStatistics.Distance, 0);
    EXPECT_TRUE(KelvoGlobal::speedlist.empty());
    EXPECT_EQ(CurrentViewName(), kHall);
}

// A back-end client with only the version check, counting its runs.
class VersionClient : public engine::Component {
public:
    // Static because the component is created inside the template and the test has no handle on
    // it. It keeps its value between tests, so it is set to zero before use.
    static inline int checks = 0;

protected:
    void RegisterMethods(engine::MethodTable& table) override {
        Component::RegisterMethods(table);
        // The controller finds the check under this name, so the text must stay the same as the
        // one it asks for.
        table.Add("IEGetAppVersion", &VersionClient::IEGetAppVersion);
    }
    // Keeps the client alive across scene loads.
    void Awake() override { engine::DontDestroyOnLoad(gameObject()); }

private:
    engine::Routine IEGetAppVersion() {
        ++checks;
        // Makes the function a coroutine although it waits for nothing. It finishes in its first
        // run, which is why the count is 1 right after the call, without a Step.
        co_return;
    }
};

TEST_F(AppControlTest, VersionCheckRunsOnTheBackEndClient) {
    VersionClient::checks = 0;
    // Must be replaced before the start, which creates the client from this template.
    engine::Templates::Replace(AppTemplates::php, [](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& client = engine::GameObject::Create("client", parent);
        client.AddComponent<VersionClient>();
        return client;
    });
    StartAppScene();
    AppControl::Instance->GetAppVersion();
    EXPECT_EQ(VersionClient::checks, 1);
}

// The client from the usual template offers no such method here, and the call ends in a warning.
TEST_F(AppControlTest, VersionCheckWithoutOneOnTheClientIsLogged) {
    StartAppScene();
    AppControl::Instance->GetAppVersion();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "no version check"));
}

}  // namespace
