// Content bundles from the hall and from a scene's own buttons: download with its dialog, the
// check before a bundle is kept, loading it before its scene, releasing it, and a broken bundle
// deleted and downloaded again.

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "app/kit/AssetBundleControl.h"
#include "app/kit/DownloadABControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleFile.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/app/views/hall/HallTest.h"
#include "tests/support/http/WebSteps.h"

namespace {

using engine::testing::ScriptedReply;
using engine::testing::StepWebUntil;

// Starts modes through the hall and through DownloadABControl while a test server hands out
// bundles packed in memory. The fixture points the first rowing entry of the scene tables at one
// bundle, so Base on a rowing machine needs that bundle's file: without it the download dialog
// opens, with it the bundle is loaded and then its scene. Tests queue replies with Serve or plant
// a file at LocalFile(), then step frames until the download flag drops or the scene changes.
// AppGlobal::ab holds the loaded bundle across these steps, so the tests check it together with
// the file on disk.
constexpr const char* kScene = "BoatBundleScene";
constexpr const char* kSubpath = "boat/";
constexpr const char* kBundle = "boatbase.bundle";

class HallBundleTest : public HallTest {
protected:
    void SetUp() override {
        HallTest::SetUp();
        // The bundle packed by Bytes() lists an object called BundleBoat. This template gives that
        // name something to build, and the first test looks for the built object once the scene is
        // up.
        engine::Templates::Register("BundleBoat", [](engine::Transform* parent) -> engine::GameObject& {
            return engine::GameObject::Create("BundleBoat", parent);
        });
        // The three tables are read with the same index, so scene, subpath and bundle name must be
        // set together. Entry 0 is the one that Base uses.
        AppGlobal::rowingGameScene[0] = kScene;
        AppGlobal::rowingGameSubpaths[0] = kSubpath;
        AppGlobal::rowingGameABNames[0] = kBundle;
    }

    // Gives a bundle with one scene. Another scene name makes a bundle that is intact but of no
    // use to the mode. Repeated calls must give equal bytes, because the tests compare the stored
    // file with a fresh Bytes().
    static std::string Bytes(const std::string& scene = kScene) {
        return engine::BundleFile::Pack({{scene, {{"BundleBoat", ""}}}});
    }
    // Flips the lowest bit of the third byte from the end, so 0x41 would become 0x40. The length
    // and the start of the file stay as they were, and the bundle is refused for its checksum, not
    // for its format. The input must have at least three bytes.
    static std::string Corrupt(std::string bytes) {
        bytes[bytes.size() - 3] ^= 0x01;
        return bytes;
    }
    // Replies for the one path queue up: several calls before the first request answer successive
    // downloads in the order of the calls.
    void Serve(ScriptedReply reply) {
        server.Answer(std::string("/PelmarSports/AssetBundles/Android/") + kSubpath + kBundle,
                      std::move(reply));
    }
    // The same subpath and name serve for the server and for storage. The parts are joined as they
    // stand, so kSubpath has to bring its own slash.
    static std::string LocalFile() { return AppGlobal::abSavePath + kSubpath + kBundle; }

