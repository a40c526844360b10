/*
 * Keeps the amount, the balance line and the confirm button in step. The balance is held in cents
 * by AccountControl and read afresh whenever it is needed, so this view has no copy to update.
 * Start requests the account data, input changes decide the button's state, Withdraw sends the
 * amount, and RefreshAccount applies an accepted one.
 */
#include "community/wallet/WithdrawControl.h"

#include "app/backend/AppPhp.h"
#include "app/backend/Money.h"
#include "app/kit/TipsControl.h"
#include "community/wallet/AccountControl.h"

namespace wallet {
namespace {

constexpr const char* kNoAmount = "0.00";

}  // namespace

void WithdrawControl::RegisterMethods(engine::MethodTable& table) {
    BaseView::RegisterMethods(table);
    table.Add("OnInputMoneyChange", &WithdrawControl::OnInputMoneyChange);
}

void WithdrawControl::Awake() {
    // An Instance already set is kept, while the CommunityViews slot is set by each view that
    // awakes.
    if (!Instance)
        Instance.Set(this);
    CommunityViews::withdraw.Set(this);
}

void WithdrawControl::Start() {
    ResizeUI();
    if (moneyInput)
        moneyInput->SetValue(kNoAmount);
    ShowBalance();
    // Disabling comes after the input is set, so the button ends up off even if that write
    // triggers the change handler.
    if (withdrawButton)
        withdrawButton->SetIsEnabled(false);
    AppPhp* php = AppPhp::Require("WithdrawControl");
    if (!php)
        return;
    StartRoutine(php->GetAccountInfo());
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
}

void WithdrawControl::Update() {
    KeyControl();
}

void WithdrawControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::withdraw.Clear(this);
}

std::string WithdrawControl::BalanceLine(std::int64_t cents) {
    // The bracketed codes are label mark-up: the first opens the colour and [-] closes it.
    return "当前可提现余额" + std::to_string(Money::WholeYuan(cents)) + "元，[607EFC] 全部提现[-]";
}

std::int64_t WithdrawControl::Balance() {
    const AccountControl* wallet = AccountControl::Instance.get();
    return wallet ? wallet->account : 0;
}

void WithdrawControl::ShowBalance() {
    if (accountLabel)
        accountLabel->SetText(BalanceLine(Balance()));
}

void WithdrawControl::OnInputMoneyChange() {
    const std::optional<std::int64_t> cents = Money::Cents(moneyInput ? moneyInput->value() : "");
    // With a balance of 5000 cents, 50 is too little, 5000 passes and 5001 is too much. Text that
    // gives no amount also disables the button.
    if (withdrawButton)
        withdrawButton->SetIsEnabled(cents && *cents >= kLeastCents && *cents <= Balance());
}

void WithdrawControl::TotalWithdraw() {
    const std::int64_t balance = Balance();
    if (balance < kLeastCents)
        return;
    if (moneyInput)
        moneyInput->SetValue(Money::Yuan(balance));
    if (withdrawButton)
        withdrawButton->SetIsEnabled(true);
}

void WithdrawControl::Withdraw() {
    AppPhp* php = AppPhp::Require("WithdrawControl");
    if (!php || !moneyInput)
        return;
    StartRoutine(php->WithdrawWX(moneyInput->value()));
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
}

// The balance is lowered before the last two calls because both read it. The reset input counts as
// 0 cents, below the minimum, so the button goes off.
void WithdrawControl::RefreshAccount(std::int64_t cents) {
    if (moneyInput)
        moneyInput->SetValue(kNoAmount);
    if (AccountControl* wallet = AccountControl::Instance.get())
        wallet->account -= cents;
    OnInputMoneyChange();
    ShowBalance();
}

}  // namespace wallet
