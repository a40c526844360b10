/*
 * Checks the application's static state in AppGlobal: its defaults, its tables of scene names and
 * the names and codes of its enumerations, and how a settings file changes it. The settings tests
 * share one path: put something at AppSettings::DefaultFile(), call AppGlobal::ResetToDefaults()
 * to have it read, then look at the fields and at the log. The order matters, since the tests rely
 * on the reset to pick up a newly written file. Unusable settings must end in default values and a
 * warning, not in a failure.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/state/AppGlobal.h"
#include "app/state/AppSettings.h"
#include "app/state/ConstString.h"
#include "engine/core/Application.h"
#include "tests/support/EngineTest.h"

namespace {

class AppStateTest : public engine::testing::EngineTest {
protected:
    // AppGlobal's fields are static and outlive a test, so what one test changed is put back
    // before the next begins.
    void SetUp() override {
        EngineTest::SetUp();
        AppGlobal::ResetToDefaults();
    }
    // The folders are made first because an output stream does not create them. The stream is a
    // temporary that closes at the end of its statement, so the text is complete on disk before a
    // test calls the reset. Earlier content is replaced.
    static void WriteSettings(const std::string& text) {
        const std::filesystem::path file = AppSettings::DefaultFile();
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Looks through the lines of every level, not just warnings, because a secret must not appear
    // in any of them.
    bool LogMentions(const std::string& text) {
        for (const engine::LogLine& line : log().lines())
            if (line.text.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(AppStateTest, FreshStateBeforeAnybodyLogsIn) {
    EXPECT_EQ(AppGlobal::deviceType, AppGlobal::DeviceType::None);
    EXPECT_EQ(AppGlobal::gender, "1");
    EXPECT_FALSE(AppGlobal::isLogin || AppGlobal::agreement || AppGlobal::isSpecial);
    EXPECT_EQ(AppGlobal::userid, "");
    EXPECT_EQ(AppGlobal::appkey, AppSettings::kDefaultAppkey);
    EXPECT_EQ(AppGlobal::specialAccount, "");
    EXPECT_EQ(AppGlobal::abSavePath, engine::Application::persistentDataPath() + "/AssetBundles/");
    EXPECT_EQ(AppGlobal::abDownloadUrl, "http://127.0.0.1:8080/PelmarSports/AssetBundles/Android/");
}

// Fields are first moved away from their defaults, so the checks afterwards cannot pass by
// accident. Single table entries are overwritten too: the reset has to restore the contents of the
// tables, not just the plain fields.
TEST_F(AppStateTest, ResetRestoresEveryChangedField) {
    AppGlobal::userid = "42";
    AppGlobal::gender = "2";
    AppGlobal::wxCode = "-1";
    AppGlobal::isLogin = AppGlobal::agreement = AppGlobal::isSpecial = true;
    AppGlobal::deviceType = AppGlobal::DeviceType::Rowing;
    AppGlobal::sportEvent = "Base";
    AppGlobal::rowingGameScene[0] = "Changed";
    AppGlobal::treadmillGameScene[1] = "Changed";
    AppGlobal::moreGameABNames[0] = "bundle";
    AppGlobal::ResetToDefaults();
    EXPECT_EQ(AppGlobal::userid, "");
    EXPECT_EQ(AppGlobal::gender, "1");
    EXPECT_EQ(AppGlobal::wxCode, "");
    EXPECT_FALSE(AppGlobal::isLogin || AppGlobal::agreement || AppGlobal::isSpecial);
    EXPECT_EQ(AppGlobal::deviceType, AppGlobal::DeviceType::None);
    EXPECT_EQ(AppGlobal::sportEvent, "");
    EXPECT_EQ(AppGlobal::rowingGameScene[0], "BoatBaseSceneSelect");
    EXPECT_EQ(AppGlobal::treadmillGameScene[1], "");
    EXPECT_EQ(AppGlobal::moreGameABNames[0], "");
}

// An empty entry means that the device offers no scene for that mode. The bicycle, for example,
// has scenes for Base, Single and Multi but none for Coach.
TEST_F(AppStateTest, SceneTablesOfferOnlyTheNamedModes) {
    using Mode = AppGlobal::GameMode;
    struct Case {
        const AppGlobal::SceneTable* table;
        Mode mode;
        const char* scene;
    };
    const std::vector<Case> cases = {
        {&AppGlobal::rowingGameScene, Mode::Base, "BoatBaseSceneSelect"},
        {&AppGlobal::rowingGameScene, Mode::Single, "BoatGameSceneSelect"},
        {&AppGlobal::rowingGameScene, Mode::Multi, "BoatGameDuoRenRoomScene"},
        {&AppGlobal::rowingGameScene, Mode::Coach, "BCSelectScene"},
        {&AppGlobal::bicycleGameScene, Mode::Base, "BikeTrainSelectScene"},
        {&AppGlobal::bicycleGameScene, Mode::Single, "BikeHappySelectScene"},
        {&AppGlobal::bicycleGameScene, Mode::Multi, "BikeCompetionSelectScene"},
        {&AppGlobal::bicycleGameScene, Mode::Coach, ""},
        {&AppGlobal::skiGameScene, Mode::Base, "SkiFreeExerciseScene"},
        {&AppGlobal::skiGameScene, Mode::Single, "GSSJLoadingScene"},
        {&AppGlobal::skiGameScene, Mode::Multi, "SKILoadingScene"},
        {&AppGlobal::skiGameScene, Mode::Coach, "SkiClassSelectScene"},
        {&AppGlobal::treadmillGameScene, Mode::Base, ""},
        {&AppGlobal::treadmillGameScene, Mode::Coach, ""},
        {&AppGlobal::moreGameScene, Mode::Base, "TamsuLoadingScene"},
        {&AppGlobal::moreGameScene, Mode::Single, ""},
        {&AppGlobal::moreGameScene, Mode::Multi, ""},
        {&AppGlobal::moreGameScene, Mode::Coach, ""},
    };
    // The mode's numeric value is the index into the table. Reordering GameMode without reordering
    // the tables would therefore send a mode to another mode's scene.
    for (const Case& c : cases) EXPECT_EQ((*c.table)[static_cast<std::size_t>(c.mode)], c.scene) << c.scene;
    // The tables of bundle subpaths and names start out empty for every device, in all their
    // entries.
    for (const AppGlobal::SceneTable* bundles :
         {&AppGlobal::rowingGameSubpaths, &AppGlobal::rowingGameABNames, &AppGlobal::bicycleGameSubpaths,
          &AppGlobal::bicycleGameABNames, &AppGlobal::skiGameSubpaths, &AppGlobal::skiGameABNames,
          &AppGlobal::treadmillGameSubpaths, &AppGlobal::treadmillGameABNames, &AppGlobal::moreGameSubpaths,
          &AppGlobal::moreGameABNames})
        for (const std::string& entry : *bundles) EXPECT_EQ(entry, "");
}

TEST_F(AppStateTest, EnumerationNamesAndCodes) {
    using T = AppGlobal::DeviceType;
    // The numbers are fixed along with the names, so renumbering the enumeration fails here. The
    // last case is a value without an enumerator: its name is the number as text, so 5 gives "5".
    const std::vector<std::pair<T, std::pair<int, const char*>>> kinds = {
        {T::None, {-1, "None"}},
        {T::More, {160, "More"}},
        {T::Bicycle, {208, "Bicycle"}},
        {T::Rowing, {209, "Rowing"}},
        {T::SkiMachine, {210, "SkiMachine"}},
        {T::Treadmill, {211, "Treadmill"}},
        {static_cast<T>(5), {5, "5"}},
    };
    for (const auto& [type, expected] : kinds) {
        EXPECT_EQ(static_cast<int>(type), expected.first);
        EXPECT_EQ(AppGlobal::DeviceTypeName(type), expected.second);
    }
    using M = AppGlobal::GameMode;
    EXPECT_EQ(AppGlobal::GameModeName(M::Base), "Base");
    EXPECT_EQ(AppGlobal::GameModeName(M::Single), "Single");
    EXPECT_EQ(AppGlobal::GameModeName(M::Multi), "Multi");
    EXPECT_EQ(AppGlobal::GameModeName(M::Coach), "Coach");
}

TEST_F(AppStateTest, NamePrefixes) {
    // The prefixes are C strings; EXPECT_STREQ compares their characters, where EXPECT_EQ would
    // compare the pointers.
    EXPECT_STREQ(AppGlobal::RowingBaseName, "KelvoYN_HC");
    EXPECT_STREQ(AppGlobal::BicycleBaseName, "KelvoYN_PT");
    EXPECT_STREQ(AppGlobal::BicycleBaseName2, "KelvoYN_WT");
    EXPECT_STREQ(AppGlobal::SkiMachineBaseName, "KelvoYN_HX");
    EXPECT_STREQ(AppGlobal::TreadmillBaseName, "KelvoranYN_JSH");
}

TEST_F(AppStateTest, SettingsFileConfiguresTheStateAndIsNeverLogged) {
    WriteSettings(R"({"appkey": "ABCDEFGHIJKL1+M", "specialAccount": "13800000000",
                      "backendHost": "127.0.0.1:8080", "customerServicePhone": "400-000-0000"})");
    // SetUp's reset ran before this file was written, so a second one is needed to read it.
    AppGlobal::ResetToDefaults();
    EXPECT_EQ(AppGlobal::appkey, "ABCDEFGHIJKL1+M");
    EXPECT_EQ(AppGlobal::specialAccount, "13800000000");
    EXPECT_EQ(AppGlobal::abDownloadUrl, "http://127.0.0.1:8080/PelmarSports/AssetBundles/Android/");
    // The phone number from the settings is appended to the fixed prefix of the question.
    EXPECT_EQ(ConstString::IfDeleteAccount(),
              std::string(ConstString::IfDeleteAccountPrefix) + "400-000-0000");
    for (const char* secret : {"ABCDEFGHIJKL1+M", "13800000000", "400-000-0000"})
        EXPECT_FALSE(LogMentions(secret));
}

// Both settings are present and the address wins. It brings its own scheme, so https is kept and
// only the bundle path is appended.
TEST_F(AppStateTest, BackendAddressSettingTakesPrecedenceOverTheHost) {
    WriteSettings(R"({"backendHost": "plain.example", "backendAddress": "https://secure.example"})");
    AppGlobal::ResetToDefaults();
    EXPECT_EQ(AppGlobal::abDownloadUrl, "https://secure.example/PelmarSports/AssetBundles/Android/");
}

// Two kinds of fault are told apart: a file that is no JSON object as a whole, and one whose
// "appkey" has the wrong type. An unknown key is no fault and passes without a warning. An
// existing but empty file counts as broken, unlike a missing one.
TEST_F(AppStateTest, BrokenSettingsGiveDefaultsWithAWarning) {
    struct Case {
        const char* text;
        const char* warning;  // "" for none
        const char* appkey;
    };
    const std::vector<Case> cases = {
        {"{ not json", "is not a JSON object", AppSettings::kDefaultAppkey},
        {"[1, 2]", "is not a JSON object", AppSettings::kDefaultAppkey},
        {R"({"appkey": 12345, "specialAccount": "1"})", "\"appkey\" is not a text",
         AppSettings::kDefaultAppkey},
        {R"({"appkey": "KEY", "unknown": true})", "", "KEY"},
        {"", "is not a JSON object", AppSettings::kDefaultAppkey},
    };
    for (const Case& c : cases) {
        // Clears the warnings of the case before, which would otherwise count against a case that
        // expects none.
        log().Clear();
        WriteSettings(c.text);
        AppGlobal::ResetToDefaults();
        EXPECT_EQ(AppGlobal::appkey, c.appkey) << c.text;
        if (*c.warning) {
            EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, c.warning)) << c.text;
        } else {
            EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0) << c.text;
        }
    }
    EXPECT_FALSE(LogMentions("12345"));
}

// Something exists at the path in each case, but it is no readable settings text. The pipe is the
// delicate one: a plain open for reading waits for a writer, so a reader that did not check the
// file type first would hang here instead of failing.
TEST_F(AppStateTest, SettingsThatAreNoFileGiveDefaultsWithOneWarning) {
    const std::filesystem::path file = AppSettings::DefaultFile();
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"a folder", [&] { std::filesystem::create_directories(file / "inside"); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to nothing", [&] { std::filesystem::create_symlink(file.string() + ".gone", file); }},
        {"a link to itself", [&] { std::filesystem::create_symlink(file, file); }},
        {"bytes that are no text", [] { WriteSettings(std::string("\xFF\x00\xFE{\"appkey\":\"K\"}", 15)); }},
    };
    for (const Case& c : cases) {
        // Removes whatever the case before left, a folder with its contents or a link itself
        // without following it. The parent folder is then ensured, because the links and the pipe
        // need it to exist.
        std::filesystem::remove_all(file);
        std::filesystem::create_directories(file.parent_path());
        c.make();
        log().Clear();
        AppGlobal::ResetToDefaults();
        EXPECT_EQ(AppGlobal::appkey, AppSettings::kDefaultAppkey) << c.what;
        // Exactly one warning: the reset must neither stay silent nor report the same fault twice.
        EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1) << c.what;
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "settings file")) << c.what;
    }
    // Takes the last case's file away, so that a later reset does not read it.
    std::filesystem::remove_all(file);
}

TEST_F(AppStateTest, MissingSettingsFileIsQuietDefaults) {
    // Removing a file that is not there is no error, so this works whether or not an earlier test
    // left one.
    std::filesystem::remove(AppSettings::DefaultFile());
    AppGlobal::ResetToDefaults();
    EXPECT_EQ(AppGlobal::appkey, AppSettings::kDefaultAppkey);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
    // Without a phone number in the settings the question is just the prefix.
    EXPECT_EQ(ConstString::IfDeleteAccount(), ConstString::IfDeleteAccountPrefix);
}

}  // namespace
