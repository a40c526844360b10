#pragma once
// The templates of the wallet by name, and their registration with the composition root.

namespace wallet {

struct WalletTemplates {
    static constexpr const char* accountView = "AccountView";
    static constexpr const char* withdrawView = "WithdrawView";
    static constexpr const char* incomeRecordView = "IncomeRecordView";
    static constexpr const char* withdrawRecordView = "WithdrawRecordView";
};

// Registers every template of the family.
void Register();

}  // namespace wallet
