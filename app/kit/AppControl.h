#pragma once
// The controller of the application scene "AppScene". It makes sure the two objects that outlive
// every scene (the back-end client "AppPhp" and the device bridge "KelvoDeviceAndroid") exist,
// shows the hall or the login view at start, owns the view stack, and completes logins and
// logoffs. Every game returns to the application by loading "AppScene", so a new controller runs
// each time the user comes back.
//
// A view is an object made from a view template and named after it; two views are the same view
// when their names are equal. Exactly one view is current; the back stack holds the views under
// it, oldest first, inactive but alive.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/image/Picture.h"

class AppControl : public engine::Component {
public:
    // What the controller needs of parts that are wired in by their own owners: the back-end
    // client's logoff request, the hall's resting-heart-rate prompt and the content bundles. An
    // unset hook does nothing.
    struct Hooks {
        // The logoff request for that user, started as a routine of the controller.
        std::function<engine::Routine(std::string userid)> checkUserLogoff;
        // Shows the hall's resting-heart-rate prompt when a hall is live.
        std::function<void()> showSetRestingHR;
        // Unloads the loaded content bundle, if one is loaded.
        std::function<void()> unloadBundle;
    };
    static inline Hooks hooks;

    static inline engine::InstanceSlot<AppControl> Instance;
    // Name of the back-end client's persistent object.
    static constexpr const char* kPhpObject = "AppPhp";

    // Wired in the scene. Templates are named; "" is none.
    std::string PhpTemplate;
    std::string DeviceTemplate;
    std::shared_ptr<const engine::Picture> defaultHead;
    engine::Ref<engine::Transform> viewParent;
    engine::Ref<engine::GameObject> tipsView;
    std::string loginView;
    std::string registerView;
    std::string agreementView;
    std::string hallView;
    std::string shopView;
    std::string rankView;
    std::string personalView;
    std::string classView;
    engine::Ref<engine::GameObject> petControl;

    // --- View stack ----------------------------------------------------------------------
    // Replaces the current view unless `next` is none or names the current view. With reset the
    // back stack and the current view are destroyed; without, the current view is stacked.
    void ChangeView(const std::string& next, bool reset);
    // Opens a sub-page over the current view, even one of the same name.
    void ChangeViewStay(const std::string& next);
    // Destroys the current view and brings back the newest stacked one; nothing on an empty stack.
    void BackView();
    // Removes and destroys the oldest stacked view of that name.
    void DeleteView(const std::string& viewName);
    // A new view under viewParent, named after its template; none for an unknown template.
    engine::GameObject* CreateView(const std::string& viewTemplate);

    [[nodiscard]] engine::GameObject* currentView() const { return currentView_.get(); }
    // The back stack, oldest first.
    [[nodiscard]] std::vector<engine::GameObject*> lastViews() const;

    // --- Login state -----------------------------------------------------------------------
    void LoginSuccess();
    void Logoff();
    // The user fields of AppGlobal back to nobody logged in.
    static void InitUserData();
    void RAMCollect();
    void GetLocalData();
    void InitView();
    void SetRestingHR();
    void HideSoftKeyboard();
    // Starts the back-end client's version check ("IEGetAppVersion") on its object.
    void GetAppVersion();
    void InitAppData() { RAMCollect(); }

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void EnsurePersistentObject(const std::string& objectName, const std::string& objectTemplate);
    void StackCurrentView();
    [[nodiscard]] bool IsCurrentView(const std::string& viewName) const;

    engine::Ref<engine::GameObject> currentView_;
    std::vector<engine::Ref<engine::GameObject>> lastViews_;
};
