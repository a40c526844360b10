/*
 * Writes small scene bundles to disk, loads them and checks which scenes and objects they provide.
 * A loaded bundle adds its scene names to SceneManager, and switching to such a scene builds its
 * objects from templates registered by name. Loaded bundles, scene names and templates are global
 * state, so a bundle has to be unloaded, or the loop reset, before its scene names are free again.
 * Refused or damaged files must leave that state unchanged.
 */
#include <string>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleFile.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AssetBundle;
using engine::BundleFile;
using engine::GameObject;
using engine::SceneManager;

// Gives each test a "Boat" template with a "Hull" child, and the application scene "Home" as the
// active one.
class AssetBundleTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, since the registrations and the scene load below build on
        // the engine it prepares.
        EngineTest::SetUp();
        engine::Templates::Register("Boat", [](engine::Transform* parent) -> GameObject& {
            GameObject& boat = GameObject::Create("Boat", parent);
            GameObject::Create("Hull", &boat.transform());
            return boat;
        });
        SceneManager::Register("Home", [] { GameObject::Create("HomeRoot"); });
        ASSERT_TRUE(SceneManager::LoadSceneImmediately("Home"));
    }

    // Writes a bundle of these scenes, each with a boat named "<scene>Boat", and returns its path.
    std::string WriteBundle(const std::string& file, const std::vector<std::string>& scenes) {
        std::vector<engine::BundleScene> described;
        // Each entry pairs a template name with the name of the object made from it: scene "Lake"
        // holds a "Boat" called "LakeBoat". The distinct names let a test tell which scene built
        // the boat.
        for (const std::string& scene : scenes) described.push_back({scene, {{"Boat", scene + "Boat"}}});
        const std::string path = dataFolder() + "/" + file;
        // EXPECT is used because ASSERT returns without a value on failure and so cannot stand in
        // a function that returns a string.
        EXPECT_TRUE(engine::Files::WriteAtomically(path, BundleFile::Pack(described)));
        return path;
    }

    // LoadScene only requests the switch; the step that follows carries it out. Looking for the
    // scene's objects before that step would still see the old scene.
    static void LoadAndSwitch(const std::string& scene) {
        SceneManager::LoadScene(scene);
        Step();
    }
};

TEST_F(AssetBundleTest, ScenesOfALoadedBundleLoadByName) {
    EXPECT_FALSE(SceneManager::Has("Lake"));
    const auto bundle = AssetBundle::LoadFromFile(WriteBundle("lake.bundle", {"Lake", "River"}));
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->loaded());
    EXPECT_EQ(bundle->sceneNames(), (std::vector<std::string>{"Lake", "River"}));
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);

    LoadAndSwitch("River");
    EXPECT_EQ(SceneManager::activeSceneName(), "River");
    GameObject* boat = GameObject::Find("RiverBoat");
    ASSERT_NE(boat, nullptr);
    // The bundle names only the template, so finding the child shows that the template function
    // really ran.
    EXPECT_NE(boat->transform().Find("Hull"), nullptr);
    EXPECT_EQ(GameObject::Find("HomeRoot"), nullptr);
}

TEST_F(AssetBundleTest, UnloadedBundleBuildsNothingAndCanDestroyWhatItMade) {
    const auto bundle = AssetBundle::LoadFromFile(WriteBundle("lake.bundle", {"Lake"}));
    ASSERT_TRUE(bundle);
    LoadAndSwitch("Lake");
    ASSERT_NE(GameObject::Find("LakeBoat"), nullptr);

    // With true, the objects made from the bundle are destroyed too. The step comes before the
    // checks so that the destruction has taken effect.
    bundle->Unload(true);
    Step();
    EXPECT_FALSE(bundle->loaded());
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_EQ(GameObject::Find("LakeBoat"), nullptr);

    // The scene is requested again although its bundle is gone. The switch builds no boat and logs
    // an error, so a caller sees an empty scene, not a crash.
    LoadAndSwitch("Lake");
    EXPECT_EQ(GameObject::Find("LakeBoat"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "the bundle that holds it is not loaded"));

    // Loaded again, the same file serves its scene again.
    ASSERT_TRUE(AssetBundle::LoadFromFile(bundle->path()));
    LoadAndSwitch("Lake");
    EXPECT_NE(GameObject::Find("LakeBoat"), nullptr);
}

