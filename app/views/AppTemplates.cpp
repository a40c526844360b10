/*
 * Registers the templates of the application scene and proves at compile time that the names in
 * AppTemplates match those the classes use themselves. The names are repeated in the header so
 * that its users need not include every view. Register() covers the message layer, the device
 * bridge, the back-end client, the login views, the device views and the hall, then passes on to
 * RegisterPersonalTab().
 */
#include "app/views/AppTemplates.h"

#include <string_view>

#include "app/backend/AppPhp.h"
#include "app/kit/TipsControl.h"
#include "app/views/AboutControl.h"
#include "app/views/AgreementControl.h"
#include "app/views/DeviceViews.h"
#include "app/views/HallControl.h"
#include "app/views/HelpControl.h"
#include "app/views/LoginControl.h"
#include "app/views/MessageControl.h"
#include "app/views/PersonalControl.h"
#include "app/views/RegisterControl.h"
#include "app/views/SettingControl.h"
#include "app/views/UpdateUserinfoControl.h"
#include "app/views/UserinfoControl.h"
#include "device/KelvoDeviceAndroid.h"

void AppTemplates::Register() {
    // Wrapping one side in string_view makes this compare characters; two plain const char
    // pointers would compare addresses. If a class changed its name to "Bridge" while the header
    // kept "KelvoDeviceAndroid", the build would stop here instead of a lookup failing at run
    // time.
    static_assert(std::string_view(device) == KelvoDeviceAndroid::kObjectName, "the bridge's template name");
    static_assert(std::string_view(tipsView) == TipsControl::kTemplate, "the message layer's template name");
    TipsControl::RegisterTemplate();
    KelvoDeviceAndroid::RegisterTemplate();
    static_assert(std::string_view(php) == AppPhp::kObjectName, "the back-end client's template name");
    AppPhp::RegisterTemplate();
    static_assert(std::string_view(loginView) == LoginControl::kTemplate, "the login view's template name");
    static_assert(std::string_view(registerView) == RegisterControl::kTemplate,
                  "the registration view's template name");
    static_assert(std::string_view(agreementView) == AgreementControl::kTemplate,
                  "the agreement view's template name");
    LoginControl::RegisterTemplate();
    RegisterControl::RegisterTemplate();
    AgreementControl::RegisterTemplate();
    DeviceViews::RegisterTemplates();
    static_assert(std::string_view(hallView) == HallControl::kTemplate, "the hall's template name");
    HallControl::Register();
    // Must stay part of Register(): the function is private and this is its only call, so without
    // it the Personal tab and the views pushed over it would have no templates after a start or an
    // engine reset.
    RegisterPersonalTab();
}

// A view added to this group needs three things: a name in the header, an assertion that ties it
// to the class's kTemplate, and a registration call. The assertion alone registers nothing.
void AppTemplates::RegisterPersonalTab() {
    static_assert(std::string_view(personalView) == PersonalControl::kTemplate,
                  "the Personal tab's template name");
    static_assert(std::string_view(userinfoView) == UserinfoControl::kTemplate,
                  "the profile list's template name");
    static_assert(std::string_view(updateUserinfoView) == UpdateUserinfoControl::kTemplate,
                  "the profile edit view's template name");
    static_assert(std::string_view(settingView) == SettingControl::kTemplate,
                  "the settings view's template name");
    static_assert(std::string_view(messageView) == MessageControl::kTemplate,
                  "the notice list's template name");
    static_assert(std::string_view(helpView) == HelpControl::kTemplate, "the help view's template name");
    static_assert(std::string_view(aboutView) == AboutControl::kTemplate, "the about view's template name");
    PersonalControl::RegisterTemplate();
    UserinfoControl::RegisterTemplate();
    UpdateUserinfoControl::RegisterTemplate();
    SettingControl::RegisterTemplate();
    MessageControl::RegisterTemplate();
    HelpControl::RegisterTemplate();
    AboutControl::RegisterTemplate();
}
