/*
 * Ties a photo's name to its content: the first bytes choose the extension on saving, and the
 * extension gives the content type on reading. `Remove` and `Read` check the form of a name before
 * they build a path from it.
 */
#include "standins/backend/PhotoStore.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "engine/core/Files.h"
#include "standins/backend/RandomText.h"

namespace standins::backend {
namespace {

constexpr std::size_t kNameDigits = 32;

struct PictureKind {
    std::string_view signature;
    std::string_view extension;
    std::string_view contentType;
};

// A new kind of picture needs only a row here, since the checks of bytes and of names both walk
// this table.
constexpr PictureKind kKinds[] = {
    {"\xFF\xD8\xFF", ".jpg", "image/jpeg"},
    {"\x89PNG\r\n\x1A\n", ".png", "image/png"},
};

const PictureKind* KindOfBytes(std::string_view bytes) {
    for (const PictureKind& kind : kKinds)
        if (bytes.starts_with(kind.signature))
            return &kind;
    return nullptr;
}

// A name this store gives out: the digits, then a known extension. Anything else (a path, "..")
// never reaches the file system.
const PictureKind* KindOfName(std::string_view name) {
    // A name of exactly 32 characters has no extension and is refused too; past this test `substr`
    // has something left to compare.
    if (name.size() <= kNameDigits)
        return nullptr;
    const std::string_view digits = name.substr(0, kNameDigits);
    const bool hex = std::all_of(digits.begin(), digits.end(),
                                 [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    if (!hex)
        return nullptr;
    // The whole rest must equal the extension, so nothing may follow ".jpg".
    for (const PictureKind& kind : kKinds)
        if (name.substr(kNameDigits) == kind.extension)
            return &kind;
    return nullptr;
}

}  // namespace

PhotoStore::PhotoStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    // The error code overload reports a failure without throwing, so the constructor goes on.
    std::filesystem::create_directories(folder_, error);
}

std::optional<std::string> PhotoStore::Save(std::string_view bytes) const {
    const PictureKind* kind = KindOfBytes(bytes);
    if (!kind)
        return std::nullopt;
    // Two digits come from each random byte, so 16 bytes fill the 32 digits `KindOfName` asks for.
    std::string name = RandomText::Hex(kNameDigits / 2) + std::string(kind->extension);
    const std::filesystem::path file = folder_ / name;
    if (!engine::Files::WriteAtomically(file.string(), bytes))
        throw std::runtime_error("cannot write photo " + file.string());
    return name;
}

void PhotoStore::Remove(std::string_view name) const {
    if (KindOfName(name))
        engine::Files::Remove((folder_ / name).string());
}

std::optional<StoredPhoto> PhotoStore::Read(std::string_view name) const {
    const PictureKind* kind = KindOfName(name);
    if (!kind)
        return std::nullopt;
    auto bytes = engine::Files::Read((folder_ / std::string(name)).string());
    if (!bytes)
        return std::nullopt;
    return StoredPhoto{std::move(*bytes), std::string(kind->contentType)};
}

}  // namespace standins::backend