    // Sets the kind directly after the hall has started, which spares these tests the scan and the
    // bind.
    HallControl& HallWithRowing() {
        HallControl& view = StartHall();
        AppGlobal::deviceType = AppGlobal::DeviceType::Rowing;
        return view;
    }
    // Presses the download dialog's "下载" and steps until the hall's download is reported.
    bool Download(HallControl& view) {
        // A missing dialog ends here with false, before a click is tried. That is how a test
        // notices that StartGame took another way than offering the download.
        if (!DownloadDialogShown() || !Click(*TipsControl::Instance->downloadOkButton))
            return false;
        // The flag drops after a failed download as well as after a good one, so true means
        // finished, not succeeded. Callers check the tip or GetDownloadSuccess() for the outcome.
        return StepWebUntil([&] { return !view.download; });
    }
    // Starts the mode and steps until its scene is on screen.
    static bool EnterMode() {
        // Needs the bundle's file in storage already; otherwise StartGame would open the dialog
        // and the scene would not come.
        HallControl::Instance->StartGame(AppGlobal::GameMode::Base);
        return engine::Loop::StepUntil([] { return engine::SceneManager::activeSceneName() == kScene; }, 10);
    }
};

TEST_F(HallBundleTest, ABundleIsOfferedDownloadedCheckedLoadedAndReleased) {
    Serve({200, Bytes(), {}, "application/octet-stream"});
    HallControl& view = HallWithRowing();
    view.StartGame(AppGlobal::GameMode::Base);
    EXPECT_EQ(DownloadDialogText(), "是否要下载当前资源");
    EXPECT_EQ(TipsControl::Instance->downloadOkButton->textLabel->text(), "下载");
    EXPECT_EQ(TipsControl::Instance->downloadCancelButton->textLabel->text(), "取消");
    // The scene name is set as soon as the mode is chosen, although the hall stays on screen until
    // the bundle is there.
    EXPECT_EQ(view.gamescene, kScene);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");

    ASSERT_TRUE(Download(view));
    EXPECT_EQ(TipText(), "下载完毕");
    EXPECT_FALSE(DownloadDialogShown());
    EXPECT_FLOAT_EQ(TipsControl::Instance->downloadProgressBar->value(), 1.f);
    EXPECT_TRUE(AssetBundleControl::GetDownloadSuccess());
    EXPECT_EQ(AssetBundleControl::GetPercent(), "100%");
    EXPECT_EQ(AssetBundleControl::GetCurrentLength(), static_cast<std::int64_t>(Bytes().size()));
    EXPECT_EQ(*engine::Files::Read(LocalFile()), Bytes());
    // The temporary name must be gone after success too, which shows that the finished file was
    // moved and not copied.
    EXPECT_FALSE(engine::Files::Exists(LocalFile() + ".tmp"));
    struct stat info {};
    ASSERT_EQ(::stat(LocalFile().c_str(), &info), 0);
    // st_mode also carries the file type, so the mask keeps just the permission bits. 0600 lets
    // the owner read and write and nobody else do either.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The download does not start the mode by itself.
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
    CloseTip();

    // The same call as before now finds the file, so it shows the loading panel in place of the
    // dialog.
    view.StartGame(AppGlobal::GameMode::Base);
    EXPECT_TRUE(LoadingShown());
    ASSERT_TRUE(
        engine::Loop::StepUntil([] { return engine::SceneManager::activeSceneName() == kScene; }, 10));
    EXPECT_NE(engine::GameObject::Find("BundleBoat"), nullptr);
    ASSERT_TRUE(AppGlobal::ab);
    EXPECT_EQ(AppGlobal::ab->path(), LocalFile());

    // The application scene releases the bundle when it starts.
    engine::SceneManager::LoadScene("AppScene");
    StepFrames(2);
    EXPECT_FALSE(AppGlobal::ab);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

// Each failure has to leave storage empty, or the next round breaks: a bad file left behind would
// be loaded by StartGame, no dialog would open and Download would return false.
TEST_F(HallBundleTest, AFailedDownloadKeepsNothingAndIsOfferedAgain) {
    struct Case {
        const char* what;
        ScriptedReply reply;
        const char* logged;
    };
    // The first case fails by its status. The other two arrive with status 200, so they can be
    // refused just by the check of their content.
    const std::vector<Case> cases = {
        {"HTTP error", {404, ""}, "Download Error:HTTP"},
        {"corrupt bundle", {200, Corrupt(Bytes()), {}, "application/octet-stream"}, "fails its checksum"},
        {"not a bundle", {200, "<html>busy</html>", {}, "text/html"}, "not a bundle file"},
    };
    // Queued before the hall starts and in the order of the loop below, so that round and reply
    // match.
    for (const Case& c : cases) Serve(c.reply);
    HallControl& view = HallWithRowing();
    for (const Case& c : cases) {
        view.StartGame(AppGlobal::GameMode::Base);
        ASSERT_TRUE(Download(view)) << c.what;
        EXPECT_EQ(TipText(), "下载失败") << c.what;
        EXPECT_FALSE(AssetBundleControl::GetDownloadSuccess()) << c.what;
        EXPECT_FALSE(engine::Files::Exists(LocalFile())) << c.what;
        EXPECT_FALSE(engine::Files::Exists(LocalFile() + ".tmp")) << c.what;
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.logged)) << c.what;
        CloseTip();
    }
    view.StartGame(AppGlobal::GameMode::Base);
    EXPECT_EQ(DownloadDialogText(), "是否要下载当前资源");
}

TEST_F(HallBundleTest, ABrokenLocalBundleIsDeletedAndReplacedByANewDownload) {
    Serve({200, Bytes(), {}, "application/octet-stream"});
    // Writing the file directly passes by the check made after a download, which is the way to get
    // a broken bundle into storage.
    ASSERT_TRUE(engine::Files::WriteAtomically(LocalFile(), Corrupt(Bytes())));
    HallControl& view = HallWithRowing();
    view.StartGame(AppGlobal::GameMode::Base);
    EXPECT_TRUE(LoadingShown());
    StepFrames(2);
    EXPECT_EQ(TipText(), "加载失败");
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(AppGlobal::ab);
    // Deleting the file is what makes the second StartGame offer a download; if it stayed, each
    // start would fail on it again.
    EXPECT_FALSE(engine::Files::Exists(LocalFile()));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
    CloseTip();

    view.StartGame(AppGlobal::GameMode::Base);
    ASSERT_TRUE(Download(view));
    EXPECT_EQ(TipText(), "下载完毕");
    EXPECT_TRUE(EnterMode());
}

