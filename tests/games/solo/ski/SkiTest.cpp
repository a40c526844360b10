/*
 * Drives the running application for the ski tests: it loads scenes, binds the machine, sends keys
 * and finds widgets by path. Shown(), Text() and the header's Get() go through Object(), which
 * searches the live objects on every call, so a path is resolved against the scene of that moment.
 * StartApp(), Enter() and Press() run frames themselves, so their effects can be checked right
 * after they return. A path that leads nowhere throws, which ends the test rather than reading as
 * hidden.
 */
#include "tests/games/solo/ski/SkiTest.h"

#include <stdexcept>

#include "app/views/AppScene.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/SimulatedMachine.h"

void SkiTest::StartApp() {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    Step();
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
}

void SkiTest::BindSkiMachine() {
    plugin->link().SetAutoScan(false);
    engine::testing::BindSimulatedMachine("KelvoYN_HX");
}

void SkiTest::Enter(const std::string& scene) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(scene));
    Step();
}

void SkiTest::Press(engine::KeyCode key) {
    engine::Input::SetKey(key, true);
    Step();
    engine::Input::SetKey(key, false);
    Step();
}

engine::GameObject& SkiTest::Object(const std::string& path) {
    // Without a slash find() gives npos and the whole path is the root's name; "UI Root/Go" splits
    // into the root "UI Root" and the rest "Go".
    const std::string rootName = path.substr(0, path.find('/'));
    for (const auto& object : engine::Runtime::Get().objects()) {
        // Only roots that are not about to be destroyed count, so a root on its way out is not
        // mistaken for its successor of the same name.
        if (object->transform().parent() || object->name() != rootName || object->destroyRequested())
            continue;
        if (rootName == path)
            return *object;
        // The + 1 skips the slash. If the rest is not found under this root, the search goes on to
        // the next root of that name.
        if (engine::Transform* found = object->transform().Find(path.substr(rootName.size() + 1)))
            return found->gameObject();
    }
    throw std::runtime_error("no object " + path);
}

bool SkiTest::Shown(const std::string& path) {
    return Object(path).activeInHierarchy();
}

std::string SkiTest::Text(const std::string& path) {
    return Get<engine::UILabel>(path).text();
}
