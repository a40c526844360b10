/*
 * Fetches picture bytes from the web, a local file or Base64 text, decodes them and hands the
 * result to a widget. Both loading routines check their input, wait for the request, decode, and
 * only then touch the widget, so a failure at any step leaves it unchanged. The cache is separate:
 * neither routine reads or writes it, and callers use Path, Exits and Save themselves. The picked
 * photo is static state shared by all callers.
 */
#include "app/kit/LoadURLTexture.h"

#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/image/Base64.h"

namespace {

// The size a decoded picture starts with before it takes the image's own.
constexpr int kDecodeSide = 100;

// Returns a view into the given text, so it is valid only as long as that text. For two spaces, "a
// b" and a newline, first is 2 and the last kept index is 4, which gives 3 characters. Text of
// white space alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string HexSha256(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : digest) {
        // The high half of the byte comes first: 0x3f becomes "3f". The 32 digest bytes give a
        // name of 64 characters, none of which can be a path separator.
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0x0f];
    }
    return hex;
}

// A link from a reply names a picture on the web: http or https (the scheme in any case), never a
// file or another scheme that the downloader would also follow.
bool IsWebLink(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() >= scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

std::string LoadURLTexture::BasePath() {
    return engine::Application::persistentDataPath() + "/Images/";
}

// The arguments are taken by value because the routine goes on after the caller's call has
// returned. The widget is held as a Ref and looked up after the wait, since it may be gone by
// then.
engine::Routine LoadURLTexture::IELoadImage(engine::Ref<engine::UITexture> texture, std::string url,
                                            bool active) {
    if (url.empty())
        co_return;
    if (!IsWebLink(url)) {
        engine::Log::Warning("views",
                             "LoadURLTexture: a picture link that is not http or https is not loaded");
        co_return;
    }
    engine::WebRequest request = engine::WebRequest::Get(url);
    co_await request;
    if (request.isError())
        co_return;
    if (auto picture = Decode(request.bytes()))
        SetTexture(texture.get(), std::move(picture), active);
}

engine::Routine LoadURLTexture::IELoadPhoto(engine::Ref<engine::UITexture> texture, std::string path,
                                            bool active, bool savedata) {
    if (path.empty())
        co_return;
    engine::WebRequest request = engine::WebRequest::Get("file:///" + path);
    co_await request;
    if (request.isError())
        co_return;
    // Decoded before anything is stored, so a file that is no picture does not replace the photo
    // kept earlier.
    auto picture = Decode(request.bytes());
    if (!picture)
        co_return;
    if (savedata) {
        textureUrl = path;
        // A copy, because the request and its bytes end with this routine while the upload happens
        // later.
        textureData.assign(request.bytes().begin(), request.bytes().end());
    }
    SetTexture(texture.get(), std::move(picture), active);
}

void LoadURLTexture::SetTexture(engine::UITexture* texture, std::shared_ptr<const engine::Picture> img,
                                bool active) {
    // Reached with null when the widget went away during the download.
    if (!texture)
        return;
    // The replaced picture is freed with its last holder.
    texture->SetPicture(std::move(img));
    if (texture->gameObject().activeSelf() != active)
        texture->gameObject().SetActive(active);
}

std::string LoadURLTexture::Path(std::string_view url) {
    // Links that differ only in surrounding white space share one file; any other difference, even
    // in letter case, gives another.
    return BasePath() + HexSha256(Trimmed(url));
}

bool LoadURLTexture::Exits(std::string_view url) {
    return engine::Files::Exists(Path(url));
}

void LoadURLTexture::Save(const engine::WebRequest& download) {
    // Keeps an error reply or a partial body from being stored as the picture of this link.
    if (!download.done() || download.isError()) {
        engine::Log::Warning("kit", "LoadURLTexture: a download that did not finish is not cached");
        return;
    }
    Save(download.url(), download.bytes());
}

void LoadURLTexture::Save(std::string_view path, std::span<const std::uint8_t> bytes) {
    if (path.empty() || bytes.empty())
        return;
    // The write makes the folder when it is missing.
    const std::string file = Path(path);
    const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::Files::WriteAtomically(file, contents))
        engine::Log::Warning("kit", "LoadURLTexture: could not cache a picture in " + file);
}

void LoadURLTexture::Base64ToImg(engine::UITexture* texture, std::string_view base64, bool /*active*/) {
    // Text that is not valid Base64 is dropped here and the widget keeps its picture.
    if (auto bytes = engine::Base64::Decode(base64))
        ShowBytes(texture, *bytes);
}

void LoadURLTexture::Base64ToImg(engine::UITexture* texture, std::span<const std::uint8_t> bytes,
                                 bool active) {
    // The active state below is set even when the bytes do not decode, unlike in the loading
    // routines, which then leave it alone.
    ShowBytes(texture, bytes);
    if (texture)
        texture->gameObject().SetActive(active);
}

std::shared_ptr<engine::Picture> LoadURLTexture::Decode(std::span<const std::uint8_t> bytes) {
    // A fresh picture for each call, so a failed decode cannot damage one that a widget already
    // shows.
    auto picture = std::make_shared<engine::Picture>(kDecodeSide, kDecodeSide);
    if (!picture->LoadImage(bytes))
        return nullptr;
    return picture;
}

void LoadURLTexture::ShowBytes(engine::UITexture* texture, std::span<const std::uint8_t> bytes) {
    if (!texture)
        return;
    if (auto picture = Decode(bytes))
        texture->SetPicture(std::move(picture));
}

namespace {

// Every engine reset forgets the picked photo.
const engine::ResetHook resetPickedPhoto{[] {
    LoadURLTexture::textureUrl.clear();
    LoadURLTexture::textureData.clear();
}};

}  // namespace