// The bundle itself is sound, so the failure comes after it has been opened. Both the global
// pointer and the engine's list must then be cleared, or the unused bundle would stay loaded.
TEST_F(HallBundleTest, ABundleWithoutTheModesSceneFailsToLoadAndIsReleased) {
    ASSERT_TRUE(engine::Files::WriteAtomically(LocalFile(), Bytes("SomeOtherScene")));
    HallControl& view = HallWithRowing();
    view.StartGame(AppGlobal::GameMode::Base);
    StepFrames(2);
    EXPECT_EQ(TipText(), "加载失败");
    EXPECT_FALSE(AppGlobal::ab);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "AppScene");
}

TEST_F(HallBundleTest, LoadingASecondBundleReleasesTheFirst) {
    const std::string first = AppGlobal::abSavePath + "first.bundle";
    const std::string second = AppGlobal::abSavePath + "second.bundle";
    ASSERT_TRUE(engine::Files::WriteAtomically(first, Bytes("FirstScene")));
    ASSERT_TRUE(engine::Files::WriteAtomically(second, Bytes("SecondScene")));
    engine::GameObject& owner = engine::GameObject::Create("Owner");
    // The routines run on this object's component. It has to outlive the change to FirstScene,
    // because the second load is started from it afterwards.
    engine::DontDestroyOnLoad(owner);
    auto& component = owner.AddComponent<DownloadABControl>();

    component.StartRoutine(AssetBundleControl::LoadFromFile("", "first.bundle", "FirstScene"));
    StepFrames(2);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "FirstScene");
    // Keeps the first bundle object reachable after AppGlobal::ab has moved on, so that its
    // loaded() can still be asked.
    const std::shared_ptr<engine::AssetBundle> loadedFirst = AppGlobal::ab;
    ASSERT_TRUE(loadedFirst);

    component.StartRoutine(AssetBundleControl::LoadFromFile("", "second.bundle", "SecondScene"));
    // Checked before a frame is stepped: the first bundle is released as soon as the second
    // routine starts, not when the second scene appears.
    EXPECT_FALSE(loadedFirst->loaded());
    StepFrames(2);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "SecondScene");
    EXPECT_EQ(AppGlobal::ab->path(), second);
    EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
}

TEST_F(HallBundleTest, ASceneButtonStartsDirectlyOrFromItsBundle) {
    Serve({200, Bytes(), {}, "application/octet-stream"});
    StartHall();
    auto& control = engine::GameObject::Create("SceneButtons").AddComponent<DownloadABControl>();

    // Without a scene name the button ends in a tip, even though a subpath and a bundle name are
    // given.
    control.StartGame("", "城市划船", kSubpath, kBundle);
    EXPECT_EQ(TipText(), "该功能暂未开放");
    CloseTip();

    control.StartGame(kScene, "城市划船", kSubpath, kBundle);
    EXPECT_EQ(DownloadDialogText(), "是否要下载 城市划船");
    ASSERT_TRUE(Click(*TipsControl::Instance->downloadOkButton));
    EXPECT_TRUE(control.download);
    // The connect view is hidden for the length of the download and must come back when it ends,
    // as checked after the wait.
    EXPECT_TRUE(plugin->connectViewHidden());
    // "下载" locks both buttons while the download runs.
    EXPECT_FALSE(TipsControl::Instance->downloadOkButton->isEnabled());
    EXPECT_FALSE(TipsControl::Instance->downloadCancelButton->isEnabled());
    ASSERT_TRUE(StepWebUntil([&] { return !control.download; }));
    EXPECT_FALSE(plugin->connectViewHidden());
    EXPECT_EQ(TipText(), "下载完毕");
    CloseTip();

    control.StartGame(kScene, "城市划船", kSubpath, kBundle);
    ASSERT_TRUE(
        engine::Loop::StepUntil([] { return engine::SceneManager::activeSceneName() == kScene; }, 10));

    // Without a bundle the scene loads directly, storage untouched.
    auto& next = engine::GameObject::Create("SceneButtons").AddComponent<DownloadABControl>();
    // The empty subpath is what says that there is no bundle; the bundle name is still passed and
    // has no effect.
    next.StartGame("BoatGameSceneSelect", "城市划船", "", kBundle);
    Step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "BoatGameSceneSelect");
}

TEST_F(HallBundleTest, CancellingTheDownloadDialogDoesNothing) {
    HallControl& view = HallWithRowing();
    view.StartGame(AppGlobal::GameMode::Base);
    ASSERT_TRUE(Click(*TipsControl::Instance->downloadCancelButton));
    // Gives a download started by mistake a second to reach the server before the requests are
    // searched.
    StepSeconds(1.f);
    EXPECT_FALSE(DownloadDialogShown());
    EXPECT_FALSE(view.download);
    // The hall sends requests of its own, so the test looks for bundle paths and does not expect
    // an empty list.
    for (const auto& request : server.requests())
        EXPECT_EQ(request.path.find("AssetBundles"), std::string::npos) << request.path;
    EXPECT_EQ(AssetBundleControl::GetPercent(), "0%");
}

}  // namespace
