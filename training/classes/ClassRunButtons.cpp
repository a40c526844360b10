/*
 * Handles the clicks of a running class, mostly through flags shared by the whole scene. The pause
 * button writes CommonGlobal::pause, and the music button polls it together with `start` and
 * `over` in every Update, so a click on the music button only changes a wish that the next Update
 * carries out. The cadence switch and the chart tabs ignore clicks until `start` is set. Leaving
 * depends on `over` and on the distance ridden.
 */
#include "training/classes/ClassRunButtons.h"

#include "app/backend/AppPhp.h"
#include "device/KelvoGlobal.h"
#include "engine/core/SceneManager.h"
#include "games/common/CommonGlobal.h"

namespace classes {
namespace {

using gamekit::CommonGlobal;

void ShowSprite(const engine::Component& button, const std::string& spriteName) {
    if (auto* sprite = button.gameObject().GetComponent<engine::UISprite>())
        sprite->SetSpriteName(spriteName);
}

}  // namespace

void ClassButtonStart::OnClick() {
    gamekit::SetActive(countDown, true);
    gamekit::SetActive(btnPause, true);
    gameObject().SetActive(false);
}

void ClassButtonPause::OnClick() {
    isPause = !isPause;
    CommonGlobal::pause = isPause;
    ShowSprite(*this, isPause ? "kaishi" : "zanting");
}

void ClassButtonAudio::OnClick() {
    isPlayAudio = !isPlayAudio;
}

void ClassButtonAudio::Update() {
    if (!bgm)
        return;
    // Tested before the start flag, so a pause also silences music outside the running class.
    // `isPlayAudio` is left alone, and the music resumes by itself after the pause if it was
    // wanted.
    if (CommonGlobal::pause) {
        Pause();
        return;
    }
    if (!CommonGlobal::start || CommonGlobal::over)
        return;
    // Runs once per class. Stop leaves the source not playing, so the test below starts it in the
    // same frame, and the wish is set to true whatever was clicked before the start.
    if (!isStart) {
        bgm->gameObject().SetActive(true);
        bgm->Stop();
        isPlayAudio = true;
        isStart = true;
    }
    if (isPlayAudio && !bgm->isPlaying()) {
        bgm->Play();
        ShowSprite(*this, "yinyue");
    } else if (!isPlayAudio) {
        Pause();
    }
}

void ClassButtonAudio::Pause() {
    // Update comes here in each frame while music is unwanted or the class is paused; this lets
    // only the first one act.
    if (!bgm->isPlaying())
        return;
    bgm->Pause();
    ShowSprite(*this, "yinyue1");
}

void ClassButtonBack::RegisterMethods(engine::MethodTable& table) {
    SceneButton::RegisterMethods(table);
    table.Add("Leave", &ClassButtonBack::Leave);
}

void ClassButtonBack::OnClick() {
    // A pending Leave means the upload has been started already; a second click would send the
    // statistics twice.
    if (IsInvoking("Leave"))
        return;
    if (CommonGlobal::over || KelvoGlobal::playerStatistics.Distance <= 0) {
        Leave();
        return;
    }
    if (AppPhp* php = AppPhp::Require(name()))
        StartRoutine(php->SaveStatistics());
    gamekit::SetActive(voiceUnfinish, true);
    Invoke("Leave", kLeaveAfter);
}

void ClassButtonBack::Leave() {
    engine::SceneManager::LoadScene(sceneName);
}

void ClassButtonChange::OnEnable() {
    tabId = 0;
    // The cadence table stays as the scene has it (the countdown shows it when the class starts).
    Show(/*cadenceTable=*/false);
}

void ClassButtonChange::OnClick() {
    if (!CommonGlobal::start)
        return;
    tabId = tabId == 0 ? 1 : 0;
    Show(/*cadenceTable=*/true);
}

void ClassButtonChange::Show(bool cadenceTable) const {
    const bool cadence = tabId == 0;
    if (itemTab)
        itemTab->SetSpriteName(cadence ? "yundong" : "yundong1");
    gamekit::SetActive(labelRPM, cadence);
    gamekit::SetActive(labelHeart, !cadence);
    gamekit::SetActive(tableHeart, !cadence);
    if (cadenceTable)
        gamekit::SetActive(tableRPM, cadence);
}

void ClassButtonTab::OnClick() {
    if (!CommonGlobal::start)
        return;
    // With the names "tab_power" and "tab_heart" and index 1, the sprites become "tab_power1" and
    // "tab_heart". The shorter of the two lists ends the loop.
    for (std::size_t i = 0; i < tabs.size() && i < names.size(); ++i)
        if (tabs[i])
            tabs[i]->SetSpriteName(static_cast<int>(i) == index ? names[i] : names[i] + "1");
    for (std::size_t i = 0; i < tables.size(); ++i)
        gamekit::SetActive(tables[i], static_cast<int>(i) == index);
}

void ClassButtonHeart::OnClick() {
    if (!isEnable)
        return;
    // The partner is enabled here and this button disabled below, so a pair that starts with one
    // enabled button keeps exactly one.
    if (ClassButtonHeart* partner = btnHeart.get()) {
        partner->isEnable = true;
        ShowSprite(*partner, nameHide);
    }
    gamekit::SetActive(tableShow, true);
    gamekit::SetActive(tableHide, false);
    ShowSprite(*this, nameShow);
    isEnable = false;
}

void ClassBgmVoice::OnEnable() {
    if (bgm)
        bgm->SetVolume(kUnderVoice);
}

void ClassBgmVoice::OnDisable() {
    if (bgm)
        bgm->SetVolume(1);
}

}  // namespace classes
