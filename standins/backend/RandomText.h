#pragma once
// Unpredictable texts for credentials, codes and file names, from the operating system's random
// source. Safe to call from any thread.

#include <cstddef>
#include <string>

namespace standins::backend {

class RandomText {
public:
    // `bytes` random bytes as lower-case hexadecimal digits (two per byte).
    [[nodiscard]] static std::string Hex(std::size_t bytes);
    // `count` random decimal digits, each equally likely.
    [[nodiscard]] static std::string Digits(std::size_t count);
};

}  // namespace standins::backend
