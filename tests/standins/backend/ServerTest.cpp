// What the server does around the scripts: unknown paths and wrong request kinds, the body size
// limit, texts that are not UTF-8, the one address it listens on, the version check and the
// login-view switch.

#include <algorithm>

#include "standins/backend/BackendMessages.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

namespace msg = messages;

// Requests go over HTTP to a running server, and the tests compare the status and the JSON answer,
// where state is "1" for success or "0" for a refusal with its reason in msg. Many tests also look
// at what a request left behind, such as an outbox code, a photo or a log line, because a refusal
// must not have side effects. Restart takes a function that edits the options and brings the
// server up with them, so it has to come before the requests that depend on those options.
class ServerTest : public BackendFixture {};

// The wrong-kind cases name scripts that exist, so their 405 shows that the path is matched before
// the method; a path that matches nothing gets 404 by either method.
TEST_F(ServerTest, UnknownPathsAndWrongKindsGetAnErrorStatusWithAReason) {
    struct Case {
        const char* name;
        bool post;
        std::string path;
        int status;
        std::string_view message;
    };
    const std::vector<Case> cases = {
        {"unknown script", true, Path("NoSuchScript"), 404, msg::kNotFound},
        {"script name in another case", true, Path("getsmscode"), 404, msg::kNotFound},
        {"outside the scripts", true, "/PelmarSports/GetSmsCode.php", 404, msg::kNotFound},
        {"GET of a POST script", false, Path("GetSmsCode"), 405, msg::kWrongMethod},
        {"POST of a GET script", true, Path("ShowWXLogin"), 405, msg::kWrongMethod},
        {"photo that does not exist", false, "/PelmarSports/photos/0123456789abcdef0123456789abcdef.jpg", 404,
         msg::kNotFound},
        {"photo path out of the folder", false, "/PelmarSports/photos/../backend.db", 404, msg::kNotFound},
    };
    for (const Case& c : cases) {
        const auto result = c.post ? client().Post(c.path, "phone=1", "application/x-www-form-urlencoded")
                                   : client().Get(c.path);
        // The result is empty when no answer arrived, and reading through it would be undefined,
        // so the test stops here.
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->status, c.status) << c.name;
        const Json body = Json::parse(result->body, nullptr, false);
        EXPECT_EQ(body["state"], "0") << c.name;
        EXPECT_EQ(body["msg"], c.message) << c.name;
    }
}

// The phone of 5000 digits alone exceeds the limit of 4096. The later one fits: url-encoded,
// "phone=" with 4000 digits and "&appkey=K" makes 6 + 4000 + 9 = 4015 bytes.
TEST_F(ServerTest, BodyOverTheLimitIsRefusedBeforeItIsRead) {
    Restart([](BackendOptions& options) { options.maxBodyBytes = 4096; });
    const std::string phone(5000, '1');
    const HttpReply refused = Post("GetSmsCode", {{"phone", phone}, {"appkey", "K"}});
    EXPECT_EQ(refused.status, 413);
    EXPECT_EQ(refused.body["state"], "0");
    EXPECT_EQ(refused.body["msg"], msg::kTooLarge);
    EXPECT_EQ(OutboxCode(phone), "");

    const HttpReply photo =
        PostPhoto("UserRegister", RegistrationForm(kPhone, "1"), JpegBytes(std::string(5000, 'x')));
    EXPECT_EQ(photo.status, 413);
    // is_empty throws if the folder is missing, so this needs the photo folder to exist as well as
    // to hold nothing.
    EXPECT_TRUE(std::filesystem::is_empty(folder_ / "backend-photos"));

    // A body just under the limit, and the next request on the same client, are served.
    EXPECT_EQ(Post("GetSmsCode", {{"phone", std::string(4000, '1')}, {"appkey", "K"}}).body["state"], "1");
    EXPECT_EQ(Post("GetSmsCode", {{"phone", kPhone}, {"appkey", "K"}}).body["state"], "1");
}

TEST_F(ServerTest, ChunkedBodyIsRefused) {
    // Given a content provider without a length, httplib sends the body in chunks and no
    // Content-Length, which is what earns the 411. The form itself is valid, so nothing else can
    // be the reason.
    const auto result = client().Post(
        Path("GetSmsCode"),
        [](std::size_t, httplib::DataSink& sink) {
            sink.write("phone=1&appkey=K", 16);
            // done() ends the chunked body; returning false instead of true would cancel the
            // request.
            sink.done();
            return true;
        },
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 411);
    EXPECT_EQ(Json::parse(result->body)["msg"], msg::kLengthRequired);
    EXPECT_EQ(OutboxCode("1"), "");
}

TEST_F(ServerTest, TextThatIsNotUtf8IsRefused) {
    // One text for each way to break UTF-8: a byte it never uses, a lead byte with nothing after
    // it, an encoded surrogate and an overlong form.
    const std::vector<std::string> texts = {"\xFF", "ab\xC3", "\xED\xA0\x80", "\xC0\xAF"};
    for (const std::string& text : texts) {
        const HttpReply reply = Post("GetSmsCode", {{"phone", text}, {"appkey", "K"}});
        EXPECT_EQ(reply.body["state"], "0");
        EXPECT_EQ(reply.body["msg"], std::string(msg::kNotUtf8) + "phone");
        EXPECT_EQ(OutboxCode(text), "");
    }
    // Three-byte and four-byte characters pass, which also shows that this script does not insist
    // on digits in the phone.
    EXPECT_EQ(Post("GetSmsCode", {{"phone", "手机\xF0\x9F\x91\x8D"}, {"appkey", "K"}}).body["state"], "1");
}

