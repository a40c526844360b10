#pragma once
// Internal to engine/web: what a request and its transfer share. The request handle, the
// awaiting routine and the transport each hold it, so a reply can arrive after the routine that
// asked for it died (it is then dropped with the last holder).

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/web/WebForm.h"

namespace engine {

enum class WebMethod { Get, Post };

struct WebRequestState {
    // What to send.
    WebMethod method = WebMethod::Get;
    std::string url;
    WebForm form;
    std::string urlEncodedBody;  // kept here while libcurl reads it
    std::size_t maxReplyBytes = 0;

    // Progress and result, written by the transport on the main thread.
    bool sent = false;
    bool done = false;
    bool transportError = false;
    bool replyTooLarge = false;
    bool redirectRefused = false;  // a POST's redirect to another place
    std::string error;
    std::string statusLine;  // the last "HTTP/..." line received
    long currentStatus = 0;  // of the response whose headers are arriving
    long statusCode = 0;
    std::string body;
    std::uint64_t expectedBytes = 0;  // 0 while unknown
};

}  // namespace engine
