#pragma once
// Small file helpers for the files the application keeps: whole-file reads and atomic,
// owner-only writes (a reader never sees half a file, and other users never see it at all).

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    // The whole file, or none when it cannot be read.
    [[nodiscard]] static std::optional<std::string> Read(const std::string& path);
    // Writes to a temporary file beside the target and renames it over the target; mode 0600.
    static bool WriteAtomically(const std::string& path, std::string_view contents);
    static bool Remove(const std::string& path);
    [[nodiscard]] static bool Exists(const std::string& path);
};

}  // namespace engine
