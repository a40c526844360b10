/*
 * Runs the application scene: Awake registers the controller and makes sure the persistent objects
 * exist, then Start restores the login flag and shows the first view. View changes work on one
 * current view and a stack of inactive ones, both held by reference and matched by name.
 * LoginSuccess and Logoff update AppGlobal before they touch the views, since InitView picks the
 * view from `isLogin`. The logoff request, the heart-rate prompt and the bundle unloading belong
 * to other parts and are reached through the static hooks.
 */
#include "app/kit/AppControl.h"

#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/ui/PrimaryPointer.h"

namespace {
// How long after a login the resting heart rate is asked for, so the hall is up first.
constexpr float kRestingHRDelay = 0.5f;
const std::string kNoGender = "1";
}  // namespace

// --- Lifecycle ---------------------------------------------------------------------------------

void AppControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    // LoginSuccess delays this method by its text name, so the name here and the one given to
    // Invoke must stay equal.
    table.Add("SetRestingHR", &AppControl::SetRestingHR);
    table.Add("BackView", &AppControl::BackView);
    table.Add("ChangeViewStay", &AppControl::ChangeViewStay);
    table.Add("DeleteView", &AppControl::DeleteView);
    table.Add("LoginSuccess", &AppControl::LoginSuccess);
    table.Add("Logoff", &AppControl::Logoff);
    table.Add("HideSoftKeyboard", &AppControl::HideSoftKeyboard);
}

void AppControl::Awake() {
    Instance.Set(this);
    EnsurePersistentObject(kPhpObject, PhpTemplate);
    if (engine::GameObject::Find(KelvoDeviceAndroid::kObjectName)) {
        // Back from a game: the bridge is already running; only the workout it measured goes.
        KelvoDeviceAndroid::KelvoDataInit();
    } else {
        EnsurePersistentObject(KelvoDeviceAndroid::kObjectName, DeviceTemplate);
    }
}

void AppControl::Start() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    RAMCollect();
    // Has to run before InitView, which chooses between hall and login view by the flag read here.
    GetLocalData();
    InitView();
}

void AppControl::Update() {
    if (engine::PrimaryPointer::Read().down)
        HideSoftKeyboard();
}

void AppControl::OnDestroy() {
    Instance.Clear(this);
}

void AppControl::OnApplicationQuit() {
    if (hooks.unloadBundle)
        hooks.unloadBundle();
}

void AppControl::EnsurePersistentObject(const std::string& objectName, const std::string& objectTemplate) {
    if (engine::GameObject::Find(objectName))
        return;
    if (!engine::Templates::Has(objectTemplate)) {
        engine::Log::Error("kit", "AppControl: no template for the object " + objectName);
        return;
    }
    // The Find above looks for this name; without it every return to the scene would create
    // another object.
    engine::Templates::Instantiate(objectTemplate)->SetName(objectName);
}

// --- View stack --------------------------------------------------------------------------------

void AppControl::ChangeView(const std::string& next, bool reset) {
    if (next.empty() || IsCurrentView(next))
        return;
    // Tested before anything is destroyed or stacked, so an unknown template leaves the present
    // view on screen.
    if (!engine::Templates::Has(next)) {
        engine::Log::Warning("kit", "AppControl: no view template " + next);
        return;
    }
    // With hall and rank stacked and shop current, opening personal with reset leaves personal
    // alone; without reset the stack becomes hall, rank, shop under it.
    if (reset) {
        for (const auto& view : lastViews_) engine::Destroy(view.get());
        lastViews_.clear();
        engine::Destroy(currentView_.get());
    } else {
        StackCurrentView();
    }
    currentView_ = CreateView(next);
}

void AppControl::ChangeViewStay(const std::string& next) {
    if (next.empty())
        return;
    if (!engine::Templates::Has(next)) {
        engine::Log::Warning("kit", "AppControl: no view template " + next);
        return;
    }
    StackCurrentView();
    currentView_ = CreateView(next);
}

void AppControl::BackView() {
    // Leaving before the destroy keeps the last view on screen when there is none to go back to.
    if (lastViews_.empty())
        return;
    engine::Destroy(currentView_.get());
    currentView_ = lastViews_.back();
    lastViews_.pop_back();
    // A stacked reference can be empty by now; then no view is current.
    if (currentView_)
        currentView_->SetActive(true);
}

void AppControl::DeleteView(const std::string& viewName) {
    for (auto it = lastViews_.begin(); it != lastViews_.end(); ++it) {
        if (*it && (*it)->name() == viewName) {
            // The pointer is taken out first because erase invalidates `it`; the loop must also
            // end here for that reason. The current view is not searched.
            engine::GameObject* view = it->get();
            lastViews_.erase(it);
            engine::Destroy(view);
            return;
        }
    }
}

engine::GameObject* AppControl::CreateView(const std::string& viewTemplate) {
    engine::GameObject* view = engine::Templates::Instantiate(viewTemplate, viewParent.get());
    if (!view)
        return nullptr;
    // IsCurrentView and DeleteView compare this name with template names, so it must match the
    // template exactly.
    view->SetName(viewTemplate);
    view->transform().SetLocalScale(engine::Vector3::one());
    engine::Log::Info("kit", "AppControl: showing " + viewTemplate);
    return view;
}

