#include "tests/games/solo/ski/SkiTest.h"

#include <stdexcept>

#include "app/views/AppScene.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Loop.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

void SkiTest::StartApp() {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately(AppScene::kName));
    Step();
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
}

void SkiTest::BindSkiMachine() {
    plugin->link().SetAutoScan(false);
    KelvoDeviceAndroid::ConnectDevice(KelvoDeviceAndroid::HardwareType::BLE);
    KelvoDeviceAndroid::ScanBluetoothDevice(true);
    std::string address;
    ASSERT_TRUE(engine::Loop::StepUntil(
        [&] {
            const auto names = KelvoDeviceAndroid::GetBluetoothDeviceNameList();
            const auto addresses = KelvoDeviceAndroid::GetBluetoothDeviceAddressList();
            for (std::size_t i = 0; names && addresses && i < names->size(); ++i)
                if ((*names)[i].rfind("KelvoYN_HX", 0) == 0)
                    address = (*addresses)[i];
            return !address.empty();
        },
        600));
    KelvoDeviceAndroid::ScanBluetoothDevice(false);
    KelvoDeviceAndroid::ConnectBluetoothDevice(address);
    ASSERT_TRUE(engine::Loop::StepUntil(
        [] {
            KelvoDeviceAndroid::GetConnect();
            return KelvoGlobal::connect;
        },
        600));
    KelvoGlobal::isConnecting = false;
    KelvoDeviceAndroid::GetDeviceType();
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
    const std::string rootName = path.substr(0, path.find('/'));
    for (const auto& object : engine::Runtime::Get().objects()) {
        if (object->transform().parent() || object->name() != rootName || object->destroyRequested())
            continue;
        if (rootName == path)
            return *object;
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
