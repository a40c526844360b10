/*
 * Takes the scene from entry to exit by way of a few flags. InitGame resets the world state, then
 * Update waits until TamsuGlobal::startPoint is no longer negative and places the avatar once,
 * which also lets GameClient begin to report its pose. The physics step reads the machine for as
 * long as the client leaves control with the user. Escape and the quit handlers all lead to
 * SaveAndBack, which acts once; when it uploads, it also halts both update loops until the scene
 * changes.
 */
#include "games/online/partner/GameControl.h"

#include "app/backend/AppPhp.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/views/AppScene.h"
#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "games/online/partner/Client.h"
#include "games/online/partner/GameClient.h"
#include "games/online/partner/GameUIControl.h"
#include "games/online/partner/TamsuGlobal.h"
#include "games/online/partner/TamsuPhp.h"

namespace partner {
namespace {

constexpr std::int32_t kBicycle = 208;
constexpr std::int32_t kSki = 210;
constexpr std::int32_t kTreadmill = 211;

}  // namespace

// Tens hold the avatar type, units the gender digit: a bicycle with gender "2" gives 2, a ski
// machine with "1" gives 21, an unlisted device with an empty gender gives 11. InitPlayerStart
// gets the type back by dividing by 10.
std::int16_t GameControl::ModelCode(std::int32_t deviceType, const std::string& gender) {
    const int digit = gender == "2" ? 2 : 1;
    const int type = deviceType == kBicycle ? 0 : deviceType == kSki || deviceType == kTreadmill ? 2 : 1;
    return static_cast<std::int16_t>(digit + 10 * type);
}

// Types 2 and 3 share the default. The values are local to the avatar, so the camera keeps its
// place behind and above it as it turns.
engine::Vector3 GameControl::CameraOffset(int type) {
    switch (type) {
        case 0:
            return {0, 1, -2.2f};
        case 1:
            return {0, 2.3f, -7};
        default:
            return {0, 2.3f, -3.8f};
    }
}

void GameControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("LoadScene", &GameControl::LoadScene);
    table.Add("Fanhui", &GameControl::Fanhui);
    table.Add("QuitZhangHao", &GameControl::QuitZhangHao);
    table.Add("XianShi", &GameControl::XianShi);
    table.Add("Quxiao", &GameControl::Quxiao);
}

void GameControl::Awake() {
    Instance.Set(this);
}

void GameControl::OnDestroy() {
    Instance.Clear(this);
}

void GameControl::Start() {
    AppGlobal::sportEvent = kSportEvent;
    InitGame();
    if (auto* php = TamsuPhp::Instance.get())
        php->GetNotice();
}

void GameControl::InitGame() {
    KelvoDeviceAndroid::KelvoDataInit();
    connect = true;
    saved = false;
    initPlayer = false;
    // While this is false, each connect asks the server for a start point.
    Client::avatarPlaced = false;
    TamsuGlobal::playerid = 0;
    // Start points count from 0, so -1 is what keeps UpdatePlayer waiting.
    TamsuGlobal::startPoint = -1;
    TamsuGlobal::model = ModelCode(KelvoGlobal::deviceType, AppGlobal::gender);
    engine::Log::Info("partner", "TamsuGlobal.model:" + std::to_string(TamsuGlobal::model));
}

void GameControl::Update() {
    if (stopped_)
        return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        SaveAndBack();
    // Checked a second time because SaveAndBack may just have set it; the rest of the frame must
    // then not run.
    if (stopped_)
        return;
    UpdatePlayer();
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0)
        KelvoDeviceAndroid::HideSoftKeyboard();
    ShowDisconnect();
}

void GameControl::FixedUpdate() {
    if (stopped_)
        return;
    // Without control the machine is no longer read, but Update goes on, so the user can still
    // leave. The `activeSelf` test keeps the panel from being activated again in every physics
    // step.
    if (!Client::CanControl()) {
        if (OtherLogin && !OtherLogin->activeSelf())
            OtherLogin->SetActive(true);
        return;
    }
    KelvoDeviceAndroid::GetDeviceData();
    // With device type 0 only the device data is read; keys and statistics wait until a type is
    // known.
    if (KelvoGlobal::deviceType != 0) {
        KelvoDeviceAndroid::GetKeyData();
        KelvoDeviceAndroid::CalculateStatistics();
    }
}

void GameControl::UpdatePlayer() {
    if (!initPlayer && TamsuGlobal::startPoint >= 0)
        InitPlayerStart(TamsuGlobal::startPoint);
}

