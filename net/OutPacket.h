#pragma once
// A packet builder that no client uses: the clients build their messages with MessageBuilder.
// It holds no bytes when created and appending an integer does nothing.

#include <cstdint>
#include <optional>

#include "net/Bytes.h"

namespace net {

class OutPacket {
public:
    // The packet's bytes; none while nothing was built.
    [[nodiscard]] const std::optional<Bytes>& GetData() const { return bytes; }
    void Append(std::int32_t value);

    std::optional<Bytes> bytes;
    std::int32_t len = 0;
};

}  // namespace net
