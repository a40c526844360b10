#pragma once
// The controller of the ride scene: it sets the ride up, reads the bicycle and integrates the
// workout at half rate while the ride runs, ends the ride at the terminal, and leaves it for the
// hall with a single statistics upload.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"

namespace scenic {

class SCGameControl : public engine::Component {
public:
    // Before the own rider, whose speed keys and agent use this frame's bicycle reading.
    static constexpr int kExecutionOrder = -10;
    static constexpr float kStatisticsRate = 0.5f;
    static constexpr float kLeaveDelay = 0.5f;

    static inline engine::InstanceSlot<SCGameControl> Instance;

    engine::Ref<engine::GameObject> playerObj;
    float gameTime = 0;  // seconds of riding

    void BackToSelect();
    void GameOver();
    void ShowReport();
    void SaveData();
    void SaveGameData();
    void LoadHallScene();
    [[nodiscard]] std::string GetFormatGameTime() const;
    void KeyEvent();
    void CalculateGameTime();
    [[nodiscard]] float GetGameTime() const { return gameTime; }
    // The report's mean power in watts: 0 before any riding time.
    [[nodiscard]] float MeanPower() const;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace scenic
