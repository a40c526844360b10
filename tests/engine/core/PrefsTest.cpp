/*
 * Drives the static Prefs calls against the file at Prefs::FilePath() and judges them by the
 * values read back and the entries in the log. A change sits in memory until a frame step or
 * Save() writes it, and Reload() drops memory and reads the file again, so set, write, reload, get
 * is the round trip under test. Tests that spoil the file do so before Reload(), and the loops
 * clear the log so that each pass counts its own warnings.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using PrefsTest = EngineTest;

TEST_F(PrefsTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(Prefs::GetInt("login", 0), 0);
    // A second default for the same key shows that the first read did not store its 0; HasKey
    // below checks the same.
    EXPECT_EQ(Prefs::GetInt("login", 7), 7);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("userid", "none"), "none");
    EXPECT_FALSE(Prefs::HasKey("login"));
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << "a missing file is not worth a warning";
}

TEST_F(PrefsTest, ValuesSurviveARestartAndKeepTheirKinds) {
    Prefs::SetInt("login", 1);
    // A whole-numbered float is the hard case: written as a bare 3 it would come back as an
    // integer, and GetInt below would give 3 instead of -1.
    Prefs::SetFloat("volume", 3.0f);
    Prefs::SetString("name", "张三 \"quoted\"");
    Step();  // written at the end of the frame
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("login"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 3.0f);
    EXPECT_EQ(Prefs::GetString("name"), "张三 \"quoted\"");
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1) << "a float is not read as an integer";
    EXPECT_EQ(Prefs::GetString("login", "x"), "x");
}

TEST_F(PrefsTest, TheFileIsOwnerOnly) {
    Prefs::SetInt("login", 1);
    Prefs::Save();
    struct stat info {};
    ASSERT_EQ(stat(Prefs::FilePath().c_str(), &info), 0);
    // The mask strips the file-type bits that st_mode also carries; 0600 is read and write for the
    // owner.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PrefsTest, BrokenFileReadsAsEmptyWithOneWarningAndIsReplaced) {
    // In turn: text that does not parse, valid JSON that is not an object, an empty file, and
    // control bytes.
    for (const char* broken : {"{not json", "[1, 2]", "", "\x01\x02"}) {
        SCOPED_TRACE(broken);
        log().Clear();
        ASSERT_TRUE(Files::WriteAtomically(Prefs::FilePath(), broken));
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("login", 5), 5);
        // The second read shows that the warning belongs to the load, not to each lookup.
        EXPECT_EQ(Prefs::GetInt("other", 5), 5);
        EXPECT_EQ(log().Count(LogLevel::Warning), 1);
        Prefs::SetInt("login", 2);
        Prefs::Save();
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("login"), 2);
    }
}

std::string NestedArrays(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST_F(PrefsTest, BrokenFilesOfAnyShapeGiveTheDefaultsWithOneWarning) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        bool aFile;  // the next save can replace it
    };
    // Returns a maker that owns its text, since the cases run after the temporary strings built in
    // the table are gone.
    auto write = [](std::string text) {
        return [text = std::move(text)](const std::string& path) {
            ASSERT_TRUE(Files::WriteAtomically(path, text));
        };
    };
    // The second case has a readable LoginState of 1 ahead of the deep part, yet 0 is expected: a
    // file refused for its shape gives up none of its values. 2u << 20 is 2,097,152 characters,
    // twice the 1 MiB in the name.
    const std::vector<Case> cases = {
        {"nested arrays 100,000 deep", write(NestedArrays(100'000)), true},
        {"a value nested 100,000 deep", write("{\"LoginState\": 1, \"x\": " + NestedArrays(100'000) + "}"),
         true},
        {"unclosed nesting", write("{\"x\": " + std::string(100'000, '[')), true},
        {"a text over 1 MiB", write("{\"name\": \"" + std::string(2u << 20, 'a') + "\"}"), true},
        {"a huge sparse file",
         [](const std::string& path) {
             ASSERT_TRUE(Files::WriteAtomically(path, "{}"));
             fs::resize_file(path, 64u << 20);
         },
         true},
        {"a directory in place of the file", [](const std::string& path) { fs::create_directories(path); },
         false},
        {"a top-level number", write("5"), true},
        {"a truncated text", write("{\"token\": \"secret-abc"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Prefs::FilePath();
        std::error_code error;
        // The case before may have left a directory, which remove_all also takes.
        fs::remove_all(path, error);
        c.make(path);
        log().Clear();
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("LoginState", 0), 0);
        EXPECT_EQ(Prefs::GetString("name", "none"), "none");
        EXPECT_EQ(log().Count(LogLevel::Warning), 1);
        EXPECT_FALSE(log().Contains("secret")) << "the file's text is not quoted";
        if (!c.aFile)
            continue;
        Prefs::SetInt("LoginState", 1);
        Step();
        EXPECT_LT(fs::file_size(path), 100u) << "replaced by a small file of its own";
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("LoginState", 0), 1);
        EXPECT_EQ(log().Count(LogLevel::Error), 0);
    }
}

// Values outside a 32-bit int must not wrap: 4294967297 is 2^32 + 1 and would turn into 1,
// 18446744073709551615 into -1. 1e39 is above the largest float, about 3.4e38. The last two are
// the exact limits and stay.
TEST_F(PrefsTest, ValuesOfAnotherKindOrRangeAreDroppedWithAWarning) {
    struct Case {
        const char* value;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"4294967297", false}, {"2147483648", false}, {"-2147483649", false}, {"18446744073709551615", false},
        {"true", false},       {"null", false},       {"[1]", false},         {"{\"a\": 1}", false},
        {"1e39", false},       {"2147483647", true},  {"-2147483648", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ASSERT_TRUE(Files::WriteAtomically(
            Prefs::FilePath(), std::string("{\"name\": \"kept\", \"LoginState\": ") + c.value + "}"));
        log().Clear();
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetString("name"), "kept");
        EXPECT_EQ(Prefs::HasKey("LoginState"), c.kept);
        if (c.kept) {
            EXPECT_EQ(std::to_string(Prefs::GetInt("LoginState")), c.value);
            EXPECT_EQ(log().Count(LogLevel::Warning), 0);
        } else {
            EXPECT_EQ(Prefs::GetInt("LoginState", 0), 0) << "the default, never a wrapped value";
            EXPECT_EQ(log().Count(LogLevel::Warning), 1);
            EXPECT_TRUE(log().Contains(LogLevel::Warning, "LoginState"));
            log().Clear();
            // Changing another key causes the write, and the new file is made from memory, where
            // LoginState no longer exists.
            Prefs::SetString("name", "saved");
            Step();
            Prefs::Reload();
            EXPECT_EQ(Prefs::GetString("name"), "saved");
            EXPECT_EQ(log().Count(LogLevel::Warning), 0) << "the dropped value is gone from the file";
        }
    }
}

TEST_F(PrefsTest, AFailingWriteLogsOnceAndIsTriedAgainAfterTheNextChange) {
    namespace fs = std::filesystem;
    const std::string path = Prefs::FilePath();
    fs::create_directories(path);  // nothing can be renamed over it
    Prefs::SetInt("LoginState", 1);
    StepFrames(10);
    // A second change cannot reach the file either while the directory is in the way, and the
    // error count stays at 1.
    Prefs::SetInt("LoginState", 2);
    StepFrames(10);
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
    EXPECT_EQ(Prefs::GetInt("LoginState"), 2) << "kept in memory";

    fs::remove_all(path);
    Prefs::Save();  // an explicit save (as at quit) tries again without a change
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("LoginState"), 2);

    fs::remove(path);
    fs::create_directories(path);
    Prefs::SetInt("LoginState", 3);
    Step();
    EXPECT_EQ(log().Count(LogLevel::Error), 2) << "a new failure after a write that worked is logged again";
    fs::remove_all(path);
    Prefs::SetInt("LoginState", 4);
    Step();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("LoginState"), 4);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    Prefs::Save();
    // Reload reads back what Save wrote, so b must be missing from the file and not just from
    // memory.
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

}  // namespace
}  // namespace engine::testing
