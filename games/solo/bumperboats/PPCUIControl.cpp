/*
 * Draws the match's state into labels, sprites and shown or hidden objects. While the match runs,
 * Update refreshes the distance and clock every frame. Scores and leader marks change only when
 * SetScores is called, and the result rows are filled by SetRank just before the result view is
 * shown. The row lists that SetRank writes to can be collected from the scene by SetRankItem,
 * which has to run first in that case.
 */
#include "games/solo/bumperboats/PPCUIControl.h"

#include <cmath>

#include "device/KelvoGlobal.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "games/common/CommonGlobal.h"
#include "games/common/ObjectSwitch.h"
#include "games/solo/bumperboats/PPCGameControl.h"
#include "games/solo/bumperboats/PPCGlobal.h"
#include "games/solo/bumperboats/PPCSoundControl.h"

namespace bumperboats {
namespace {

// Skips an unset label, so callers can pass scene references unchecked.
void SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

// A border push (100) has its own picture and −10 gives "jian"; every other score, such as a ram's
// +10, gives "jia".
const char* AddScoreSprite(int score) {
    if (score == 100)
        return "100";
    return score == -10 ? "jian" : "jia";
}

}  // namespace

void PPCUIControl::RegisterMethods(engine::MethodTable& table) {
    Component::RegisterMethods(table);
    table.Add("ShowGameUI", &PPCUIControl::ShowGameUI);
    // The match's end starts this one by name after a delay, so the string must stay as it is.
    table.Add("ShowResultView", &PPCUIControl::ShowResultView);
    table.Add("SetRank", &PPCUIControl::SetRank);
    table.Add("SetRankItem", &PPCUIControl::SetRankItem);
}

void PPCUIControl::Awake() {
    if (!Instance)
        Instance.Set(this);
}

void PPCUIControl::OnDestroy() {
    Instance.Clear(this);
}

void PPCUIControl::Update() {
    if (PPCGlobal::gameStart)
        UpdateUI();
}

void PPCUIControl::ResetUI() {
    SetText(distanceLabel, "0M");
    SetText(timeLabel, "00:00");
    for (const auto& label : scoreLabels) SetText(label, "0");
    gamekit::SetActive(gameView, false);
    gamekit::SetActive(explainView, false);
    gamekit::SetActive(resultView, false);
}

// Also called once at the match's reset, before the first running frame. The distance is rounded
// to the nearest whole number, so 12.5 shows as "13M".
void PPCUIControl::UpdateUI() {
    SetText(
        distanceLabel,
        std::to_string(static_cast<long long>(std::lround(KelvoGlobal::playerStatistics.Distance))) + "M");
    const PPCGameControl* game = PPCGameControl::Instance.get();
    // Without a match control the clock shows zero and the final count stays hidden.
    const int remaining = game ? game->GetGameTimeInt() : 0;
    SetText(timeLabel, gamekit::CommonGlobal::SetTimeFormatMS(static_cast<float>(remaining)));
    SetLastSeconds(remaining);
}

void PPCUIControl::SetLastSeconds(int remaining) {
    // `remaining` is already rounded down: 5.9 s left counts as 5 and shows s5, while under one
    // second left counts as 0 and hides the count.
    const bool counting = remaining > 0 && static_cast<float>(remaining) <= kLastSeconds;
    gamekit::SetActive(overCountdown, counting);
    if (!counting || !overCountdownSprite)
        return;
    const std::string name = "s" + std::to_string(remaining);
    // This runs every frame, so the sprite's current name serves as the memory of the last number
    // shown. Only a change of number goes on to the sound.
    if (overCountdownSprite->spriteName() == name)
        return;
    overCountdownSprite->SetSpriteName(name);
    if (PPCSoundControl* sound = PPCSoundControl::Instance.get())
        sound->PlayOverCountdown();
}

void PPCUIControl::ShowGameUI() {
    gamekit::SetActive(explainView, false);
    gamekit::SetActive(gameView, true);
    gamekit::SetActive(countdown, true);
}

void PPCUIControl::ShowGameOver() {
    gamekit::SetActive(overSprite, true);
    if (PPCSoundControl* sound = PPCSoundControl::Instance.get())
        sound->PlayGameOver();
}

// The rows are filled before the view is switched on, so it appears with the final order.
void PPCUIControl::ShowResultView() {
    SetRank();
    if (PPCSoundControl* sound = PPCSoundControl::Instance.get())
        sound->PlayResultBGM();
    gamekit::SetActive(gameView, false);
    gamekit::SetActive(resultView, true);
}

void PPCUIControl::SetRank() {
    const std::vector<PPCGlobal::Rankitem>& ranks = PPCGlobal::ranklist;
    // Stops at the shortest of the three lists, so a scene with fewer rows shows only the top
    // boats.
    for (std::size_t k = 0; k < ranks.size() && k < rankPlayerSprites.size() && k < rankScoreLabels.size();
         ++k) {
        // Ids start at 0 and the pictures at P1, so the user's boat, id 0, is "P1".
        if (rankPlayerSprites[k])
            rankPlayerSprites[k]->SetSpriteName("P" + std::to_string(ranks[k].playerid + 1));
        SetText(rankScoreLabels[k], std::to_string(ranks[k].score));
    }
}

void PPCUIControl::SetRankItem() {
    // Emptied first, so that a repeated call doesn't add the rows twice.
    rankitems.clear();
    rankPlayerSprites.clear();
    rankScoreLabels.clear();
    if (!rankParent)
        return;
    for (int row = 0;; ++row) {
        engine::Transform* item = rankParent->Find("PlayerRank" + std::to_string(row));
        // The first missing number ends the search: with rows 0, 1 and 3, only 0 and 1 are
        // collected.
        if (!item)
            return;
        rankitems.emplace_back(&item->gameObject());
        engine::Transform* sprite = item->Find("PlayerSprite");
        engine::Transform* score = item->Find("ScoreLabel");
        // A missing child or component is stored as null rather than left out, which keeps the
        // three lists at the same index for each row.
        rankPlayerSprites.emplace_back(sprite ? sprite->GetComponent<engine::UISprite>() : nullptr);
        rankScoreLabels.emplace_back(score ? score->GetComponent<engine::UILabel>() : nullptr);
    }
}

void PPCUIControl::SetScores() {
    for (std::size_t i = 0; i < scoreLabels.size() && i < PPCGlobal::gameScores.size(); ++i)
        SetText(scoreLabels[i], std::to_string(PPCGlobal::gameScores[i]));
    // The rank list must already be sorted here. With an empty list, −1 matches no boat and every
    // mark is hidden. On equal scores only the boat listed first is marked.
    const int leader = PPCGlobal::ranklist.empty() ? -1 : PPCGlobal::ranklist.front().playerid;
    for (std::size_t i = 0; i < firstTag.size(); ++i)
        gamekit::SetActive(firstTag[i], static_cast<int>(i) == leader);
}

void PPCUIControl::ShowAddScore(int score, const engine::Vector3& screenPoint) {
    engine::GameObject* label = engine::Templates::Instantiate(addscoreSprite, addscoreParent.get());
    if (!label)
        return;
    // Moves the origin from the screen's corner to its centre. On a 1920 by 1080 screen, the point
    // (960, 540) becomes (0, 110) once the rise is added.
    const float halfWidth = std::floor(static_cast<float>(engine::Screen::width()) / 2);
    const float halfHeight = std::floor(static_cast<float>(engine::Screen::height()) / 2);
    label->transform().SetLocalPosition(engine::Vector3(
        screenPoint.x - halfWidth, screenPoint.y - halfHeight + kAddScoreRise, screenPoint.z));
    label->transform().SetLocalScale(engine::Vector3::one());
    if (auto* sprite = label->GetComponent<engine::UISprite>()) {
        const std::string name = AddScoreSprite(score);
        sprite->SetSpriteName(name);
        // A sprite name with no listed size keeps the dimensions the copy already has.
        if (const auto size = spritePixels.find(name); size != spritePixels.end())
            sprite->SetDimensions(static_cast<int>(size->second.x), static_cast<int>(size->second.y));
    }
    engine::Destroy(*label, kAddScoreSeconds);
}

}  // namespace bumperboats