TEST_F(ServerTest, ListensOnlyOnTheAddressItWasGiven) {
    // This is another loopback address, which a server bound to all interfaces would answer. The
    // timeout keeps the test short if the connection attempt is dropped silently.
    httplib::Client elsewhere("127.0.0.2", server().port());
    elsewhere.set_connection_timeout(std::chrono::seconds(2));
    EXPECT_FALSE(elsewhere.Get(Path("ShowWXLogin")));
    // Proves that the server was up, so the failure above came from the address.
    EXPECT_EQ(Get("ShowWXLogin").status, 200);
}

TEST_F(ServerTest, PortInUseFailsToStart) {
    BackendOptions options = options_;
    // A database of its own leaves the port as the only thing the two servers compete for.
    options.database = folder_ / "second.db";
    BackendServer second(options);
    EXPECT_FALSE(second.Start("127.0.0.1", server().port()));
    // The line comes from the second server, so that server's log has to be flushed before the
    // lines are read.
    second.FlushLog();
    const auto lines = logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "cannot listen on 127.0.0.1:" + std::to_string(server().port())),
              lines.end());
}

TEST_F(ServerTest, QueryTextIsNoFormField) {
    const auto result = client().Post(Path("GetSmsCode") + "?phone=13800000009", "appkey=K",
                                      "application/x-www-form-urlencoded");
    ASSERT_TRUE(result);
    EXPECT_EQ(Json::parse(result->body)["msg"], std::string(msg::kMissingField) + "phone");
}

TEST_F(ServerTest, RequestsAreLoggedWithoutSecrets) {
    const Session session = Register(kPhone);
    Post("CheckUserLogin", Signed(session));
    // A code must be pending, or the answer would be that there is none instead of that it is
    // wrong. The code tried next has seven characters and so cannot equal a six-digit one.
    RequestCode(kPhone);
    Post("CheckUserLoginPhone", {{"phone", kPhone}, {"code", "000000x"}});
    const auto lines = logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "POST /PelmarSports/php/CheckUserLogin.php 200 state 1"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "POST /PelmarSports/php/CheckUserLoginPhone.php 200 state 0: " +
                            std::string(msg::kCodeWrong)),
              lines.end());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(session.token), std::string::npos) << line;
        EXPECT_EQ(line.find("PELMARAPPKEY"), std::string::npos) << line;
    }
}

TEST_F(ServerTest, StorageFaultIsAServerErrorWithALogLine) {
    const Session session = Register(kPhone);
    // Without the table the insert fails when SQLite prepares it. The client gets only the general
    // message, while the SQLite text goes to the log.
    server().database().Transact([](Connection& connection) { connection.Execute("DROP TABLE statistics"); });
    const HttpReply reply = Post("SaveStatistics", Signed(session, {{"sportevent", "Base"},
                                                                    {"distance", "1.000"},
                                                                    {"calorie", "0.000"},
                                                                    {"sportstime", "60"},
                                                                    {"devicetype", "Rowing"},
                                                                    {"count", "1"},
                                                                    {"speed", "0"}}));
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body["state"], "0");
    EXPECT_EQ(reply.body["msg"], msg::kServerError);
    const auto lines = logLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("error: POST /PelmarSports/php/SaveStatistics.php: sqlite prepare failed");
    }));
    // The server goes on serving.
    EXPECT_EQ(Post("CheckUserLogin", Signed(session)).body["state"], "1");
}

TEST_F(ServerTest, VersionCheck) {
    struct Case {
        const char* latest;
        const char* version;
        const char* url;
    };
    // Versions compare number by number, and missing parts count as zero: 1.2 equals 1.2.0, and
    // 1.9.0 is older than 1.10.0 because 9 < 10, although as text it would sort higher. The url is
    // filled only when the latest version is the higher one.
    const std::vector<Case> cases = {
        {"", "1.0.0", ""},
        {"1.2.0", "1.0.0", "http://127.0.0.1/pelmar.apk"},
        {"1.2.0", "1.2.0", ""},
        {"1.2", "1.2.0", ""},
        {"1.2.1", "1.2", "http://127.0.0.1/pelmar.apk"},
        {"1.9.0", "1.10.0", ""},
        {"2.0.0", "", "http://127.0.0.1/pelmar.apk"},
    };
    for (const Case& c : cases) {
        Restart([&](BackendOptions& options) {
            options.latestVersion = c.latest;
            options.updateUrl = "http://127.0.0.1/pelmar.apk";
        });
        const HttpReply reply = Post("GetAppVersion", {{"version", c.version}, {"platform", "Android"}});
        EXPECT_EQ(reply.body["state"], "1") << c.latest << " " << c.version;
        EXPECT_EQ(reply.body["msg"]["url"], c.url) << c.latest << " " << c.version;
    }
    // These two run against the server left by the last case; both fields are required.
    EXPECT_EQ(Post("GetAppVersion", {{"platform", "Android"}}).body["msg"],
              std::string(msg::kMissingField) + "version");
    EXPECT_EQ(Post("GetAppVersion", {{"version", "1"}}).body["msg"],
              std::string(msg::kMissingField) + "platform");
}

TEST_F(ServerTest, LoginViewSwitch) {
    EXPECT_EQ(Get("ShowWXLogin").body["state"], "1");
    Restart([](BackendOptions& options) { options.showWxLogin = false; });
    EXPECT_EQ(Get("ShowWXLogin").body["state"], "0");
}

}  // namespace
}  // namespace standins::backend::testing
