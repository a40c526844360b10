/*
 * Reads whole files into memory and replaces files in one step. A write goes to a temporary file,
 * is flushed to disk and only then renamed over the target, so a failure before the rename leaves
 * the old contents in place. Failures come back as values rather than exceptions from the file
 * calls.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

std::optional<std::string> Files::Read(const std::string& path, std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string contents;
    std::string chunk(64 * 1024, '\0');
    // A file of 150,000 bytes arrives as 65,536, 65,536 and 18,928 bytes; the short last read ends
    // the loop, and gcount keeps the stale tail of the chunk out.
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        contents.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (contents.size() > maxBytes)
            return std::nullopt;  // stop here rather than read a file of any size
    }
    // Reaching the end sets the fail bit too, so only bad() tells a read error from a normal
    // finish.
    if (in.bad())
        return std::nullopt;
    return contents;
}

bool Files::WriteAtomically(const std::string& path, std::string_view contents) {
    if (auto failure = TryWriteAtomically(path, contents)) {
        Log::Error("core", "cannot write " + path + ": " + *failure);
        return false;
    }
    return true;
}

std::optional<std::string> Files::TryWriteAtomically(const std::string& path, std::string_view contents) {
    std::error_code error;
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    // Being in the target's folder keeps the rename within one file system.
    const std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::strerror(errno);
    ::fchmod(fd, 0600);  // an older temporary file may have had wider rights
    const char* data = contents.data();
    std::size_t left = contents.size();
    bool ok = true;
    while (left > 0) {
        // A write may take only part of the data, so the loop advances by what was accepted.
        ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ok = false;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    ok = ok && ::fsync(fd) == 0;
    // Close comes first in the expression so that the descriptor is released even after a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string failure = std::strerror(errno);
        ::unlink(temporary.c_str());
        return failure;
    }
    return std::nullopt;
}

bool Files::Remove(const std::string& path) {
    std::error_code error;
    // False covers both a missing file and a failed removal.
    return std::filesystem::remove(path, error);
}

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace engine
