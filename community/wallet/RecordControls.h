#pragma once
// The two record lists of the wallet: the income entries, and the withdrawals with their state
// ("处理中" in orange while the back end processes one, "完成" in blue after).

#include "app/backend/CommunityViews.h"
#include "community/wallet/RecordListView.h"
#include "engine/core/InstanceSlot.h"
#include "engine/math/Color.h"

namespace wallet {

class IncomeRecordControl : public RecordListView, public CommunityViews::IncomeRecord {
public:
    static inline engine::InstanceSlot<IncomeRecordControl> Instance;

    void ShowRecord() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool RequestRecords() override;
    void ClearRecords() override { recordlist.clear(); }
};

class WithdrawRecordControl : public RecordListView, public CommunityViews::WithdrawRecord {
public:
    static constexpr engine::Color kProcessingColor{1.f, 0.31f, 0.f, 1.f};
    static constexpr engine::Color kDoneColor{0.f, 0.52f, 1.f, 1.f};

    static inline engine::InstanceSlot<WithdrawRecordControl> Instance;

    void ShowRecord() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool RequestRecords() override;
    void ClearRecords() override { recordlist.clear(); }
};

}  // namespace wallet
