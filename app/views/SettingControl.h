#pragma once
// The settings view, pushed over the Personal tab: the version check with its update panel, the
// clearing of the plug-in's bound machine, the request to delete the account (after a dialog that
// names the customer-service number) and the log-off. Leaving it also closes the plug-in's
// floating training-data window.

#include <string>

#include "app/backend/AccountViews.h"
#include "app/kit/BaseView.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"

class SettingControl : public BaseView, public AccountViews::Setting {
public:
    static constexpr const char* kTemplate = "SettingView";
    static void RegisterTemplate();

    static inline engine::InstanceSlot<SettingControl> Instance;

    // Wired in the template: the panel that offers an update.
    engine::Ref<engine::GameObject> updateObj;
    // Where the offered update is fetched; "" while none is offered.
    std::string updateURL;

    void GetAppVersion();
    void ShowUpdateInfo(const std::string& url) override;
    // With `update` the offered address opens in the system browser; the panel closes either way.
    void EnsureUpdate(bool update);
    void UpdateApp(const std::string& url);
    void ShowNoUpdate();
    void CheckDeleteAccount();
    void DeleteAccount();
    void Back() override;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
