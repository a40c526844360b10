/*
 * Handles the settings actions: looking for an update, deleting the account and leaving the view.
 * The update check ends in one of two answers, ShowUpdateInfo with an address or ShowNoUpdate.
 * Deleting takes two steps, a dialog and then the request, joined only by the method name given to
 * the dialog.
 */
#include "app/views/SettingControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/TipsControl.h"
#include "app/state/ConstString.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Application.h"

void SettingControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    table.Add("GetAppVersion", &SettingControl::GetAppVersion);
    table.Add("ShowNoUpdate", &SettingControl::ShowNoUpdate);
    table.Add("CheckDeleteAccount", &SettingControl::CheckDeleteAccount);
    table.Add("DeleteAccount", &SettingControl::DeleteAccount);
}

void SettingControl::Awake() {
    Instance.Set(this);
    AccountViews::setting.Set(this);
}

void SettingControl::Start() {
    ResizeUI();
}

void SettingControl::Update() {
    KeyControl();
}

void SettingControl::OnDestroy() {
    Instance.Clear(this);
    AccountViews::setting.Clear(this);
}

void SettingControl::GetAppVersion() {
    if (AppPhp* php = AppPhp::Require("SettingControl"))
        php->GetAppVersion();
}

void SettingControl::ShowUpdateInfo(const std::string& url) {
    // Kept until the user answers, as EnsureUpdate gets only a yes or no.
    updateURL = url;
    if (updateObj)
        updateObj->SetActive(true);
}

void SettingControl::EnsureUpdate(bool update) {
    if (update && !updateURL.empty())
        engine::Application::OpenURL(updateURL);
    // The panel closes on either answer, even when no page was opened.
    if (updateObj)
        updateObj->SetActive(false);
}

void SettingControl::UpdateApp(const std::string& url) {
    if (!url.empty())
        engine::Application::OpenURL(url);
}

void SettingControl::ShowNoUpdate() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowTips(ConstString::NoUpdateTips, ConstString::Ensure);
}

void SettingControl::CheckDeleteAccount() {
    // DeleteAccount is passed as a string, so it must stay registered above; nothing is deleted
    // before the user confirms.
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDialog(ConstString::IfDeleteAccount(), this, "DeleteAccount", ConstString::Ensure, nullptr,
                         "", ConstString::Cancel);
}

void SettingControl::DeleteAccount() {
    TipsControl* tips = TipsControl::Instance.get();
    // The dialog goes first, so it is closed even when there is no back end to ask.
    if (tips)
        tips->HideDialog();
    AppPhp* php = AppPhp::Require("SettingControl");
    if (!php)
        return;
    StartRoutine(php->UserDeleteAccount());
    if (tips)
        tips->ShowDataLoading();
}

void SettingControl::Back() {
    // Stops the device's float data before the view is left, then lets the base class do the usual
    // return.
    KelvoDeviceAndroid::StopFloatData();
    BaseView::Back();
}
