/*
 * Fills the sheet of a finished course from figures that other classes hold as static state.
 * Enabling the component runs InitData, which reads the number of row periods once and passes it
 * to each Set step, so bars, scores and rows agree on it. The steps read BCGlobal, BCStageControl
 * and KelvoGlobal and, apart from percentList, change only scene objects. Those figures must
 * therefore be final before the sheet is enabled, as nothing here refreshes it while it is shown.
 */
#include "training/course/BCDetailDataControl.h"

#include <algorithm>
#include <cstddef>

#include "device/KelvoGlobal.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "games/common/TimedTransformEffects.h"
#include "training/course/BCGlobal.h"
#include "training/course/BCResultControl.h"
#include "training/course/BCSelectClass.h"
#include "training/course/BCStageControl.h"
#include "training/course/CourseParts.h"

namespace course {
namespace {

// The label of a child of the object, by the child's name.
engine::UILabel* ChildLabel(const engine::Ref<engine::GameObject>& object, const char* name) {
    // A missing object, child or label ends in null, which SetChildText passes over, so an
    // incomplete scene loses only that one text.
    engine::Transform* child = object ? object->transform().Find(name) : nullptr;
    return child ? child->gameObject().GetComponent<engine::UILabel>() : nullptr;
}

void SetChildText(const engine::Ref<engine::GameObject>& object, const char* name, const std::string& text) {
    if (engine::UILabel* label = ChildLabel(object, name))
        label->SetText(text);
}

// Counts a rest after each row period, the last one included: 4 periods of 60 s with rests of 30 s
// give 360 s.
float CourseSeconds(int n) {
    return static_cast<float>(n * (BCStageControl::sportTimeValue + BCStageControl::relaxTimeValue));
}

// Caps the share at a full sprite. The labels beside the sprites still show the uncapped value.
void Fill(const engine::Ref<engine::UISprite>& sprite, float share) {
    if (sprite)
        sprite->SetFillAmount(std::min(share, 1.f));
}

}  // namespace

std::string BCDetailDataControl::SetTimeFormat(float t) {
    return engine::text::MinutesSeconds(t);
}

// Packs minutes and seconds into one decimal number, mmss, for SetCourseTime to split: 754 s is 12
// min 34 s and gives 1234. Fractions of a second are cut off, and zero or negative times give 0.
int BCDetailDataControl::SetTimeFormatInt(float t) {
    const int seconds = t > 0 ? static_cast<int>(t) : 0;
    return seconds / 60 * 100 + seconds % 60;
}

std::string BCDetailDataControl::SetSpeedFormat(float t) {
    return engine::text::Pace(t);
}

// Takes a zero-based index, so 0 gives the numeral one and 5 the numeral six. Outside 0 to 5 the
// result is empty, and the score label then shows its text without a numeral.
std::string BCDetailDataControl::SetChineseNumber(int n) {
    static const std::array<const char*, 6> numerals = {"一", "二", "三", "四", "五", "六"};
    if (n < 0 || static_cast<std::size_t>(n) >= numerals.size())
        return "";
    return numerals[static_cast<std::size_t>(n)];
}

void BCDetailDataControl::OnEnable() {
    InitData();
}

void BCDetailDataControl::OnDisable() {
    transform().SetLocalPosition(engine::Vector3(kAsideX, 0, 0));
    // The effect is switched on while the sheet is hidden, so it is ready to run from the aside
    // position at the next showing.
    if (auto* slide = GetComponent<gamekit::CommonTimedFloat>())
        slide->SetEnabled(true);
}

void BCDetailDataControl::InitData() {
    const int n = BCStageControl::totalIndex;
    SetText(labelTitle, BCGlobal::ClassName(BCSelectClass::index) + "划船训练运动数据");
    SetDistanceBars(n);
    SetText(labelHeartXEnd, SetTimeFormat(CourseSeconds(n)));
    gamekit::SetActive(heartTable, true);
    SetCourseTime(n);
    SetTotals(n);
    SetScores(n);
    SetMaxima(n);
    SetRows(n);
}

void BCDetailDataControl::SetDistanceBars(int n) const {
    for (int i = 0; i < static_cast<int>(range.size()); ++i) {
        const engine::Ref<engine::GameObject>& bar = range[static_cast<std::size_t>(i)];
        // Bars beyond the course are hidden rather than skipped, because an earlier, longer course
        // may have left them visible.
        gamekit::SetActive(bar, i < n);
        if (i >= n || !bar)
            continue;
        const float metres = ValueAt(BCGlobal::distanceList, i);
        // Each 500 m adds 0.2 to the height: 1250 m gives 0.5, and from 3000 m on the bar stays at
        // the cap of 1.2.
        if (engine::Transform* sprite = bar->transform().Find("Sprite"))
            sprite->SetLocalScale(engine::Vector3(1, std::min(metres / kBarMetres * kBarStep, kBarCap), 1));
    }
}

void BCDetailDataControl::SetCourseTime(int n) const {
    const int t = SetTimeFormatInt(CourseSeconds(n));
    // Splits mmss into its four digits, so 1234 fills the labels with 1, 2, 3 and 4, and a short
    // time keeps its leading zeros.
    const std::array<int, 4> digits = {t / 1000, t % 1000 / 100, t % 100 / 10, t % 10};
    for (std::size_t i = 0; i < labelTime.size(); ++i) SetText(labelTime[i], std::to_string(digits[i]));
}

void BCDetailDataControl::SetTotals(int n) const {
    const KelvoGlobal::Statistics& statistics = KelvoGlobal::playerStatistics;
    SetText(labelDistance, engine::text::Fixed(statistics.Distance / 1000.f, 3));
    SetText(labelCalories, std::to_string(KelvoGlobal::calorie));
    SetText(labelSPM, BCResultControl::StrokeRateText());
    float pace = 0;
    // Both checks prevent a division by zero; without samples or movement the pace stays 0. A mean
    // speed of 2.5 gives 500 / 150, about 3.33, which is minutes per 500 m if the speed is in m/s.
    if (BCStageControl::speedCount > 0) {
        const float mean = BCStageControl::sumSpeed / static_cast<float>(BCStageControl::speedCount);
        if (mean > 0)
            pace = 500.f / (mean * 60.f);
    }
    SetText(labelSpeed, SetSpeedFormat(pace));
    SetText(labelSPMCount, std::to_string(KelvoGlobal::rowingcount));
    // Rowing time alone, without the rests that SetCourseTime includes.
    SetText(labelSecond, SetTimeFormat(static_cast<float>(n * BCStageControl::sportTimeValue)));
}

// Works in two passes, because a pie piece needs the sum of all scores before its share is known.
// The first pass scores each shown period and adds up the sum, the second sizes and turns the
// pieces. Only periods that have a score object enter percentList and the sum.
void BCDetailDataControl::SetScores(int n) {
    percentList.clear();
    float sum = 0;
    for (int i = 0; i < static_cast<int>(item.size()); ++i) {
        const engine::Ref<engine::GameObject>& score = item[static_cast<std::size_t>(i)];
        const bool shown = i < n;
        gamekit::SetActive(score, shown);
        if (const auto* piece = At(ring, i); piece && *piece)
            (*piece)->gameObject().SetActive(shown);
        if (!shown)
            continue;
        // The score is already weighted by 1 / n, so the plain sum is the completion of the whole
        // course.
        const float p = BCGlobal::PeriodScore(i, n);
        percentList.push_back(p);
        SetChildText(score, "Label",
                     "第" + SetChineseNumber(i) + "节" + engine::text::Fixed(p * 100.f, 1) + "%");
        sum += p;
    }
    SetText(labelFinish, engine::text::Fixed(sum * 100.f, 1) + "%");
    float before = 0;
    for (std::size_t i = 0; i < percentList.size() && i < ring.size(); ++i) {
        // Shares are relative to the points scored, not to the possible maximum, so the pieces
        // close the circle even when the course scored low. Scores of 0.3 and 0.1 give shares of
        // 0.75 and 0.25. A sum of 0 leaves the pieces empty instead of dividing by it.
        const float share = sum > 0 ? percentList[i] / sum : 0.f;
        if (ring[i]) {
            ring[i]->SetFillAmount(share);
            // Each piece starts where the previous ones end: after a share of 0.75 the next is
            // turned by 270 degrees.
            ring[i]->transform().SetLocalEulerAngles(engine::Vector3(0, 0, before * 360.f));
        }
        // Advances even when the piece is missing, so the later ones keep their places.
        before += share;
    }
}

void BCDetailDataControl::SetMaxima(int n) const {
    Fill(spritePower, BCGlobal::power / maxPower);
    SetText(labelPower, engine::text::Fixed(BCGlobal::power, 0));
    Fill(spriteAvgHeart, static_cast<float>(BCGlobal::avgHeart) / maxAvgHeart);
    SetText(labelAvgHeart, std::to_string(BCGlobal::avgHeart));
    // Counts one rest per row period, as CourseSeconds does.
    const auto rest = static_cast<float>(n * BCStageControl::relaxTimeValue);
    Fill(spriteRelaxTime, rest / maxRelaxTime);
    SetText(labelRelaxTime, SetTimeFormat(rest));
}

void BCDetailDataControl::SetRows(int n) const {
    const auto rowSeconds = static_cast<float>(BCStageControl::sportTimeValue);
    for (int j = 0; j < static_cast<int>(detail.size()); ++j) {
        const engine::Ref<engine::GameObject>& row = detail[static_cast<std::size_t>(j)];
        gamekit::SetActive(row, j < n);
        if (j >= n)
            continue;
        const float metres = ValueAt(BCGlobal::distanceList, j);
        const float strokes = static_cast<float>(ValueAt(BCGlobal::spmCountList, j));
        const float forces = ValueAt(BCGlobal::powerList, j);
        SetChildText(row, "LabelTime", SetTimeFormat(rowSeconds));
        SetChildText(row, "LabelDistance", engine::text::Fixed(metres, 0));
        // Turns the stroke count of the period into strokes per minute: 45 strokes in 90 s are 45
        // / 1.5 = 30. A row time of 0 shows 0 instead of dividing by it.
        SetChildText(row, "LabelSPM",
                     engine::text::Fixed(rowSeconds > 0 ? strokes / (rowSeconds / 60.f) : 0.f, 0));
        SetChildText(row, "LabelPower", engine::text::Fixed(forces, 0));
    }
}

}  // namespace course
