#pragma once
// A stand-in back end on 127.0.0.1 and a free port, with a temporary database and photo folder
// and a clock that only the test moves, and an HTTP client that talks to it over loopback.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/text/Clock.h"
#include "standins/backend/BackendServer.h"

namespace standins::backend::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
    int status = 0;  // 0: no reply at all
    Json body;       // discarded when the reply was no JSON
};

struct Session {
    std::string userid;
    std::string token;
};

// Bytes that begin as a JPEG and a PNG file do.
std::string JpegBytes(std::string_view tail = "picture");
std::string PngBytes();

// The text is `count` decimal digits (count 0: any number of them, at least one, no leading 0).
bool IsDigits(std::string_view text, std::size_t count);
// The text is `count` lower-case hexadecimal digits.
bool IsHexDigits(std::string_view text, std::size_t count);

// A TCP connection to 127.0.0.1 that sends and reads raw bytes, for requests no HTTP client
// would send.
class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    [[nodiscard]] bool connected() const { return fd_ >= 0; }
    // Sends all of it; false once the server closed or reset the connection.
    bool Send(std::string_view bytes);
    // What arrives until the server closes, or until `wait` passed without more.
    [[nodiscard]] std::string Receive(std::chrono::milliseconds wait);
    // Something arrived (or the server closed) within `wait`.
    [[nodiscard]] bool Readable(std::chrono::milliseconds wait) const;

private:
    int fd_ = -1;
};

// The status of a raw reply ("HTTP/1.1 431 ..." -> 431); 0 when it is none.
int StatusOf(std::string_view reply);
// The JSON body of a raw reply.
Json BodyOf(std::string_view reply);

// The fields with `name` set to `value` (replaced where present, added where not).
Fields With(Fields fields, const std::string& name, const std::string& value);
Fields Without(Fields fields, const std::string& name);

class BackendFixture : public ::testing::Test {
protected:
    static constexpr const char* kPhone = "13800000001";

    BackendFixture();
    void SetUp() override;
    void TearDown() override;

    // Stops the server and starts a new one on the same database, with `change` applied to its options.
    void Restart(const std::function<void(BackendOptions&)>& change = {});

    // A URL-encoded POST (as the application's client encodes it), a multipart POST with the
    // photo as the part "file" after the fields, and a GET.
    HttpReply Post(std::string_view script, const Fields& fields);
    HttpReply PostPhoto(std::string_view script, const Fields& fields, const std::string& photo);
    HttpReply Get(std::string_view script);
    [[nodiscard]] static std::string Path(std::string_view script);

    // The phone's pending code in the SMS outbox; "" when it has none.
    std::string OutboxCode(const std::string& phone);
    // Asks for a code and reads it from the outbox.
    std::string RequestCode(const std::string& phone);

    // The registration form of a phone user (no messaging-service identifiers).
    [[nodiscard]] static Fields RegistrationForm(const std::string& phone, const std::string& code);
    // Registers a phone user the way the application does: code, phone login answered "2",
    // registration with the verified code.
    Session Register(const std::string& phone);
    Session LoginByPhone(const std::string& phone);
    // The fields with the session's `userid` and `token` in front.
    [[nodiscard]] static Fields Signed(const Session& session, Fields fields = {});

    [[nodiscard]] BackendServer& server() { return *server_; }
    [[nodiscard]] httplib::Client& client() { return *client_; }
    [[nodiscard]] std::vector<std::string> logLines() const;

    engine::text::FixedClock clock_;
    std::filesystem::path folder_;
    BackendOptions options_;

private:
    void StartServer();

    std::unique_ptr<BackendServer> server_;
    std::unique_ptr<httplib::Client> client_;
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
};

}  // namespace standins::backend::testing
