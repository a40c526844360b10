// The client against the stand-in back end in-process: the road of a phone login from the SMS
// code to the stored workout, the automatic login with the session token after a restart, the
// log-off that ends the session, and the outbox when the back end is down.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/backend/SessionToken.h"
#include "app/backend/StatisticsOutbox.h"
#include "app/kit/AppControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Files.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebTransport.h"
#include "standins/backend/SessionTokens.h"
#include "standins/backend/SmsOutbox.h"
#include "standins/backend/StatisticsTable.h"
#include "tests/app/backend/PhpStandinTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

using standins::backend::Connection;

// Compares what the client believes with what the back end really stored, by reading the server's
// database directly. Both readers go through backend_, so they may be called only while a server
// exists: not between StopBackend and StartBackendAgain.
class BackendRoadTest : public PhpStandinTest {
protected:
    // Takes the user from AppGlobal::userid at the moment of the call. std::stoll throws on an
    // empty string, so somebody has to be logged in.
    std::vector<standins::backend::StatisticsRow> StoredRows() {
        const std::int64_t userid = std::stoll(AppGlobal::userid);
        return backend_->database().Transact(
            [&](Connection& c) { return standins::backend::StatisticsTable(c).OfUser(userid); });
    }
    // The id and the token are passed in rather than read from the client's state, so a test can
    // ask about a session with copies it took before a log-off or a restart.
    bool SessionValid(const std::string& userid, const std::string& token) {
        return backend_->database().Transact([&](Connection& c) {
            return standins::backend::SessionTokens(c).Matches(std::stoll(userid), token);
        });
    }

    // Fills the globals that SaveStatistics reads. These figures come out in the stored row as
    // text: 2500 metres as "2.500", 600.4 seconds as "600", the counter of 310 as "310.000", and
    // with an empty speedlist the speed is "0". Fields not set here keep the values of an earlier
    // test step.
    static void LoadRowingWorkout() {
        KelvoGlobal::deviceType = 209;
        KelvoGlobal::playerStatistics.Distance = 2500;
        KelvoGlobal::playerStatistics.Second = 600.4f;
        KelvoGlobal::calorie = 310;
        KelvoGlobal::rowingcount = 250;
        KelvoGlobal::speedlist.clear();
    }
};

TEST_F(BackendRoadTest, APhoneUserRegistersLogsInAndStoresARowingWorkout) {
    RegisterByPhone("13800000001");
    EXPECT_FALSE(AppGlobal::userid.empty());
    EXPECT_EQ(SessionToken::Get().size(), 32u);
    EXPECT_TRUE(SessionValid(AppGlobal::userid, SessionToken::Get()));
    // The login writes the user id to the preferences as well, which is where the restarted client
    // finds it again.
    EXPECT_EQ(engine::Prefs::GetString(AppPrefs::Userid), AppGlobal::userid);
    EXPECT_EQ(AppControl::Instance->currentView()->name(), "HallView");

    // The head picture is stored under a name of the back end's and served back.
    EXPECT_NE(AppGlobal::headurl.find("/PelmarSports/photos/"), std::string::npos);
    // The public address must not give away the phone number of its owner.
    EXPECT_EQ(AppGlobal::headurl.find("13800000001"), std::string::npos);
    engine::WebRequest photo = engine::WebRequest::Get(AppGlobal::headurl);
    photo.Send();
    // Send only starts the request. The answer arrives while the loop is stepped, so nothing may
    // be read from it before done.
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return photo.done(); }));
    // The picture has to come back byte for byte. The expected text is built from a pair of
    // iterators, so a zero byte in it would not cut it short.
    EXPECT_EQ(photo.text(), std::string(kJpeg.begin(), kJpeg.end()));

    AppGlobal::sportEvent = "自由训练";
    LoadRowingWorkout();
    ASSERT_TRUE(Run(php().SaveStatistics()));
    const auto rows = StoredRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].sportevent, "自由训练");
    EXPECT_EQ(rows[0].distance, "2.500");
    EXPECT_EQ(rows[0].calorie, "310.000");
    EXPECT_EQ(rows[0].sportstime, "600");
    EXPECT_EQ(rows[0].devicetype, "Rowing");
    EXPECT_EQ(rows[0].count, "250");
    EXPECT_EQ(rows[0].speed, "0");
    EXPECT_EQ(rows[0].uploadid.size(), 32u);
    // An upload that was answered leaves nothing behind in the outbox.
    EXPECT_EQ(php().keptStatistics(), 0u);
}

