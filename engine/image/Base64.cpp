/*
 * Decodes Base64 in two stages: the text is filtered into a compact copy, then OpenSSL decodes
 * that copy and judges its grouping and padding. Each failure leaves through Refuse, which logs
 * the reason and returns no value.
 */
#include "engine/image/Base64.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/' || c == '=';
}

std::optional<std::vector<std::uint8_t>> Refuse(const std::string& why) {
    Log::Error("image", "Base64: " + why);
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    // OpenSSL's decoder treats "-" as the end of the data and silently drops the rest, so every
    // character is checked here first; padding and grouping are left to the decoder.
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (IsSpace(c))
            continue;
        if (!IsBase64Char(c))
            return Refuse("character outside the alphabet");
        compact.push_back(c);
    }
    // The decoder takes its length as an int, so the cast below needs this bound.
    if (compact.size() > static_cast<std::size_t>(INT_MAX))
        return Refuse("text too long");

    std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                            &EVP_ENCODE_CTX_free);
    if (!context)
        return Refuse("no decoder");
    EVP_DecodeInit(context.get());
    // Three bytes for each whole group of four, plus three spare: 8 characters reserve 9 bytes and
    // fill at most 6.
    std::vector<std::uint8_t> out(compact.size() / 4 * 3 + 3);
    int written = 0;
    int tail = 0;
    // Only a negative result is an error here; EVP_DecodeUpdate also returns 0 when it has reached
    // the end of the data.
    if (EVP_DecodeUpdate(context.get(), out.data(), &written,
                         reinterpret_cast<const unsigned char*>(compact.data()),
                         static_cast<int>(compact.size())) < 0 ||
        EVP_DecodeFinal(context.get(), out.data() + written, &tail) < 0) {
        return Refuse("malformed padding or incomplete group");
    }
    // Cuts the spare room: "TQ==" reserves 6 bytes and keeps 1. Empty text gives an empty vector,
    // not nullopt.
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace engine
