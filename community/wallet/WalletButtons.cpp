/*
 * Forwards a click on each wallet button to the AccountControl or WithdrawControl held in its
 * Instance slot; while that slot is empty, the click does nothing.
 */
#include "community/wallet/WalletButtons.h"

#include "community/wallet/AccountControl.h"
#include "community/wallet/WithdrawControl.h"

namespace wallet {

void ToWithdrawButton::DoOnClick() {
    if (AccountControl* view = AccountControl::Instance.get())
        view->ToWithdraw();
}

void WithdrawButton::DoOnClick() {
    if (WithdrawControl* view = WithdrawControl::Instance.get())
        view->Withdraw();
}

void TotalWithdrawButton::DoOnClick() {
    if (WithdrawControl* view = WithdrawControl::Instance.get())
        view->TotalWithdraw();
}

}  // namespace wallet
