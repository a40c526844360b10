// The design data of the wallet view (the balance, the total and today's income, the withdrawal
// button and the entries of the two record lists) and of the withdrawal view (the amount input,
// the balance line whose coloured words withdraw everything, and the confirm button).

#include <string_view>

#include "app/kit/FontSizes.h"
#include "app/kit/GenericButtons.h"
#include "app/kit/ViewBuilder.h"
#include "app/views/AppTemplates.h"
#include "app/views/ViewParts.h"
#include "community/wallet/AccountControl.h"
#include "community/wallet/WalletButtons.h"
#include "community/wallet/WalletScenes.h"
#include "community/wallet/WithdrawControl.h"
#include "engine/core/Templates.h"

namespace wallet {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// A figure with its caption under it.
engine::UILabel& Figure(Transform& parent, const std::string& name, const Vector3& at,
                        const std::string& caption, int fontSize) {
    // The returned label is the changing figure, for the caller to wire into its control. It reads
    // "0.00" until a value is set.
    engine::UILabel& label = ViewParts::Text(parent, name, at, "0.00", 480, fontSize);
    // The caption is fixed text whose node name derives from the figure's: "AccountLabel" gives
    // "AccountLabelCaption".
    ViewParts::Text(parent, name + "Caption", at + Vector3(0, -80, 0), caption, 480, FontSizes::kSmall);
    return label;
}

// Builds the wallet view and connects its control to the three figures and to the withdrawal
// template's name.
GameObject& BuildAccountView(Transform* parent) {
    GameObject& root = GameObject::Create(WalletTemplates::accountView, parent);
    auto& view = root.AddComponent<AccountControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "钱包");
    // Figure positions are relative to this node. The main figure at y 170 therefore lies at 520 +
    // 170 = 690 in the content, and its caption 80 lower at 610.
    GameObject& panel = ViewBuilder::Node("Figures", content, Vector3(0, 520, 0));
    ViewBuilder::Sprite(panel, "item_bg", ViewParts::kRowWidth, 560, 1);
    view.accountLabel =
        &Figure(panel.transform(), "AccountLabel", Vector3(0, 170, 0), "可提现余额(元)", FontSizes::kTitle);
    // The two smaller figures stand side by side at x -250 and 250. Their centres are 500 apart,
    // which leaves room for the 480-wide texts.
    view.totalLabel =
        &Figure(panel.transform(), "TotalLabel", Vector3(-250, -80, 0), "累计收入(元)", FontSizes::kBody);
    view.todayLabel =
        &Figure(panel.transform(), "TodayLabel", Vector3(250, -80, 0), "今日收入(元)", FontSizes::kBody);
    // The view is referred to by template name; Register binds that name to BuildWithdrawView
    // below.
    view.withdrawView = WalletTemplates::withdrawView;
    ViewParts::Button(content, "ToWithdrawButton", Vector3(0, 120, 0), "提现", 600)
        .AddComponent<ToWithdrawButton>();
    // The record entries need no button class of their own: the generic button carries the
    // target's template name, which must be registered by RegisterRecordViews.
    ViewParts::EntryRow(content, "IncomeRecordEntry", -60, "收入记录")
        .AddComponent<ChangeViewButton>()
        .nextView = WalletTemplates::incomeRecordView;
    ViewParts::EntryRow(content, "WithdrawRecordEntry", -190, "提现记录")
        .AddComponent<ChangeViewButton>()
        .nextView = WalletTemplates::withdrawRecordView;
    return root;
}

// Builds the withdrawal view and wires the input, the balance label and the confirm button into
// WithdrawControl.
GameObject& BuildWithdrawView(Transform* parent) {
    GameObject& root = GameObject::Create(WalletTemplates::withdrawView, parent);
    auto& view = root.AddComponent<WithdrawControl>();
    Transform& content = ViewParts::Frame(view, "personal_bg");
    ViewParts::TitleBar(view, content, "提现");
    ViewParts::EdgeLabel(content, "MoneyCaption", Vector3(-460, 700, 0), "提现金额(元)", 600,
                         FontSizes::kBody);
    view.moneyInput = &ViewParts::Input(content, "MoneyInput", Vector3(0, 580, 0), "0.00", 920);
    // The handler is bound by name, so this string must equal the one
    // WithdrawControl::RegisterMethods adds; the compiler cannot check the match.
    view.moneyInput->onChange().Add(view, "OnInputMoneyChange");

    GameObject& line = ViewBuilder::Node("AccountLine", content, Vector3(0, 460, 0));
    // The touch area covers the whole 920 by 80 line, so a tap anywhere on it withdraws
    // everything, not just a tap on the coloured words. The label's x of -460 is half that width
    // to the left.
    ViewBuilder::TouchArea(line).SetSize(engine::Vector2(920, 80));
    line.AddComponent<TotalWithdrawButton>();
    // The line's own mark-up colours its withdraw-all words; it holds no text of another user.
    view.accountLabel = &ViewParts::EdgeLabel(line.transform(), "AccountLabel", Vector3(-460, 0, 0), "", 920,
                                              FontSizes::kBody);

    GameObject& confirm = ViewParts::Button(content, "WithdrawButton", Vector3(0, 300, 0), "确认提现", 600);
    // The control keeps this component, not just the object, because it enables and disables the
    // button as the amount changes.
    auto& button = confirm.AddComponent<WithdrawButton>();
    button.changeColor = true;
    view.withdrawButton = &button;
    return root;
}

}  // namespace

void Register() {
    // The application names the wallet view through its own constant. Comparing as string_view
    // checks the characters rather than the pointers, so a differing name stops the build.
    static_assert(std::string_view(AppTemplates::walletView) == WalletTemplates::accountView,
                  "the wallet's template name");
    engine::Templates::Register(WalletTemplates::accountView, &BuildAccountView);
    engine::Templates::Register(WalletTemplates::withdrawView, &BuildWithdrawView);
    RegisterRecordViews();
}

}  // namespace wallet
