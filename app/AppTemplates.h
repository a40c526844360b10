#pragma once
// The templates the application scene is wired with, by name, and their registration. Views that
// are not built yet are placeholders; each is replaced by one line in Register().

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
    static constexpr const char* rankView = "RankView";
    static constexpr const char* personalView = "PersonalView";
    static constexpr const char* classView = "ClassView";

    // Registers every template above (again after an engine reset).
    static void Register();

    AppTemplates() = delete;
};
