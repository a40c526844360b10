#pragma once
// The full address of every back-end script of the application-wide client: the back-end address
// + "/PelmarSports/php/" + the script path + ".php". Filled by Fill(), which the client runs when
// it is created, from the back-end address of the settings.

#include <array>
#include <string>
#include <string_view>

class AppUrl {
public:
    enum class Kind { Post, PostWithPhoto, Get };

    struct Script {
        std::string* address;  // the static field below that holds the full address
        const char* field;     // that field's name
        const char* path;      // between "/PelmarSports/php/" and ".php"
        Kind kind;
    };

    static constexpr std::string_view kScriptFolder = "/PelmarSports/php/";
    static constexpr std::size_t kScriptCount = 42;

    static inline std::string getAppVersionUrl;
    static inline std::string showWXLoginUrl;
    static inline std::string getVerificationCodeUrl;
    static inline std::string checkUserLoginWXUrl;
    static inline std::string checkUserLoginPhoneUrl;
    static inline std::string checkUserLoginUrl;
    static inline std::string checkUserLogoffUrl;
    static inline std::string userRegisterUrl;
    static inline std::string getRankPersonalUrl;
    static inline std::string saveStatisticsUrl;
    static inline std::string getPersonlaInfoUrl;
    static inline std::string getUserStatisticsUrl;
    static inline std::string updateUserinfoUrl;
    static inline std::string getMessageStateUrl;
    static inline std::string getMessageInfoUrl;
    static inline std::string feedbackUrl;
    static inline std::string getAccountInfoUrl;
    static inline std::string withdrawWXUrl;
    static inline std::string getIncomRecordUrl;
    static inline std::string getWithdrawRecordUrl;
    static inline std::string saveUserRestingHRUrl;
    static inline std::string userDeleteAccountUrl;
    static inline std::string getWXUserInfoUrl;
    static inline std::string getWXSDK_TicketUrl;
    static inline std::string getBannerUrl;
    static inline std::string getGoodsUrl;
    static inline std::string getArticlesUrl;
    static inline std::string likeArticleUrl;
    static inline std::string getSocialCircleUrl;
    static inline std::string likeSocialCircleUrl;
    static inline std::string createSocialCircleUrl;
    static inline std::string commentSocialCircleUrl;
    static inline std::string getSocialCircleCommentUrl;
    static inline std::string deleteSocialCircleUrl;
    static inline std::string getUserGroupUrl;
    static inline std::string createGroupUrl;
    static inline std::string getUserGroupMessageUrl;
    static inline std::string sendGroupMessageUrl;
    static inline std::string getGroupDetailUrl;
    static inline std::string updateGroupUrl;
    static inline std::string quitGroupUrl;
    static inline std::string getOtherUserInfoUrl;

    // Every script in declaration order.
    [[nodiscard]] static const std::array<Script, kScriptCount>& Scripts();

    // Sets every address under `backendAddress` ("http://host:port", no trailing slash).
    static void Fill(std::string_view backendAddress);
    // The same from the back-end address of the current settings.
    static void Fill();
    // Every address empty again, as before the first Fill.
    static void Clear();

    AppUrl() = delete;
};
