#pragma once
// The web transport: every request in flight, on libcurl's multi interface. It advances once per
// frame on the main thread (a frame-start system of the loop, so a routine sees a reply in the
// frame it arrived) and never blocks a frame. Replies complete in the order they arrive.
//
// A POST follows a redirect only to the same scheme, host and port, where the form may go again; a
// redirect elsewhere is not followed and fails the request, so a form (and the credential in it)
// never reaches a host it was not sent to. A GET follows redirects to any web address.

#include <chrono>
#include <cstddef>
#include <memory>

namespace engine {

struct WebRequestState;

// How long a request waits before it ends as a transport failure: for the connection, and for
// the next byte in either direction (a server that accepted and never answers). Real time: the
// network does not follow the engine's clock.
struct WebTimeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds silence{30'000};
};

class WebTransport {
public:
    // Moves every transfer on without waiting and completes those that finished. The loop calls
    // it once per frame; it is public for code that runs without the loop.
    static void Pump();
    // Waits at most `milliseconds` until a transfer has network activity; returns at once when
    // nothing is in flight. For a runner idling between frames and for tests stepping frames
    // against a loopback server; never called inside a frame.
    static void WaitForActivity(int milliseconds);
    [[nodiscard]] static std::size_t inFlight();
    // The time-outs of requests sent from now on; every engine reset restores the defaults.
    static void SetTimeouts(WebTimeouts timeouts);
    [[nodiscard]] static WebTimeouts timeouts();
    // Ends every transfer at once; their requests complete as transport errors. Runs at every
    // engine reset.
    static void AbortAll();

private:
    friend class WebRequest;
    static void Start(std::shared_ptr<WebRequestState> state);
};

}  // namespace engine