TEST_F(BackendRoadTest, AWrongCodeIsRefusedWithTheBackEndsMessage) {
    auto& login = MakeView<RecordingLogin>("LoginView");
    ASSERT_TRUE(Run(login, php().GetVerificationCode("13800000002")));
    const std::string code = OutboxCode("13800000002");
    // CheckUserPhoneLogin takes only the code, so the number has to be in AppGlobal::phone before
    // the call.
    AppGlobal::phone = "13800000002";
    // The wrong code is chosen against the real one: if the outbox holds "000000" the test sends
    // "111111", otherwise "000000". The guess can therefore never be right by chance. Run
    // returning true means only that the routine ended, not that the login was accepted.
    ASSERT_TRUE(Run(login, php().CheckUserPhoneLogin(code == "000000" ? "111111" : "000000")));
    EXPECT_TRUE(TipShown());
    EXPECT_FALSE(TipText().empty());
    EXPECT_FALSE(AppGlobal::isLogin);
    // The refusal sends the user nowhere: the login view gets no call, not even the one that leads
    // to registration.
    EXPECT_TRUE(ViewCalls().empty());
}

TEST_F(BackendRoadTest, TheStoredLoginAfterARestartGoesOnWithTheToken) {
    RegisterByPhone("13800000003");
    // Both are copied now because InitUserData below empties the user fields, and the checks need
    // the old values.
    const std::string userid = AppGlobal::userid;
    const std::string token = SessionToken::Get();

    // The application quits and starts again: the session is kept, the user fields are not.
    engine::Loop::Shutdown();
    // Requests set off by the shutdown must be answered first, or the check of the session could
    // look too early and miss a log-off.
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; }));
    EXPECT_TRUE(SessionValid(userid, token));
    AppControl::InitUserData();
    // The user fields are emptied before the new client starts, so what it knows afterwards can
    // only come from the preferences and the back end.
    RestartClient();
    // The id comes from the preferences here; AppGlobal::userid no longer holds it.
    ASSERT_TRUE(Run(php().CheckUserLogin(AppPrefs::userid())));
    EXPECT_TRUE(AppGlobal::isLogin) << TipText();
    EXPECT_EQ(AppGlobal::userid, userid);
    EXPECT_EQ(AppGlobal::phone, "13800000003");
    EXPECT_EQ(AppGlobal::city, "成都");
    // A login with the token goes on with the same session and hands out no new token, unlike a
    // login by phone.
    EXPECT_EQ(SessionToken::Get(), token);
}

TEST_F(BackendRoadTest, AStoredLoginWithAWrongTokenIsRefused) {
    RegisterByPhone("13800000004");
    const std::string userid = AppGlobal::userid;
    // Without this the fields of the registration would still be filled, and the checks after the
    // refused login would prove nothing.
    AppControl::InitUserData();
    SessionToken::Store("00000000000000000000000000000000");
    ASSERT_TRUE(Run(php().CheckUserLogin(userid)));
    EXPECT_FALSE(AppGlobal::isLogin);
    EXPECT_TRUE(TipShown());
    // The id passed to the refused login must not find its way into the user's fields.
    EXPECT_EQ(AppGlobal::userid, "");
}

