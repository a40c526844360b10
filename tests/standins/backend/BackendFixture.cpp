/*
 * Runs a backend server inside the test process and gives tests the means to talk to it, through
 * an HTTP client or a raw TCP connection. SetUp makes a fresh folder for the database and starts
 * the server with a client attached; Restart repeats the start with changed options on the same
 * folder. Further helpers walk through the phone sign-in: request a code, read it from the
 * server's database, then register or log in with it. The session they return goes into later
 * forms through Signed.
 */
#include "tests/standins/backend/BackendFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "engine/web/WebForm.h"
#include "standins/backend/RandomText.h"
#include "standins/backend/SmsOutbox.h"

namespace standins::backend::testing {
namespace {

// A request that got no answer gives a default reply, and a body that is not JSON gives a
// discarded value instead of an exception, so a test can still look at the status.
HttpReply ReplyOf(const httplib::Result& result) {
    HttpReply reply;
    if (!result)
        return reply;
    reply.status = result->status;
    reply.body = Json::parse(result->body, nullptr, /*allow_exceptions=*/false);
    return reply;
}

}  // namespace

RawConnection::RawConnection(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd_);
        // Marks the connection as absent, so the destructor does not close the same descriptor
        // number a second time.
        fd_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // A call may take only part of the bytes, so the loop cuts off what went out and
        // continues. MSG_NOSIGNAL makes writing to a closed connection return an error instead of
        // raising SIGPIPE, which would end the test process.
        const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A closed connection counts as readable too: true means that a read will not block, not that data
// is there.
bool RawConnection::Readable(std::chrono::milliseconds wait) const {
    pollfd fd{fd_, POLLIN, 0};
    return ::poll(&fd, 1, static_cast<int>(wait.count())) > 0;
}

// Collects until the peer closes or stays silent for the given time. The wait applies to each
// read, so a reply on a connection that is kept open costs one more full wait at its end.
std::string RawConnection::Receive(std::chrono::milliseconds wait) {
    std::string received;
    std::array<char, 4096> buffer{};
    while (Readable(wait)) {
        const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            break;
        received.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return received;
}

int StatusOf(std::string_view reply) {
    // The prefix takes nine characters and the status three, hence the minimum of 12. Other input
    // gives 0.
    if (!reply.starts_with("HTTP/1.1 ") || reply.size() < 12)
        return 0;
    return std::atoi(std::string(reply.substr(9, 3)).c_str());
}

Json BodyOf(std::string_view reply) {
    // The blank line ends the headers, and the body starts four characters after its position.
    // Without one the result is a null value.
    const std::size_t start = reply.find("\r\n\r\n");
    return start == std::string_view::npos
               ? Json()
               : Json::parse(reply.substr(start + 4), nullptr, /*allow_exceptions=*/false);
}

std::string JpegBytes(std::string_view tail) {
    return std::string("\xFF\xD8\xFF\xE0", 4) + std::string(tail);
}

std::string PngBytes() {
    return std::string("\x89PNG\r\n\x1A\n", 8) + "png-picture";
}

bool IsDigits(std::string_view text, std::size_t count) {
    // The empty text is refused separately, because all_of holds for an empty range.
    const bool digits =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // A count of 0 accepts any length but no leading zero: 42 passes and 042 does not, though 042
    // passes with a count of 3.
    return digits && (count == 0 ? text.front() != '0' : text.size() == count);
}

// Accepts lower-case letters only, so an upper-case digest fails.
bool IsHexDigits(std::string_view text, std::size_t count) {
    return text.size() == count && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Works on its own copy. An existing field is replaced in place, which keeps the order of the
// form, and a new one goes to the end.
Fields With(Fields fields, const std::string& name, const std::string& value) {
    const auto found =
        std::find_if(fields.begin(), fields.end(), [&](const auto& field) { return field.first == name; });
    if (found == fields.end()) {
        fields.emplace_back(name, value);
    } else {
        found->second = value;
    }
    return fields;
}

Fields Without(Fields fields, const std::string& name) {
    std::erase_if(fields, [&](const auto& field) { return field.first == name; });
    return fields;
}

BackendFixture::BackendFixture() : clock_(engine::text::DateTime{2024, 5, 1, 8, 0, 0}) {}

void BackendFixture::SetUp() {
    // The random part keeps the folders of test processes that run at the same time apart.
    folder_ = std::filesystem::temp_directory_path() / ("standin-backend-" + RandomText::Hex(8));
    std::filesystem::create_directories(folder_);
    options_.database = folder_ / "backend.db";
    options_.clock = &clock_;
    options_.workerThreads = 8;
    options_.log = [this](const std::string& line) {
        std::lock_guard lock(logMutex_);
        log_.push_back(line);
    };
    StartServer();
}

void BackendFixture::TearDown() {
    // The client goes before the server it talks to, and the folder last, since the server's
    // database lies in it.
    client_.reset();
    server_.reset();
    std::filesystem::remove_all(folder_);
}

// The options stay changed for later restarts as well. The database path normally remains the
// same, so stored data is still there, while the port may differ.
void BackendFixture::Restart(const std::function<void(BackendOptions&)>& change) {
    client_.reset();
    server_.reset();
    if (change)
        change(options_);
    StartServer();
}

void BackendFixture::StartServer() {
    server_ = std::make_unique<BackendServer>(options_);
    // Port 0 lets the system pick a free one, so the client can be made only after the start, when
    // the port is known. A failed assertion leaves this function without creating a client.
    ASSERT_TRUE(server_->Start("127.0.0.1", 0));
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
}

std::string BackendFixture::Path(std::string_view script) {
    return "/PelmarSports/php/" + std::string(script) + ".php";
}

HttpReply BackendFixture::Post(std::string_view script, const Fields& fields) {
    engine::WebForm form;
    for (const auto& [name, value] : fields) form.Add(name, value);
    return ReplyOf(client_->Post(Path(script), form.UrlEncoded(), "application/x-www-form-urlencoded"));
}

HttpReply BackendFixture::PostPhoto(std::string_view script, const Fields& fields, const std::string& photo) {
    httplib::MultipartFormDataItems items;
    // An empty file name and content type make these plain form fields, in contrast to the photo
    // below.
    for (const auto& [name, value] : fields) items.push_back({name, value, "", ""});
    items.push_back({"file", photo, std::string(kPhone) + ".jpg", "application/octet-stream"});
    return ReplyOf(client_->Post(Path(script), items));
}

HttpReply BackendFixture::Get(std::string_view script) {
    return ReplyOf(client_->Get(Path(script)));
}

// Reads the code from the server's database, in place of a phone that would receive it. Without a
// pending code the result is empty.
std::string BackendFixture::OutboxCode(const std::string& phone) {
    return server_->database()
        .Transact([&](Connection& connection) { return SmsOutbox(connection).PendingCode(phone); })
        .value_or("");
}

std::string BackendFixture::RequestCode(const std::string& phone) {
    const HttpReply reply = Post("GetSmsCode", {{"phone", phone}, {"appkey", "PELMARAPPKEY+01"}});
    EXPECT_EQ(reply.body["state"], "1") << reply.body.dump();
    return OutboxCode(phone);
}

Fields BackendFixture::RegistrationForm(const std::string& phone, const std::string& code) {
    return {{"phone", phone},           {"openid", ""},    {"unionid", ""},
            {"username", "张三"},       {"headurl", ""},   {"gender", "1"},
            {"birthday", "1990-01-02"}, {"height", "175"}, {"weight", "70"},
            {"city", "北京"},           {"code", code}};
}

// The login comes first and answers 2, as the code is right but the phone has no account yet. The
// same code then completes the registration.
Session BackendFixture::Register(const std::string& phone) {
    const std::string code = RequestCode(phone);
    const HttpReply login = Post("CheckUserLoginPhone", {{"phone", phone}, {"code", code}});
    EXPECT_EQ(login.body["state"], "2") << login.body.dump();
    const HttpReply reply = Post("UserRegister", RegistrationForm(phone, code));
    EXPECT_EQ(reply.body["state"], "1") << reply.body.dump();
    return {reply.body.value("userid", ""), reply.body.value("token", "")};
}

// Needs a phone that is already registered; the expected state of 1 comes with a session, unlike
// the 2 that Register meets.
Session BackendFixture::LoginByPhone(const std::string& phone) {
    const std::string code = RequestCode(phone);
    const HttpReply reply = Post("CheckUserLoginPhone", {{"phone", phone}, {"code", code}});
    EXPECT_EQ(reply.body["state"], "1") << reply.body.dump();
    return {reply.body.value("userid", ""), reply.body.value("token", "")};
}

Fields BackendFixture::Signed(const Session& session, Fields fields) {
    fields.insert(fields.begin(), {{"userid", session.userid}, {"token", session.token}});
    return fields;
}

std::vector<std::string> BackendFixture::logLines() const {
    if (server_)
        server_->FlushLog();
    // Taken only after the flush, which lets pending lines pass through the log callback. That
    // callback locks the same mutex, so flushing under the lock could block for good.
    std::lock_guard lock(logMutex_);
    return log_;
}

}  // namespace standins::backend::testing
