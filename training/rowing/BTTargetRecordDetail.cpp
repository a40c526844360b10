/*
 * Opens one stored run from the list page. OnEnable takes the picked record, reads its text into
 * BTGlobal::sportDataList, and then draws title, date, totals and the first rows from that list.
 * The list is the same one the result page shows, so opening a record replaces what was in it.
 * Afterwards Update redraws the rows when a page button has changed the shared paging state.
 */
#include "training/rowing/BTTargetRecordDetail.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "training/rowing/BTGlobal.h"
#include "training/rowing/BTTargetRecord.h"
#include "training/rowing/BTTrainingTexts.h"

namespace rowing {
namespace {

const engine::ResetHook resetPaging{[] { BTTargetRecordDetail::paging = {}; }};

// The record of the picked row; none, with a log line, when the page holds no such row.
const BTGlobal::TargetRecord* PickedRecord() {
    const std::int32_t row = BTGlobal::selectRecordId;
    // The sign is tested before the cast to unsigned. With 5 records, rows 0 to 4 pass and 5 is
    // logged.
    if (row >= 0 && static_cast<std::size_t>(row) < BTGlobal::recordList.size())
        return &BTGlobal::recordList[static_cast<std::size_t>(row)];
    engine::Log::Warning("rowing", "the record page holds no row " + std::to_string(row) + " to show");
    return nullptr;
}

}  // namespace

void BTTargetRecordDetail::OnEnable() {
    const BTGlobal::TargetRecord* record = PickedRecord();
    // Without a record the list is emptied, so no figures of an earlier run remain; the title then
    // shows just its six dashes.
    BTGlobal::sportDataList =
        record ? BTTrainingTexts::ReadRecord(record->record) : std::vector<BTGlobal::SportData>();
    BTGroupFigures::FindLabels(results);
    // Must come before ShowPage, which is given the page index set up here.
    paging.Reset(BTGlobal::sportDataList.size(), results.rows.size());
    BTPagedRows::SetText(labelTitle, "---" + (record ? record->title : std::string()) + "---");
    BTPagedRows::SetText(labelDate, record ? BTTargetRecord::DateOf(record->date) : std::string());
    BTGroupFigures::ShowTotals(results, BTGlobal::sportDataList);
    BTGroupFigures::ShowPage(results, paging.pageIndex, BTGlobal::sportDataList);
}

void BTTargetRecordDetail::Update() {
    if (paging.TakeChange())
        BTGroupFigures::ShowPage(results, paging.pageIndex, BTGlobal::sportDataList);
}

}  // namespace rowing
