#pragma once
// The controller of the rowing course scene: the intro loop (the course's intro panel and the
// technique demo by turns) until the start button, the count-down, then every frame the machine's
// values, the pace, the heart samples, the rest view and the period engine, and at the end the
// result panel.
//
// A course is a series of row periods, each followed by a rest period (periodTimeList: row, rest,
// row, rest, ...). At every period change the engine books what the row period that ended measured
// (distance, machine calories, the sum of the stroke forces, strokes; each the rise since the last
// booking) and, when a row begins, the heart samples of the row and rest pair before it. The
// statistics step and the distance advance only in row periods, while the machine goes on counting
// strokes and calories in rests, so what is rowed in a rest is booked with the next row period.
//
// The skip button moves `periodIndex` on; the engine books every period that was passed, one after
// the other and before the next period's clock starts, so the per-period lists stay in step however
// late in a period the skip comes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/common/ObjectSwitch.h"
#include "games/common/TimedTransformEffects.h"

namespace course {

class BCStageControl : public engine::Component {
public:
    // One course of the table.
    struct Course {
        std::int32_t rowPeriods;
        std::int32_t rowSeconds;
        std::int32_t restSeconds;
        std::int32_t targetSPM;
        std::int32_t targetForce;
        std::int32_t heartLevel;
    };
    static const std::array<Course, 5> kCourses;
    // Heart-zone factors and zone label texts by level.
    static const std::array<float, 4> kHeartFactors;
    static const std::array<std::string, 4> kZoneTexts;
    static constexpr float kIntroShown = 15;  // the intro panel shows this long ...
    static constexpr float kDemoEnd = 76;     // ... and the technique demo until here
    static constexpr float kLapMetres = 3000;
    static constexpr float kLapMarks = 1000;  // metres between two marks of the lap bar
    static constexpr float kMarkerTrack = 75;
    static constexpr int kEndHintSeconds = 12;
    static constexpr int kEndCountSeconds = 10;
    static constexpr float kCountdownStep = 1;

    static inline std::int32_t totalIndex = 0;
    static inline std::int32_t sportTimeValue = 0;
    static inline std::int32_t relaxTimeValue = 0;
    static inline std::vector<std::int32_t> periodTimeList;
    static inline std::int32_t periodIndex = 0;
    static inline float sumSpeed = 0;
    static inline std::int32_t speedCount = 0;
    static inline bool isStart = false;
    static inline bool isOver = false;

    // Scene wiring.
    gamekit::ObjectList hintView;  // one intro panel per course
    engine::Ref<engine::GameObject> playerView;
    engine::Ref<engine::GameObject> introBackground;
    engine::Ref<engine::GameObject> audios;
    engine::Ref<engine::GameObject> turnOn;
    gamekit::ObjectList counts;
    engine::Ref<engine::GameObject> countTX;
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::GameObject> relax;
    engine::Ref<engine::UILabel> labelRelaxTime;
    engine::Ref<engine::UILabel> labelTotalTime;
    engine::Ref<engine::UILabel> labelHeartTarget;
    engine::Ref<engine::UILabel> labelZone;
    engine::Ref<engine::UILabel> labelHeart;
    engine::Ref<engine::UILabel> labelPeriodTime;
    engine::Ref<engine::UILabel> labelSPM;
    engine::Ref<engine::UILabel> labelTargetSPM;
    engine::Ref<engine::UILabel> labelCalories;
    engine::Ref<engine::UILabel> labelSpeed;
    engine::Ref<engine::UILabel> labelForce;
    engine::Ref<engine::UILabel> labelTargetForce;
    engine::Ref<engine::UILabel> labelDistance;
    engine::Ref<engine::UISprite> heartPic;
    engine::Ref<engine::GameObject> overLimit;
    std::vector<engine::Ref<engine::UILabel>> disUnit;
    engine::Ref<engine::UISprite> lapBar;
    engine::Ref<engine::GameObject> player;
    gamekit::ObjectList voiceHintDuration;  // one voice hint per row period
    gamekit::ObjectList heartHint;          // two heart-state hints
    engine::Ref<engine::GameObject> bleConnect;
    engine::Ref<engine::GameObject> endHint;
    engine::Ref<gamekit::CommonTimedScale> endCircle;
    engine::Ref<engine::UILabel> endCount;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::GameObject> hintPanel;

    // Instance state.
    float previewTime = 0;
    float relaxTime = 60;
    float rTime = 0;
    std::int32_t targetSPM = 0;
    std::int32_t tagetForce = 0;
    float totalTime = 1800;
    float gamePeriodTime = 0;
    float gameTotalTime = 0;
    std::int32_t lastPeriodIndex = 0;
    float targetDistance = kLapMetres;
    std::int32_t disIndex = 0;
    std::int32_t lastDisIndex = 0;
    float playerTotalDis = kMarkerTrack;
    std::int32_t indexDuration = 0;
    float interval = 0;
    float avgSpeed = 0;
    float heartTime = 0;
    std::int32_t lastrowingcount = 0;
    bool isRealStart = false;

    void Init();
    void SetInitData(int id);
    void HeartStrongLevel(int id);
    [[nodiscard]] static std::int32_t HeartLevel(int i, int v);
    void SetListData(int length, int sporttime, int relaxtime);
    // Age by the year of a "yyyy-MM-dd" birthday, 0 to 120; 0 for a text that does not start with
    // a year.
    [[nodiscard]] static std::int32_t BirthdayToAge(const std::string& birthday);
    [[nodiscard]] static std::string SetTimeFormat(float t);
    [[nodiscard]] static std::string SetSpeedFormat(float t);
    [[nodiscard]] engine::Routine StartGame();

    void PreviewHint();
    void SetData();
    void SetAVGSpeed();
    void SetHeart();
    void SetView();
    void SetPeriodTime();
    void SetResult();
    void SetBleControl();
    void KeyEvent();
    void SetGameOver();

    static void ResetToDefaults();

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Update() override;

private:
    void SetLapMarks();
    void SetLapProgress(float distance);
    void BookStroke();
    // Books every period from the one after lastPeriodIndex up to periodIndex; false when the
    // course has passed its last period and ended.
    bool EnterPeriod();
    void BookPeriodEnd(int period) const;
    void StartPeriod(int period);
    void ShowEndHint(float remaining);
    [[nodiscard]] static std::int32_t MaxHeartRate();
};

}  // namespace course
