/*
 * Fills the rows of the plan preview from the step list in BTGlobal. Awake collects the label
 * lists, and OnEnable then picks the preset or the self-made branch by BTGlobal::isSelfTarget,
 * fills that list and shows its area. Both branches end in FillRows, with a fixed page 0 for a
 * preset and the shared paging state for a self-made plan. Update refills the self-made rows after
 * a page change.
 */
#include "training/rowing/BTTargetStart.h"

#include "engine/core/Loop.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeFormat.h"
#include "games/common/ObjectSwitch.h"
#include "training/rowing/BTGlobal.h"

namespace rowing {
namespace {

// The paging state is static, so it outlives a single page object and needs its own reset.
const engine::ResetHook resetPaging{[] { BTTargetStart::paging = {}; }};

void FillRows(const Objects& rows, const Labels& ids, const Labels& titles, const Labels& values,
              std::int32_t page) {
    const std::vector<BTGlobal::Target>& plan = BTGlobal::targetList;
    // `row` is the place on the page and picks the labels; `step` is the zero-based index into the
    // whole plan, so the first step shows as 1.
    BTPagedRows::Fill(rows, page, plan.size(), [&](std::size_t row, std::size_t step) {
        BTPagedRows::SetText(ids, row, std::to_string(step + 1));
        BTPagedRows::SetText(titles, row, BTTargetStart::TranslateTitle(plan[step].targetTitle));
        BTPagedRows::SetText(values, row,
                             BTTargetStart::TranslateValue(plan[step].targetTitle, plan[step].targetValue));
    });
}

}  // namespace

std::string BTTargetStart::TranslateTitle(const std::string& targetTitle) {
    if (targetTitle == "distance")
        return "距离";
    if (targetTitle == "time")
        return "时间";
    if (targetTitle == "relax")
        return "休息";
    return "";
}

std::string BTTargetStart::TranslateValue(const std::string& targetTitle, float targetValue) {
    if (targetTitle == "distance")
        return engine::text::Shortest(targetValue) + "[sub]m[/sub]";
    if (targetTitle == "time" || targetTitle == "relax")
        return SetTime(targetValue);
    return "";
}

std::string BTTargetStart::SetTime(float minutes) {
    // For 15.5 minutes, 15.5 * 60 gives 930 seconds, shown as 15:30.
    return engine::text::MinutesSeconds(minutes * 60);
}

void BTTargetStart::Awake() {
    labelId = BTPagedRows::ChildLabels(steps, "LabelId");
    labelValueTitle = BTPagedRows::ChildLabels(steps, "LabelValueTitle");
    labelValue = BTPagedRows::ChildLabels(steps, "LabelValue");
    labelIdSelf = BTPagedRows::ChildLabels(stepsSelf, "LabelId");
    labelValueTitleSelf = BTPagedRows::ChildLabels(stepsSelf, "LabelValueTitle");
    labelValueSelf = BTPagedRows::ChildLabels(stepsSelf, "LabelValue");
}

void BTTargetStart::OnEnable() {
    BTPagedRows::SetText(title, BTGlobal::trainingTitle);
    if (BTGlobal::isSelfTarget) {
        // The page size is the number of row objects. The reset must come before the fill, which
        // reads paging.pageIndex.
        paging.Reset(BTGlobal::targetList.size(), stepsSelf.size());
        FillSelfRows();
    } else {
        BTPagedRows::SetText(time, SetTime(BTGlobal::smoothTime));
        FillPresetRows();
    }
    gamekit::SetActive(target, !BTGlobal::isSelfTarget);
    gamekit::SetActive(targetSelf, BTGlobal::isSelfTarget);
}

void BTTargetStart::Update() {
    // The plan kind is tested first, so a page change is not taken while a preset is shown.
    if (BTGlobal::isSelfTarget && paging.TakeChange())
        FillSelfRows();
}

void BTTargetStart::FillPresetRows() const {
    FillRows(steps, labelId, labelValueTitle, labelValue, 0);
}

void BTTargetStart::FillSelfRows() const {
    FillRows(stepsSelf, labelIdSelf, labelValueTitleSelf, labelValueSelf, paging.pageIndex);
}

}  // namespace rowing
