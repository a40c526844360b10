/*
 * Runs HTTP transfers side by side on one libcurl multi handle without blocking the frame. Start
 * wraps a request's state in a Transfer, configures an easy handle and adds it to the multi
 * handle; Pump then moves the data once per frame. While it does, libcurl calls OnHeader, OnBody
 * and OnProgress, which write to the state or end the transfer by their return value. Finished
 * transfers pass through Finish to Complete, which turns libcurl's result and the flags left by
 * the callbacks into the request's error and sets it done.
 */
#include "engine/web/WebTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf.h"
#include "engine/web/WebRequestState.h"

namespace engine {
namespace {

// One transfer: the easy handle and everything libcurl reads from while it runs.
struct Transfer {
    std::shared_ptr<WebRequestState> state;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    WebTimeouts timeouts;
    // The last time a byte went out or came in, and how much had gone out by then.
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
    // Total uploaded bytes at the last progress call; OnProgress compares against it to notice
    // outgoing data.
    curl_off_t sent = 0;
    bool silent = false;  // ended for the silence
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    // libcurl holds the address of this object and of its error buffer, so a transfer must stay
    // where it was created. The map keeps it by unique_ptr, and a rehash moves only the pointer.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle goes first because it still refers to the form and the headers. It must have
    // left the multi handle by now. Members that were never set are null, which all three calls
    // accept.
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_mime_free(mime);
        curl_slist_free_all(headers);
    }
};

// Ends a request that gets no result from libcurl: it could not start or was aborted. The status
// code is left as it was.
void FailInTransport(WebRequestState& state, const std::string& why) {
    state.transportError = true;
    state.error = why;
    state.done = true;
}

// The one owner of the multi handle, the running transfers and the time-outs for new ones. The
// first call of Get creates it and hooks Pump into the frame loop. A transfer is in the map
// exactly while its easy handle is in the multi handle, apart from the brief steps that add or
// remove both.
class Multi {
public:
    static Multi& Get() {
        static Multi multi;
        return multi;
    }
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;

    CURLM* handle() const { return multi_; }
    std::unordered_map<CURL*, std::unique_ptr<Transfer>>& transfers() { return transfers_; }
    WebTimeouts& timeouts() { return timeouts_; }

    // Ends every transfer, completing its request as aborted, and closes the idle connections
    // that the multi handle keeps for reuse.
    void Restart() {
        // The transfers stay alive in a local map until their handles have been removed below. A
        // moved-from map has no specified content, hence the clear.
        auto ended = std::move(transfers_);
        transfers_.clear();
        for (auto& [easy, transfer] : ended) {
            curl_multi_remove_handle(multi_, easy);
            FailInTransport(*transfer->state, "aborted");
        }
        curl_multi_cleanup(multi_);
        multi_ = curl_multi_init();
    }

private:
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // The pump runs first in every frame, so a routine sees a reply in the frame it arrived.
        Loop::AddSystem(FramePhase::FrameStart, &WebTransport::Pump);
        // A loop reset aborts what is running and also brings back the default time-outs, which a
        // plain Restart keeps.
        Loop::AddResetHook([this] {
            Restart();
            timeouts_ = {};
        });
    }
    // The process is ending: the transfers leave the multi handle before it goes.
    ~Multi() {
        Restart();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    CURLM* multi_ = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
    WebTimeouts timeouts_;
};

// Receives the body in pieces. The size is tested before appending, so the stored body never
// exceeds the limit, while a body of exactly the limit passes: with a limit of 10 and 8 bytes
// stored, 2 more are accepted and 3 are refused. The flag lets Complete tell this refusal from
// other write errors.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    WebRequestState& state = *transfer.state;
    const std::size_t length = size * count;
    transfer.lastActivity = std::chrono::steady_clock::now();
    if (state.body.size() + length > state.maxReplyBytes) {
        state.replyTooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    state.body.append(data, length);
    return length;
}

// The prefix must already be in lower case, as only the text is lowered. The cast keeps
// std::tolower defined for bytes above 127.
bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size())
        return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != lowerPrefix[i])
            return false;
    return true;
}

// The scheme, host and port of an address, the port filled in from the scheme when absent; the
// address `target` may be relative to `base`. Empty when the address does not parse.
std::string Origin(const std::string& base, const std::string& target) {
    CURLU* url = curl_url();
    std::string origin;
    if (curl_url_set(url, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
        curl_url_set(url, CURLUPART_URL, target.c_str(), 0) == CURLUE_OK) {
        // Parts are joined with '|', as in "http|host|80|". With the default port filled in, an
        // http address that names port 80 equals one that names none; http and https always
        // differ.
        for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
            char* value = nullptr;
            if (curl_url_get(url, part, &value, CURLU_DEFAULT_PORT) == CURLUE_OK)
                origin += std::string(value) + "|";
            curl_free(value);
        }
    }
    curl_url_cleanup(url);
    return origin;
}

