/*
 * Builds the addresses of the back-end scripts from one table whose rows point at the static
 * strings of AppUrl. Fill walks the table and writes through those pointers, Clear walks it and
 * empties the same strings, so a row is what ties a field to its script. The strings are shared by
 * the whole program and hold nothing until a Fill has run; after an engine reset they are empty
 * again and need another Fill before a request can use them.
 */
#include "app/backend/AppUrl.h"

#include "app/state/AppSettings.h"
#include "engine/core/Loop.h"

// The table is built on the first call and kept; it stores the addresses of the strings, not their
// text, so it stays right through each Fill and Clear. The row count must match kScriptCount: one
// row too many does not compile, while one too few leaves a last entry with a null `address`,
// which Fill and Clear would dereference.
const std::array<AppUrl::Script, AppUrl::kScriptCount>& AppUrl::Scripts() {
    using enum Kind;
    // The script names are the back end's own spelling ("GetPersonlaInfo", "GetIncomRecord").
    static const std::array<Script, kScriptCount> scripts = {{
        {&getAppVersionUrl, "getAppVersionUrl", "GetAppVersion", Post},
        {&showWXLoginUrl, "showWXLoginUrl", "ShowWXLogin", Get},
        {&getVerificationCodeUrl, "getVerificationCodeUrl", "GetSmsCode", Post},
        {&checkUserLoginWXUrl, "checkUserLoginWXUrl", "CheckUserLoginWX", Post},
        {&checkUserLoginPhoneUrl, "checkUserLoginPhoneUrl", "CheckUserLoginPhone", Post},
        {&checkUserLoginUrl, "checkUserLoginUrl", "CheckUserLogin", Post},
        {&checkUserLogoffUrl, "checkUserLogoffUrl", "CheckUserLogoff", Post},
        {&userRegisterUrl, "userRegisterUrl", "UserRegister", PostWithPhoto},
        {&getRankPersonalUrl, "getRankPersonalUrl", "GetRankPersonal", Post},
        {&saveStatisticsUrl, "saveStatisticsUrl", "SaveStatistics", Post},
        {&getPersonlaInfoUrl, "getPersonlaInfoUrl", "GetPersonlaInfo", Post},
        {&getUserStatisticsUrl, "getUserStatisticsUrl", "GetUserStatistics", Post},
        {&updateUserinfoUrl, "updateUserinfoUrl", "UpdateUserinfo", PostWithPhoto},
        {&getMessageStateUrl, "getMessageStateUrl", "GetMessageState", Post},
        {&getMessageInfoUrl, "getMessageInfoUrl", "GetMessageInfo", Get},
        {&feedbackUrl, "feedbackUrl", "UserFeedback", Post},
        {&getAccountInfoUrl, "getAccountInfoUrl", "GetAccountInfo", Post},
        {&withdrawWXUrl, "withdrawWXUrl", "UserWithdrawWX", Post},
        {&getIncomRecordUrl, "getIncomRecordUrl", "GetIncomRecord", Post},
        {&getWithdrawRecordUrl, "getWithdrawRecordUrl", "GetWithdrawRecord", Post},
        {&saveUserRestingHRUrl, "saveUserRestingHRUrl", "SaveUserRestingHR", Post},
        {&userDeleteAccountUrl, "userDeleteAccountUrl", "UserDeleteAccount", Post},
        {&getWXUserInfoUrl, "getWXUserInfoUrl", "WX/GetWXUserInfo", Post},
        {&getWXSDK_TicketUrl, "getWXSDK_TicketUrl", "WX/GetWXSDKTicket", Get},
        {&getBannerUrl, "getBannerUrl", "GetBannerInfo", Get},
        {&getGoodsUrl, "getGoodsUrl", "GetGoodsInfo", Get},
        {&getArticlesUrl, "getArticlesUrl", "ClassGetArticlesInfo", Get},
        {&likeArticleUrl, "likeArticleUrl", "ClassArticleLike", Post},
        {&getSocialCircleUrl, "getSocialCircleUrl", "SocialCircleInfo", Post},
        {&likeSocialCircleUrl, "likeSocialCircleUrl", "SocialCircleLike", Post},
        {&createSocialCircleUrl, "createSocialCircleUrl", "SocialCircleCreate", PostWithPhoto},
        {&commentSocialCircleUrl, "commentSocialCircleUrl", "SocialCircleComment", Post},
        {&getSocialCircleCommentUrl, "getSocialCircleCommentUrl", "SocialCircleCommentInfo", Post},
        {&deleteSocialCircleUrl, "deleteSocialCircleUrl", "SocialCircleDelete", Post},
        {&getUserGroupUrl, "getUserGroupUrl", "GroupUserGet", Post},
        {&createGroupUrl, "createGroupUrl", "GroupCreate", Post},
        {&getUserGroupMessageUrl, "getUserGroupMessageUrl", "GroupUserGetMessage", Post},
        {&sendGroupMessageUrl, "sendGroupMessageUrl", "GroupSendMessage", Post},
        {&getGroupDetailUrl, "getGroupDetailUrl", "GroupUserGetDetail", Post},
        {&updateGroupUrl, "updateGroupUrl", "GroupUpdate", Post},
        {&quitGroupUrl, "quitGroupUrl", "GroupUserQuit", Post},
        {&getOtherUserInfoUrl, "getOtherUserInfoUrl", "GetOtherUserInfo", Post},
    }};
    return scripts;
}

void AppUrl::Fill(std::string_view backendAddress) {
    for (const Script& script : Scripts()) {
        std::string& address = *script.address;
        // `assign` replaces the old text, so a repeated Fill does not append to the earlier
        // address. With the path "GetGoodsInfo" the three appends leave the back-end address
        // followed by "/PelmarSports/php/GetGoodsInfo.php".
        address.assign(backendAddress);
        address += kScriptFolder;
        address += script.path;
        address += ".php";
    }
}

// Takes the settings as they are now; a back-end address changed later reaches the strings only
// through another Fill.
void AppUrl::Fill() {
    Fill(AppSettings::Current().BackendAddress());
}

void AppUrl::Clear() {
    for (const Script& script : Scripts()) script.address->clear();
}

namespace {

// Every engine reset forgets the addresses, which the next client fills from its settings.
const engine::ResetHook resetAddresses{&AppUrl::Clear};

}  // namespace
