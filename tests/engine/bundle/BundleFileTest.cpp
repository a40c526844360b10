/*
 * Packs scenes into bytes, damages or rebuilds those bytes, and expects the reader to give the
 * scenes back or to return nothing with a reason in the error string. The layout behind the
 * helpers is the magic, a newline, one line of JSON manifest (scene names, content size, SHA-256
 * in hex), a newline, then the content. One helper swaps the manifest of a packed bundle; the
 * other computes a matching size and digest for chosen content, so that a case gets past those two
 * checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bundle/BundleFile.h"
#include "engine/bundle/Sha256.h"

namespace {

using engine::BundleFile;
using engine::BundleScene;

// One scene has no objects and one object has no name, so the round trip covers both empty cases.
const std::vector<BundleScene> kScenes = {
    {"CityRow", {{"CityRowWorld", "World"}, {"CityRowBoat", ""}}},
    {"Empty", {}},
};

// The bytes of a bundle whose manifest line is replaced (the content stays as packed).
std::string WithManifest(const std::string& manifest) {
    const std::string packed = BundleFile::Pack(kScenes);
    // Skips the magic and its newline to the first byte of the manifest. The newline found at end
    // stays in the result, because substr(end) starts with it.
    const std::size_t start = BundleFile::kMagic.size() + 1;
    const std::size_t end = packed.find('\n', start);
    return packed.substr(0, start) + manifest + packed.substr(end);
}

// A well-formed bundle of this content, its manifest naming these scenes.
std::string Manual(const std::string& scenes, const std::string& content) {
    // Size and digest come from the content itself, so a case built here can fail only through its
    // scene list or what the content says.
    return std::string(BundleFile::kMagic) + "\n{\"scenes\":" + scenes +
           ",\"size\":" + std::to_string(content.size()) + ",\"sha256\":\"" + engine::Sha256::Hex(content) +
           "\"}\n" + content;
}

TEST(Sha256Test, KnownDigests) {
    EXPECT_EQ(engine::Sha256::Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(BundleFileTest, PackedScenesReadBackInManifestOrder) {
    // The leftover text shows that a successful read clears the error.
    std::string error = "stale";
    const auto scenes = BundleFile::Read(BundleFile::Pack(kScenes), error);
    // Stops the test on failure, because the lines below dereference the optional.
    ASSERT_TRUE(scenes.has_value()) << error;
    EXPECT_TRUE(error.empty());
    ASSERT_EQ(scenes->size(), 2u);
    EXPECT_EQ((*scenes)[0].name, "CityRow");
    ASSERT_EQ((*scenes)[0].objects.size(), 2u);
    EXPECT_EQ((*scenes)[0].objects[0].templateName, "CityRowWorld");
    EXPECT_EQ((*scenes)[0].objects[0].name, "World");
    EXPECT_EQ((*scenes)[0].objects[1].name, "");
    EXPECT_EQ((*scenes)[1].name, "Empty");
    EXPECT_TRUE((*scenes)[1].objects.empty());
}

TEST(BundleFileTest, BrokenFilesAreRefusedWithTheirReason) {
    const std::string packed = BundleFile::Pack(kScenes);
    std::string flipped = packed;
    // Flips a single bit and keeps the length, so the size still matches and the digest has to
    // catch it.
    flipped[flipped.size() - 5] ^= 0x20;
    const std::string sceneObject = R"({"objects":[{"template":"T"}]})";
    struct Case {
        const char* what;
        std::string bytes;
        // A piece of the expected message, looked up with find, so the wording around it is free
        // to change.
        const char* reason;
    };
    // The cut and the extended bundle keep their manifest, so the size comparison must speak up
    // before the checksum does. From "scene named twice" on, size and digest are right, and the
    // refusal has to come from the names or the JSON.
    const std::vector<Case> cases = {
        {"empty file", "", "not a bundle file"},
        {"another file", "PK\x03\x04 zip", "not a bundle file"},
        {"magic only", std::string(BundleFile::kMagic), "not a bundle file"},
        {"no manifest line end", std::string(BundleFile::kMagic) + "\n{\"scenes\":[]}", "manifest"},
        {"manifest not JSON", WithManifest("{scenes:"), "manifest"},
        {"manifest without checksum", WithManifest(R"({"scenes":["CityRow","Empty"],"size":10})"),
         "checksum"},
        {"short checksum", WithManifest(R"({"scenes":["CityRow","Empty"],"size":10,"sha256":"abc"})"),
         "checksum"},
        {"negative size", WithManifest(R"({"scenes":[],"size":-1,"sha256":")" + std::string(64, '0') + "\"}"),
         "size"},
        {"cut short", packed.substr(0, packed.size() - 10), "bytes, the manifest says"},
        {"trailing bytes", packed + "x", "bytes, the manifest says"},
        {"one byte changed", flipped, "fails its checksum"},
        {"scene named twice", Manual(R"(["A","A"])", R"({"scenes":{"A":)" + sceneObject + "}}"), "manifest"},
        {"empty scene name", Manual(R"([""])", R"({"scenes":{"":)" + sceneObject + "}}"), "manifest"},
        {"content not JSON", Manual(R"(["A"])", "not json"), "does not describe"},
        {"content lacks a scene", Manual(R"(["A","B"])", R"({"scenes":{"A":)" + sceneObject + "}}"),
         "does not describe"},
        {"content has another scene", Manual(R"(["A"])", R"({"scenes":{"B":)" + sceneObject + "}}"),
         "scene A"},
        {"object without template", Manual(R"(["A"])", R"({"scenes":{"A":{"objects":[{"name":"x"}]}}})"),
         "scene A"},
        {"name not text", Manual(R"(["A"])", R"({"scenes":{"A":{"objects":[{"template":"T","name":3}]}}})"),
         "scene A"},
        {"objects not a list", Manual(R"(["A"])", R"({"scenes":{"A":{"objects":{}}}})"), "scene A"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so the reason of one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(BundleFile::Read(c.bytes, error).has_value()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(BundleFileTest, ChecksumIsReadWithoutRegardToCase) {
    const std::string content = R"({"scenes":{"A":{"objects":[]}}})";
    std::string digest = engine::Sha256::Hex(content);
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    // Digits pass through unchanged.
    for (char& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Put together by hand because Manual inserts the digest exactly as Hex returns it.
    const std::string bytes = std::string(BundleFile::kMagic) +
                              "\n{\"scenes\":[\"A\"],\"size\":" + std::to_string(content.size()) +
                              ",\"sha256\":\"" + digest + "\"}\n" + content;
    std::string error;
    EXPECT_TRUE(BundleFile::Read(bytes, error).has_value()) << error;
}

}  // namespace
