// Requests meant to hurt: bodies without a length or far over the limit, floods of header lines,
// heads sent a byte at a time, paths that would forge log lines. Each is refused early, with
// the server's memory and workers kept for the others. Also: the database file is its owner's
// only, and form content types are told in any case.

#include <sys/stat.h>

#include <algorithm>
#include <thread>

#include "standins/backend/BackendMessages.h"
#include "tests/standins/backend/BackendFixture.h"

namespace standins::backend::testing {
namespace {

namespace msg = messages;
using namespace std::chrono_literals;

constexpr std::size_t kMiB = 1024 * 1024;
const std::string kScript = "/PelmarSports/php/GetSmsCode.php";

class HostileRequestTest : public BackendFixture {
protected:
    // Sends `chunk` over and over until the server answers or stops taking it, at most `limit`
    // bytes; how much was sent.
    static std::size_t Flood(RawConnection& connection, const std::string& chunk, std::size_t limit) {
        std::size_t sent = 0;
        while (sent < limit && !connection.Readable(0ms) && connection.Send(chunk)) sent += chunk.size();
        return sent;
    }
};

TEST_F(HostileRequestTest, PostWithoutALengthIsRefusedBeforeItsBodyIsRead) {
    RawConnection connection(server().port());
    ASSERT_TRUE(connection.connected());
    ASSERT_TRUE(connection.Send("POST " + kScript +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\n\r\n"
                                "phone=13800000001&appkey=K"));
    // The body has no end but the connection's: a server that read it first would not answer.
    const std::string reply = connection.Receive(2s);
    EXPECT_EQ(StatusOf(reply), 411);
    EXPECT_EQ(BodyOf(reply)["msg"], msg::kLengthRequired);
    // The rest of a 400 MB body is not taken in: the connection ends within a few MiB.
    EXPECT_LT(Flood(connection, std::string(64 * 1024, 'x'), 64 * kMiB), 16 * kMiB);
    EXPECT_EQ(OutboxCode(kPhone), "");
}

TEST_F(HostileRequestTest, BodyFarOverTheLimitIsRefusedBeforeItArrives) {
    RawConnection connection(server().port());
    ASSERT_TRUE(connection.Send("POST " + kScript +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\n"
                                "Content-Length: 400000000\r\n\r\nphone=1"));
    const std::string reply = connection.Receive(2s);
    EXPECT_EQ(StatusOf(reply), 413);
    EXPECT_EQ(BodyOf(reply)["msg"], msg::kTooLarge);
    EXPECT_LT(Flood(connection, std::string(64 * 1024, 'x'), 64 * kMiB), 16 * kMiB);

    // A client that waits for leave to send is not given it.
    RawConnection asking(server().port());
    ASSERT_TRUE(asking.Send("POST " + kScript +
                            " HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\n"
                            "Content-Length: 400000000\r\n\r\n"));
    EXPECT_EQ(StatusOf(asking.Receive(2s)), 413);
    // One within the limit is.
    const std::string body = "phone=13800000001&appkey=K";
    RawConnection allowed(server().port());
    ASSERT_TRUE(allowed.Send("POST " + kScript +
                             " HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\nConnection: close\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n"));
    EXPECT_EQ(allowed.Receive(500ms), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(allowed.Send(body));
    const std::string served = allowed.Receive(2s);
    EXPECT_EQ(StatusOf(served), 200);
    EXPECT_EQ(BodyOf(served)["state"], "1");
}

TEST_F(HostileRequestTest, FloodOfHeaderLinesIsRefusedAsItArrives) {
    RawConnection connection(server().port());
    ASSERT_TRUE(connection.Send("GET /PelmarSports/php/ShowWXLogin.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    std::string lines;
    while (lines.size() < 64 * 1024) lines += "X-Flood: " + std::string(96, 'a') + "\r\n";
    // Two million such lines would be 215 MB; the server stops taking them after a few.
    EXPECT_LT(Flood(connection, lines, 64 * kMiB), 16 * kMiB);
    const std::string reply = connection.Receive(2s);
    EXPECT_EQ(StatusOf(reply), 431);
    EXPECT_EQ(BodyOf(reply)["msg"], msg::kHeadTooLarge);
}

TEST_F(HostileRequestTest, TooManyShortHeaderLinesAreRefused) {
    std::string head = "GET /PelmarSports/php/ShowWXLogin.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int i = 0; i < 100; ++i) head += "X-" + std::to_string(i) + ": 1\r\n";
    RawConnection connection(server().port());
    ASSERT_TRUE(connection.Send(head + "\r\n"));
    EXPECT_EQ(StatusOf(connection.Receive(2s)), 431);

    // A head within both limits is served.
    std::string fine = "GET /PelmarSports/php/ShowWXLogin.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int i = 0; i < 50; ++i) fine += "X-" + std::to_string(i) + ": " + std::string(100, 'v') + "\r\n";
    RawConnection second(server().port());
    ASSERT_TRUE(second.Send(fine + "Connection: close\r\n\r\n"));
    EXPECT_EQ(StatusOf(second.Receive(2s)), 200);
}

TEST_F(HostileRequestTest, SlowHeadsHoldNoWorkerAndAreCutOff) {
    Restart([](BackendOptions& options) {
        options.workerThreads = 4;
        options.headTimeout = 1500ms;
    });
    // Ten times the workers, each sending a head that never ends, a byte now and then.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server().port()));
        ASSERT_TRUE(slow.back()->Send("POST " + kScript + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: "));
    }
    for (int round = 0; round < 5; ++round) {
        for (auto& connection : slow) connection->Send("s");
        const auto before = std::chrono::steady_clock::now();
        EXPECT_EQ(Get("ShowWXLogin").status, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
        std::this_thread::sleep_for(100ms);
    }
    for (auto& connection : slow) {
        const std::string reply = connection->Receive(3s);
        EXPECT_EQ(StatusOf(reply), 408);
        EXPECT_EQ(BodyOf(reply)["msg"], msg::kTimeout);
    }
}

TEST_F(HostileRequestTest, SlowBodyIsCutOff) {
    Restart([](BackendOptions& options) { options.requestTimeout = 500ms; });
    RawConnection connection(server().port());
    ASSERT_TRUE(connection.Send("POST " + kScript +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\n"
                                "Content-Length: 100\r\n\r\nphone=1"));
    const auto before = std::chrono::steady_clock::now();
    const std::string reply = connection.Receive(3s);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2500ms);
    EXPECT_EQ(StatusOf(reply), 400);
    EXPECT_EQ(OutboxCode("1"), "");
}

TEST_F(HostileRequestTest, ControlCharactersInLoggedTextsAreEscaped) {
    // A path whose decoded form holds a line break and what would look like a log line after it.
    RawConnection connection(server().port());
    ASSERT_TRUE(connection.Send(
        "GET /PelmarSports/php/ShowWXLogin%0D%0APOST%20/PelmarSports/php/CheckUserLogin.php%20200%20state%201"
        "%1B[31m.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    EXPECT_EQ(StatusOf(connection.Receive(2s)), 404);
    const auto lines = logLines();
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of("\r\n\x1B"), std::string::npos) << line;
        EXPECT_FALSE(line.starts_with("POST /PelmarSports/php/CheckUserLogin.php")) << line;
    }
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "GET /PelmarSports/php/ShowWXLogin\\x0D\\x0APOST /PelmarSports/php/CheckUserLogin.php 200 "
                  "state 1\\x1B[31m.php 404 state 0: " +
                      std::string(msg::kNotFound)),
        lines.end());
}

TEST_F(HostileRequestTest, DatabaseFilesAreTheOwnersOnly) {
    const auto modeOf = [](const std::filesystem::path& file) {
        struct stat status {};
        return ::stat(file.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 0777) : -1;
    };
    Register(kPhone);  // sessions in the database and its log
    const std::filesystem::path file = folder_ / "backend.db";
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(modeOf(file.string() + suffix), 0600) << suffix;

    // A database made before with wider access is narrowed when the server opens it.
    Restart([&](BackendOptions&) { std::filesystem::permissions(file, std::filesystem::perms(0644)); });
    EXPECT_EQ(modeOf(file), 0600);
}

TEST_F(HostileRequestTest, FormContentTypesAreToldInAnyCase) {
    const auto urlEncoded = client().Post(Path("GetSmsCode"), "phone=13800000001&appkey=K",
                                          "Application/X-WWW-Form-URLEncoded; Charset=UTF-8");
    ASSERT_TRUE(urlEncoded);
    EXPECT_EQ(Json::parse(urlEncoded->body)["state"], "1") << urlEncoded->body;

    const std::string multipart =
        "--XyZ\r\nContent-Disposition: form-data; name=\"phone\"\r\n\r\n13800000002\r\n"
        "--XyZ\r\nContent-Disposition: form-data; name=\"appkey\"\r\n\r\nK\r\n--XyZ--\r\n";
    const auto parts = client().Post(Path("GetSmsCode"), multipart, "Multipart/Form-Data; Boundary=XyZ");
    ASSERT_TRUE(parts);
    EXPECT_EQ(Json::parse(parts->body)["state"], "1") << parts->body;
    EXPECT_NE(OutboxCode("13800000002"), "");
}

TEST_F(HostileRequestTest, OtherMethodsAreRefusedWithoutTheirBody) {
    RawConnection connection(server().port());
    ASSERT_TRUE(connection.Send("PUT " + kScript +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000000\r\n\r\n"));
    const std::string reply = connection.Receive(2s);
    EXPECT_EQ(StatusOf(reply), 405);
    EXPECT_EQ(BodyOf(reply)["msg"], msg::kWrongMethod);
}

}  // namespace
}  // namespace standins::backend::testing
