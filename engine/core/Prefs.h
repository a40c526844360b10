#pragma once
// The local key-value preference store: integers, floats and texts by key. Kept in
// "prefs.json" in the persistent data folder, written atomically with owner-only rights at the end
// of a frame that changed something (and on Save). A missing or broken file reads as empty, with
// one warning for a broken one (not JSON, not one object, nested too deeply, over 1 MiB, not a
// file); the next save replaces it. A value the store would not have written (another kind, or
// an integer out of the int range) is dropped with a warning. A failed write is logged once, kept
// in memory and tried again after the next change or on Save.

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

private:
    friend class Loop;
    // The end of a frame: writes what changed, unless a write failed and nothing changed since.
    static void SaveChanges();
};

}  // namespace engine
