#pragma once
// The class engine of a class scene (BikeClassControl, SkiClassControl): it rides the segments of
// the chosen class against the clock, shows the class time, the time left in the segment, the
// live speed against the target, cadence, distance, calories and heart rate, sets the machine's
// resistance at the start of every segment and again after every reconnection, plays the voice
// clips of a rider who stays too slow or whose heart rate stays too high (and an encouragement
// every 10 minutes), and ends the class with its figures when the last segment's end has been
// ridden: it then shows the result and deactivates its own object.
//
// Every frame it reads the machine; only while the class runs (CommonGlobal: started, not over,
// not paused) does it step the workout statistics and the class. Every timer counts running time.
//
// A voice clip is an object of the scene that plays while it is active (ClassBgmVoice lowers the
// class music meanwhile, and a timed switch deactivates it after the clip); activating a clip that
// is still active does not restart it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "games/common/ObjectSwitch.h"
#include "training/classes/ClassFamily.h"

namespace classes {

// One segment: its target speed (km/h), its end (seconds from the class start) and its machine
// resistance level.
struct ClassSegment {
    float speed = 0;
    float time = 0;
    int resistance = 0;
};

template <class Family>
class ClassControl : public engine::Component {
public:
    static constexpr float kVoiceAfter = 10;           // seconds of lagging or high heart rate
    static constexpr int kVoicesPerSegment = 3;        // of each of the two kinds
    static constexpr int kHeartHigh = 140;             // bpm; above it counts
    static constexpr float kEncouragementAfter = 600;  // seconds
    static constexpr float kIconFloorSpeed = 10;       // km/h at which a progress icon starts to fill

    // The run.
    std::vector<ClassSegment> bikeClassList;
    int currentPoint = 0;
    int lastPoint = -1;
    bool isConnect = true;  // the level has been sent since the machine was last seen connected
    float time = 0;         // class time ridden
    float maxTime = 0;
    float curtime = 0;  // time ridden in the segment
    float curtimeMax = 0;
    float splt = 0;  // seconds below the target
    int spltCount = kVoicesPerSegment;
    float heht = 0;  // seconds with the heart rate above 140
    int hehtCount = kVoicesPerSegment;
    float gt = 0;  // seconds since the last encouragement

    // The views, wired by the scene.
    engine::Ref<engine::UISprite> classTitle;
    // One progress strip per class level; each holds one icon "Sprite (i)" per segment, whose child
    // "SpriteFront" fills with the segment's progress.
    gamekit::ObjectList speedTable;
    // Only the first is used: one label "Label (i)" per segment, showing its level.
    gamekit::ObjectList resistanceTable;
    engine::Ref<engine::UILabel> labelTime;
    engine::Ref<engine::UILabel> labelTimeCurrent;
    engine::Ref<engine::UILabel> labelTargetSpeed;
    engine::Ref<engine::UILabel> labelRealSpeed;
    engine::Ref<engine::UILabel> labelCalories;
    engine::Ref<engine::UILabel> labelTaPin;  // cadence
    engine::Ref<engine::UILabel> labelDistance;
    engine::Ref<engine::UILabel> labelHeart;
    engine::Ref<engine::UILabel> labelResistance;
    engine::Ref<engine::UISprite> spriteTimeFront;  // class progress
    engine::Ref<engine::UISprite> spriteGetTarget;  // at or above the target
    // The figures of the end.
    engine::Ref<engine::UILabel> labelDis;
    engine::Ref<engine::UILabel> labelCal;
    engine::Ref<engine::UILabel> labelTim;
    engine::Ref<engine::UILabel> labelPow;
    engine::Ref<engine::UILabel> labelHea;
    engine::Ref<engine::GameObject> gameTable;
    engine::Ref<engine::GameObject> resultTable;
    engine::Ref<engine::GameObject> pannelResult;
    // Voice clips: the introduction of each class level, the encouragements, and the clips of a
    // resistance change, of lagging and of a high heart rate.
    gamekit::ObjectList voiceHintStart;
    gamekit::ObjectList voiceGuLi;
    engine::Ref<engine::GameObject> resistanceVoiceHint;
    engine::Ref<engine::GameObject> speedLowVoiceHint;
    engine::Ref<engine::GameObject> heartHighVoiceHint;

    void SetData();
    void SetIconChange(float speed);
    void SetVoice();
    void SetOver();
    // Test aid, not called by the flow: the machine connected, a random speed from 15 to 40 km/h
    // and the current segment's level as the machine's own report.
    void SetTest();

protected:
    void Awake() override;
    void Update() override;

private:
    void BuildSegments(int level);
    void CollectIcons(int level);
    void ShowClock(float dt);
    void ShowLiveValues(float speed) const;
    // The actions that start segment currentPoint.
    void StartSegment();
    void SendResistance();
    void WatchConnection();
    [[nodiscard]] const ClassSegment& segment() const;
    [[nodiscard]] engine::UISprite* IconFront(int index) const;
    [[nodiscard]] engine::UILabel* ResistanceLabel(int index) const;

    std::vector<engine::Ref<engine::GameObject>> icons_;
    std::vector<engine::Ref<engine::UILabel>> resistanceLabels_;
};

using BikeClassControl = ClassControl<BikeFamily>;
using SkiClassControl = ClassControl<SkiFamily>;

extern template class ClassControl<BikeFamily>;
extern template class ClassControl<SkiFamily>;

}  // namespace classes
