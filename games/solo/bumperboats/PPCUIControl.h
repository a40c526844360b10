#pragma once
// The bumper-boat match's display: the distance and the time left (mm:ss), a score and a leader
// mark per boat, the last five seconds' count (the sprites s5 … s1, one tick each), the floating
// score labels over the user's boat ("100", "jia" or "jian", placed through the main camera's
// projection onto the pixel-perfect display and removed after a second), the game-over picture
// and the result rows P1–P4 with their scores. The rules view leads to ShowGameUI, which shows the
// display and starts the countdown.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace bumperboats {

class PPCUIControl : public engine::Component {
public:
    static inline engine::InstanceSlot<PPCUIControl> Instance;
    static constexpr float kLastSeconds = 5;
    static constexpr float kAddScoreRise = 110;
    static constexpr float kAddScoreSeconds = 1;

    engine::Ref<engine::GameObject> countdown;
    engine::Ref<engine::GameObject> gameView;
    engine::Ref<engine::GameObject> overCountdown;
    engine::Ref<engine::UISprite> overCountdownSprite;
    engine::Ref<engine::GameObject> overSprite;   // may be missing
    engine::Ref<engine::GameObject> explainView;  // may be missing
    engine::Ref<engine::GameObject> resultView;
    engine::Ref<engine::UILabel> distanceLabel;
    engine::Ref<engine::UILabel> timeLabel;
    std::vector<engine::Ref<engine::UILabel>> scoreLabels;  // by playerid
    std::vector<engine::Ref<engine::GameObject>> firstTag;  // by playerid
    engine::Ref<engine::Transform> addscoreParent;
    std::string addscoreSprite;  // template of a floating score label
    // The pictures' own sizes in pixels, by sprite name (the floating labels are drawn at them).
    std::map<std::string, engine::Vector2> spritePixels;
    engine::Ref<engine::Transform> rankParent;
    std::vector<engine::Ref<engine::GameObject>> rankitems;
    std::vector<engine::Ref<engine::UISprite>> rankPlayerSprites;
    std::vector<engine::Ref<engine::UILabel>> rankScoreLabels;

    // The display as the match starts: "0M", "00:00", every score "0", the views hidden.
    void ResetUI();
    // The figures of one running frame.
    void UpdateUI();
    void ShowGameUI();
    void ShowResultView();
    void SetRank();
    // Collects the result rows: the children "PlayerRank0"… of `rankParent`.
    void SetRankItem();
    // Every boat's score and the leader's mark.
    void SetScores();
    // The floating label of a score of the user's boat at a screen point of the main camera.
    void ShowAddScore(int score, const engine::Vector3& screenPoint);
    // The game-over picture and sound.
    void ShowGameOver();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SetLastSeconds(int remaining);
};

}  // namespace bumperboats
