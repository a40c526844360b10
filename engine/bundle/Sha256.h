#pragma once
// SHA-256 digests on OpenSSL's libcrypto, as lower-case hexadecimal text.

#include <string>
#include <string_view>

namespace engine {

class Sha256 {
public:
    // The 64 hex digits of the digest of `bytes`.
    [[nodiscard]] static std::string Hex(std::string_view bytes);

    Sha256() = delete;
};

}  // namespace engine
