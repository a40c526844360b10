/*
 * Runs the application and an HTTP back end in one test process and joins them through a settings
 * file that holds the server's address. SetUp installs the clock and the plug-in, starts the
 * server on a free port, writes that port to the settings and registers the scenes; TearDown
 * undoes this with the server going before what it uses. The account helpers talk to the server
 * over their own blocking HTTP client, while StartWithLogin, Settle and Click drive the
 * application frame by frame and wait on its transport. The remaining helpers read the singletons
 * of the running scene and give an empty result while those do not exist.
 */
#include "tests/support/standin/StandinAppTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/backend/SessionToken.h"
#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/state/AppSettings.h"
#include "apps/scenes/SceneRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostBridge.h"
#include "engine/image/Picture.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebTransport.h"
#include "standins/backend/PhotoStore.h"
#include "standins/backend/SeedData.h"
#include "standins/backend/SmsOutbox.h"
#include "tests/support/http/WebSteps.h"

namespace engine::testing {
namespace {

// One key serves the server's options, the settings file and the direct SMS requests. Its plus
// sign has to be escaped in a form body, since a bare plus there decodes to a space and the keys
// would no longer match.
constexpr const char* kAppkey = "PELMARTESTKEY+1";

}  // namespace

// Wednesday, 1 May 2024, 08:00.
StandinAppTest::StandinAppTest() : clock(engine::text::DateTime{2024, 5, 1, 8, 0, 0}) {}

// The clock is in place before the server and the application scenes, so neither sees another
// time. An ASSERT that fails here leaves SetUp at once, and the settings file is then not written.
void StandinAppTest::SetUp() {
    EngineTest::SetUp();
    scopedClock_ = std::make_unique<engine::text::ScopedClock>(clock);
    engine::Application::SetUrlOpener([this](const std::string& url) { openedUrls.push_back(url); });
    plugin = std::make_shared<standins::SimulatedPlugin>();
    engine::HostBridge::Install(plugin);

    backendFolder_ = MakeTempFolder("pelmar-standin-app");
    standins::backend::BackendOptions options;
    options.database = backendFolder_ + "/backend.db";
    options.appkey = kAppkey;
    options.workerThreads = 4;
    options.clock = &clock;
    // The server calls this from its own threads while the test thread may be counting lines in
    // Served, hence the lock.
    options.log = [this](const std::string& line) {
        std::lock_guard lock(logMutex_);
        backendLog_.push_back(line);
    };
    backend = std::make_unique<standins::backend::BackendServer>(std::move(options));
    // Port 0 lets the system pick a free port, so test processes can run side by side; the number
    // is known only after Start.
    ASSERT_TRUE(backend->Start("127.0.0.1", 0));
    const std::filesystem::path settings = AppSettings::DefaultFile();
    std::filesystem::create_directories(settings.parent_path());
    std::ofstream(settings) << R"({"appkey": ")" << kAppkey << R"(", "backendHost": "127.0.0.1:)"
                            << backend->port() << "\"}";
    // Static state outlives a test in the same process, so a user id left by an earlier test must
    // go before StartWithLogin waits for one.
    AppGlobal::ResetToDefaults();
    RegisterApplicationScenes();
}

// The order matters: requests are aborted while their server still exists, the server goes before
// the folder that holds its database, and the clock it points to is released after it.
void StandinAppTest::TearDown() {
    engine::WebTransport::AbortAll();
    backend.reset();
    std::filesystem::remove_all(backendFolder_);
    engine::HostBridge::Uninstall();
    scopedClock_.reset();
    EngineTest::TearDown();
}

// The photo folder is derived from the same database path that SetUp gave the server, so both must
// change together. Times are taken from the clock at the call, so a test that wants other times
// moves the clock first.
void StandinAppTest::Seed() {
    const standins::backend::PhotoStore photos(
        standins::backend::BackendServer::DefaultPhotoFolder(backendFolder_ + "/backend.db"));
    ASSERT_TRUE(standins::backend::SeedData::Fill(backend->database(), photos, clock.Now()));
}

