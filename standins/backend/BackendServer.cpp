/*
 * Serves the scripts and photos over HTTP. The constructor opens and tidies the database,
 * registers the script groups with the router and installs the handlers; Start then binds the port
 * and listens on its own thread until Stop. A request is first judged by its head in EarlyRefusal,
 * then goes by its path to ServeScript, which passes it to the router and writes the reply as
 * JSON, or to ServePhoto. Refusals, library errors and exceptions get JSON replies of the same
 * form.
 */
#include "standins/backend/BackendServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "standins/backend/BackendMessages.h"
#include "standins/backend/BackendSchema.h"
#include "standins/backend/PollingHttpServer.h"
#include "standins/backend/SmsOutbox.h"
#include "standins/backend/WxGrants.h"

namespace standins::backend {
namespace {

constexpr const char* kJson = "application/json; charset=utf-8";
constexpr std::size_t kMaxHostLength = 255;

// The default covers 400 and any status without a text of its own, so a refusal never goes out
// without a message.
std::string_view MessageForStatus(int status) {
    switch (status) {
        case 404:
            return messages::kNotFound;
        case 405:
            return messages::kWrongMethod;
        case 408:
            return messages::kTimeout;
        case 411:
            return messages::kLengthRequired;
        case 413:
            return messages::kTooLarge;
        case 431:
            return messages::kHeadTooLarge;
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

// In a multipart form a part with a file name becomes a file, any other part a text field. A body
// of another media type gives an empty form, not an error.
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
    // The media type is in lower case by now (NormalizeContentType).
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
        return FormFields::FromUrlEncoded(request.body);
    return {};
}

void ToLower(std::string& text, std::size_t from, std::size_t to) {
    // The lambda takes an unsigned char because std::tolower is undefined for the negative values
    // a plain char can have.
    std::transform(text.begin() + static_cast<std::ptrdiff_t>(from),
                   text.begin() + static_cast<std::ptrdiff_t>(to),
                   text.begin() + static_cast<std::ptrdiff_t>(from),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

// Media types and parameter names are case-insensitive (RFC 9110); the library and the form
// reader compare them as written, so both go to lower case here. Parameter values (a multipart
// boundary) stay as they are.
void NormalizeContentType(httplib::Request& request) {
    const auto found = request.headers.find("Content-Type");
    if (found == request.headers.end())
        return;
    std::string& type = found->second;
    std::size_t part = 0;
    while (part < type.size()) {
        // Without a further ';' find gives npos, which min turns into the text's size; `part` then
        // passes the end and the loop stops.
        const std::size_t end = std::min(type.find(';', part), type.size());
        // The media type is lowered whole, a parameter only up to its '=': "Multipart/Form-Data;
        // Boundary=AbC" becomes "multipart/form-data; boundary=AbC".
        ToLower(type, part, part == 0 ? end : std::min(type.find('=', part), end));
        part = end + 1;
    }
}

// A Content-Length of decimal digits only; none for anything else.
std::optional<std::size_t> ContentLength(const std::string& text) {
    std::size_t length = 0;
    // For an unsigned type from_chars accepts no sign and no leading space, and it reports a
    // number too large for size_t. The end check rejects "12a", where it stops after 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return length;
}

// A host header of a name or address and a port, nothing that could bend an address built from it.
bool IsPlainHost(std::string_view host) {
    return !host.empty() && host.size() <= kMaxHostLength &&
           std::all_of(host.begin(), host.end(), [](char c) {
               // The colon and the brackets let a port and a bracketed IPv6 address through; a
               // slash, a space or an '@' fails.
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

// The parameter is moved into options_ first, so the later members read options_ and not the
// emptied parameter. The context refers to the database, the photos and the options, and the
// router and the script groups are built on the context, so these must be made in that order.
BackendServer::BackendServer(BackendOptions options)
    : options_(std::move(options)),
      log_(options_.log ? std::make_unique<LogQueue>(options_.log) : nullptr),
      database_(options_.database, BackendSchema::All()),
      photos_(options_.photoFolder.empty() ? DefaultPhotoFolder(options_.database) : options_.photoFolder),
      context_(database_, photos_, options_),
      router_(context_),
      account_(context_),
      wx_(context_),
      statistics_(context_),
      community_(context_),
      levels_(context_),
      classRecords_(context_),
      rowing_(context_),
      sceneRides_(context_),
      partnerWorld_(context_) {
    const std::string now = context_.Now();
    const std::string smsBefore = context_.SecondsFromNow(-SmsOutbox::kKeepSeconds);
    // Upgrade goes first, so that the purges work on tables with their current columns.
    database_.Transact([&](Connection& connection) {
        BackendSchema::Upgrade(connection);
        SmsOutbox(connection).Purge(smsBefore);
        WxGrants(connection).Purge(now);
        SessionTokens(connection).PurgeIdle(now);
    });
    HttpLimits limits;
    limits.maxHeadBytes = options_.maxHeadBytes;
    limits.maxHeaderLines = options_.maxHeaderLines;
    limits.idleTimeout = options_.idleTimeout;
    limits.headTimeout = options_.headTimeout;
    limits.requestTimeout = options_.requestTimeout;
    // A setting of 0 or less would leave no thread to serve requests, so at least one is kept.
    limits.workers = std::max(1, options_.workerThreads);
    // The log callback and the handlers of Install capture `this`, so the server must not run
    // longer than this object.
    server_ = std::make_unique<PollingHttpServer>(limits, &BackendServer::RefusalReply,
                                                  [this](const std::string& line) { Log(line); });
    account_.Register(router_);
    wx_.Register(router_);
    statistics_.Register(router_);
    community_.Register(router_);
    levels_.Register(router_);
    classRecords_.Register(router_);
    rowing_.Register(router_);
    sceneRides_.Register(router_);
    partnerWorld_.Register(router_);
    Install();
}

// The listening thread must be joined before the members its handlers use are destroyed;
// destroying a joinable std::thread would also end the program.
BackendServer::~BackendServer() {
    Stop();
}

std::filesystem::path BackendServer::DefaultPhotoFolder(const std::filesystem::path& database) {
    // stem() drops the extension: "data/app.db" gives "data/app-photos".
    return database.parent_path() / (database.stem().string() + "-photos");
}

bool BackendServer::Start(const std::string& host, int port) {
    // Refuses a second start while serving and any start after a Stop that ended serving. A failed
    // bind sets neither, so the caller may try again with another port.
    if (thread_.joinable() || stopped_)
        return false;
    // Port 0 asks for any free port and yields its number; a fixed port yields itself or -1, so
    // one check covers both ways.
    const int bound =
        port == 0 ? server_->BindToAnyPort(host) : (server_->BindToPort(host, port) ? port : -1);
    if (bound <= 0) {
        Log("cannot listen on " + host + ":" + std::to_string(port));
        return false;
    }
    // Set before the thread starts, because AddressOf reads both from request handlers without a
    // lock.
    host_ = host;
    port_ = bound;
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        // Set however listening ends, so the wait below also finishes when the accept loop ends
        // early or never runs.
        listenEnded_ = true;
    });
    // stop() only reaches a server that runs: wait the moment until the accept loop is entered.
    while (!server_->is_running() && !listenEnded_) std::this_thread::yield();
    Log("serving on http://" + host_ + ":" + std::to_string(port_));
    return true;
}

void BackendServer::Stop() {
    // Makes a repeated Stop, or one without a successful Start, do nothing; the destructor relies
    // on that.
    if (!thread_.joinable())
        return;
    // The order matters: stop() makes the accept loop return, join() waits for that, Shutdown
    // follows once the loop has ended, and the flush comes last to write what was logged until
    // then.
    server_->stop();
    thread_.join();
    server_->Shutdown();
    stopped_ = true;
    FlushLog();
}

void BackendServer::FlushLog() {
    if (log_)
        log_->Flush();
}

// Builds the complete HTTP response as text, status line and headers included, for the polling
// server's callback. Content-Length must count bytes, which size() gives, not the characters of
// the Chinese message.
std::string BackendServer::RefusalReply(int status) {
    const std::string body = ScriptReply::Failure(status, MessageForStatus(status)).Text();
    const char* reason = status == 408   ? "Request Timeout"
                         : status == 431 ? "Request Header Fields Too Large"
                                         : "Bad Request";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + kJson +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

void BackendServer::Install() {
    server_->set_payload_max_length(options_.maxBodyBytes);
    // The library's default also sets SO_REUSEPORT, which would let a second server share the
    // port and take half of the requests; a port in use must fail to bind instead.
    server_->set_socket_options([](socket_t socket) {
        // On POSIX systems this lets a restarted server bind its port while old connections are
        // still in TIME_WAIT.
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });

    server_->SetRequestSetup(NormalizeContentType);

    // Before the body is read, and before a client that asked is told to send it.
    const auto refuse = [this](const httplib::Request& request, httplib::Response& response) {
        // Returns true once a refusal is written and logged, false to let the request go on; the
        // two handlers below turn that into the library's own answers.
        const auto reply = EarlyRefusal(request);
        if (!reply)
            return false;
        WriteReply(*reply, response);
        // The connection ends: its unread body cannot be told from a next request.
        response.set_header("Connection", "close");
        Log(ReplyLogText(request, *reply));
        return true;
    };
    // A client that sent "Expect: 100-continue" waits for this answer: 100 lets it send the body,
    // a refusal's status goes out instead. Clients that do not ask meet the same check in the
    // pre-routing handler.
    server_->set_expect_100_continue_handler(
        [refuse](const httplib::Request& request, httplib::Response& response) {
            return refuse(request, response) ? response.status : 100;
        });
    server_->set_pre_routing_handler([refuse](const httplib::Request& request, httplib::Response& response) {
        return refuse(request, response) ? httplib::Server::HandlerResponse::Handled
                                         : httplib::Server::HandlerResponse::Unhandled;
    });

    // The captured group is the script's name without ".php", which ServeScript reads as
    // matches[1]. Since ".+" also takes slashes, "a/b.php" after the prefix gives "a/b".
    const std::string scripts = std::string(Router::kScriptPrefix) + R"((.+)\.php)";
    const auto serveScript = [this](const httplib::Request& request, httplib::Response& response) {
        ServeScript(request, response);
    };
    // Both methods share one handler, which tells the router the kind of request.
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
        // The library also calls this for error replies the handlers wrote themselves. A body
        // shows that the reply already has its message, which must not be replaced by the general
        // one.
        if (!response.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        const ScriptReply reply = ScriptReply::Failure(response.status, MessageForStatus(response.status));
        WriteReply(reply, response);
        Log(ReplyLogText(request, reply));
        return httplib::Server::HandlerResponse::Handled;
    }));
    server_->set_exception_handler(
        [this](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
            // Stays as the text when the thrown object is not a std::exception. The cause goes to
            // the log only, while the client gets the general message; that reply has a body, so
            // the error handler leaves it alone.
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

std::optional<ScriptReply> BackendServer::EarlyRefusal(const httplib::Request& request) const {
    // The library would read a body without a length (or with a transfer coding) to its end,
    // however long, and skip one over the limit byte by byte.
    const std::size_t lengths = request.get_header_value_count("Content-Length");
    const auto length = ContentLength(request.get_header_value("Content-Length"));
    const bool coded = request.has_header("Transfer-Encoding");
    // Two lengths, or one that is not plain digits, leave the end of the body in doubt, whatever
    // the method. A missing length is judged by method below.
    if (lengths > 1 || (lengths == 1 && !length))
        return ScriptReply::Failure(400, messages::kBadRequest);
    if (request.method == "POST") {
        if (coded || lengths == 0)
            return ScriptReply::Failure(411, messages::kLengthRequired);
        // `length` has a value here, since a missing or malformed one has returned already. The
        // limit itself is allowed: with 8 MiB, 8388608 bytes pass and 8388609 get 413.
        if (*length > options_.maxBodyBytes)
            return ScriptReply::Failure(413, messages::kTooLarge);
        return std::nullopt;
    }
    // HEAD is let through with GET because the library answers it with the GET handlers.
    // "Content-Length: 0" passes, but a GET or HEAD that announces a body is refused.
    if (request.method == "GET" || request.method == "HEAD") {
        if (coded || (length && *length != 0))
            return ScriptReply::Failure(400, messages::kBadRequest);
        return std::nullopt;
    }
    return ScriptReply::Failure(405, messages::kWrongMethod);
}

void BackendServer::ServeScript(const httplib::Request& request, httplib::Response& response) const {
    ScriptRequest script;
    script.address = AddressOf(request);
    script.client = request.remote_addr;
    const bool post = request.method == "POST";
    // A GET keeps the empty form: its query string is not handed to the script.
    if (post)
        script.form = FormOf(request);
    const ScriptReply reply = router_.Dispatch(request.matches[1].str(),
                                               post ? ScriptKind::Post : ScriptKind::Get, std::move(script));
    WriteReply(reply, response);
    Log(ReplyLogText(request, reply));
}

void BackendServer::ServePhoto(const httplib::Request& request, httplib::Response& response) const {
    // No photo of that name gives the same JSON 404 as an unknown path.
    auto photo = photos_.Read(request.matches[1].str());
    if (!photo) {
        WriteReply(ScriptReply::Failure(404, messages::kNotFound), response);
        return;
    }
    response.set_content(std::move(photo->bytes), photo->contentType);
}

std::string BackendServer::AddressOf(const httplib::Request& request) const {
    const std::string host = request.get_header_value("Host");
    // Replies build photo addresses on this, so the host the client used is kept when it is plain:
    // "backend:8080" stays, while "backend/x" or a missing header gives the host and port of
    // Start.
    return "http://" + (IsPlainHost(host) ? host : host_ + ":" + std::to_string(port_));
}

void BackendServer::Log(const std::string& line) const {
    // A path or a message may carry a decoded line break: it must not start a line of its own.
    if (log_)
        log_->Push(LogQueue::Escaped(line));
}

}  // namespace standins::backend
