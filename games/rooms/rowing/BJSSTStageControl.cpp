/*
 * Feeds the race screen from the machine's live figures and switches its parts as the race goes
 * through its stages. InitGameData clears the counters; SetData then copies distance and force to
 * the labels and lets SetPower drive the gauge. ShowAtOpeningEnd and ShowResult switch the music,
 * ranking, exit button and result panel, while EveryFrameStep keeps the music in step with the
 * shared pause flag.
 */
#include "games/rooms/rowing/BJSSTStageControl.h"

#include <cmath>
#include <string>

#include "device/KelvoGlobal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Loop.h"
#include "engine/text/NumberFormat.h"
#include "games/common/CommonGlobal.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/StageEndFlags.h"
#include "games/rooms/rowing/BJSSTGlobal.h"

namespace rowingrooms {

bool BJSSTStageControl::isOver = false;

namespace {

const gamekit::StageEndFlag registerIsOver{BJSSTStageControl::isOver};
const engine::ResetHook resetIsOver{[] { BJSSTStageControl::isOver = false; }};

void SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

}  // namespace

std::string BJSSTStageControl::SetTimeFormat(float t) {
    return gamekit::CommonGlobal::SetTimeFormatMS(t);
}

void BJSSTStageControl::InitGameData() {
    BJSSTGlobal::power = 0;
    power = 0;
    lastrowingcount = 0;
}

void BJSSTStageControl::ShowAtOpeningEnd() {
    gamekit::SetActive(bgm, true);
    gamekit::SetActive(rank, true);
}

void BJSSTStageControl::SetData() {
    const float metres = KelvoGlobal::playerStatistics.Distance;
    // Metres become kilometres with two decimals: 1234 shows as 1.23.
    SetText(labelDistance, engine::text::Fixed(metres / 1000, 2));
    BJSSTGlobal::distance[0] = metres;
    SetText(labelForce, std::to_string(KelvoGlobal::pullforce));
    SetPower();
}

// Each new stroke adds its pull force; past a full gauge it shows full for this frame and starts
// again from 0.
void BJSSTStageControl::SetPower() {
    const auto strokes = static_cast<float>(KelvoGlobal::rowingcount);
    // A changed count means a stroke; without this check the same force would be added again on
    // each call.
    if (strokes != lastrowingcount) {
        const auto force = static_cast<float>(KelvoGlobal::pullforce);
        // This total keeps growing when the gauge wraps; just the member below starts again from
        // 0.
        BJSSTGlobal::power += force;
        power += force;
        lastrowingcount = strokes;
    }
    float fill = 1;
    float markerX = posX;
    std::string shown = "100";
    // Exactly full does not wrap yet. After a wrap the power is 0, so the marker is hidden while
    // fill and label show full.
    if (power > kFullPower) {
        power = 0;
    } else {
        fill = power / kFullPower;
        markerX = posX + fill * kMarkerTravel;
        shown = std::to_string(std::lround(power));
    }
    if (spritePower)
        spritePower->SetFillAmount(fill);
    if (txPower) {
        txPower->SetLocalPosition(engine::Vector3(markerX, kMarkerY, 0));
        txPower->gameObject().SetActive(power > 0);
    }
    SetText(labelPower, shown);
}

void BJSSTStageControl::EveryFrameStep() {
    auto* music = bgm ? bgm->GetComponent<engine::AudioSource>() : nullptr;
    if (!music)
        return;
    if (gamekit::CommonGlobal::pause) {
        if (music->isPlaying())
            music->Pause();
    } else if (bgm->activeInHierarchy() && !music->isPlaying()) {
        // This also restarts a track that has ended, but not one whose node is switched off.
        music->Play();
    }
}

void BJSSTStageControl::ShowResult() {
    gamekit::SetActive(bgm, false);
    gamekit::SetActive(buttonBack, false);
    gamekit::SetActive(result, true);
}

}  // namespace rowingrooms
