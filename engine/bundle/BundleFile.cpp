/*
 * Writes and reads the bundle format: a magic line, a manifest as one line of JSON, and JSON
 * content up to the end of the bytes. Pack builds the content first, because the manifest carries
 * its size and SHA-256 digest. Read checks in the order magic, manifest, size, checksum and
 * scenes, so the content is not parsed until it matches the manifest. A failed check sets error
 * and returns none; success clears error.
 */
#include "engine/bundle/BundleFile.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/bundle/Sha256.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A SHA-256 digest is 32 bytes, written as two hex digits each.
constexpr std::size_t kDigestLength = 64;

std::optional<Json> ParseObject(std::string_view text) {
    // With exceptions off, broken text gives a discarded value instead of a throw.
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

// The pointer leads into the object, so it is good only while that object lives unchanged.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The scene names of the manifest: non-empty texts, each once.
std::optional<std::vector<std::string>> ManifestScenes(const Json& manifest) {
    const Json* scenes = Member(manifest, "scenes");
    if (!scenes || !scenes->is_array())
        return std::nullopt;
    std::vector<std::string> names;
    for (const Json& scene : *scenes) {
        if (!scene.is_string() || scene.get_ref<const std::string&>().empty())
            return std::nullopt;
        names.push_back(scene.get<std::string>());
    }
    // The set drops repeats: A, B, A leaves 2 names of 3, and the manifest is refused.
    if (std::set<std::string>(names.begin(), names.end()).size() != names.size())
        return std::nullopt;
    return names;
}

// One malformed object refuses the whole scene. An object's name is optional; a missing one is
// read as empty, which BuildScene takes as no renaming.
std::optional<BundleScene> ReadScene(const std::string& name, const Json& scene) {
    const Json* objects = scene.is_object() ? Member(scene, "objects") : nullptr;
    if (!objects || !objects->is_array())
        return std::nullopt;
    BundleScene read{name, {}};
    for (const Json& object : *objects) {
        const Json* templateName = object.is_object() ? Member(object, "template") : nullptr;
        if (!templateName || !templateName->is_string() ||
            templateName->get_ref<const std::string&>().empty())
            return std::nullopt;
        const Json* objectName = Member(object, "name");
        if (objectName && !objectName->is_string())
            return std::nullopt;
        read.objects.push_back(
            {templateName->get<std::string>(), objectName ? objectName->get<std::string>() : ""});
    }
    return read;
}

bool Fail(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
}

}  // namespace

// Scene names must differ: a repeated one would overwrite its entry in described yet stand twice
// in names, and Read refuses that.
std::string BundleFile::Pack(const std::vector<BundleScene>& scenes) {
    Json described = Json::object();
    Json names = Json::array();
    for (const BundleScene& scene : scenes) {
        Json objects = Json::array();
        for (const BundleSceneObject& object : scene.objects) {
            Json entry = {{"template", object.templateName}};
            if (!object.name.empty())
                entry["name"] = object.name;
            objects.push_back(std::move(entry));
        }
        described[scene.name] = {{"objects", std::move(objects)}};
        names.push_back(scene.name);
    }
    const std::string content = Json{{"scenes", std::move(described)}}.dump();
    const Json manifest = {
        {"scenes", std::move(names)}, {"size", content.size()}, {"sha256", Sha256::Hex(content)}};
    std::string bytes(kMagic);
    bytes += '\n';
    // dump() without an indent writes no line breaks and escapes those inside texts, so the next
    // newline surely ends the manifest.
    bytes += manifest.dump();
    bytes += '\n';
    bytes += content;
    return bytes;
}

std::optional<std::vector<BundleScene>> BundleFile::Read(std::string_view bytes, std::string& error) {
    // substr stops at the end of short input, and the size test keeps the index below from running
    // past the bytes.
    if (bytes.substr(0, kMagic.size()) != kMagic || bytes.size() == kMagic.size() ||
        bytes[kMagic.size()] != '\n') {
        Fail(error, "not a bundle file");
        return std::nullopt;
    }
    bytes.remove_prefix(kMagic.size() + 1);
    const std::size_t end = bytes.find('\n');
    // Without a newline, end is npos and this takes all the rest; the test below then returns
    // before end + 1 could wrap to 0.
    const std::optional<Json> manifest = ParseObject(bytes.substr(0, end));
    if (end == std::string_view::npos || !manifest) {
        Fail(error, "the manifest is not a JSON object on one line");
        return std::nullopt;
    }
    const std::string_view content = bytes.substr(end + 1);
    const std::optional<std::vector<std::string>> names = ManifestScenes(*manifest);
    const Json* size = Member(*manifest, "size");
    const Json* digest = Member(*manifest, "sha256");
    // The unsigned test refuses negative and fractional sizes, so the conversion below is exact.
    if (!names || !size || !size->is_number_unsigned() || !digest || !digest->is_string() ||
        digest->get_ref<const std::string&>().size() != kDigestLength) {
        Fail(error, "the manifest lacks its scenes, size or checksum");
        return std::nullopt;
    }
    if (size->get<std::uint64_t>() != content.size()) {
        Fail(error, "the content is " + std::to_string(content.size()) + " bytes, the manifest says " +
                        std::to_string(size->get<std::uint64_t>()));
        return std::nullopt;
    }
    std::string expected = digest->get<std::string>();
    // The letter case of the manifest's digest does not matter. The lambda takes unsigned char
    // because tolower is undefined for negative values other than EOF.
    std::transform(expected.begin(), expected.end(), expected.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (Sha256::Hex(content) != expected) {
        Fail(error, "the content fails its checksum");
        return std::nullopt;
    }
    const std::optional<Json> described = ParseObject(content);
    const Json* scenes = described ? Member(*described, "scenes") : nullptr;
    // The manifest's names are unique, so equal counts here and finding each name below mean that
    // both lists hold the same scenes.
    if (!scenes || !scenes->is_object() || scenes->size() != names->size()) {
        Fail(error, "the content does not describe the scenes of the manifest");
        return std::nullopt;
    }
    std::vector<BundleScene> read;
    // The result follows the manifest's order, as the JSON object sorts its keys.
    for (const std::string& name : *names) {
        const Json* scene = Member(*scenes, name.c_str());
        std::optional<BundleScene> parsed = scene ? ReadScene(name, *scene) : std::nullopt;
        if (!parsed) {
            Fail(error, "the scene " + name + " is missing or malformed");
            return std::nullopt;
        }
        read.push_back(std::move(*parsed));
    }
    error.clear();
    return read;
}

}  // namespace engine
