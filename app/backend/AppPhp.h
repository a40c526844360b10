#pragma once
// The application's client of the web back end: one component on the object "AppPhp", kept across
// scene loads for the whole run. Each operation turns one back-end script into a request routine;
// the caller starts the routine on one of its own components (nearly always the view that asked),
// so a view that goes away takes its pending replies with it. The routine builds its form when it
// starts, from the arguments and the application state as they are then; sends it; waits without
// blocking a frame; and hands the result to AppGlobal, the application controller or the view that
// asked (through the slots of AccountViews and CommunityViews), only while that view exists.
//
// Every request that names the user by `userid` also carries the session token of the login. A
// statistics upload that the back end did not take is kept in an outbox and sent again, while its
// user is logged in and with that session's token, when the client starts and after the next request
// that gets an answer (StatisticsOutbox.h tells which answers settle it).
//
// Sections of the implementation: AppPhp.cpp (lifecycle, the shared request routine, outbox),
// AppPhpStatistics.cpp, AppPhpAccount.cpp, AppPhpRecords.cpp, AppPhpCommunity.cpp, AppPhpWallet.cpp.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/backend/Fwd.h"
#include "app/backend/StatisticsOutbox.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AppPhp : public engine::Component {
public:
    using Photo = std::vector<std::uint8_t>;  // empty: no photo

    // Name of the persistent object and of its template.
    static constexpr const char* kObjectName = "AppPhp";
    // The field of the one-time value that a messaging-service profile reply carries and the
    // requests that use its identifiers bring back.
    static constexpr const char* kWxTokenField = "wxtoken";
    // Registers the template "AppPhp".
    static void RegisterTemplate();

    // The client of the process: the first one created, until it is destroyed.
    static inline engine::InstanceSlot<AppPhp> Instance;
    // The client of the process for a view that must have one; none, with an error line naming
    // the asker, when the application scene did not make it.
    [[nodiscard]] static AppPhp* Require(const std::string& asker);

    // The body text of the last reply, or the error text of the last failed request; the request
    // that completed last wins.
    std::string mContent;

    // The text without emoji and the other characters the back end cannot store
    // (engine::text::FilterEmoji). Free text from users goes through it before it is sent: posts,
    // comments, team names, team messages and the messaging-service nickname. The feedback text, the
    // registration name and the profile fields are sent as typed.
    [[nodiscard]] static std::string FilterEmoji(std::string_view text);

    // --- Statistics upload -------------------------------------------------------------------
    // The finished workout of the live training state, for the logged-in user.
    [[nodiscard]] engine::Routine SaveStatistics();

    // --- Account -----------------------------------------------------------------------------
    // Starts the version check ("IEGetAppVersion") on the client.
    void GetAppVersion();
    [[nodiscard]] engine::Routine IEGetAppVersion();
    [[nodiscard]] engine::Routine GetVerificationCode(std::string phone);
    [[nodiscard]] engine::Routine IEGetWXUserInfo();
    [[nodiscard]] engine::Routine CheckUserWXLogin();
    [[nodiscard]] engine::Routine CheckUserPhoneLogin(std::string code);
    [[nodiscard]] engine::Routine CheckUserLogin(std::string userid);
    // Ends the session: its form carries the user and token at the start, then the stored token
    // is deleted.
    [[nodiscard]] engine::Routine CheckUserLogoff();
    // `code`: the SMS code that proves the phone number ("" when none was collected).
    [[nodiscard]] engine::Routine UserRegister(Photo photoBytes, std::string code);
    [[nodiscard]] engine::Routine UpdateUserinfo(std::string username, std::string gender,
                                                 std::string birthday, std::string height, std::string weight,
                                                 std::string city, std::string restingHR, Photo photoBytes);
    [[nodiscard]] engine::Routine SaveUserRestingHR(std::string restingHR);
    [[nodiscard]] engine::Routine UserDeleteAccount();
    // Starts the ticket request of the QR-code login ("IEGetWXSDK_TicketUrl") on the client.
    void GetWXSDK_TicketUrl();
    [[nodiscard]] engine::Routine IEGetWXSDK_TicketUrl();
    [[nodiscard]] engine::Routine IFShowWXLogin();

    // --- Records, notices and feedback -------------------------------------------------------
    // `devicetype`: a machine-kind name ("Rowing", ...); `datetype`: "Today", "Week" or "Total".
    [[nodiscard]] engine::Routine GetRankPersonal(std::string devicetype, std::string datetype);
    [[nodiscard]] engine::Routine GetPersonalInfo();
    [[nodiscard]] engine::Routine GetUserStatistics();
    [[nodiscard]] engine::Routine GetMessageState(std::string msgid);
    [[nodiscard]] engine::Routine GetMessageInfo();
    [[nodiscard]] engine::Routine Feedback(std::string content);

    // --- Social circle, articles and teams ---------------------------------------------------
    [[nodiscard]] engine::Routine GetClassArticles();
    [[nodiscard]] engine::Routine LikeArticle(std::string articleid);
    [[nodiscard]] engine::Routine GetSocialCircle(std::string sharetype, std::int32_t start,
                                                  std::int32_t count, std::string addtime);
    [[nodiscard]] engine::Routine LikeCircle(std::string id);
    [[nodiscard]] engine::Routine CreateSocialCircle(std::string content, std::string emoction,
                                                     std::string shareType, Photo photoBytes);
    [[nodiscard]] engine::Routine CommentCircle(std::string id, std::string content);
    [[nodiscard]] engine::Routine GetSocialCircleComment(std::string circleid, std::int32_t start,
                                                         std::int32_t count, std::string addtime);
    [[nodiscard]] engine::Routine DeleteCircle(std::string id);
    [[nodiscard]] engine::Routine GetUserGroup();
    // `userlist`: the chosen members' user ids.
    [[nodiscard]] engine::Routine CreateGroup(std::string groupname, std::vector<std::string> userlist);
    [[nodiscard]] engine::Routine GetUserGroupMessage(std::string groupid, std::int32_t start,
                                                      std::int32_t count, std::string addtime);
    [[nodiscard]] engine::Routine SendGroupMessage(std::string groupid, std::string content);
    [[nodiscard]] engine::Routine GetGroupDetail(std::string groupid);
    [[nodiscard]] engine::Routine UpdateGroup(std::string groupid, std::string newname);
    [[nodiscard]] engine::Routine QuitGroup(std::string groupid);
    [[nodiscard]] engine::Routine GetTotalUserInfo();

    // --- Wallet and shop ---------------------------------------------------------------------
    [[nodiscard]] engine::Routine GetAccountInfo();
    [[nodiscard]] engine::Routine WithdrawWX(std::string money);
    [[nodiscard]] engine::Routine GetIncomeRecord();
    [[nodiscard]] engine::Routine GetWithdrawRecord();
    [[nodiscard]] engine::Routine GetBanner();
    [[nodiscard]] engine::Routine GetGoods();

    // Uploads kept for a later send, of every user.
    [[nodiscard]] std::size_t keptStatistics() const { return outbox_.size(); }

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    // The life of one request, shared by every operation. It refers to the client through a
    // handle, because it runs on the caller's component and may outlive the client.
    [[nodiscard]] static engine::Routine Request(engine::Ref<AppPhp> client, PhpEndpoint endpoint);
    [[nodiscard]] engine::Routine Send(PhpEndpoint endpoint);
    // A request got an answer: the network works again, so the kept uploads go out.
    void Answered();
    void ResendStatistics();
    [[nodiscard]] engine::Routine StatisticsRequest(std::function<engine::WebForm()> form);
    // The log-off when the application quits: the session stays for the next start's login.
    [[nodiscard]] engine::Routine LogoffRequest(bool keepSession);
    // Adds the photo part ("file", the phone number + ".jpg") when there is a photo.
    static void AddPhoto(engine::WebForm& form, const Photo& photo);
    // A form of `userid` (the logged-in user when the request starts) and then `fields`.
    [[nodiscard]] static std::function<engine::WebForm()> UserForm(
        std::vector<engine::WebFormField> fields = {});

    StatisticsOutbox outbox_;
    // The one-time value of the last messaging-service profile; the messaging-service login, the
    // registration that follows it and a withdrawal to that identity bring it back.
    std::string wxtoken_;
};
