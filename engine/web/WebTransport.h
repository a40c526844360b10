#pragma once
// The web transport: every request in flight, on libcurl's multi interface. It advances once per
// frame on the main thread (a frame-start system of the loop, so a routine sees a reply in the
// frame it arrived) and never blocks a frame. Replies complete in the order they arrive.

#include <cstddef>
#include <memory>

namespace engine {

struct WebRequestState;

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
    // Ends every transfer at once; their requests complete as transport errors. Runs at every
    // engine reset.
    static void AbortAll();

private:
    friend class WebRequest;
    static void Start(std::shared_ptr<WebRequestState> state);
};

}  // namespace engine
