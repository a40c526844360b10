#include "standins/backend/RandomText.h"

#include <random>

namespace standins::backend {
namespace {

std::random_device& Source() {
    // libstdc++ reads the kernel's random source (getrandom) for every call; one per thread
    // because a random_device is not safe to share.
    thread_local std::random_device source;
    return source;
}

}  // namespace

std::string RandomText::Hex(std::size_t bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text;
    text.reserve(bytes * 2);
    for (std::size_t i = 0; i < bytes; ++i) {
        const int value = byte(Source());
        text += kDigits[value >> 4];
        text += kDigits[value & 0xf];
    }
    return text;
}

std::string RandomText::Digits(std::size_t count) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('0' + digit(Source()));
    return text;
}

}  // namespace standins::backend
