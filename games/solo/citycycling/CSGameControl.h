#pragma once
// The race controller of a city scene. At the start it sets the machine's live values to rest,
// starts a fresh workout record (so the upload carries the race's own figures), draws the computer
// riders' names and starts the race and its music at once: there is no countdown. Every frame it
// reads the bicycle and, while the race runs, advances the race clock and ranks the four riders in
// place, the farthest first and, at equal distance, the smaller time first.
//
// It runs before the riders in every frame (and its set-up before theirs, as the computer riders
// take their names from it), so the riders and the display see this frame's ranking.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"

namespace citycycling {

class CSBikePlayer;
class CSPlayerControl;

class CSGameControl : public engine::Component {
public:
    static constexpr int kExecutionOrder = -20;
    static constexpr const char* kSelectScene = "CSSelectScene";
    static constexpr const char* kLoadingScene = "CSLoadingScene";

    static inline engine::InstanceSlot<CSGameControl> Instance;

    float targetDistance = 5000;
    float gameTime = 0;
    int iGameTime = 0;
    int playerCount = 4;
    std::vector<engine::Ref<CSBikePlayer>> playerControls;
    engine::Ref<CSPlayerControl> playerControl;
    int playerRank = 1;
    std::vector<std::string> aiNames;

    void InitData();
    void GameStart();
    void CalculateGameTime();
    void SetRank();
    [[nodiscard]] std::string GetGameTime() const;
    void GameOver();
    void BackToSelect();

    // `count` different texts drawn uniformly from `names` (a text listed twice is twice as likely);
    // fewer when the list holds fewer different texts.
    [[nodiscard]] static std::vector<std::string> DrawNames(std::span<const std::string> names,
                                                            std::size_t count);
    // The index of the user's rider in playerControls, or -1.
    [[nodiscard]] int PlayerIndex() const;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The riders that race: the first playerCount entries.
    [[nodiscard]] std::size_t RiderCount() const;
};

}  // namespace citycycling
