// Drawing one frame with SDL's software renderer, in milliseconds: "AppScene" with the hall open
// (portrait 1080 × 1920), a busier portrait screen of about a hundred widgets, half of them labels,
// and a game scene of 200 objects seen through its camera (landscape 1920 × 1080) with name tags
// and a small head-up display. The budget is a quarter of a 60 Hz frame: under 4 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/state/AppGlobal.h"
#include "app/state/AppPrefs.h"
#include "app/views/AppScene.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HostBridge.h"
#include "standins/plugin/SimulatedPlugin.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The name serves both as the object's name and as the sprite's. The position is local to the
// parent, and callers give a backdrop a lower depth than the widgets placed on it.
void Sprite(Transform& parent, const std::string& name, const Vector3& at, int width, int height, int depth) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    auto& sprite = object.AddComponent<engine::UISprite>();
    sprite.SetSpriteName(name);
    sprite.SetDimensions(width, height);
    sprite.SetDepth(depth);
}

// The box is 10 units taller than the font size, so a size of 48 gives a height of 58.
void Label(Transform& parent, const std::string& text, const Vector3& at, int width, int size, int depth) {
    GameObject& object = GameObject::Create("Label", &parent);
    object.transform().SetLocalPosition(at);
    auto& label = object.AddComponent<engine::UILabel>();
    label.SetText(text);
    label.SetDimensions(width, size + 10);
    label.SetFontSize(size);
    label.SetDepth(depth);
}

// Positions count from the middle of the 1080 × 1920 screen. The header at y = 880, 160 high,
// therefore spans 800 to 960 and ends at the top edge.
void BuildBusyScreen() {
    GameObject& root = GameObject::Create("UI Root");
    root.AddComponent<engine::UIRoot>();
    Transform& r = root.transform();
    Sprite(r, "hall_bg", Vector3(0, 0, 0), 1080, 1920, 0);
    Sprite(r, "hall_header", Vector3(0, 880, 0), 1080, 160, 1);
    Label(r, "运动大厅", Vector3(0, 880, 0), 600, 48, 2);
    Label(r, "[ffcc00]在线[-] 张三", Vector3(380, 880, 0), 280, 32, 2);
    for (int i = 0; i < 4; ++i) {
        // Four columns centred at -405, -135, 135 and 405. Cards 250 wide leave gaps of 20 and
        // stay within ±540.
        const float x = -405.f + 270.f * static_cast<float>(i);
        Sprite(r, "machine_card", Vector3(x, 620, 0), 250, 300, 1);
        Sprite(r, "machine_icon" + std::to_string(i), Vector3(x, 660, 0), 160, 160, 2);
        Label(r,
              i == 0   ? "划船机"
              : i == 1 ? "单车"
              : i == 2 ? "滑雪机"
                       : "跑步机",
              Vector3(x, 520, 0), 240, 36, 3);
    }
    Sprite(r, "connect_bar", Vector3(0, 400, 0), 1000, 100, 1);
    Label(r, "未连接设备,点击扫描", Vector3(-100, 400, 0), 700, 36, 2);
    Sprite(r, "scan_button", Vector3(380, 400, 0), 200, 80, 2);
    Label(r, "扫描", Vector3(380, 400, 0), 180, 36, 3);
    GameObject& modes = GameObject::Create("Modes", &r);
    // With the region read as centre and size, it spans y from -600 to 300. The first row of
    // buttons (150 to 350) and the fifth (-730 to -530) cross its edges and the sixth lies wholly
    // outside, so the frame includes clipping work.
    auto& panel = modes.AddComponent<engine::UIPanel>();
    panel.SetClipping(engine::UIPanel::Clipping::SoftClip);
    panel.SetBaseClipRegion(engine::Vector2(0, -150), engine::Vector2(1080, 900));
    for (int i = 0; i < 12; ++i) {
        const float x = i % 2 == 0 ? -265.f : 265.f;
        // Integer division puts two buttons in each row: i = 5 is the right-hand one of the third
        // row, at y = 250 - 440 = -190.
        const float y = 250.f - 220.f * static_cast<float>(i / 2);
        Sprite(modes.transform(), "mode_button", Vector3(x, y, 0), 500, 200, 1);
        Sprite(modes.transform(), "mode_icon" + std::to_string(i), Vector3(x - 160, y, 0), 120, 120, 2);
        Label(modes.transform(), "模式 " + std::to_string(i + 1), Vector3(x + 40, y + 30, 0), 300, 40, 3);
        Label(modes.transform(), "[aaaaaa]今日 12.5 km · 320 kcal[-]", Vector3(x + 40, y - 30, 0), 300, 26,
              3);
    }
    Sprite(r, "tab_bar", Vector3(0, -900, 0), 1080, 120, 4);
    for (int i = 0; i < 5; ++i) {
        // Five columns of 216 fill the width of 1080 exactly, with the outer centres at ±432.
        const float x = -432.f + 216.f * static_cast<float>(i);
        Sprite(r, "tab_icon" + std::to_string(i), Vector3(x, -885, 0), 70, 70, 5);
        Label(r,
              i == 0   ? "大厅"
              : i == 1 ? "记录"
              : i == 2 ? "圈子"
              : i == 3 ? "商城"
                       : "我的",
              Vector3(x, -935, 0), 160, 26, 5);
    }
}