std::vector<engine::GameObject*> AppControl::lastViews() const {
    std::vector<engine::GameObject*> views;
    for (const auto& view : lastViews_) views.push_back(view.get());
    return views;
}

void AppControl::StackCurrentView() {
    // Keeps empty references off the stack when no view is current.
    if (!currentView_)
        return;
    currentView_->SetActive(false);
    lastViews_.push_back(currentView_);
}

bool AppControl::IsCurrentView(const std::string& viewName) const {
    return currentView_ && currentView_->name() == viewName;
}

// --- Login state -------------------------------------------------------------------------------

void AppControl::LoginSuccess() {
    AppGlobal::isLogin = true;
    // The test for an empty phone keeps a user without one from matching a special account that is
    // not set.
    if (!AppGlobal::phone.empty() && AppGlobal::phone == AppGlobal::specialAccount)
        AppGlobal::isSpecial = true;
    engine::Prefs::SetString(AppPrefs::Userid, AppGlobal::userid);
    engine::Prefs::SetString(AppPrefs::Username, AppGlobal::username);
    engine::Prefs::SetString(AppPrefs::Headurl, AppGlobal::headurl);
    engine::Prefs::SetString(AppPrefs::Phone, AppGlobal::phone);
    engine::Prefs::SetInt(AppPrefs::LoginState, 1);
    // A hall that is already current stays, so a login at that point neither rebuilds it nor
    // clears the stack under it.
    if (!IsCurrentView(hallView))
        ChangeView(hallView, true);
    Invoke("SetRestingHR", kRestingHRDelay);
}

void AppControl::Logoff() {
    // The request takes the user id now, before InitUserData clears it.
    if (hooks.checkUserLogoff)
        StartRoutine(hooks.checkUserLogoff(AppGlobal::userid));
    else
        engine::Log::Warning("kit", "AppControl: no back-end client, the logoff was not sent");
    // Has to come before InitView: it clears `isLogin`, and with the flag still set InitView would
    // choose the hall.
    InitUserData();
    InitView();
    RAMCollect();
    // GetLocalData reads the login state at the next start; left at 1, it would open the hall with
    // nobody logged in.
    engine::Prefs::SetInt(AppPrefs::LoginState, 0);
}

// Changes only the fields in memory; views and stored preferences are left to the caller, as in
// Logoff.
void AppControl::InitUserData() {
    AppGlobal::userid.clear();
    AppGlobal::username.clear();
    AppGlobal::headurl.clear();
    AppGlobal::gender = kNoGender;
    AppGlobal::birthday.clear();
    AppGlobal::height.clear();
    AppGlobal::weight.clear();
    AppGlobal::phone.clear();
    AppGlobal::city.clear();
    AppGlobal::wxname.clear();
    AppGlobal::restingHR.clear();
    AppGlobal::sdk_ticket.clear();
    AppGlobal::wxCode.clear();
    AppGlobal::wxOpenid.clear();
    AppGlobal::wxUnionid.clear();
    AppGlobal::isLogin = false;
    AppGlobal::isSpecial = false;
    AppGlobal::sportEvent.clear();
    AppGlobal::deviceType = AppGlobal::DeviceType::None;
}

void AppControl::RAMCollect() {
    // Pictures and other loaded data are shared and go with their last user, so the bundle is
    // the only thing to release by hand.
    if (hooks.unloadBundle)
        hooks.unloadBundle();
}

void AppControl::GetLocalData() {
    // Only these two flags are restored here; user fields such as `userid` are not filled.
    AppGlobal::isLogin = AppPrefs::loginState();
    AppGlobal::agreement = AppPrefs::agreement();
}

void AppControl::InitView() {
    // When the chosen view is already current, ChangeView returns early and the stack stays in
    // spite of the reset.
    ChangeView(AppGlobal::isLogin ? hallView : loginView, true);
}

void AppControl::SetRestingHR() {
    // Only the exact text "0" brings the prompt. InitUserData leaves the field empty, so a logoff
    // within the delay after a login shows none.
    if (AppGlobal::restingHR == "0" && hooks.showSetRestingHR)
        hooks.showSetRestingHR();
}

void AppControl::HideSoftKeyboard() {
    KelvoDeviceAndroid::HideSoftKeyboard();
}

void AppControl::GetAppVersion() {
    if (engine::GameObject* php = engine::GameObject::Find(kPhpObject)) {
        // The component is found by its method name, so the controller need not know the client's
        // class; the first one that has the method runs it.
        for (const auto& component : php->components()) {
            if (component->HasMethod("IEGetAppVersion")) {
                component->StartRoutine("IEGetAppVersion");
                return;
            }
        }
    }
    // Reached both when the object is missing and when none of its components has the method.
    engine::Log::Warning("kit", "AppControl: the back-end client has no version check");
}

namespace {

// Every engine reset drops the hooks a run installed.
const engine::ResetHook resetAppControlHooks{[] { AppControl::hooks = {}; }};

}  // namespace