TEST_F(AssetBundleTest, UnloadKeepingObjectsLeavesTheSceneAsItIs) {
    const auto bundle = AssetBundle::LoadFromFile(WriteBundle("lake.bundle", {"Lake"}));
    ASSERT_TRUE(bundle);
    LoadAndSwitch("Lake");
    // With false, only the bundle goes; objects already built from it stay in the scene, even
    // after the next step.
    bundle->Unload(false);
    Step();
    EXPECT_NE(GameObject::Find("LakeBoat"), nullptr);
}

TEST_F(AssetBundleTest, LoadsThatWouldClashAreRefused) {
    // The returned pointer is dropped at once, yet the bundle stays loaded, as the count of 1
    // further down shows. Letting go of the pointer is no substitute for Unload.
    ASSERT_TRUE(AssetBundle::LoadFromFile(WriteBundle("lake.bundle", {"Lake"})));
    struct Case {
        const char* what;
        std::vector<std::string> scenes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a scene of a loaded bundle", {"Pond", "Lake"}, "already loaded from another bundle"},
        {"a scene of the application", {"Home"}, "part of the application"},
    };
    for (const Case& c : cases) {
        // Clearing the log ties each reason to its own case, so a message left by an earlier load
        // cannot satisfy the check.
        log().Clear();
        EXPECT_FALSE(AssetBundle::LoadFromFile(WriteBundle("other.bundle", c.scenes))) << c.what;
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.reason)) << c.what;
    }
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
    // "Pond" clashes with nothing and comes before "Lake" in its bundle, but must not be
    // registered either: a bundle is taken whole or not at all.
    EXPECT_FALSE(SceneManager::Has("Pond"));

    // Once the first bundle is unloaded its names are free, so the pair refused above now loads.
    AssetBundle::UnloadAllAssetBundles(true);
    EXPECT_TRUE(AssetBundle::LoadFromFile(WriteBundle("other.bundle", {"Pond", "Lake"})));
}

TEST_F(AssetBundleTest, MissingAndBrokenFilesLoadNothing) {
    EXPECT_FALSE(AssetBundle::LoadFromFile(dataFolder() + "/none.bundle"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "cannot be read"));

    const std::string path = WriteBundle("lake.bundle", {"Lake"});
    std::string bytes = *engine::Files::Read(path);
    // Flipping one bit of the last byte keeps the file's length, so the damage has to be found by
    // the checksum.
    bytes.back() ^= 0x01;
    ASSERT_TRUE(engine::Files::WriteAtomically(path, bytes));
    EXPECT_FALSE(AssetBundle::LoadFromFile(path));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "fails its checksum"));
    EXPECT_FALSE(SceneManager::Has("Lake"));
}

TEST_F(AssetBundleTest, AnAwaitedLoadResumesInTheNextFrame) {
    const std::string path = WriteBundle("lake.bundle", {"Lake"});
    struct Loader : engine::Component {
        std::shared_ptr<AssetBundle> bundle;
        long long resumedFrame = -1;
        // The file name is taken by value, so the coroutine keeps its own copy while it is
        // suspended; a reference could outlive the caller's string.
        engine::Routine Load(std::string file) {
            const engine::AssetBundleCreateRequest request = AssetBundle::LoadFromFileAsync(file);
            // The request is awaited first and its bundle read afterwards, when the load has
            // finished.
            co_await request;
            bundle = request.assetBundle();
            resumedFrame = engine::Time::frameCount();
        }
    };
    auto& loader = GameObject::Create("Loader").AddComponent<Loader>();
    const long long started = engine::Time::frameCount();
    loader.StartRoutine(loader.Load(path));
    // The routine has already run up to its await but must not have passed it, so the bundle is
    // still unset until the next frame.
    EXPECT_FALSE(loader.bundle);
    Step();
    ASSERT_TRUE(loader.bundle);
    EXPECT_EQ(loader.resumedFrame, started + 1);
}

TEST_F(AssetBundleTest, AResetUnloadsEverything) {
    ASSERT_TRUE(AssetBundle::LoadFromFile(WriteBundle("lake.bundle", {"Lake"})));
    // The reset must clear both the list of loaded bundles and the scene names they added; a name
    // left behind would make the second load fail as a clash.
    engine::Loop::Reset();
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_FALSE(SceneManager::Has("Lake"));
    // A fresh registration of the name does not count as the application's own.
    ASSERT_TRUE(AssetBundle::LoadFromFile(WriteBundle("lake2.bundle", {"Lake"})));
}

}  // namespace
