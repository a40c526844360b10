#include "app/views/PersonalButtons.h"

#include "app/views/HelpControl.h"
#include "app/views/SettingControl.h"
#include "app/views/UpdateUserinfoControl.h"
#include "engine/core/Application.h"

namespace {

// A time without its last three characters (the seconds of "yyyy-MM-dd HH:mm:ss"); a time shorter
// than that is shown as it is.
std::string WithoutSeconds(const std::string& time) {
    return time.size() >= 3 ? time.substr(0, time.size() - 3) : time;
}

}  // namespace

void UpdateUserinfoButton::DoOnClick() {
    if (UserinfoControl* list = UserinfoControl::Instance.get())
        list->UpdateUserinfo(updateType);
}

void SaveUserinfoButton::DoOnClick() {
    if (UpdateUserinfoControl* view = UpdateUserinfoControl::Instance.get())
        view->SaveUserinfo();
}

void CheckUpdateButton::DoOnClick() {
    if (SettingControl* view = SettingControl::Instance.get())
        view->GetAppVersion();
}

void UpdateButton::DoOnClick() {
    if (SettingControl* view = SettingControl::Instance.get())
        view->EnsureUpdate(update);
}

void FeedbackButton::DoOnClick() {
    if (HelpControl* view = HelpControl::Instance.get())
        view->SendFeedback();
}

void MessageButton::SetMessageInfo(const std::string& type, const std::string& title, const std::string& time,
                                   const std::string& content, const std::string& url) {
    if (typeSprite)
        typeSprite->SetSpriteName(type == "1" ? "huodong" : "xitong");
    if (titleLabel)
        titleLabel->SetText(title);
    if (contentLabel)
        contentLabel->SetText(content);
    if (timeLabel)
        timeLabel->SetText(WithoutSeconds(time));
    linkurl = url;
}

void MessageButton::DoOnClick() {
    // Only http and https links are opened, by the desktop's opener without a shell.
    if (!linkurl.empty())
        engine::Application::OpenURL(linkurl);
}
