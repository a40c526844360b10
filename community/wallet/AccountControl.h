#pragma once
// The wallet view: the withdrawable balance, the total and today's income (asked again whenever
// the view shows, also when a sub-page over it closes), and the way to the withdrawal. A
// withdrawal needs a messaging-service account bound in this run: without one the button starts
// the plug-in's login and waits, frame by frame, for its answer; the next tap then opens the
// withdrawal view. The balance is kept in cents; the withdrawal view checks against it and lowers it.

#include <cstdint>
#include <string>

#include "app/backend/CommunityViews.h"
#include "app/kit/BaseView.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"

namespace wallet {

class AccountControl : public BaseView, public CommunityViews::Account {
public:
    static inline engine::InstanceSlot<AccountControl> Instance;

    // Wired in the template.
    engine::Ref<engine::UILabel> accountLabel;
    engine::Ref<engine::UILabel> totalLabel;
    engine::Ref<engine::UILabel> todayLabel;
    std::string withdrawView;

    // Waiting for the messaging-service login's answer.
    bool waitCode = false;
    // The withdrawable balance in cents.
    std::int64_t account = 0;

    // The balance in yuan, and set in yuan (rounded to the cent).
    [[nodiscard]] double Account() const;
    void SetAccount(double yuan);

    void SetAccountInfo(const std::string& currentAccount, const std::string& totalAccount,
                        const std::string& todayAccount) override;
    void ToWithdraw();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Reads the login's answer once it came: a tip for a refusal, else the profile request.
    void PollWXCode();
};

}  // namespace wallet
