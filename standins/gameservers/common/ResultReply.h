#pragma once
// The server's answer to a request with a result code: the result, and what the success is about
// (a user or a room) only when the request succeeded.

#include <cstdint>

#include "net/Bytes.h"
#include "net/MessageBuilder.h"

namespace gameservers {

[[nodiscard]] inline net::Bytes ResultReply(std::int32_t code, std::int32_t result, std::int32_t success,
                                            std::int32_t about) {
    net::MessageBuilder out(code);
    out.Int(result);
    if (result == success)
        out.Int(about);
    return out.Take();
}

}  // namespace gameservers
