#pragma once
// Uploaded photos, kept as files in one folder under names the store makes up (32 random
// hexadecimal digits and the picture's own extension), never under the name a client gave.
// Only JPEG and PNG pictures are kept, recognised by their first bytes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace standins::backend {

struct StoredPhoto {
    std::string bytes;
    std::string contentType;  // "image/jpeg" or "image/png"
};

class PhotoStore {
public:
    // Creates the folder when it is missing.
    explicit PhotoStore(std::filesystem::path folder);

    // The name the picture was stored under; none when it is no JPEG or PNG. Throws
    // std::runtime_error when the file cannot be written.
    [[nodiscard]] std::optional<std::string> Save(std::string_view bytes) const;
    // Removes a stored photo; a name the store did not give out is ignored.
    void Remove(std::string_view name) const;
    // A stored photo; none for a name of any other form or a photo that is gone.
    [[nodiscard]] std::optional<StoredPhoto> Read(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

}  // namespace standins::backend
