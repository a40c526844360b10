#pragma once
// The withdrawal view, opened over the wallet: the amount input (starting at "0.00"), the line of
// the withdrawable balance in whole yuan with its withdraw-all action, and the confirm button,
// enabled only for an amount from 1 yuan up to the balance. An accepted withdrawal lowers the
// wallet's balance by the amount sent.

#include <cstdint>
#include <string>

#include "app/backend/CommunityViews.h"
#include "app/kit/BaseView.h"
#include "community/wallet/WalletButtons.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"

namespace wallet {

class WithdrawControl : public BaseView, public CommunityViews::Withdraw {
public:
    // The least amount a withdrawal may take, in cents.
    static constexpr std::int64_t kLeastCents = 100;

    static inline engine::InstanceSlot<WithdrawControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UIInput> moneyInput;
    engine::Ref<engine::UILabel> accountLabel;
    engine::Ref<WithdrawButton> withdrawButton;

    // The text of the balance line for a balance of `cents`.
    [[nodiscard]] static std::string BalanceLine(std::int64_t cents);

    void OnInputMoneyChange();
    void TotalWithdraw();
    void Withdraw();
    void RefreshAccount(std::int64_t cents) override;

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The wallet's balance in cents; 0 without the wallet view.
    [[nodiscard]] static std::int64_t Balance();
    void ShowBalance();
};

}  // namespace wallet