// Encodes a picture of one colour as PNG and hands the bytes over in a string, which serves as a
// plain byte container here. The result is empty when the store could not save it.
std::string StandinAppTest::StorePicture(int width, int height) {
    engine::Picture picture(width, height);
    picture.Fill(engine::Color32(250, 120, 40));
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    const standins::backend::PhotoStore photos(
        standins::backend::BackendServer::DefaultPhotoFolder(backendFolder_ + "/backend.db"));
    return photos.Save(std::string(png.begin(), png.end())).value_or("");
}

// Sends the form with a client of its own, outside the application's transport, so Settle does not
// count it and the call blocks until the reply is there. The result is the reply's "state", or an
// empty string when there was no reply or the body is no JSON object; `body` keeps the raw text
// for failure messages.
std::string StandinAppTest::Post(const std::string& script,
                                 const std::vector<std::pair<std::string, std::string>>& fields,
                                 std::string& body) {
    engine::WebForm form;
    for (const auto& [name, value] : fields) form.Add(name, value);
    httplib::Client client("127.0.0.1", backend->port());
    const auto reply = client.Post("/PelmarSports/php/" + script + ".php", form.UrlEncoded(),
                                   "application/x-www-form-urlencoded");
    body = reply ? reply->body : "";
    // With exceptions switched off, a malformed body gives a discarded value, which is_object then
    // rejects.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    return json.is_object() ? json.value("state", "") : "";
}

// Takes the steps of a phone sign-up in order: request a code, check it, register with the same
// code. The EXPECTs do not stop the helper, so a failed step is reported where it happened and the
// later ones still run.
StandinAppTest::Account StandinAppTest::RegisterUser(const std::string& phone, const std::string& name,
                                                     const std::string& gender) {
    std::string body;
    EXPECT_EQ(Post("GetSmsCode", {{"phone", phone}, {"appkey", kAppkey}}, body), "1") << body;
    // The code that would go out by SMS is read from the outbox in the server's database; without
    // a pending code it is empty and the check below fails.
    const std::string code = backend->database()
                                 .Transact([&](standins::backend::Connection& connection) {
                                     return standins::backend::SmsOutbox(connection).PendingCode(phone);
                                 })
                                 .value_or("");
    // State "2" is the answer for a correct code whose phone has no user yet; LoginUser expects
    // "1" at the same step.
    EXPECT_EQ(Post("CheckUserLoginPhone", {{"phone", phone}, {"code", code}}, body), "2") << body;
    EXPECT_EQ(Post("UserRegister",
                   {{"phone", phone},
                    {"openid", ""},
                    {"unionid", ""},
                    {"username", name},
                    {"headurl", ""},
                    {"gender", gender},
                    {"birthday", "1990-01-02"},
                    {"height", "175"},
                    {"weight", "70"},
                    {"city", "北京"},
                    {"code", code}},
                   body),
              "1")
        << body;
    // `body` now holds the reply to UserRegister, the last request, which carries the new id and
    // token.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    return {reply.value("userid", ""), reply.value("token", "")};
}

// The phone must belong to a user already. No registration follows, because the code check itself
// returns the id and token.
StandinAppTest::Account StandinAppTest::LoginUser(const std::string& phone) {
    std::string body;
    EXPECT_EQ(Post("GetSmsCode", {{"phone", phone}, {"appkey", kAppkey}}, body), "1") << body;
    const std::string code = backend->database()
                                 .Transact([&](standins::backend::Connection& connection) {
                                     return standins::backend::SmsOutbox(connection).PendingCode(phone);
                                 })
                                 .value_or("");
    EXPECT_EQ(Post("CheckUserLoginPhone", {{"phone", phone}, {"code", code}}, body), "1") << body;
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    return {reply.value("userid", ""), reply.value("token", "")};
}

// The stored login has to be complete before the scene loads, as the scene logs in from it.
void StandinAppTest::StartWithLogin(const Account& account) {
    engine::Prefs::SetInt(AppPrefs::Agreement, 1);
    engine::Prefs::SetInt(AppPrefs::LoginState, 1);
    engine::Prefs::SetString(AppPrefs::Userid, account.userid);
    SessionToken::Store(account.token);
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately("AppScene"));
    Step();
    // Settle sees only requests already sent, so the user id is awaited first and then whatever
    // the login set off.
    ASSERT_TRUE(StepWebUntil([&] { return AppGlobal::userid == account.userid; }));
    ASSERT_TRUE(Settle());
}