// The address a POST is redirected to may receive it only when it is the same place.
bool MayFollow(Transfer& transfer, std::string_view location) {
    const char* current = nullptr;
    // The address in use now, which after earlier redirects is no longer the one in the state. A
    // relative location is resolved against it and so keeps the same origin.
    curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &current);
    const std::string from = current ? current : transfer.state->url;
    const std::string to = Origin(from, std::string(location));
    // A location that does not parse gives an empty origin and is refused.
    return !to.empty() && to == Origin(from, from);
}

// Called once per header line. It remembers the status of the response being received, so that a
// Location header counts only within a 3xx response, and vets that location for a POST before
// libcurl acts on it.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    WebRequestState& state = *transfer.state;
    const std::size_t length = size * count;
    transfer.lastActivity = std::chrono::steady_clock::now();
    const std::string_view line(data, length);
    // Each response (also after a redirect or an interim 100) starts with its status line.
    if (line.starts_with("HTTP/")) {
        state.statusLine = text::Trim(line);
        const std::size_t code = line.find(' ');
        // The three characters after the first blank: "HTTP/1.1 302 Found" gives 302.
        state.currentStatus =
            code == std::string_view::npos ? 0 : text::ParseInt(line.substr(code + 1, 3), 0);
        return length;
    }
    constexpr std::string_view kLocation = "location:";
    const bool redirect = state.currentStatus >= 300 && state.currentStatus < 400;
    if (redirect && state.method == WebMethod::Post && StartsWithNoCase(line, kLocation) &&
        !MayFollow(transfer, text::Trim(line.substr(kLocation.size())))) {
        // Returning a count other than the line's length makes libcurl fail with a write error;
        // Complete recognizes the case by this flag.
        state.redirectRefused = true;
        return 0;  // ends the transfer before it follows
    }
    return length;
}

// Called on every step of the transfer, also while nothing moves: ends a transfer that has been
// silent for too long.
int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto& transfer = *static_cast<Transfer*>(user);
    // libcurl reports 0 while the length is unknown, which downloadProgress relies on to avoid a
    // division by zero.
    transfer.state->expectedBytes = downloadTotal > 0 ? static_cast<std::uint64_t>(downloadTotal) : 0;
    const auto now = std::chrono::steady_clock::now();
    // Only uploads are noticed here; incoming bytes renew lastActivity in OnBody and OnHeader.
    if (uploaded != transfer.sent) {
        transfer.sent = uploaded;
        transfer.lastActivity = now;
    }
    transfer.silent = now - transfer.lastActivity > transfer.timeouts.silence;
    // A non-zero result aborts the transfer with a code that does not mean time-out, so Complete
    // checks the silent flag as well.
    return transfer.silent ? 1 : 0;
}

// Builds the form's parts in libcurl's own structure. Values and file bytes are passed with their
// size, so zero bytes inside them survive, whereas names end at the first zero byte.
void AddMultipartForm(Transfer& transfer) {
    const WebForm& form = transfer.state->form;
    transfer.mime = curl_mime_init(transfer.easy);
    for (const auto& field : form.fields()) {
        curl_mimepart* part = curl_mime_addpart(transfer.mime);
        curl_mime_name(part, field.name.c_str());
        curl_mime_data(part, field.value.data(), field.value.size());
    }
    for (const auto& file : form.files()) {
        curl_mimepart* part = curl_mime_addpart(transfer.mime);
        curl_mime_name(part, file.name.c_str());
        curl_mime_filename(part, file.fileName.c_str());
        curl_mime_type(part, file.contentType.c_str());
        curl_mime_data(part, reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    }
    curl_easy_setopt(transfer.easy, CURLOPT_MIMEPOST, transfer.mime);
}

void AddUrlEncodedForm(Transfer& transfer) {
    WebRequestState& state = *transfer.state;
    // CURLOPT_POSTFIELDS does not copy the body, so the string has to stay unchanged in the state
    // until the transfer ends. Setting POSTFIELDS also selects POST, even for an empty form, which
    // sends a body of size 0.
    state.urlEncodedBody = state.form.UrlEncoded();
    curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(state.urlEncodedBody.size()));
    curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDS, state.urlEncodedBody.c_str());
}

