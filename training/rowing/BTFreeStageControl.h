#pragma once
// The controller of free rowing: it sets the workout up, reads the machine every frame and, once
// the start button started the workout, pauses it by itself while the machine stands still (0.01
// m/s or less) and goes on with the next stroke. While it rows it advances the statistics, plays
// the music and fills the live labels (pull force with its bar, calories, time, distance); heart
// rate and blood oxygen follow the sensor, and the heart-rate target of the chosen level (a share
// of 220 minus the age) turns the heart label red while it is passed. The exit dialog's pause
// stops everything but the machine reading, the banner and the dial samples.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "training/rowing/BTRunScreen.h"

namespace rowing {

class BTFreeStageControl : public engine::Component {
public:
    static constexpr const char* kSportEvent = "自由训练";
    static constexpr float kStandstill = 0.01f;  // metres per second
    static constexpr int kLevels = 6;

    struct HeartLevelRow {
        const char* percent;  // the per-cent text of the level
        float share;          // of the maximum heart rate
    };
    static constexpr std::array<HeartLevelRow, kLevels> kHeartLevels{{{"50[sub]%[/sub]", 0.45f},
                                                                      {"60[sub]%[/sub]", 0.55f},
                                                                      {"70[sub]%[/sub]", 0.7f},
                                                                      {"80[sub]%[/sub]", 0.8f},
                                                                      {"90[sub]%[/sub]", 0.9f},
                                                                      {"100[sub]%[/sub]", 1.f}}};

    engine::Ref<engine::UILabel> username;
    engine::Ref<engine::UITexture> headTexture;
    engine::Ref<engine::GameObject> audios;
    bool isAudioStart = false;
    engine::Ref<engine::GameObject> turnOn;
    BTHeartWidgets heart;
    engine::Ref<engine::UILabel> labelForce;
    engine::Ref<engine::UISprite> spriteForce;
    float maxForce = 100;
    engine::Ref<engine::UILabel> labelCalories;
    engine::Ref<engine::UILabel> labelTime;
    engine::Ref<engine::UILabel> labelDistance;
    std::int32_t heartLevel = -1;  // the level last written to the level labels
    engine::Ref<engine::UILabel> labelSportLevel;
    engine::Ref<engine::UILabel> labelHeartLevel;
    engine::Ref<engine::GameObject> bleConncet;
    // The user is leaving the scene (set by the page button); the workout stands still by itself.
    static inline bool isOver = false;
    static inline bool pause = false;

    void Init();
    void SetPause();
    void SetAudios();
    void SetData() const;
    void HeartStrongLevel();

protected:
    void Start() override { Init(); }
    void Update() override;

private:
    void HeartLevel(const HeartLevelRow& level, std::optional<int> maximum);
    void HeartLabelColor(const HeartLevelRow& level, std::optional<int> maximum) const;
};

}  // namespace rowing
