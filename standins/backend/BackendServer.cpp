#include "standins/backend/BackendServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

#include "standins/backend/BackendMessages.h"
#include "standins/backend/BackendSchema.h"

namespace standins::backend {
namespace {

constexpr const char* kJson = "application/json; charset=utf-8";
constexpr std::size_t kKeepAliveRequests = 100;
constexpr std::size_t kMaxHostLength = 255;

std::string_view MessageForStatus(int status) {
    switch (status) {
        case 404:
            return messages::kNotFound;
        case 405:
            return messages::kWrongMethod;
        case 411:
            return messages::kLengthRequired;
        case 413:
            return messages::kTooLarge;
        case 500:
            return messages::kServerError;
        default:
            return messages::kBadRequest;
    }
}

void WriteReply(const ScriptReply& reply, httplib::Response& response) {
    response.status = reply.status();
    response.set_content(reply.Text(), kJson);
}

FormFields FormOf(const httplib::Request& request) {
    if (request.is_multipart_form_data()) {
        FormFields form;
        for (const auto& [name, part] : request.files) {
            if (part.filename.empty()) {
                form.AddText(name, part.content);
            } else {
                form.AddFile(name, {part.filename, part.content_type, part.content});
            }
        }
        return form;
    }
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
        return FormFields::FromUrlEncoded(request.body);
    return {};
}

bool IsChunked(const httplib::Request& request) {
    std::string encoding = request.get_header_value("Transfer-Encoding");
    std::transform(encoding.begin(), encoding.end(), encoding.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return encoding.find("chunked") != std::string::npos;
}

// A host header of a name or address and a port, nothing that could bend an address built from it.
bool IsPlainHost(std::string_view host) {
    return !host.empty() && host.size() <= kMaxHostLength &&
           std::all_of(host.begin(), host.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
           });
}

std::string ReplyLogText(const httplib::Request& request, const ScriptReply& reply) {
    std::string line = request.method + " " + request.path + " " + std::to_string(reply.status()) +
                       " state " + reply.state();
    // A refusal's message says why; other payloads may carry credentials and stay out.
    const Json& msg = reply.body()["msg"];
    if (reply.state() == "0" && msg.is_string() && !msg.get_ref<const std::string&>().empty())
        line += ": " + msg.get<std::string>();
    return line;
}

}  // namespace

BackendServer::BackendServer(BackendOptions options)
    : options_(std::move(options)),
      database_(options_.database, BackendSchema::All()),
      photos_(options_.photoFolder.empty() ? DefaultPhotoFolder(options_.database) : options_.photoFolder),
      context_(database_, photos_, options_),
      router_(database_),
      account_(context_),
      wx_(context_),
      statistics_(context_),
      rowing_(context_),
      server_(std::make_unique<httplib::Server>()) {
    account_.Register(router_);
    wx_.Register(router_);
    statistics_.Register(router_);
    rowing_.Register(router_);
    Install();
}

BackendServer::~BackendServer() {
    Stop();
}

std::filesystem::path BackendServer::DefaultPhotoFolder(const std::filesystem::path& database) {
    return database.parent_path() / (database.stem().string() + "-photos");
}

bool BackendServer::Start(const std::string& host, int port) {
    if (thread_.joinable())
        return false;
    const int bound =
        port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
    if (bound <= 0) {
        Log("cannot listen on " + host + ":" + std::to_string(port));
        return false;
    }
    host_ = host;
    port_ = bound;
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        listenEnded_ = true;
    });
    // stop() only reaches a server that runs: wait the moment until the accept loop is entered.
    while (!server_->is_running() && !listenEnded_) std::this_thread::yield();
    Log("serving on http://" + host_ + ":" + std::to_string(port_));
    return true;
}

void BackendServer::Stop() {
    if (!thread_.joinable())
        return;
    server_->stop();
    thread_.join();
}

void BackendServer::Install() {
    const int threads = std::max(1, options_.workerThreads);
    server_->new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    server_->set_payload_max_length(options_.maxBodyBytes);
    server_->set_keep_alive_max_count(kKeepAliveRequests);
    // A reply goes out in more than one write; without this, a kept-alive connection waits for
    // the peer's delayed acknowledgement between them.
    server_->set_tcp_nodelay(true);
    // The library's default also sets SO_REUSEPORT, which would let a second server share the
    // port and take half of the requests; a port in use must fail to bind instead.
    server_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });

    // A chunked body announces no length, so the size limit could not refuse it before reading.
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "POST" || !IsChunked(request))
            return httplib::Server::HandlerResponse::Unhandled;
        const ScriptReply reply = ScriptReply::Failure(411, messages::kLengthRequired);
        WriteReply(reply, response);
        response.set_header("Connection", "close");
        Log(ReplyLogText(request, reply));
        return httplib::Server::HandlerResponse::Handled;
    });

    const std::string scripts = std::string(Router::kScriptPrefix) + R"((.+)\.php)";
    const auto serveScript = [this](const httplib::Request& request, httplib::Response& response) {
        ServeScript(request, response);
    };
    server_->Post(scripts, serveScript);
    server_->Get(scripts, serveScript);
    server_->Get(std::string(BackendContext::kPhotoPath) + "(.+)",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     ServePhoto(request, response);
                 });

    // Statuses the library sets itself (no such path, body too large, malformed request) get the
    // same JSON body as every other refusal.
    server_->set_error_handler(httplib::Server::HandlerWithResponse([this](const httplib::Request& request,
                                                                           httplib::Response& response) {
        if (!response.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        const ScriptReply reply = ScriptReply::Failure(response.status, MessageForStatus(response.status));
        WriteReply(reply, response);
        Log(ReplyLogText(request, reply));
        return httplib::Server::HandlerResponse::Handled;
    }));
    server_->set_exception_handler(
        [this](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
            std::string what = "unknown error";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            Log("error: " + request.method + " " + request.path + ": " + what);
            WriteReply(ScriptReply::Failure(500, messages::kServerError), response);
        });
}

void BackendServer::ServeScript(const httplib::Request& request, httplib::Response& response) const {
    ScriptRequest script;
    script.address = AddressOf(request);
    const bool post = request.method == "POST";
    if (post)
        script.form = FormOf(request);
    const ScriptReply reply = router_.Dispatch(request.matches[1].str(),
                                               post ? ScriptKind::Post : ScriptKind::Get, std::move(script));
    WriteReply(reply, response);
    Log(ReplyLogText(request, reply));
}

void BackendServer::ServePhoto(const httplib::Request& request, httplib::Response& response) const {
    auto photo = photos_.Read(request.matches[1].str());
    if (!photo) {
        WriteReply(ScriptReply::Failure(404, messages::kNotFound), response);
        return;
    }
    response.set_content(std::move(photo->bytes), photo->contentType);
}

std::string BackendServer::AddressOf(const httplib::Request& request) const {
    const std::string host = request.get_header_value("Host");
    return "http://" + (IsPlainHost(host) ? host : host_ + ":" + std::to_string(port_));
}

void BackendServer::Log(const std::string& line) const {
    if (!options_.log)
        return;
    std::lock_guard lock(logMutex_);
    options_.log(line);
}

}  // namespace standins::backend