// The camera stands 6 up and 12 behind the first row and looks slightly down along +z, the
// direction in which the rows recede.
void BuildGame(int objects) {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition(Vector3(0, 6, -12));
    eye.transform().LookAt(Vector3(0, 0, 30));
    for (int i = 0; i < objects; ++i) {
        GameObject& object = GameObject::Create("Object" + std::to_string(i));
        // Rows of ten, 4 apart across and 6 apart in depth: object 57 stands at x = 7 * 4 - 18 =
        // 10 and z = 5 * 6 = 30.
        object.transform().SetPosition(
            Vector3(static_cast<float>(i % 10) * 4.f - 18.f, 0, static_cast<float>(i / 10) * 6.f));
        // Shapes alternate by index, and the collider is the only component added to the object
        // itself. A box is a trigger only where i divides by both 3 and 10, so at 0, 30, 60 and so
        // on.
        switch (i % 3) {
            case 0:
                object.AddComponent<engine::BoxCollider>().SetIsTrigger(i % 10 == 0);
                break;
            case 1:
                object.AddComponent<engine::SphereCollider>();
                break;
            default:
                object.AddComponent<engine::CapsuleCollider>();
                break;
        }
        // One object in each row of ten, the second, carries a name 2 units above its origin.
        if (i % 10 == 1) {
            GameObject& tag = GameObject::Create("Name", &object.transform());
            tag.transform().SetLocalPosition(Vector3(0, 2, 0));
            tag.AddComponent<engine::TextMesh>().SetText("选手" + std::to_string(i));
        }
    }
    GameObject& hud = GameObject::Create("HUD");
    hud.AddComponent<engine::UIRoot>();
    for (int i = 0; i < 10; ++i) {
        // Ten panels 170 wide at a pitch of 186 run from -840 to 834, leaving gaps of 16.
        const float x = -840.f + 186.f * static_cast<float>(i);
        Sprite(hud.transform(), "hud_panel", Vector3(x, 480, 0), 170, 90, 1);
        Label(hud.transform(), std::to_string(i * 13) + " m", Vector3(x, 480, 0), 160, 32, 2);
    }
}

// The caller must have set the resolution and built the scene already. The timed loop never steps
// the engine, so it redraws one unchanging scene and counts drawing alone. The fonts are declared
// before the renderer that is given them, so they outlive it. The closing reset clears the scene
// for the next benchmark.
void Measure(benchmark::State& state) {
    engine::FontLibrary fonts;
    engine::FrameRenderer renderer(fonts);
    renderer.Render();  // the first frame makes the canvas and renders every text once
    for (auto _ : state) renderer.Render();
    engine::Loop::Reset();
}

void BM_DrawAppSceneHall(benchmark::State& state) {
    engine::Loop::Reset();
    // mkdtemp writes the unique name over the X's, so this has to be a writable array; it returns
    // null if no folder can be made.
    char folder[] = "/tmp/pelmar-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // Set before the preferences and the scene load, so that whatever goes under the persistent
    // path lands in the throwaway folder.
    engine::Application::SetPersistentDataPath(folder);
    engine::HostBridge::Install(std::make_shared<standins::SimulatedPlugin>());
    // A stored login opens the hall.
    engine::Prefs::SetInt(AppPrefs::LoginState, 1);
    engine::Prefs::SetInt(AppPrefs::Agreement, 1);
    AppGlobal::ResetToDefaults();
    engine::Screen::SetResolution(1080, 1920);
    AppScene::Register();
    engine::SceneManager::LoadSceneImmediately(AppScene::kName);
    // Runs one second of engine time so that the scene can start up; Measure would otherwise draw
    // it as it stood straight after loading.
    engine::Loop::StepFor(1.f);
    Measure(state);
    // Comes after Measure, whose reset has by then ended the scene that was using the folder.
    std::filesystem::remove_all(folder);
}

void BM_DrawBusyScreen(benchmark::State& state) {
    engine::Loop::Reset();
    engine::Screen::SetResolution(1080, 1920);
    BuildBusyScreen();
    Measure(state);
}

void BM_DrawGameScene(benchmark::State& state) {
    engine::Loop::Reset();
    engine::Screen::SetResolution(1920, 1080);
    BuildGame(static_cast<int>(state.range(0)));
    Measure(state);
}

}  // namespace

BENCHMARK(BM_DrawAppSceneHall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond);
// The 200 reaches BuildGame through state.range(0) and gives 20 rows and 20 name tags.
BENCHMARK(BM_DrawGameScene)->Arg(200)->Unit(benchmark::kMillisecond);
