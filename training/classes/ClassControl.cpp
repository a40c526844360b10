/*
 * Rides a class as a list of segments that the frame clock moves through. Awake turns the chosen
 * level's tables into bikeClassList and then collects the views by segment index, in that order
 * because the resistance labels are counted from the list. While the class runs, Update calls
 * SetData, which shows the frame, advances currentPoint once a segment's end is passed and lets
 * StartSegment act once per change, with lastPoint as its memory. SetOver leaves the results in
 * ClassGlobal and closes the gate in Update.
 */
#include "training/classes/ClassControl.h"

#include <algorithm>
#include <cmath>

#include "device/KelvoDeviceAndroid.h"
#include "device/KelvoGlobal.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/text/NumberFormat.h"
#include "games/common/CommonGlobal.h"
#include "training/classes/ClassGlobal.h"
#include "training/classes/IndexedName.h"

namespace classes {
namespace {

using gamekit::CommonGlobal;

const engine::Color kCurrentSegment{1, 1, 1, 1};
const engine::Color kPastSegment{0.5294118f, 0.5294118f, 0.5294118f, 1};

void SetText(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

// Halves to even, as the screens and the record round.
int RoundToEven(float value) {
    // Under the default rounding mode nearbyint sends 2.5 to 2 and 3.5 to 4, where std::round
    // would give 3 and 4.
    return static_cast<int>(std::nearbyint(value));
}

// An empty list gives 0, since dividing by its size would make a NaN that has no int value.
// Samples 100 and 101 average 100.5 and give 100.
int Mean(const std::vector<float>& samples) {
    if (samples.empty())
        return 0;
    float sum = 0;
    for (float sample : samples) sum += sample;
    return RoundToEven(sum / static_cast<float>(samples.size()));
}

}  // namespace

template <class Family>
void ClassControl<Family>::Awake() {
    using Global = ClassGlobal<Family>;
    CommonGlobal::InitData();
    Global::InitData();
    const int level = Global::ChosenLevel();
    BuildSegments(level);
    CollectIcons(level);
    // StartSegment itself sends the first level when the machine is connected, so this starts true
    // to keep WatchConnection from sending it again in the same frame. If the machine is absent,
    // WatchConnection clears it and sends the level on the first connected frame.
    isConnect = true;
    currentPoint = 0;
    // Any value other than currentPoint makes the first SetData start segment 0.
    lastPoint = -1;
    time = 0;
    // Segment ends count from the class start, so the last end is the length of the class and the
    // first end is the length of segment 0. Ends of 300 and 720 give 720 and 300.
    maxTime = bikeClassList.empty() ? 0.f : bikeClassList.back().time;
    curtimeMax = bikeClassList.empty() ? 0.f : bikeClassList.front().time;
    SetText(labelTimeCurrent, Global::SetTime(curtimeMax));
    if (level < static_cast<int>(voiceHintStart.size()))
        gamekit::SetActive(voiceHintStart[static_cast<std::size_t>(level)], true);
    splt = 0;
    spltCount = kVoicesPerSegment;
    heht = 0;
    hehtCount = kVoicesPerSegment;
    gt = 0;
}

template <class Family>
void ClassControl<Family>::BuildSegments(int level) {
    using Global = ClassGlobal<Family>;
    const auto at = static_cast<std::size_t>(level);
    const std::vector<float>& speeds = Global::classSpeed[at];
    const std::vector<float>& ends = Global::classTime[at];
    const std::vector<int>& levels = Global::classResistance[at];
    // The shortest of the three tables sets the number of segments, so no index runs past any of
    // them.
    const std::size_t count = std::min({speeds.size(), ends.size(), levels.size()});
    engine::Transform* labels =
        resistanceTable.empty() || !resistanceTable.front() ? nullptr : &resistanceTable.front()->transform();
    bikeClassList.clear();
    for (std::size_t i = 0; i < count; ++i) {
        bikeClassList.push_back({speeds[i], ends[i], levels[i]});
        engine::Transform* label = labels ? labels->Find(IndexedName("Label", static_cast<int>(i))) : nullptr;
        if (auto* text = label ? label->gameObject().GetComponent<engine::UILabel>() : nullptr)
            text->SetText(std::to_string(levels[i]));
    }
    if (classTitle)
        classTitle->SetSpriteName(ClassTables::Programmes()[at].titleSprite);
}

template <class Family>
void ClassControl<Family>::CollectIcons(int level) {
    icons_.clear();
    resistanceLabels_.clear();
    if (level < static_cast<int>(speedTable.size()) && speedTable[static_cast<std::size_t>(level)]) {
        engine::GameObject& strip = *speedTable[static_cast<std::size_t>(level)];
        strip.SetActive(true);
        for (int i = 0; i < strip.transform().childCount(); ++i) {
            engine::Transform* icon = strip.transform().Find(IndexedName("Sprite", i));
            // A missing icon still takes a place, so that the position in icons_ stays the segment
            // index.
            icons_.push_back(icon ? &icon->gameObject() : nullptr);
        }
    }
    if (resistanceTable.empty() || !resistanceTable.front())
        return;
    engine::GameObject& table = *resistanceTable.front();
    table.SetActive(true);
    // Counted by segments, not by the table's children, and a label not found is stored as null,
    // so the index again matches currentPoint.
    for (std::size_t i = 0; i < bikeClassList.size(); ++i) {
        engine::Transform* label = table.transform().Find(IndexedName("Label", static_cast<int>(i)));
        resistanceLabels_.push_back(label ? label->gameObject().GetComponent<engine::UILabel>() : nullptr);
    }
}

template <class Family>
void ClassControl<Family>::Update() {
    Family::ReadMachine();
    if (CommonGlobal::pause)
        return;
    if (CommonGlobal::start && !CommonGlobal::over) {
        // Stepped before SetData so that the labels show this frame's distance and calories.
        Family::StatisticsStep();
        SetData();
    }
}

template <class Family>
void ClassControl<Family>::SetData() {
    // segment() needs at least one entry, so a class without segments ends on its first running
    // frame.
    if (bikeClassList.empty()) {
        SetOver();
        return;
    }
    const float speed = KelvoGlobal::playerDeviceSpeed;
    SetText(labelRealSpeed, engine::text::Fixed(speed, 1));
    if (spriteGetTarget)
        spriteGetTarget->SetSpriteName(speed >= segment().speed ? "weida1" : "weida");
    ShowClock(engine::Time::deltaTime());
    ShowLiveValues(speed);
    SetIconChange(speed);
    SetVoice();
    // The end itself still belongs to the segment. At most one segment is passed per frame; as
    // time is not reset, a very long frame is caught up over the next ones. The test for the last
    // segment comes before StartSegment, which must not run with an index past the list.
    if (time > segment().time) {
        ++currentPoint;
        if (currentPoint == static_cast<int>(bikeClassList.size())) {
            SetOver();
            return;
        }
    }
    if (currentPoint != lastPoint)
        StartSegment();
    WatchConnection();
}

template <class Family>
void ClassControl<Family>::ShowClock(float dt) {
    using Global = ClassGlobal<Family>;
    time += dt;
    SetText(labelTime, Global::SetTime(time));
    // A length of zero shows a full bar instead of dividing by zero.
    if (spriteTimeFront)
        spriteTimeFront->SetFillAmount(maxTime > 0 ? time / maxTime : 1.f);
    curtime += dt;
    SetText(labelTimeCurrent, Global::SetTime(curtimeMax - curtime));
}

template <class Family>
void ClassControl<Family>::ShowLiveValues(float speed) const {
    const KelvoGlobal::Statistics& workout = KelvoGlobal::playerStatistics;
    SetText(labelCalories, engine::text::Fixed(workout.Calories, 1));
    // Speed in km/h becomes metres per minute, and every 4 metres count as one turn: 24 km/h is
    // 400 m/min and shows 100.
    SetText(labelTaPin, std::to_string(RoundToEven(speed * 1000 / 60 * 0.25f)));
    SetText(labelDistance, engine::text::Fixed(workout.Distance / 1000, 2));
    SetText(labelHeart, std::to_string(KelvoGlobal::heartrate));
}

template <class Family>
void ClassControl<Family>::SetIconChange(float speed) {
    engine::UISprite* front = IconFront(currentPoint);
    if (!front)
        return;
    const float target = segment().speed;
    // Speeds up to 10 give an empty icon. With a target of 30, 25 km/h gives 15 / 30 = 0.5 and 31
    // gives a full one.
    front->SetFillAmount(speed > target ? 1.f
                                        : (std::max(speed, kIconFloorSpeed) - kIconFloorSpeed) / target);
}

template <class Family>
void ClassControl<Family>::SetVoice() {
    const float dt = engine::Time::deltaTime();
    // Only unbroken lagging counts, as one frame at the target clears the timer. A rider who lags
    // throughout hears the clip after about 10, 20 and 30 seconds, then no more until StartSegment
    // refills the count.
    if (KelvoGlobal::playerDeviceSpeed < segment().speed) {
        splt += dt;
        if (splt > kVoiceAfter) {
            if (spltCount > 0) {
                gamekit::SetActive(speedLowVoiceHint, true);
                --spltCount;
            }
            splt = 0;
        }
    } else {
        splt = 0;
    }
    if (KelvoGlobal::heartrate > kHeartHigh) {
        heht += dt;
        if (heht > kVoiceAfter) {
            if (hehtCount > 0) {
                gamekit::SetActive(heartHighVoiceHint, true);
                --hehtCount;
            }
            heht = 0;
        }
    } else {
        heht = 0;
    }
    // StartSegment leaves this timer alone, so it runs on across segments.
    gt += dt;
    if (gt > kEncouragementAfter) {
        if (!voiceGuLi.empty())
            gamekit::SetActive(voiceGuLi[static_cast<std::size_t>(
                                   engine::Random::Range(0, static_cast<int>(voiceGuLi.size())))],
                               true);
        gt = 0;
    }
}

template <class Family>
void ClassControl<Family>::StartSegment() {
    const ClassSegment& current = segment();
    SetText(labelTargetSpeed, engine::text::Fixed(current.speed, 1));
    SetText(labelResistance, std::to_string(current.resistance));
    // Without a connection nothing is sent here; WatchConnection sends the level of whichever
    // segment is current when the machine returns.
    if (KelvoGlobal::connect)
        SendResistance();
    if (engine::UISprite* front = IconFront(currentPoint))
        front->gameObject().SetActive(true);
    if (engine::UILabel* label = ResistanceLabel(currentPoint))
        label->SetColor(kCurrentSegment);
    if (currentPoint > 0) {
        // SetIconChange writes to the current icon alone, so the one left behind would keep its
        // last partial fill.
        if (engine::UISprite* before = IconFront(currentPoint - 1))
            before->SetFillAmount(1);
        if (engine::UILabel* before = ResistanceLabel(currentPoint - 1))
            before->SetColor(kPastSegment);
        curtime = 0;
        // The length is the difference of two ends: with ends 300 and 720, segment 1 lasts 420
        // seconds. Segment 0 keeps the value set in Awake.
        curtimeMax = current.time - bikeClassList[static_cast<std::size_t>(currentPoint - 1)].time;
    }
    // Lagging does not carry over: 8 seconds below the old target do not bring the clip sooner
    // under the new one.
    splt = 0;
    spltCount = kVoicesPerSegment;
    heht = 0;
    hehtCount = kVoicesPerSegment;
    lastPoint = currentPoint;
}

template <class Family>
void ClassControl<Family>::SendResistance() {
    const int level = segment().resistance;
    KelvoDeviceAndroid::SetCurrentResistance(level);
    ClassGlobal<Family>::resistance = level;
    gamekit::SetActive(resistanceVoiceHint, true);
}

template <class Family>
void ClassControl<Family>::WatchConnection() {
    // isConnect remembers the loss, so the level is sent once on the first connected frame and not
    // on those that follow.
    if (!KelvoGlobal::connect) {
        isConnect = false;
        ClassGlobal<Family>::resistance = 0;
        return;
    }
    if (!isConnect) {
        SendResistance();
        isConnect = true;
    }
}

template <class Family>
void ClassControl<Family>::SetOver() {
    using Global = ClassGlobal<Family>;
    const KelvoGlobal::Statistics& workout = KelvoGlobal::playerStatistics;
    CommonGlobal::start = false;
    CommonGlobal::over = true;
    SetText(labelDis, engine::text::Fixed(workout.Distance / 1000, 2) + " km");
    Global::distance = workout.Distance / 1000;
    SetText(labelCal, engine::text::Fixed(workout.Calories, 1));
    Global::calories = workout.Calories;
    // Shows the planned length, not the time ridden, which has passed the last end by part of a
    // frame.
    SetText(labelTim, Global::SetTime(maxTime));
    Global::avgpower = Mean(Global::powerList);
    SetText(labelPow, std::to_string(Global::avgpower));
    Global::avgheart = Mean(Global::heartList);
    SetText(labelHea, std::to_string(Global::avgheart));
    gamekit::SetActive(gameTable, false);
    gamekit::SetActive(resultTable, true);
    gamekit::SetActive(pannelResult, true);
    gameObject().SetActive(false);
}

template <class Family>
void ClassControl<Family>::SetTest() {
    KelvoGlobal::connect = true;
    KelvoGlobal::playerDeviceSpeed = engine::Random::Range(15.f, 40.f);
    if (!bikeClassList.empty())
        KelvoGlobal::resistance = segment().resistance;
}

template <class Family>
const ClassSegment& ClassControl<Family>::segment() const {
    // The clamp keeps the last segment valid once currentPoint equals the list size. It cannot
    // help with an empty list, so callers must rule that out first, as SetData and SetTest do.
    return bikeClassList[static_cast<std::size_t>(
        std::clamp(currentPoint, 0, static_cast<int>(bikeClassList.size()) - 1))];
}

template <class Family>
engine::UISprite* ClassControl<Family>::IconFront(int index) const {
    // Null stands for an index out of range, a missing icon, or one without a front sprite;
    // callers test for it and skip the drawing.
    if (index < 0 || index >= static_cast<int>(icons_.size()) || !icons_[static_cast<std::size_t>(index)])
        return nullptr;
    engine::Transform* front = icons_[static_cast<std::size_t>(index)]->transform().Find("SpriteFront");
    return front ? front->gameObject().GetComponent<engine::UISprite>() : nullptr;
}

template <class Family>
engine::UILabel* ClassControl<Family>::ResistanceLabel(int index) const {
    if (index < 0 || index >= static_cast<int>(resistanceLabels_.size()))
        return nullptr;
    return resistanceLabels_[static_cast<std::size_t>(index)].get();
}

// The member bodies live in this file, so another family needs its own line here and a matching
// extern line in the header.
template class ClassControl<BikeFamily>;
template class ClassControl<SkiFamily>;

}  // namespace classes
