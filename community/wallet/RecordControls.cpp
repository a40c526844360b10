/*
 * Supplies what differs between the income and the withdrawal list: the request, the records and
 * the filling of a row. The shared base calls RequestRecords when the view starts, and ShowRecord
 * turns recordlist into rows. Each Awake runs the base's first, so the paged list is attached
 * before the view can be reached through its slots.
 */
#include "community/wallet/RecordControls.h"

#include "app/backend/AppPhp.h"
#include "engine/ui/UILabel.h"

namespace wallet {

void IncomeRecordControl::Awake() {
    RecordListView::Awake();
    if (!Instance)
        Instance.Set(this);
    CommunityViews::incomeRecord.Set(this);
}

void IncomeRecordControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::incomeRecord.Clear(this);
}

bool IncomeRecordControl::RequestRecords() {
    AppPhp* php = AppPhp::Require("IncomeRecordControl");
    if (php)
        records.Request(php->GetIncomeRecord());
    // On false the base's Start shows no loading overlay, which no answer would come to hide.
    return php != nullptr;
}

void IncomeRecordControl::ShowRecord() {
    BuildRecords(recordlist.size(), [this](engine::GameObject& row, std::size_t i) {
        // Rows are filled over several frames from the live list, which may have become shorter
        // meanwhile, so the index is checked again for each row.
        if (i < recordlist.size())
            FillRow(row, recordlist[i].addtime, recordlist[i].money);
    });
}

void WithdrawRecordControl::Awake() {
    RecordListView::Awake();
    if (!Instance)
        Instance.Set(this);
    CommunityViews::withdrawRecord.Set(this);
}

void WithdrawRecordControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::withdrawRecord.Clear(this);
}

bool WithdrawRecordControl::RequestRecords() {
    AppPhp* php = AppPhp::Require("WithdrawRecordControl");
    if (php)
        records.Request(php->GetWithdrawRecord());
    return php != nullptr;
}

void WithdrawRecordControl::ShowRecord() {
    BuildRecords(recordlist.size(), [this](engine::GameObject& row, std::size_t i) {
        if (i >= recordlist.size())
            return;
        const CommunityViews::WithdrawInfo& record = recordlist[i];
        FillRow(row, record.addtime, record.money);
        if (engine::UILabel* label = RowLabel(row, "StateLabel")) {
            // Only "0" counts as processing; every other state, an empty one included, shows as
            // done.
            const bool processing = record.state == "0";
            label->SetText(processing ? "处理中" : "完成");
            label->SetColor(processing ? kProcessingColor : kDoneColor);
        }
    });
}

}  // namespace wallet