// Sets every option before the handle joins the multi handle. The pointers given here, to the
// transfer, its error buffer and its headers, must stay valid until the easy handle is cleaned up.
void Configure(Transfer& transfer) {
    CURL* easy = transfer.easy;
    WebRequestState& state = *transfer.state;
    curl_easy_setopt(easy, CURLOPT_URL, state.url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect may lead to another web address, never to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Fails early when the server declares too large a length; OnBody catches replies that declare
    // none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(state.maxReplyBytes));
    // Each transfer keeps a copy, so a later SetTimeouts does not change it and the error text
    // names the values that applied.
    transfer.timeouts = Multi::Get().timeouts();
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(transfer.timeouts.connect.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    // Without this libcurl never calls OnProgress, and a silent transfer would not be ended.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    // No header of our own: an empty "Expect:" only stops libcurl's 100-continue round trip.
    transfer.headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    if (state.method == WebMethod::Get) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (state.form.multipart()) {
        AddMultipartForm(transfer);
    } else {
        AddUrlEncodedForm(transfer);
    }
}

std::string TooLargeText(std::size_t limit) {
    return "reply larger than the limit of " + std::to_string(limit) + " bytes";
}

// A time-out, told apart by whether the connection was made.
std::string TimeoutText(CURL* easy, const WebTimeouts& timeouts) {
    curl_off_t connected = 0;
    curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
    if (connected == 0)
        return "no connection within " + std::to_string(timeouts.connect.count()) + " ms";
    return "no answer: nothing came from the server for " + std::to_string(timeouts.silence.count()) + " ms";
}

// Translates the result into the request's fields. The order matters: an oversized reply, a
// refused redirect and a silence all reach libcurl as a callback's refusal, so their specific
// causes are tested before the general error branch.
void Complete(Transfer& transfer, CURLcode code) {
    WebRequestState& state = *transfer.state;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    state.statusCode = status;
    if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && state.replyTooLarge)) {
        state.transportError = true;
        state.error = TooLargeText(state.maxReplyBytes);
    } else if (state.redirectRefused) {
        // Not marked as a transport error, since the server did answer; the error text alone makes
        // isError true.
        state.error =
            state.statusLine + ": a redirect to another scheme, host or port, not followed for a POST";
    } else if (code == CURLE_OPERATION_TIMEDOUT || transfer.silent) {
        state.transportError = true;
        state.error = TimeoutText(transfer.easy, transfer.timeouts);
    } else if (code != CURLE_OK) {
        state.transportError = true;
        // The buffer holds the more detailed message, but libcurl does not fill it for every
        // failure.
        state.error = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
    } else if (status >= 400) {
        // The body is kept, so a caller can still read what the server sent along with a 404. As
        // with a refused redirect, this is no transport error.
        state.error = state.statusLine.empty() ? "HTTP error " + std::to_string(status) : state.statusLine;
    }
    state.done = true;
}

void Finish(CURL* easy, CURLcode code) {
    Multi& multi = Multi::Get();
    const auto found = multi.transfers().find(easy);
    if (found == multi.transfers().end())
        return;
    // Taken out of the map before the erase, so that the transfer lives until Complete has read
    // its handle and error buffer. It is freed on return, while the request's state lives on with
    // its other holders.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    multi.transfers().erase(found);
    curl_multi_remove_handle(multi.handle(), easy);
    Complete(*transfer, code);
}

}  // namespace

// Queues the request; bytes first move in a later Pump. When setup fails, the request is done with
// an error on return and never enters the map.
void WebTransport::Start(std::shared_ptr<WebRequestState> state) {
    Multi& multi = Multi::Get();
    // Set before anything can fail, so a failed request is not sent again.
    state->sent = true;
    auto transfer = std::make_unique<Transfer>();
    transfer->state = std::move(state);
    transfer->easy = curl_easy_init();
    if (!transfer->easy) {
        FailInTransport(*transfer->state, "could not create the transfer");
        return;
    }
    Configure(*transfer);
    const CURLMcode added = curl_multi_add_handle(multi.handle(), transfer->easy);
    if (added != CURLM_OK) {
        FailInTransport(*transfer->state, curl_multi_strerror(added));
        return;
    }
    // Read before the transfer's ownership passes to the map.
    CURL* easy = transfer->easy;
    multi.transfers().emplace(easy, std::move(transfer));
}

void WebTransport::Pump() {
    Multi& multi = Multi::Get();
    if (multi.transfers().empty())
        return;
    int running = 0;
    const CURLMcode performed = curl_multi_perform(multi.handle(), &running);
    // The error is only logged; transfers that did finish are still collected below.
    if (performed != CURLM_OK)
        Log::Error("web", std::string("web transport: ") + curl_multi_strerror(performed));
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.handle(), &queued)) {
        // The result is passed by value because Finish removes the handle, after which the message
        // is no longer valid.
        if (message->msg == CURLMSG_DONE)
            Finish(message->easy_handle, message->data.result);
    }
}

// Sleeps until a transfer has something to do or the time is up, and returns at once when none is
// running. It completes no request; that takes a Pump afterwards. A negative time counts as 0.
void WebTransport::WaitForActivity(int milliseconds) {
    Multi& multi = Multi::Get();
    if (multi.transfers().empty())
        return;
    curl_multi_poll(multi.handle(), nullptr, 0, std::max(milliseconds, 0), nullptr);
}

std::size_t WebTransport::inFlight() {
    return Multi::Get().transfers().size();
}

// Applies to requests started from now on.
void WebTransport::SetTimeouts(WebTimeouts timeouts) {
    Multi::Get().timeouts() = timeouts;
}

WebTimeouts WebTransport::timeouts() {
    return Multi::Get().timeouts();
}

// On return the requests that were running are done, with the error "aborted", and new ones can be
// started.
void WebTransport::AbortAll() {
    Multi::Get().Restart();
}

}  // namespace engine
