#pragma once
// The templates the application scene is wired with, by name, and the registration of those built
// here. The tab views of other families register themselves under these names.

class AppTemplates {
public:
    static constexpr const char* tipsView = "TipsView";
    static constexpr const char* php = "AppPhp";
    static constexpr const char* device = "KelvoDeviceAndroid";
    static constexpr const char* loginView = "LoginView";
    static constexpr const char* registerView = "RegisterView";
    static constexpr const char* agreementView = "AgreementView";
    static constexpr const char* hallView = "HallView";
    static constexpr const char* shopView = "ShopView";
    // The wallet, opened from the Personal tab.
    static constexpr const char* walletView = "AccountView";
    static constexpr const char* rankView = "RankView";
    static constexpr const char* personalView = "PersonalView";
    static constexpr const char* classView = "ClassView";
    // The views pushed over the Personal tab, and the statistics summary that the records
    // family registers.
    static constexpr const char* userinfoView = "UserinfoView";
    static constexpr const char* updateUserinfoView = "UpdateUserinfoView";
    static constexpr const char* settingView = "SettingView";
    static constexpr const char* messageView = "MessageView";
    static constexpr const char* helpView = "HelpView";
    static constexpr const char* aboutView = "AboutView";
    static constexpr const char* statisticsView = "StatisticsView";

    // Registers the templates of this library (again after an engine reset).
    static void Register();

    AppTemplates() = delete;

private:
    // The Personal tab and the views pushed over it.
    static void RegisterPersonalTab();
};
