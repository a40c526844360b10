#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using PrefsTest = EngineTest;

TEST_F(PrefsTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(Prefs::GetInt("login", 0), 0);
    EXPECT_EQ(Prefs::GetInt("login", 7), 7);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("userid", "none"), "none");
    EXPECT_FALSE(Prefs::HasKey("login"));
    EXPECT_EQ(log().Count(LogLevel::Warning), 0) << "a missing file is not worth a warning";
}

TEST_F(PrefsTest, ValuesSurviveARestartAndKeepTheirKinds) {
    Prefs::SetInt("login", 1);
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
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PrefsTest, BrokenFileReadsAsEmptyWithOneWarningAndIsReplaced) {
    for (const char* broken : {"{not json", "[1, 2]", "", "\x01\x02"}) {
        SCOPED_TRACE(broken);
        log().Clear();
        ASSERT_TRUE(Files::WriteAtomically(Prefs::FilePath(), broken));
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("login", 5), 5);
        EXPECT_EQ(Prefs::GetInt("other", 5), 5);
        EXPECT_EQ(log().Count(LogLevel::Warning), 1);
        Prefs::SetInt("login", 2);
        Prefs::Save();
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("login"), 2);
    }
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    Prefs::Save();
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

}  // namespace
}  // namespace engine::testing
