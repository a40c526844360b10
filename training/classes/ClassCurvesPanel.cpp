/*
 * Draws the sample lists that a derived panel has filled: Draw turns times and values into a
 * curve, and BuildBars turns heartList into coloured bars. The lists must be filled first, and
 * since BuildBars only adds, RemoveBars has to come before a second build.
 */
#include "training/classes/ClassCurvesPanel.h"

#include "app/kit/LoadURLTexture.h"
#include "app/state/AppGlobal.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/text/TimeFormat.h"
#include "engine/ui/UISprite.h"
#include "training/classes/IndexedName.h"

namespace classes {

int ClassCurvesPanel::ZoneOf(float heart) {
    // The bounds fall from high to low, so the first one exceeded decides. A bound belongs to the
    // zone below it: 169 gives zone 1 and 113 gives zone 4.
    for (std::size_t zone = 0; zone < kZoneAbove.size(); ++zone)
        if (heart > kZoneAbove[zone])
            return static_cast<int>(zone);
    return kZones - 1;
}

void ClassCurvesPanel::ShowRider(const std::string& dateText) {
    if (!AppGlobal::headurl.empty())
        StartRoutine(LoadURLTexture::IELoadImage(headTexture, AppGlobal::headurl, true));
    if (labelName)
        labelName->SetText(AppGlobal::username);
    if (labelDateTime)
        labelDateTime->SetText(dateText);
}

void ClassCurvesPanel::ShowTicks(int step) const {
    if (!labelXDate)
        return;
    const engine::Transform& ticks = labelXDate->transform();
    for (int i = 1; i < ticks.childCount(); ++i) {
        engine::Transform* tick = ticks.Find(IndexedName("Label", i));
        // With a step of 60, tick 3 shows 180 seconds as 03:00.
        if (auto* label = tick ? tick->gameObject().GetComponent<engine::UILabel>() : nullptr)
            label->SetText(engine::text::MinutesSeconds(static_cast<float>(i * step)));
    }
}

void ClassCurvesPanel::Draw(engine::LineChart* chart, const std::vector<int>& times,
                            const std::vector<float>& values) {
    if (!chart)
        return;
    chart->SetSeriesMaxCache(0, static_cast<int>(values.size()));
    for (int time : times) chart->AddXAxisData(engine::text::MinutesSeconds(static_cast<float>(time)));
    for (float value : values) chart->AddData(0, value);
    chart->RefreshChart();
}

void ClassCurvesPanel::BuildBars() const {
    if (!rangeParent)
        return;
    for (std::size_t i = 0; i < heartList.size(); ++i) {
        engine::GameObject* bar = engine::Templates::Instantiate(range, &rangeParent->transform());
        // Without a template no later bar could be made either, so the loop ends.
        if (!bar)
            return;
        bar->SetName("range" + std::to_string(i));
        bar->transform().SetLocalPosition(engine::Vector3(offset * static_cast<float>(i), 0, 0));
        bar->transform().SetLocalScale(engine::Vector3(1, 1, 1));
        if (auto* sprite = bar->GetComponent<engine::UISprite>()) {
            // A heart rate of 150 fills 150 / 200 = 0.75 of the bar and takes the colour of zone
            // 2.
            sprite->SetFillAmount(heartList[i] / kBarFullHeart);
            sprite->SetColor(rangColor[static_cast<std::size_t>(ZoneOf(heartList[i]))]);
        }
        // HeartBar builds its template switched off, so a bar appears once it is placed and
        // coloured.
        bar->SetActive(true);
    }
}

void ClassCurvesPanel::RemoveBars() const {
    if (!rangeParent)
        return;
    for (engine::Transform* bar : rangeParent->transform().children()) engine::Destroy(bar->gameObject());
}

void ClassCurvesPanel::FitScreen() {
    ClassScreenFit::Fit(fullScreens, standardResolusion, usingResolusion);
}

}  // namespace classes
