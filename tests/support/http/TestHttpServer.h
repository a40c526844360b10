#pragma once
// An HTTP server inside a test, on 127.0.0.1 and a free port. It records every request (method,
// path, headers, body, form fields in order, multipart parts with their headers) and answers
// from a script of replies per path. It serves on threads of its own; the test reads what it
// recorded on the main thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace engine::testing {

struct RecordedPart {
    std::string name;
    std::string fileName;     // "" for a text part
    std::string contentType;  // "" when the part has none
    std::string content;
};

struct RecordedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;
    // The body as received; empty for a multipart form, whose content is in `parts`.
    std::string body;
    // Text fields in order: the pairs of a URL-encoded body, decoded, or the multipart parts
    // without a file name.
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<RecordedPart> parts;

    // The value of a header (names compare without case); "" when absent.
    [[nodiscard]] std::string Header(std::string_view name) const;
    [[nodiscard]] bool HasHeader(std::string_view name) const;
    // The first field of that name.
    [[nodiscard]] std::optional<std::string> Field(std::string_view name) const;
};

struct ScriptedReply {
    ScriptedReply(int status, std::string body, std::chrono::milliseconds delay = {},
                  std::string contentType = "application/json; charset=utf-8")
        : status(status), body(std::move(body)), delay(delay), contentType(std::move(contentType)) {}

    int status;
    std::string body;
    std::chrono::milliseconds delay;  // how long the server holds the reply back
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;  // extra reply headers
    bool chunked = false;  // send the body in chunks, without a length up front
};

class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    [[nodiscard]] std::string Url(std::string_view path) const;

    // Adds a reply to the script of `path`. Requests take the replies in order; the last one
    // answers every later request. A path without a script answers 404 with an empty body.
    void Answer(std::string path, ScriptedReply reply);

    [[nodiscard]] std::vector<RecordedRequest> requests() const;
    [[nodiscard]] std::size_t requestCount() const;

private:
    void Record(RecordedRequest request);
    void Reply(const std::string& path, httplib::Response& response);
    ScriptedReply NextReply(const std::string& path);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::vector<RecordedRequest> requests_;
    std::map<std::string, std::vector<ScriptedReply>, std::less<>> scripts_;
    std::map<std::string, std::size_t, std::less<>> served_;
};

}  // namespace engine::testing
