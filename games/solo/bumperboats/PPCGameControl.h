#pragma once
// The bumper-boat match "欢乐碰碰船": two minutes of four boats in a pool. At the scene's start it
// resets the workout, the scores and the display and shows the rules view (or the display and its
// countdown at once); the countdown's end starts the match and its music. Every frame it polls the
// rowing machine and, while the match runs, counts the workout and the clock; at 120 s the match
// ends: the music stops, the game-over picture and sound show, the result follows a second later,
// and the statistics are uploaded whatever the distance. Escape leaves for the application scene
// at any time, uploading nothing. AddScore is the one scoring operation of the boats.

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bumperboats {

class PPCGameControl : public engine::Component {
public:
    static inline engine::InstanceSlot<PPCGameControl> Instance;
    static constexpr const char* kEvent = "欢乐碰碰船";
    // Polls the machine before the boats read it.
    static constexpr int kExecutionOrder = -10;

    float gameLength = 120;
    float gameTime = 0;
    engine::Ref<engine::Transform> playerTrans;  // the user's boat

    void GameStart();
    void GameRestart();
    void GameOver();
    // The time left: in whole seconds (rounded down, never below 0), and exactly.
    [[nodiscard]] int GetGameTimeInt() const;
    [[nodiscard]] float GetGameTime() const;
    // Adds to a boat's score (not below 0), re-ranks the boats and shows the scores; for the user's
    // boat also the floating label.
    void AddScore(int playerid, int score);

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    void Init();
    static void SortRanks();
};

}  // namespace bumperboats
