#pragma once
// Puts pictures into picture widgets: downloads from links the back end gives (heads, banners,
// goods, posts, covers) and photos the user picked on the device, whose raw bytes it also keeps
// for the requests that upload them. The loaders are routines that the calling view runs as its
// own, so a view that goes away before the picture arrives never shows or stores it. Failures are
// silent for the user: the widget keeps the picture it had.
//
//   StartRoutine(LoadURLTexture::IELoadImage(headTexture, AppGlobal::headurl, true));
//
// It also offers a small picture cache under BasePath(); cached files are named by a hash of the
// link, so no link can choose where a file is written.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/image/Picture.h"
#include "engine/ui/UITexture.h"
#include "engine/web/WebRequest.h"

class LoadURLTexture {
public:
    // Local path and raw file bytes of the last photo loaded with savedata; empty when none (the
    // views that send the photo clear both).
    static inline std::string textureUrl;
    static inline std::vector<std::uint8_t> textureData;

    // The persistent data folder + "/Images/".
    [[nodiscard]] static std::string BasePath();

    // Downloads the picture at `url` and shows it; an empty link does nothing, and a link that is not
    // http or https (a local file, say) is refused with a log line.
    static engine::Routine IELoadImage(engine::Ref<engine::UITexture> texture, std::string url, bool active);
    // Loads the local file at `path` and shows it; with savedata also keeps its path and bytes.
    static engine::Routine IELoadPhoto(engine::Ref<engine::UITexture> texture, std::string path, bool active,
                                       bool savedata);
    // Shows the picture and sets the widget's object active or not as `active` says.
    static void SetTexture(engine::UITexture* texture, std::shared_ptr<const engine::Picture> img,
                           bool active);

    // The cache file of a link (white space around the link does not count).
    [[nodiscard]] static std::string Path(std::string_view url);
    [[nodiscard]] static bool Exits(std::string_view url);
    // Caches a finished download under its link.
    static void Save(const engine::WebRequest& download);
    // Caches the bytes under the link; nothing for an empty link or no bytes.
    static void Save(std::string_view path, std::span<const std::uint8_t> bytes);

    // Shows a picture given as Base64 text (the widget's active state is left alone).
    static void Base64ToImg(engine::UITexture* texture, std::string_view base64, bool active);
    // Shows a picture given as file bytes and sets the active state.
    static void Base64ToImg(engine::UITexture* texture, std::span<const std::uint8_t> bytes, bool active);

    LoadURLTexture() = delete;

private:
    // The decoded picture, or none (logged) for bytes that are no picture.
    [[nodiscard]] static std::shared_ptr<engine::Picture> Decode(std::span<const std::uint8_t> bytes);
    static void ShowBytes(engine::UITexture* texture, std::span<const std::uint8_t> bytes);
};
