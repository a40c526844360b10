#pragma once
// The buttons of the wallet: the way from the wallet to the withdrawal, the confirm button of the
// withdrawal and its withdraw-all action.

#include "app/kit/KelvoButtonBase.h"

namespace wallet {

class ToWithdrawButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

class WithdrawButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

class TotalWithdrawButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

}  // namespace wallet
