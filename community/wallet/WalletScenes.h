#pragma once
// The templates of the wallet by name, and their registration with the composition root.

namespace wallet {

struct WalletTemplates {
    static constexpr const char* accountView = "AccountView";
    static constexpr const char* withdrawView = "WithdrawView";
    static constexpr const char* incomeRecordView = "IncomeRecordView";
    static constexpr const char* withdrawRecordView = "WithdrawRecordView";
    static constexpr const char* incomeRecordItem = "IncomeRecordItem";
    static constexpr const char* withdrawRecordItem = "WithdrawRecordItem";
};

// Registers every template of the family.
void Register();

// The record lists' templates (RecordViews.cpp).
void RegisterRecordViews();

}  // namespace wallet
