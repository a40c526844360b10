/*
 * Fills the result page from the group list and title held in BTGlobal. Init finds the labels and
 * resets the paging before it draws anything, since the drawing calls rely on both. Update redraws
 * only the rows on a page turn; the totals cover the whole list and stay as they are.
 */
#include "training/rowing/BTTargetResult.h"

#include "engine/core/Loop.h"
#include "engine/text/TimeFormat.h"
#include "training/rowing/BTGlobal.h"

namespace rowing {
namespace {

const engine::ResetHook resetPaging{[] { BTTargetResult::paging = {}; }};

}  // namespace

void BTTargetResult::Init() {
    BTGroupFigures::FindLabels(results);
    paging.Reset(BTGlobal::sportDataList.size(), results.rows.size());
    BTPagedRows::SetText(labelTitle, "---" + BTGlobal::trainingTitle + "---");
    BTPagedRows::SetText(labelDate, engine::text::DateText(engine::text::Now()));
    BTGroupFigures::ShowTotals(results, BTGlobal::sportDataList);
    BTGroupFigures::ShowPage(results, paging.pageIndex, BTGlobal::sportDataList);
}

void BTTargetResult::Update() {
    if (paging.TakeChange())
        BTGroupFigures::ShowPage(results, paging.pageIndex, BTGlobal::sportDataList);
}

}  // namespace rowing