void GameControl::InitPlayerStart(int index) {
    if (auto* ui = GameUIControl::s_instance.get())
        ui->AddOnlineUser(TamsuGlobal::playerid, AppGlobal::username);
    const int type = TamsuGlobal::model / 10;
    // Type 3 has an avatar but no group of start points, so it appears where the scene has put it.
    if (type >= 0 && type <= 3) {
        engine::GameObject* avatar = PlayerObjs[static_cast<std::size_t>(type)].get();
        if (type <= 2) {
            const auto& group = startPoints[static_cast<std::size_t>(type)];
            if (!group.empty()) {
                const int size = static_cast<int>(group.size());
                // An index outside the group falls back to a random point: 7 in a group of 5 is
                // replaced, 4 is kept.
                if (index >= size || index < 0)
                    index = engine::Random::Range(0, size);
                const engine::GameObject* point = group[static_cast<std::size_t>(index)].get();
                if (avatar && point) {
                    engine::Vector3 at = point->transform().position();
                    if (type == 1)
                        at.y -= kBoatBelowStart;
                    avatar->transform().SetPosition(at);
                    avatar->transform().SetRotation(point->transform().rotation());
                }
            }
        }
        if (avatar) {
            avatar->SetActive(true);
            PlayerObj = avatar;
            // From here on UpdateMyPlayer has an avatar to report; without this reference it
            // returns early.
            if (gameClient)
                gameClient->Player = avatar;
            if (engine::Camera* camera = engine::Camera::main()) {
                // Parented first, because the local position and rotation set next are relative to
                // the avatar.
                camera->transform().SetParent(&avatar->transform(), false);
                camera->transform().SetLocalPosition(CameraOffset(type));
                camera->transform().SetLocalRotation(engine::Quaternion::identity());
            }
        }
    }
    // Set even when no avatar was found, so placement is tried once and not in every frame; later
    // connects then no longer ask for a start point.
    initPlayer = true;
    Client::avatarPlaced = true;
}

void GameControl::ShowDisconnect() {
    // `connect` holds the state last seen, so the tip appears only when it changes to
    // disconnected. It starts as true, so a machine missing from the outset is reported in the
    // first frame.
    if (connect && !KelvoGlobal::connect) {
        connect = false;
        if (auto* tips = TipsControl::Instance.get())
            tips->ShowTips(kDisconnectTip, kTipButton);
    } else if (!connect && KelvoGlobal::connect) {
        connect = true;
    }
}

void GameControl::SaveAndBack() {
    // Repeated presses would otherwise start a second upload and a second scene load.
    if (saved)
        return;
    saved = true;
    // With no distance there is nothing to upload, and the scene changes at once with neither tip
    // nor delay.
    if (KelvoGlobal::playerStatistics.Distance <= 0) {
        LoadScene();
        return;
    }
    if (AppPhp* php = AppPhp::Require(name()))
        StartRoutine(php->SaveStatistics());
    if (auto* tips = TipsControl::Instance.get())
        tips->ShowTips(kSavingTip, kTipButton);
    // The change of scene hangs on this timer of 1 s and not on the upload's result; it also comes
    // when there was no AppPhp to upload with.
    Invoke("LoadScene", kLoadDelay);
    stopped_ = true;
}

void GameControl::LoadScene() {
    engine::SceneManager::LoadScene(AppScene::kName);
}

void GameControl::QuitGame() {
    SaveAndBack();
}

void GameControl::SetStartPoints() {
    for (std::size_t group = 0; group < startPoints.size(); ++group) {
        // Cleared first, so a second call does not double the points. A group without a parent
        // stays empty, and InitPlayerStart then leaves the avatar's position alone.
        startPoints[group].clear();
        if (!startPointsParent[group])
            continue;
        for (engine::Transform* child : startPointsParent[group]->transform().children())
            startPoints[group].push_back(&child->gameObject());
    }
}

void GameControl::Fanhui() {
    SaveAndBack();
}

void GameControl::QuitZhangHao() {
    SaveAndBack();
}

void GameControl::XianShi() {
    if (bgmAudio)
        bgmAudio->Pause();
    if (objtuichu)
        objtuichu->SetActive(true);
}

// Takes back what XianShi did; nothing is saved and `saved` stays as it was, so leaving later
// still works.
void GameControl::Quxiao() {
    if (bgmAudio)
        bgmAudio->Play();
    if (objtuichu)
        objtuichu->SetActive(false);
}

}  // namespace partner
