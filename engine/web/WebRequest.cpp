/*
 * Gives callers a handle on one shared request state: Get and Post fill in what to send, Send
 * passes the state to WebTransport once, and the readers look at what the transport has written
 * there since. Copies see the same progress because the handle keeps none of it. The readers go
 * through state(), so they need no null check of their own.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>

#include "engine/web/WebRequestState.h"
#include "engine/web/WebTransport.h"

namespace engine {

WebRequest::WebRequest(std::shared_ptr<WebRequestState> state) : state_(std::move(state)) {}

WebRequest WebRequest::Get(std::string url) {
    auto state = std::make_shared<WebRequestState>();
    state->method = WebMethod::Get;
    state->url = std::move(url);
    state->maxReplyBytes = kDefaultMaxReplyBytes;
    return WebRequest(std::move(state));
}

WebRequest WebRequest::Post(std::string url, WebForm form) {
    auto state = std::make_shared<WebRequestState>();
    state->method = WebMethod::Post;
    state->url = std::move(url);
    state->form = std::move(form);
    state->maxReplyBytes = kDefaultMaxReplyBytes;
    return WebRequest(std::move(state));
}

const WebRequestState& WebRequest::state() const {
    // A moved-from handle reads as a request that was never sent.
    static const WebRequestState none;
    return state_ ? *state_ : none;
}

void WebRequest::SetMaxReplyBytes(std::size_t bytes) {
    // Ignored once sent, as the transport gives the limit to libcurl when the request starts.
    if (state_ && !state_->sent)
        state_->maxReplyBytes = bytes;
}

WebRequest& WebRequest::Send() {
    if (state_ && !state_->sent)
        WebTransport::Start(state_);
    return *this;
}

WaitUntil WebRequest::operator co_await() {
    Send();
    // The condition holds its own reference to the state, so it outlives the handle. A moved-from
    // handle has no state and counts as ready; otherwise its routine would wait forever.
    return WaitUntil([state = state_] { return !state || state->done; });
}

const std::string& WebRequest::url() const {
    return state().url;
}
bool WebRequest::sent() const {
    return state().sent;
}
bool WebRequest::done() const {
    return state().done;
}
bool WebRequest::isError() const {
    return state().done && !state().error.empty();
}
bool WebRequest::isTransportError() const {
    return state().done && state().transportError;
}
const std::string& WebRequest::error() const {
    return state().error;
}
long WebRequest::statusCode() const {
    return state().statusCode;
}
const std::string& WebRequest::text() const {
    return state().body;
}

std::span<const std::uint8_t> WebRequest::bytes() const {
    const std::string& body = state().body;
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

std::uint64_t WebRequest::downloadedBytes() const {
    return state().body.size();
}

float WebRequest::downloadProgress() const {
    const WebRequestState& s = state();
    if (s.done)
        return 1.0f;
    if (s.expectedBytes == 0)
        return 0.0f;
    // 512 of 2048 expected bytes give 0.25.
    return std::min(
        1.0f, static_cast<float>(static_cast<double>(s.body.size()) / static_cast<double>(s.expectedBytes)));
}

}  // namespace engine