TEST_F(BackendRoadTest, TheLogoffEndsTheSessionOnBothSides) {
    RegisterByPhone("13800000005");
    const std::string userid = AppGlobal::userid;
    const std::string token = SessionToken::Get();
    AppControl::Instance->Logoff();
    // The client forgets the token at once, before the loop is stepped and any answer can arrive.
    // The back end ends the session only when the request reaches it, so that side is checked
    // after the wait.
    EXPECT_FALSE(engine::Prefs::HasKey(SessionToken::kPrefKey));
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; }));
    EXPECT_FALSE(SessionValid(userid, token));

    // The old token no longer logs anybody in.
    SessionToken::Store(token);
    ASSERT_TRUE(Run(php().CheckUserLogin(userid)));
    EXPECT_FALSE(AppGlobal::isLogin);
    EXPECT_TRUE(TipShown());
}

TEST_F(BackendRoadTest, ARegisteredUserLogsInByPhone) {
    RegisterByPhone("13800000008");
    const std::string userid = AppGlobal::userid;
    const std::string firstToken = SessionToken::Get();
    AppControl::Instance->Logoff();
    // The log-off must be over before the next login begins, or the two could overlap and the
    // token checks at the end would depend on their order.
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; }));

    auto& login = MakeView<RecordingLogin>("LoginView");
    ASSERT_TRUE(Run(login, php().GetVerificationCode("13800000008")));
    AppGlobal::phone = "13800000008";
    // The same call that leads a new number to the registration view logs in a number that is
    // already known, without a second registration.
    ASSERT_TRUE(Run(login, php().CheckUserPhoneLogin(OutboxCode("13800000008"))));
    EXPECT_TRUE(AppGlobal::isLogin) << TipText();
    EXPECT_EQ(AppGlobal::userid, userid);
    EXPECT_EQ(AppGlobal::username, "晨跑者");
    // Each login by phone opens a session of its own, so the token differs from the one given at
    // registration.
    EXPECT_NE(SessionToken::Get(), firstToken);
    EXPECT_TRUE(SessionValid(userid, SessionToken::Get()));
}

TEST_F(BackendRoadTest, AMessagingServiceUserRegistersAndLogsInAgain) {
    auto& login = MakeView<RecordingLogin>("LoginView");
    AppGlobal::wxCode = "SIMWXCODE1@runner";
    ASSERT_TRUE(Run(login, php().IEGetWXUserInfo()));
    // The routine may end before the view has been told, so the test steps on until the first call
    // is there.
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return !ViewCalls().empty(); }));
    EXPECT_EQ(ViewCalls(), std::vector<std::string>{"Login.ToRegisterView"});
    EXPECT_EQ(AppGlobal::wxOpenid, "oSIM-runner");
    EXPECT_EQ(AppGlobal::username, "runner");

    // The registration view collects the phone number and its code itself.
    auto& registration = MakeView<RecordingRegister>("RegisterView");
    ASSERT_TRUE(Run(registration, php().GetVerificationCode("13800000009")));
    AppGlobal::phone = "13800000009";
    AppGlobal::city = "武汉";
    // The empty first argument registers the user without a head picture.
    ASSERT_TRUE(Run(registration, php().UserRegister({}, OutboxCode("13800000009"))));
    ASSERT_TRUE(AppGlobal::isLogin) << TipText();
    const std::string userid = AppGlobal::userid;

    AppControl::Instance->Logoff();
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return engine::WebTransport::inFlight() == 0; }));
    auto& again = MakeView<RecordingLogin>("LoginView");
    // The code is a new one, but the part after the @ is the same. It leads to the same openid,
    // and so to the user registered above.
    AppGlobal::wxCode = "SIMWXCODE2@runner";
    ASSERT_TRUE(Run(again, php().IEGetWXUserInfo()));
    // This time the road ends in a login instead of the registration view.
    ASSERT_TRUE(engine::testing::StepWebUntil([] { return AppGlobal::isLogin; }));
    EXPECT_EQ(AppGlobal::userid, userid);
    // The phone number was entered only at registration, so it shows that the back end found the
    // stored user by the openid.
    EXPECT_EQ(AppGlobal::phone, "13800000009");
}

