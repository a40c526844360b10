/*
 * Holds the wallet's balance and leads to the withdrawal. OnEnable requests the amounts, and
 * SetAccountInfo shows them and keeps the balance in cents. ToWithdraw opens the withdrawal view
 * if an id is bound; otherwise it starts a login and sets waitCode, which makes Update poll
 * AppGlobal::wxCode until an answer is there.
 */
#include "community/wallet/AccountControl.h"

#include <cmath>
#include <optional>

#include "app/backend/AppPhp.h"
#include "app/backend/Money.h"
#include "app/kit/AppControl.h"
#include "app/kit/TipsControl.h"
#include "app/state/AppGlobal.h"
#include "app/state/ConstString.h"
#include "device/KelvoDeviceAndroid.h"
#include "engine/core/Log.h"

namespace wallet {
namespace {

// How long the tips of a cancelled, refused or failed login stay.
constexpr float kLoginTipSeconds = 1.f;

void ShowLoading() {
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->ShowDataLoading();
}

}  // namespace

void AccountControl::Awake() {
    if (!Instance)
        Instance.Set(this);
    CommunityViews::account.Set(this);
}

void AccountControl::OnEnable() {
    AppPhp* php = AppPhp::Require("AccountControl");
    if (!php)
        return;
    StartRoutine(php->GetAccountInfo());
    ShowLoading();
}

void AccountControl::Start() {
    ResizeUI();
}

void AccountControl::Update() {
    KeyControl();
    if (waitCode)
        PollWXCode();
}

void AccountControl::OnDestroy() {
    Instance.Clear(this);
    CommunityViews::account.Clear(this);
}

double AccountControl::Account() const {
    return static_cast<double>(account) / 100.0;
}

void AccountControl::SetAccount(double yuan) {
    // Rounding matters because 0.29 * 100.0 comes out just below 29 in floating point; a plain
    // cast would store 28 cents, llround stores 29.
    account = static_cast<std::int64_t>(std::llround(yuan * 100.0));
}

void AccountControl::SetAccountInfo(const std::string& currentAccount, const std::string& totalAccount,
                                    const std::string& todayAccount) {
    // Only the balance is parsed, as it is calculated with later. The labels show the texts as
    // they came, so an unreadable balance still appears as sent while account is 0.
    const std::optional<std::int64_t> cents = Money::Cents(currentAccount);
    if (!cents)
        engine::Log::Warning("wallet", "the balance \"" + currentAccount + "\" is no amount; it reads as 0");
    account = cents.value_or(0);
    if (accountLabel)
        accountLabel->SetText(currentAccount);
    if (totalLabel)
        totalLabel->SetText(totalAccount);
    if (todayLabel)
        todayLabel->SetText(todayAccount);
    if (TipsControl* tips = TipsControl::Instance.get())
        tips->HideDataLoading();
}

void AccountControl::ToWithdraw() {
    if (AppGlobal::wxOpenid.empty()) {
        // An answer left over from an earlier login would be taken for this one's at the next
        // poll, so it is cleared before the wait begins.
        AppGlobal::wxCode.clear();
        waitCode = true;
        KelvoDeviceAndroid::WXLogin();
        return;
    }
    if (AppGlobal::wxname.empty())
        AppGlobal::wxname = AppGlobal::username;
    if (AppControl* control = AppControl::Instance.get())
        control->ChangeViewStay(withdrawView);
}

void AccountControl::PollWXCode() {
    // The answer is read from AppGlobal::wxCode; as long as that is empty, waitCode stays set and
    // the next frame asks again.
    KelvoDeviceAndroid::GetWXCode();
    const std::string& code = AppGlobal::wxCode;
    if (code.empty())
        return;
    // The wait ends before the answer is judged, so a refusal stops the polling too and its tip is
    // shown once, not in every frame.
    waitCode = false;
    TipsControl* tips = TipsControl::Instance.get();
    // Three codes stand for a login that failed; any other non-empty answer leaves this null and
    // goes on to the profile request.
    const char* refusal = code == "-1"   ? ConstString::WXCancelLogin
                          : code == "-2" ? ConstString::WXDeniedLogin
                          : code == "-3" ? ConstString::WXQrcodeFail
                                         : nullptr;
    if (refusal) {
        if (tips)
            tips->ShowTips(refusal, kLoginTipSeconds, ConstString::Ensure);
        return;
    }
    AppPhp* php = AppPhp::Require("AccountControl");
    if (!php)
        return;
    StartRoutine(php->IEGetWXUserInfo());
    ShowLoading();
}

}  // namespace wallet