// The numbers are passed on as text, unparsed, so a test controls their exact form: "1.50" arrives
// as "1.50".
void StandinAppTest::Upload(const Account& account, const std::string& devicetype,
                            const std::string& kilometres, const std::string& seconds,
                            const std::string& calorie, const std::string& speed) {
    std::string body;
    EXPECT_EQ(Post("SaveStatistics",
                   {{"userid", account.userid},
                    {"token", account.token},
                    {"sportevent", "Base"},
                    {"distance", kilometres},
                    {"calorie", calorie},
                    {"sportstime", seconds},
                    {"devicetype", devicetype},
                    {"count", "10"},
                    {"speed", speed}},
                   body),
              "1")
        << body;
}

// Counts matching lines of the server's log. Requests made through Post count too, so compare
// counts before and after an action.
std::size_t StandinAppTest::Served(const std::string& script) const {
    // The trailing space pins the end of the path: for "GetRankPersonal" the text sought is
    // "/PelmarSports/php/GetRankPersonal.php ", which a longer script name does not match.
    const std::string path = "/PelmarSports/php/" + script + ".php ";
    // A request's line is queued before its reply is sent, but written by the log's own thread.
    backend->FlushLog();
    // Taken after the flush, because the log callback needs this same mutex; holding it while
    // waiting for the lines to be written would deadlock.
    std::lock_guard lock(logMutex_);
    return static_cast<std::size_t>(
        std::count_if(backendLog_.begin(), backendLog_.end(),
                      [&](const std::string& line) { return line.find(path) != std::string::npos; }));
}

// The extra frame lets the scene act on the last answers. The result is decided before it, so a
// request which that frame starts is not waited for.
bool StandinAppTest::Settle() {
    const bool settled = StepWebUntil([] { return engine::WebTransport::inFlight() == 0; });
    Step();
    return settled;
}

// A click that hits nothing still costs one frame but skips the wait. False therefore means either
// a missed click or requests left unanswered.
bool StandinAppTest::Click(engine::GameObject& object) {
    const bool clicked = engine::UIEventSystem::Click(object);
    Step();
    return clicked && Settle();
}

// Gives null when there is no application control, no current view or no such path, so a test can
// assert on absence.
engine::GameObject* StandinAppTest::InView(const std::string& path) {
    engine::GameObject* view = AppControl::Instance ? AppControl::Instance->currentView() : nullptr;
    engine::Transform* found = view ? view->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

std::string StandinAppTest::CurrentView() {
    engine::GameObject* view = AppControl::Instance ? AppControl::Instance->currentView() : nullptr;
    return view ? view->name() : "";
}

// A null entry becomes "-" so that the other names keep their positions in the stack.
std::vector<std::string> StandinAppTest::StackNames() {
    std::vector<std::string> names;
    if (AppControl::Instance)
        for (engine::GameObject* view : AppControl::Instance->lastViews())
            names.push_back(view ? view->name() : "-");
    return names;
}

bool StandinAppTest::TipShown() {
    const TipsControl* tips = TipsControl::Instance.get();
    return tips && tips->TipsInfo && tips->TipsInfo->activeSelf();
}

// A hidden tip reads as empty, so the text of a tip closed earlier is not mistaken for a current
// one.
std::string StandinAppTest::TipText() {
    return TipShown() ? TipsControl::Instance->tipsLabel->text() : "";
}

// Hides the tip by a direct call, without a click or a frame; it does nothing when the message
// layer is not loaded.
void StandinAppTest::CloseTip() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideTips();
}

bool StandinAppTest::LoadingShown() {
    const TipsControl* tips = TipsControl::Instance.get();
    return tips && tips->dataLoadingObj && tips->dataLoadingObj->activeSelf();
}

bool StandinAppTest::DialogShown() {
    const TipsControl* tips = TipsControl::Instance.get();
    return tips && tips->DialogInfo && tips->DialogInfo->activeSelf();
}

// Follows the same rule as TipText: a closed dialog gives an empty string, whatever its label
// still holds.
std::string StandinAppTest::DialogText() {
    return DialogShown() ? TipsControl::Instance->dialogLabel->text() : "";
}

}  // namespace engine::testing
