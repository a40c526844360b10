#pragma once
// One HTTP request: a GET of an address, or a POST of a form. It is sent through the web
// transport and advances on the main thread once per frame, never blocking a frame; a routine
// awaits it with `co_await request`.
//
//   engine::Routine Upload(std::string url, engine::WebForm form) {
//       engine::WebRequest request = engine::WebRequest::Post(std::move(url), std::move(form));
//       co_await request;
//       if (request.isError()) { ... request.error() ... }
//       else { ... request.text() ... }
//   }
//
// A sent request is never recalled: when the routine or its component dies first, the request
// still completes and its reply is dropped. Copies of a request share it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Routine.h"
#include "engine/web/WebForm.h"

namespace engine {

struct WebRequestState;

class WebRequest {
public:
    static constexpr std::size_t kDefaultMaxReplyBytes = 16u * 1024u * 1024u;

    // GET of the address as given: nothing is added to it and no body is sent. "file://"
    // addresses read a local file the same way.
    [[nodiscard]] static WebRequest Get(std::string url);
    // POST of the form to the address (URL-encoded, or multipart with file parts).
    [[nodiscard]] static WebRequest Post(std::string url, WebForm form);

    // A reply body longer than this fails the request (default 16 MiB). Set it before sending.
    void SetMaxReplyBytes(std::size_t bytes);

    // Hands the request to the transport. A second call does nothing.
    WebRequest& Send();
    // Awaiting sends the request if it was not sent, and resumes the routine in the first frame
    // in which the request is done.
    [[nodiscard]] WaitUntil operator co_await();

    [[nodiscard]] const std::string& url() const;
    [[nodiscard]] bool sent() const;
    [[nodiscard]] bool done() const;
    // Done and failed: in transport, with an HTTP status of 400 or above, or (a POST) with a
    // redirect to another place, which is not followed.
    [[nodiscard]] bool isError() const;
    // Done and failed in transport (no connection, refused, no answer in time, reply too large, bad
    // address...).
    [[nodiscard]] bool isTransportError() const;
    // Why it failed: the transport's message, or the status line ("HTTP/1.1 404 Not Found"). "" while fine.
    [[nodiscard]] const std::string& error() const;
    // The HTTP status of the reply; 0 before a reply and for local files.
    [[nodiscard]] long statusCode() const;
    // The reply body received so far (all of it once done), as text and as bytes.
    [[nodiscard]] const std::string& text() const;
    [[nodiscard]] std::span<const std::uint8_t> bytes() const;
    [[nodiscard]] std::uint64_t downloadedBytes() const;
    // 0 to 1; 0 while the length is unknown, 1 once done.
    [[nodiscard]] float downloadProgress() const;

private:
    explicit WebRequest(std::shared_ptr<WebRequestState> state);
    [[nodiscard]] const WebRequestState& state() const;

    std::shared_ptr<WebRequestState> state_;
};

}  // namespace engine
