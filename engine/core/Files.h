#pragma once
// Small file helpers for the files the application keeps: whole-file reads and atomic,
// owner-only writes (a reader never sees half a file, and other users never see it at all).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    // The whole file, or none when it cannot be read or is longer than maxBytes.
    [[nodiscard]] static std::optional<std::string> Read(const std::string& path,
                                                         std::size_t maxBytes = SIZE_MAX);
    // Writes to a temporary file beside the target and renames it over the target; mode 0600.
    // A failure is logged as an error.
    static bool WriteAtomically(const std::string& path, std::string_view contents);
    // The same, for a caller that logs failures itself: why the write failed, or none when it worked.
    [[nodiscard]] static std::optional<std::string> TryWriteAtomically(const std::string& path,
                                                                       std::string_view contents);
    static bool Remove(const std::string& path);
    [[nodiscard]] static bool Exists(const std::string& path);
};

}  // namespace engine
