#pragma once
// The file of a downloadable content bundle. It holds scenes as data: each scene is the list of
// object trees to make from templates (the engine's design data) when the scene is loaded.
//
//   PELMAR-BUNDLE 1\n
//   {"scenes":["CityRow"],"size":123,"sha256":"<64 hex digits>"}\n     <- the manifest, one line
//   {"scenes":{"CityRow":{"objects":[{"template":"CityRowWorld","name":"World"}]}}}  <- the content
//
// The manifest names the scenes the bundle holds, the length of the content in bytes and the
// SHA-256 digest of the content. A file is accepted only when the digest matches and the content
// describes exactly the scenes the manifest names.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BundleSceneObject {
    std::string templateName;
    std::string name;  // "" keeps the template's own name
};

struct BundleScene {
    std::string name;
    std::vector<BundleSceneObject> objects;
};

class BundleFile {
public:
    static constexpr std::string_view kMagic = "PELMAR-BUNDLE 1";

    // The bytes of a bundle file holding these scenes.
    [[nodiscard]] static std::string Pack(const std::vector<BundleScene>& scenes);
    // The scenes of a bundle file, in the manifest's order; none, with the reason in `error`, when
    // the bytes are no well-formed bundle, are cut short or fail the checksum.
    [[nodiscard]] static std::optional<std::vector<BundleScene>> Read(std::string_view bytes,
                                                                      std::string& error);

    BundleFile() = delete;
};

}  // namespace engine
