/*
 * Hashes a whole buffer in one libcrypto call and spells the digest as text; when the call fails,
 * the result is an empty string and a log line.
 */
#include "engine/bundle/Sha256.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace engine {

std::string Sha256::Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        Log::Error("bundle", "SHA-256: the digest could not be computed");
        return "";
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first, so the byte 0x3a is written "3a".
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0x0f];
    }
    return hex;
}

}  // namespace engine
