#pragma once
// The local key-value preference store: integers, floats and texts by key. Kept in
// "prefs.json" in the persistent data folder, written atomically with owner-only rights at the end
// of a frame that changed something (and on Save). A missing or broken file reads as empty, with
// one warning for a broken one; the next save replaces it.

#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store now if anything changed since the last write.
    static void Save();

    [[nodiscard]] static std::string FilePath();
    // Forgets what was read, so the next access reads the file again (tests, a new data folder).
    static void Reload();
};

}  // namespace engine
