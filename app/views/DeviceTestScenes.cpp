/*
 * Registers four small scenes and builds each one in code when it is asked for. A builder first
 * makes sure of the device bridge where its component talks to the device, then creates the user
 * interface if there is one, and finally wires the test component. The picture test needs no
 * bridge, and the drive test has no interface. The components do the polling themselves once the
 * scene runs.
 */
#include "app/views/DeviceTestScenes.h"

#include "app/kit/GenericButtons.h"
#include "app/kit/TipsControl.h"
#include "app/kit/ViewBuilder.h"
#include "app/views/DeviceTestComponents.h"
#include "app/views/HallControl.h"
#include "app/views/HttpTestLoader.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Each scene with an interface gets its own root, with the panel on the same object; the labels,
// buttons and templates are placed beneath it.
GameObject& UIRoot() {
    GameObject& root = GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    root.AddComponent<engine::UIPanel>();
    return root;
}

// The bridge is kept across scenes; a test scene entered from the application finds it.
void EnsureBridge(bool overlay) {
    // Looking by name first keeps a second bridge from being made. A new instance is given exactly
    // that name, so that the next search finds it.
    GameObject* bridge = GameObject::Find(KelvoDeviceAndroid::kObjectName);
    if (!bridge) {
        bridge = engine::Templates::Instantiate(KelvoDeviceAndroid::kObjectName);
        if (bridge)
            bridge->SetName(KelvoDeviceAndroid::kObjectName);
    }
    // The overlay is only ever switched on here. Passing false leaves an existing bridge's setting
    // as it was, so an overlay turned on by the data monitor's scene stays on in the scale scene.
    if (bridge && overlay)
        if (auto* device = bridge->GetComponent<KelvoDeviceAndroid>())
            device->showgui = true;
}

void ScaleButton(engine::Transform& parent, const char* name, float x, const char* caption,
                 TestLaLiCheng& monitor, const char* method) {
    // The two callers pass x as -200 and 200; with a width of 340 the buttons cover -370 to -30
    // and 30 to 370, leaving a gap of 60.
    GameObject& button = ViewBuilder::Node(name, parent, Vector3(x, -600, 0));
    ViewBuilder::Sprite(button, "button", 340, 120, 2);
    ViewBuilder::TouchArea(button);
    ViewBuilder::Label(ViewBuilder::Node("Label", button.transform()), caption, 320, 100, 3,
                       FontSizes::kCaption);
    // The click is bound by method name, so the string must match one that
    // TestLaLiCheng::RegisterMethods adds to its table.
    button.AddComponent<EventButton>().events.Add(monitor, method);
}

}  // namespace

void DeviceTestScenes::Register() {
    engine::SceneManager::Register(testData, &BuildTestData);
    engine::SceneManager::Register(testLaLiCheng, &BuildTestLaLiCheng);
    engine::SceneManager::Register(testScene, &BuildTestScene);
    engine::SceneManager::Register(testTexture, &BuildTestTexture);
}

void DeviceTestScenes::BuildTestData() {
    EnsureBridge(/*overlay=*/true);
    GameObject& root = UIRoot();
    // The message layer is made before the hall, which shows its loading and failure messages
    // through TipsControl::Instance and leaves them out when there is none.
    engine::Templates::Instantiate(TipsControl::kTemplate, &root.transform());
    // Made before the monitor, so the hall has started when the monitor chooses the kind.
    engine::Templates::Instantiate(HallControl::kTemplate, &root.transform());
    GameObject::Create("TestData").AddComponent<TestData>();
}

void DeviceTestScenes::BuildTestLaLiCheng() {
    EnsureBridge(/*overlay=*/false);
    GameObject& root = UIRoot();
    // The monitor stands outside the interface root and is made first, because the label is stored
    // in it and both buttons need a reference to it.
    auto& monitor = GameObject::Create("TestLaLiCheng").AddComponent<TestLaLiCheng>();
    GameObject& label = ViewBuilder::Node("DataLabel", root.transform(), Vector3(0, 200, 0));
    monitor.dataLabel = &ViewBuilder::Label(label, "", 1000, 800, 1, FontSizes::kBody);
    ScaleButton(root.transform(), "ConnectButton", -200, "Connect", monitor, "Connect");
    ScaleButton(root.transform(), "DisconnectButton", 200, "Disconnect", monitor, "Disconnect");
}

void DeviceTestScenes::BuildTestScene() {
    EnsureBridge(/*overlay=*/false);
    GameObject::Create("Boat").AddComponent<TestScene>();
}

void DeviceTestScenes::BuildTestTexture() {
    GameObject& root = UIRoot();
    GameObject& picture = ViewBuilder::Node("Texture", root.transform());
    auto& texture = picture.AddComponent<engine::UITexture>();
    // The height of 100 is only a start value; TestTexture replaces it once the picture has
    // arrived.
    texture.SetDimensions(600, 100);
    auto& test = picture.AddComponent<TestTexture>();
    // TestTexture::Start hands both fields to the loader, so they have to be filled in before it
    // runs.
    test.texture = &texture;
    test.url = HttpTestLoader::Current().pictureUrl;
}
