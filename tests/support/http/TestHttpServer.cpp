/*
 * Serves HTTP on loopback for a test and keeps a copy of what arrives. A catch-all handler for GET
 * and one for POST turn the request into a record, store it, then look up the next scripted reply
 * for its path and send it. Handlers run on the server's threads while the test adds replies and
 * reads records, so one mutex guards records, scripts, reply counts and the stop flag. The
 * constructor returns once the accept loop has been entered or has ended, and the destructor wakes
 * delayed replies before it joins the thread.
 */
#include "tests/support/http/TestHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace engine::testing {
namespace {

// The four-iterator form of equal also compares lengths, so a prefix does not match. The casts
// matter because tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

RecordedRequest Basics(const httplib::Request& request) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    for (const auto& [name, value] : request.headers) recorded.headers.emplace_back(name, value);
    return recorded;
}

// Splits before decoding, so an encoded separator stays inside its value: "a=1%262&b" gives a =
// "1&2" and b = "". Only the first equals sign divides a pair, and a plus sign decodes to a space.
std::vector<std::pair<std::string, std::string>> UrlEncodedFields(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    httplib::detail::split(
        body.data(), body.data() + body.size(), '&', [&](const char* begin, const char* end) {
            const std::string pair(begin, end);
            const std::size_t equals = pair.find('=');
            const std::string name = pair.substr(0, equals);
            const std::string value = equals == std::string::npos ? std::string() : pair.substr(equals + 1);
            fields.emplace_back(httplib::detail::decode_url(name, true),
                                httplib::detail::decode_url(value, true));
        });
    return fields;
}

}  // namespace

// The first match wins when a header is repeated. An absent header and an empty one both give "";
// HasHeader tells them apart.
std::string RecordedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameName(key, name))
            return value;
    return {};
}

bool RecordedRequest::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& header) { return SameName(header.first, name); });
}

std::optional<std::string> RecordedRequest::Field(std::string_view name) const {
    for (const auto& [key, value] : fields)
        if (key == name)
            return value;
    return std::nullopt;
}

TestHttpServer::TestHttpServer() : server_(std::make_unique<httplib::Server>()) {
    // Headers and body go out in separate writes; without this each reply waits for a delayed ACK.
    server_->set_tcp_nodelay(true);
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        RecordedRequest recorded = Basics(request);
        recorded.body = request.body;
        // Recorded before the reply is made, so a client that has its answer, or is still held
        // back by a delay, already shows up in requests().
        Record(std::move(recorded));
        Reply(request.path, response);
    });
    server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        RecordedRequest recorded = Basics(request);
        if (request.is_multipart_form_data()) {
            reader(
                [&](const httplib::MultipartFormData& part) {
                    recorded.parts.push_back({part.name, part.filename, part.content_type, {}});
                    return true;
                },
                [&](const char* data, std::size_t length) {
                    // A part's header callback comes before its content, which may arrive in
                    // several pieces, so the last part is the one being filled.
                    recorded.parts.back().content.append(data, length);
                    return true;
                });
            // Done after the reader has finished, when the contents are complete. File parts stay
            // in parts only.
            for (const auto& part : recorded.parts)
                if (part.fileName.empty())
                    recorded.fields.emplace_back(part.name, part.content);
        } else {
            reader([&](const char* data, std::size_t length) {
                recorded.body.append(data, length);
                return true;
            });
            // A prefix test, so a type followed by "; charset=utf-8" still counts as a form.
            if (recorded.Header("Content-Type").starts_with("application/x-www-form-urlencoded")) {
                recorded.fields = UrlEncodedFields(recorded.body);
            }
        }
        Record(std::move(recorded));
        Reply(request.path, response);
    });
    // Binding here, before the thread starts, makes the port known to the test as soon as the
    // constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("test HTTP server: no free port on 127.0.0.1");
    // The socket listens from here on; connections wait in its backlog until the thread accepts.
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        listenEnded_ = true;
    });
    // stop() only reaches a server that runs: wait the moment until the accept loop is entered.
    while (!server_->is_running() && !listenEnded_) std::this_thread::yield();
}

TestHttpServer::~TestHttpServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a delayed reply cannot miss it between checking the flag and
        // going to sleep. Without the wake-up, join would wait out the whole delay.
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    thread_.join();
}

std::string TestHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void TestHttpServer::Answer(std::string path, ScriptedReply reply) {
    std::lock_guard lock(mutex_);
    scripts_[std::move(path)].push_back(std::move(reply));
}

std::vector<RecordedRequest> TestHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t TestHttpServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void TestHttpServer::Record(RecordedRequest request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
}

ScriptedReply TestHttpServer::NextReply(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto script = scripts_.find(path);
    // Returns before counting, so requests made before the first Answer for a path use up none of
    // its replies.
    if (script == scripts_.end() || script->second.empty())
        return ScriptedReply(404, "", {}, "text/plain");
    std::size_t& served = served_[path];
    // With two replies the indices run 0, 1, 1, 1: the count goes on, but min holds it at the last
    // entry. The reply is returned as a copy, since Answer may move the vector's elements once the
    // lock is released.
    const ScriptedReply& reply = script->second[std::min(served, script->second.size() - 1)];
    ++served;
    return reply;
}

void TestHttpServer::Reply(const std::string& path, httplib::Response& response) {
    const ScriptedReply reply = NextReply(path);
    if (reply.delay.count() > 0) {
        // A slow server, held back on its own thread; the test keeps stepping frames meanwhile.
        std::unique_lock lock(mutex_);
        // The wait releases the mutex, so other requests and the test are not blocked meanwhile;
        // destruction ends it early.
        stopped_.wait_for(lock, reply.delay, [this] { return stopping_; });
    }
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (!reply.chunked) {
        response.set_content(reply.body, reply.contentType);
        return;
    }
    // The provider runs after this method has returned, so it owns a copy of the body. A body of
    // 150000 bytes goes out as 65536, 65536 and 18928, and the call after that finds the offset at
    // the end and finishes.
    response.set_chunked_content_provider(
        reply.contentType, [body = reply.body](std::size_t offset, httplib::DataSink& sink) {
            constexpr std::size_t kChunk = 64 * 1024;
            if (offset >= body.size()) {
                sink.done();
                return true;
            }
            // A client that hung up ends the reply.
            return sink.write(body.data() + offset, std::min(kChunk, body.size() - offset));
        });
}

}  // namespace engine::testing