// One machine with its input and the stored texts it should give. integratedCalories goes to
// playerStatistics.Calories and skiSteps to skicount; the last three fields are compared with the
// row.
struct KindCase {
    std::string name;
    std::int32_t code;
    float integratedCalories;
    std::int32_t skiSteps;
    std::string devicetype;
    std::string calorie;
    std::string count;
};

TEST_F(BackendRoadTest, EachMachineKindIsStoredWithItsOwnFigures) {
    RegisterByPhone("13800000006");
    // The inputs differ so that the source of each figure can be told. Rowing takes the counter
    // 310 and the rowingcount 250 and ignores the 40 and the 9. The bicycle takes the integrated
    // 41.5 and has no count. The ski machine takes 12 and its 33 steps.
    const std::vector<KindCase> cases = {
        {"rowing", 209, 40, 9, "Rowing", "310.000", "250"},
        {"bicycle", 208, 41.5f, 9, "Bicycle", "41.500", "0"},
        {"ski machine", 210, 12, 33, "SkiMachine", "12.000", "33"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // This sets the device code to rowing, so it has to run before the values of the case are
        // laid over it.
        LoadRowingWorkout();
        KelvoGlobal::deviceType = c.code;
        KelvoGlobal::playerStatistics.Calories = c.integratedCalories;
        KelvoGlobal::skicount = c.skiSteps;
        ASSERT_TRUE(Run(php().SaveStatistics()));
        const auto rows = StoredRows();
        ASSERT_FALSE(rows.empty());
        // The newest row is expected last, which relies on OfUser giving the rows in the order
        // they were stored.
        EXPECT_EQ(rows.back().devicetype, c.devicetype);
        EXPECT_EQ(rows.back().calorie, c.calorie);
        EXPECT_EQ(rows.back().count, c.count);
        EXPECT_EQ(rows.back().distance, "2.500");
    }
    EXPECT_EQ(StoredRows().size(), cases.size());
}

TEST_F(BackendRoadTest, AWorkoutUploadedWhileTheBackEndIsDownIsStoredOnceLater) {
    RegisterByPhone("13800000007");
    // The port is remembered because the client goes on calling the same address; a server on
    // another port would never be reached.
    const int port = backend_->port();
    StopBackend();
    LoadRowingWorkout();
    // The routine ends normally even though nobody answers. The failure shows in the outbox, which
    // now keeps one upload.
    ASSERT_TRUE(Run(php().SaveStatistics()));
    ASSERT_EQ(php().keptStatistics(), 1u);
    // The file is read while it still holds the upload, since it is gone once the delivery
    // succeeds.
    const auto kept = engine::Files::Read(StatisticsOutbox::DefaultPath());
    ASSERT_TRUE(kept.has_value());

    StartBackendAgain(port);
    // A starting client takes up the kept uploads and sends them by itself; nothing here calls
    // SaveStatistics again.
    RestartClient();
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return php().keptStatistics() == 0; }));
    ASSERT_EQ(StoredRows().size(), 1u);

    // The same upload arriving once more (its answer was lost) is not stored twice.
    ASSERT_TRUE(engine::Files::WriteAtomically(StatisticsOutbox::DefaultPath(), *kept));
    RestartClient();
    // One kept upload right after the start proves that the file was loaded. Without this check
    // the wait for zero below could succeed at once, with nothing sent.
    ASSERT_EQ(php().keptStatistics(), 1u);
    ASSERT_TRUE(engine::testing::StepWebUntil([&] { return php().keptStatistics() == 0; }));
    EXPECT_EQ(StoredRows().size(), 1u);
    // An emptied outbox removes its file, so the next start has nothing to repeat.
    EXPECT_FALSE(engine::Files::Exists(StatisticsOutbox::DefaultPath()));
}

}  // namespace
